import QtQuick
import engine
import ui

ContestLobby {
    objectName: "friendMode1"
    title: "최고의 딜러"
    help: "제한 시간 동안 운영자에게 화살을 쏩니다.\n화살 한 발로 입힌 가장 큰 피해가 나의 기록이 됩니다.\n\n치명타, 헤드샷, 멀티샷이 겹칠수록 기록이 올라갑니다.\n기록은 도전이 끝날 때마다 랭킹에 등록됩니다."

    Countdown {}
    Column {
        x: 794
        y: 14
        spacing: 8

        CurrencyLabel {
            width: 470
            height: 54
            size: 24
            source: "emoji/crown"
            textName: "txt_myPower"
        }
        CurrencyLabel {
            width: 470
            height: 54
            size: 24
            source: "emoji/bow-and-arrow"
            textName: "txt_myPower1"
            text: "현재 딜량 : 0"
        }
    }
    Rectangle {
        x: 1122
        y: 266
        width: 22
        height: 22
        rotation: 45
        color: Theme.ink
    }
    Panel {
        x: 884
        y: 216
        width: 380
        height: 60
        radius: 24
        color: Theme.card
        borderColor: Theme.ink
        borderWidth: 3

        Heading {
            objectName: "monster_message"
            anchors.fill: parent
            size: 23
            align: Qt.AlignHCenter
        }
    }
    Alert {
        objectName: "win_finish"
        z: Theme.zHud
        question: true
        messageName: ""
        okName: "retreyBt"
        okText: "다시 도전"
        cancelName: "exitFinishWin"
        cancelText: "닫기"
        text: "도전이 끝났습니다!\n더 높은 기록에 도전해 보시겠습니까?"
    }
    ContestBoard {
        objectName: "win_rank"
        title: "최고의 딜러 랭킹"
        valueName: "myStage"
        ownTitle: "나의 최고 딜량"
        listTitle: "딜량 랭킹"
    }
}
