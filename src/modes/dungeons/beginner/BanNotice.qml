import QtQuick
import ui

Alert {
    objectName: "win_automouse_ban"
    messageName: ""
    text: "자동 클릭 프로그램 사용이 감지되어\n골드 던전 이용이 제한되었습니다."
}
