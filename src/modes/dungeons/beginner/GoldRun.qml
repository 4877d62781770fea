import QtQuick
import engine
import ui

// The gold dungeon's run. The skill buttons are mounted on this item, under its windows.
Item {
    objectName: "dungeon_cho1"
    anchors.fill: parent

    Item {
        objectName: "touch_icon"

        // Clear of the skill buttons on its right.
        Picture {
            x: -124
            y: -100
            width: 204
            height: 176
            source: "beginner/chest"
        }
    }
    Label {
        x: 923
        y: 574
        width: 240
        height: 34
        color: Theme.highlight
        text: "화면을 터치!"
    }
    Column {
        x: 16
        y: 100
        spacing: 8

        CurrencyLabel {
            height: 68
            size: 42
            source: "emoji/stopwatch"
            textName: "txt_time_sec"
        }
        CurrencyLabel {
            width: 300
            height: 52
            size: 26
            source: "emoji/coin"
            textName: "txt_get_money"
        }
        CurrencyLabel {
            height: 52
            size: 26
            source: "goods/gold_bar"
            textName: "txt_get_gold"
        }
    }
    Repeater {
        model: [["txt_gold", 34], ["txt_plus_gold", 28]]

        Label {
            objectName: modelData[0]
            x: 22
            y: 296 + 46 * index
            width: 340
            height: 44
            size: modelData[1]
            align: Qt.AlignLeft
        }
    }
    Rectangle {
        y: 612
        width: 1280
        height: 108
        color: Theme.night

        MenuButton {
            objectName: "backBt"
            x: 14
            y: 12
            width: 148
            color: Theme.close
            source: "emoji/door"
            text: "보상 포기"
        }
        Column {
            x: 186
            y: 22
            spacing: 8

            Body {
                objectName: "txt_auto_step"
                width: 560
                color: Theme.light
            }
            Body {
                objectName: "txt_auto_effect"
                width: 560
                color: Theme.highlight
            }
        }
        Repeater {
            model: ["시간 증가", "골드 증가", "자동 줍기"]

            Card {
                x: 798 + 160 * index
                y: 12
                width: 150
                height: 84
                dark: true

                Label {
                    y: 6
                    width: parent.width
                    height: 32
                    size: 21
                    text: modelData
                }
                Label {
                    objectName: "txt_ads" + (index + 1)
                    y: 40
                    width: parent.width
                    height: 36
                    size: 28
                    color: text === "ON" ? Theme.highlight : Theme.disabled
                }
            }
        }
    }
    Item {
        objectName: "canvas"
        anchors.fill: parent

        Repeater {
            objectName: "coins"
            model: 0

            Picture {
                objectName: "obj_clone[" + index + "]"
                width: 64
                height: 64
                visible: false
            }
        }
    }
    Alert {
        objectName: "win_game_result"
        messageName: ""
        okName: "bt_game_result_stop"
        okText: "나가기"
        text: "<color=#FFE45CFF>시간 종료!</color>\n모은 골드와 골드바가 지급되었습니다."

        Amount {
            source: "emoji/coin"
            textName: "txt_game_result_gold"
        }
        Amount {
            source: "goods/gold_bar"
            textName: "txt_game_result_dia"
        }
    }
    Alert {
        objectName: "win_automouse_warning"
        messageName: ""
        okName: "closeAutoMouseWin"
        text: "자동 클릭 프로그램을 사용하면\n골드 던전 이용이 제한될 수 있습니다."
    }
    BanNotice {
        okName: "closeAutoMouseBanWin"
    }
}
