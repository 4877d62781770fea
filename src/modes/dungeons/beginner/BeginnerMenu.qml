import QtQuick
import engine
import ui

// The four gates of the beginner dungeons. The windows behind them are mounted on this item.
Item {
    objectName: "dungen2_menu_con"
    anchors.fill: parent

    Label {
        y: 92
        width: parent.width
        height: 80
        size: 60
        color: Theme.highlight
        text: "초보자 던전"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        spacing: 24

        Repeater {
            model: [
                ["골드 던전", "쏟아지는 골드를 줍자!", "beginner/chest", Theme.gauge],
                ["보석 던전", "업데이트 예정", "emoji/gem-stone", Theme.disabled],
                ["초보자의 길", "전직과 승급에 도전!", "emoji/hiking-boot", Theme.special],
                ["정신과 시간의 방", "업데이트 예정", "emoji/hourglass-not-done", Theme.disabled]
            ]

            Button {
                objectName: "bt_dun(" + index + ")"
                width: 270
                height: 320
                color: modelData[3]

                Showpiece {
                    x: 20
                    width: 230
                    source: modelData[2]
                }
                Label {
                    y: 218
                    width: parent.width
                    height: 46
                    size: 34
                    text: modelData[0]
                }
                Label {
                    y: 266
                    width: parent.width
                    height: 30
                    size: 22
                    text: modelData[1]
                }
            }
        }
    }
    MenuButton {
        objectName: "bt_win_close(4)"
        x: 1118
        y: 622
        width: 148
        color: Theme.close
        source: "emoji/door"
        text: "나가기"
    }
    WindowFrame {
        objectName: "win_dun2_dia"
        title: "보석 던전"
        closeName: "bt_win_close(1)"
    }
    WindowFrame {
        objectName: "win_dun4_time"
        title: "정신과 시간의 방"
        closeName: "bt_win_close(3)"
    }
    Alert {
        objectName: "win_sys_alert"
        messageName: "txt_sys_alert"
        okName: "system_alert_close"
    }
}
