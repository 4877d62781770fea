import QtQuick
import ui

Item {
    objectName: "bt_show_passive"
    anchors.fill: parent
    z: Theme.zWindow

    Column {
        x: 1148
        y: 200
        spacing: 8

        Repeater {
            model: [["emoji/stopwatch", "시간 증가"], ["emoji/coin", "골드 증가"], ["emoji/magnet", "자동 줍기"]]

            MenuButton {
                objectName: "openWin1(" + (index + 1) + ")"
                width: 120
                color: Theme.buy
                source: modelData[0]
                text: modelData[1]
            }
        }
    }
    VideoDialogs {}
}
