import QtQuick
import engine
import ui

// The stage mode's gauges, buttons and result. The result covers no other button.
Item {
    objectName: "mode1_obj"
    anchors.fill: parent
    z: Theme.zHud

    Panel {
        x: 112
        y: 96
        width: 590
        height: 92
        radius: 22
        color: Theme.glass

        Label {
            objectName: "txt_nowStage"
            x: 12
            width: 196
            height: parent.height
            size: 30
            color: Theme.highlight
        }
        Picture {
            x: 214
            y: 12
            width: 30
            height: 30
            source: "emoji/red-heart"
        }
        Bar {
            objectName: "obj_monster_hp"
            x: 250
            y: 12
            width: 326
            value: 1
            color: Theme.nightCard
            fillColor: Theme.close
        }
        Picture {
            x: 214
            y: 50
            width: 30
            height: 30
            source: "emoji/stopwatch"
        }
        Bar {
            objectName: "obj_monster_time"
            x: 250
            y: 50
            width: 326
            value: 1
            color: Theme.nightCard
            fillColor: Theme.sky
            textName: "txt_monster_time"
        }
    }
    Button {
        objectName: "bt_retry2"
        x: 520
        y: 330
        width: 240
        height: 84
        visible: false
        color: Theme.buy
        size: 34
        source: "emoji/crossed-swords"
        text: "도전!"
    }
    Button {
        objectName: "auto_bt"
        x: 990
        y: 548
        width: 184
        source: "emoji/counterclockwise-arrows-button"
    }
    Blocker {
        id: result

        property bool won: false

        objectName: "win_result"
        x: 400
        y: 200
        width: 480
        height: 330
        visible: false

        Panel {
            anchors.fill: parent
            radius: 26
            color: Theme.night
            borderColor: result.won ? Theme.chosen : Theme.close
            borderWidth: 4
        }
        Label {
            objectName: "txt_result"
            y: 16
            width: parent.width
            height: 50
            size: 32
            color: result.won ? Theme.highlight : Theme.light
        }
        Column {
            x: 40
            y: 74
            spacing: 6

            Repeater {
                model: [["txt_money", "emoji/coin"], ["txt_dia", "emoji/gem-stone"], ["txt_ruby", "goods/ruby"]]

                CurrencyLabel {
                    width: 400
                    color: Theme.nightCard
                    textName: modelData[0]
                    source: modelData[1]
                }
            }
        }
        Label {
            objectName: "txt_autoTime"
            y: 248
            width: parent.width
            height: 60
            size: 28
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 248
            spacing: 16

            Button {
                objectName: "bt_next"
                color: Theme.buy
                text: "다음 스테이지"
            }
            Button {
                objectName: "bt_retry"
                color: Theme.gauge
                text: "다시 도전"
            }
            Button {
                objectName: "bt_menu"
                text: "닫기"
            }
        }
    }
}
