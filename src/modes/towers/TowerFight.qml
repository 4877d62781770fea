import QtQuick
import engine
import ui

Item {
    anchors.fill: parent

    BottomBar {
        objectName: "allow_boss"

        Repeater {
            model: [
                ["boss_me_attacked", "txt_myHP_max", "벨코르", Theme.buy, Qt.AlignLeft],
                ["boss_enemy_attacked", "txt_enemyHP_max", "보스", Theme.close, Qt.AlignRight]
            ]

            Column {
                objectName: modelData[0]
                x: 24 + index * 702
                y: 12
                spacing: 2

                Label {
                    width: 530
                    height: 34
                    align: modelData[4]
                    text: modelData[2]
                }
                Bar {
                    objectName: "enery_Bar"
                    width: 530
                    height: 46
                    size: 23
                    color: Theme.ink
                    fillColor: modelData[3]
                    textName: modelData[1]
                }
            }
        }
        Countdown {
            y: 8
        }
    }
    Panel {
        x: 500
        y: 96
        width: 280
        height: 64
        radius: 22
        color: Theme.glass
        borderColor: Theme.chosen
        borderWidth: 3

        Label {
            objectName: "txt_nowStage"
            anchors.fill: parent
            size: 34
            color: Theme.highlight
        }
    }
    Row {
        objectName: "mawhang_dbuf_box"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 554
        spacing: 10
        visible: false

        CurrencyLabel {
            objectName: "mawhang_dbuf1"
            width: 180
            source: "icon/broken-shield?color=#ff7a70"
            text: "방어력 무시"
        }
        CurrencyLabel {
            objectName: "mawhang_dbuf2"
            width: 180
            source: "icon/foot-trip?color=#ff7a70"
            text: "회피 불가"
        }
    }
    Modal {
        id: result
        objectName: "boss_result_window"

        Panel {
            x: 310
            y: 174
            width: 660
            height: 420
            radius: 26
            color: Theme.nightCard
            borderColor: Theme.chosen
            borderWidth: 4

            Repeater {
                model: 6

                Picture {
                    readonly property int place: index % 3
                    readonly property bool lit: index >= 3

                    objectName: "boss_result_star" + (place + 1) + (lit ? "_on" : "_off")
                    x: 330 + (place - 1) * 112 - width / 2
                    y: place === 1 ? -14 : 16
                    width: place === 1 ? 116 : 88
                    height: width
                    source: lit ? "towers/star" : "towers/star?color=#5a5478&shine=#6f6a92"
                }
            }
            Label {
                objectName: "boss_result_text"
                y: 106
                width: parent.width
                height: 56
                size: 44
            }
            Repeater {
                model: [["emoji/coin", "boss_result_text_gold"], ["emoji/gem-stone", "boss_result_text_dia"]]

                CurrencyLabel {
                    x: 60
                    y: 170 + index * 66
                    width: 540
                    height: 60
                    source: modelData[0]
                    textName: modelData[1]
                }
            }
            Label {
                objectName: "txt_cost"
                y: 298
                width: parent.width
                height: 32
                size: 19
                color: Theme.highlight
            }
        }
        Row {
            id: buttons
            x: 640 - width / 2
            y: 510
            spacing: 14

            // The place of the exit button.
            Item {
                width: 190
                height: 64
            }
            Item {
                objectName: "obj_bottom_retry"
                width: 190
                height: 64

                Button {
                    objectName: "bt_bottom_retry"
                    anchors.fill: parent
                    text: "다시 도전"
                }
            }
            Button {
                objectName: "bt_bottom_next"
                width: 190
                height: 64
                color: Theme.buy
                text: "다음 층"

                Picture {
                    objectName: "obj_bottom_next"
                    x: 146
                    y: 16
                    width: 28
                    height: 28
                    source: "icon/play-button?color=#ffe45c"
                }
            }
        }
    }
    // It lies outside the result window, because a period tower can also be left during a fight.
    Button {
        objectName: "bt_bottom_exit"
        x: result.visible ? buttons.x : 190
        y: result.visible ? buttons.y : 96
        z: Theme.zSubWindow
        width: result.visible ? 190 : 130
        height: 64
        color: Theme.close
        text: "나가기"
    }
    Alert {
        objectName: "win_alert"
        messageName: ""
        okName: "bt_alertOkBt"
        text: "마왕의 탑 꼭대기입니다.\n더 올라갈 층이 없습니다."
    }
    Alert {
        objectName: "win_alert_key"
        messageName: "win_alert_key_txt"
        okName: "close_alert"
    }
}
