import QtQuick
import ui

Item {
    objectName: "chatting_dialogs"
    anchors.fill: parent
    z: Theme.zAlert

    Alert {
        objectName: "win_help"
        messageName: ""
        okName: "closeHelp"
        text: "<color=#ffe45c>채팅 도움말</color>\n\n모든 궁수가 함께 쓰는 채팅방입니다.\n닉네임 앞의 순위는 스테이지 랭킹입니다.\n큰 행운을 잡은 소식은 [SYSTEM] 줄로 알려 드립니다.\n욕설이나 도배를 하면 채팅이 정지될 수 있습니다."
    }
    Alert {
        objectName: "win_alert_message"
        messageName: "txt_alert_message"
        okName: "closeAlertWinodw"
    }
}
