import QtQuick
import engine
import ui

// What stands around a meteor run. The result window is not modal: the auto button must stay in reach.
ElementLook {
    id: run

    property bool boss: false

    z: Theme.zHud

    // The top left corner is left to the banner.
    Panel {
        x: 16
        y: 96
        width: 250
        height: 92
        radius: 22
        color: Theme.glass

        Label {
            y: 6
            width: parent.width
            height: 30
            size: 22
            color: run.tint
            text: run.element + "의 던전" + (run.boss ? " 보스" : "")
        }
        Label {
            objectName: "txt_nowStage"
            y: 36
            width: parent.width
            height: 48
            size: 38
        }
    }
    Bar {
        objectName: "enery_Bar"
        x: 612
        y: 18
        width: 410
        height: 42
        size: 24
        fillColor: Theme.buy
        textName: "txt_my_hp"
    }
    CurrencyLabel {
        x: 752
        y: 68
        width: 130
        height: 60
        size: 40
        source: "emoji/stopwatch"
        textName: "txt_nowTime"
    }
    Column {
        x: 1034
        y: 14
        spacing: 6

        Repeater {
            model: ["now_key", "now_stone", "now_piece"]

            CurrencyLabel {
                width: 230
                height: 44
                visible: index < 2 || run.boss
                textName: modelData
                source: [run.ticket, run.stone, run.piece][index]
            }
        }
    }
    Rectangle {
        y: 612
        width: 1280
        height: 108
        color: Theme.night

        Repeater {
            model: [["bt_left", 12, 180], ["bt_right", 1048, 0]]

            Button {
                objectName: modelData[0]
                x: modelData[1]
                y: 10
                width: 220
                height: 90
                color: Theme.sky
                source: "elements/walk?turn=" + modelData[2]
            }
        }
        Row {
            x: 258
            y: 14
            spacing: 10

            Repeater {
                model: [["engel", "천사 회복"], ["auto", "자동 재도전"], ["time", "시간 단축"], ["stone", "보상 증가"]]

                Card {
                    width: 144
                    height: 82
                    dark: true

                    Label {
                        y: 8
                        width: parent.width
                        height: 28
                        size: 20
                        text: modelData[1]
                    }
                    Label {
                        objectName: "txt_skill_" + modelData[0]
                        y: 38
                        width: parent.width
                        height: 34
                        size: 26
                        color: text === "OFF" ? Theme.disabled : Theme.highlight
                    }
                }
            }
            MenuButton {
                objectName: "auto_bt"
                width: 148
                source: "emoji/counterclockwise-arrows-button"
                text: chosen ? "자동 ON" : "자동 OFF"
            }
        }
    }
    Panel {
        objectName: "win_result"
        x: 310
        y: 140
        width: 660
        height: 310
        radius: 26
        visible: false
        color: Theme.night
        borderColor: Theme.chosen
        borderWidth: 4

        Label {
            objectName: "txt_result"
            y: 20
            width: parent.width
            height: 56
            size: 42
        }
        Label {
            objectName: "txt_rwd"
            y: 84
            width: parent.width
            height: 84
            size: 28
            color: Theme.highlight
        }
        Label {
            objectName: "txt_status"
            y: 174
            width: parent.width
            height: 36
            color: "#ff9a9a"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 222
            spacing: 12

            Button {
                objectName: "bt_retry"
                height: 68
                text: "다시하기"
            }
            Button {
                objectName: "bt_next"
                height: 68
                color: Theme.buy
                text: "다음 레벨"
            }
            Button {
                objectName: "bt_exit"
                height: 68
                color: Theme.close
                text: "나가기"
            }
        }
    }
}
