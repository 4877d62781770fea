import QtQuick
import ui

Alert {
    objectName: "win_message_maxStage"
    messageName: ""
    okName: "alertWinClose"
    text: "마지막 스테이지까지 모두 클리어했습니다.\n축하합니다!"
}
