import QtQuick
import engine
import ui

Item {
    objectName: "dun3_system"
    anchors.fill: parent
    z: Theme.zHud

    // The top left corner is left to the banner.
    Panel {
        x: 606
        y: 12
        width: 456
        height: 136
        radius: 22
        color: Theme.glass

        Label {
            objectName: "txt_nowStage"
            y: 6
            width: parent.width
            height: 44
            size: 32
            color: Theme.highlight
        }
        Bar {
            objectName: "obj_monster_hp"
            x: 20
            y: 52
            width: 416
            height: 38
            size: 22
            fillColor: Theme.close
            textName: "txt_mon_hp"
        }
        Bar {
            objectName: "obj_monster_time"
            x: 20
            y: 96
            width: 416
            fillColor: Theme.sky
            textName: "txt_monster_time"
        }
    }
    Repeater {
        model: [
            ["txt_ticket", "equipment/ticket"],
            ["txt_stone", "elements/stone?color=#4fc3ff"],
            ["txt_garchar_ticket", "water/draw_ticket"]
        ]

        CurrencyLabel {
            x: 14
            y: 96 + index * 54
            width: 230
            textName: modelData[0]
            source: modelData[1]
        }
    }
    Button {
        objectName: "bt_auto"
        x: 1076
        y: 12
        width: 190
        height: 68
        source: "emoji/counterclockwise-arrows-button"
    }
    // No modal window: the automatic restart can be switched while it shows.
    Item {
        objectName: "win_result"
        anchors.fill: parent
        visible: false

        Panel {
            x: 385
            y: 300
            width: 520
            height: 408
            radius: 26
            color: Theme.night
            borderColor: Theme.chosen
            borderWidth: 4

            Label {
                objectName: "txt_result"
                y: 14
                width: parent.width
                height: 56
                size: 36
                color: Theme.highlight
            }
            Repeater {
                model: [
                    ["txt_rst_stone", "elements/stone?color=#4fc3ff", "물의 제련석"],
                    ["txt_rst_ticket", "water/draw_ticket", "물의 정령 뽑기권"]
                ]

                ListRow {
                    x: 24
                    y: 80 + index * 82
                    width: 472
                    height: 74
                    dark: true
                    source: modelData[1]
                    title: modelData[2]

                    Label {
                        objectName: modelData[0]
                        x: 290
                        width: 162
                        height: parent.height
                        size: 30
                        align: Qt.AlignRight
                    }
                }
            }
            Label {
                objectName: "txt_autoTime"
                y: 248
                width: parent.width
                height: 34
                visible: false
            }
            Label {
                objectName: "txt_box_message"
                y: 282
                width: parent.width
                height: 44
                color: Theme.gauge
            }
        }
        Button {
            objectName: "bt_retry"
            x: 430
            y: 629
            color: Theme.buy
            text: "재도전"
        }
        Button {
            objectName: "bt_menu"
            color: Theme.close
            source: "emoji/door"
            text: "나가기"
        }
    }
}
