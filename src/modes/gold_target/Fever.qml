import QtQuick
import engine
import ui

Item {
    id: fever

    readonly property var potions: [
        { picture: "emoji/test-tube", effect: "게이지 충전!" },
        { picture: "emoji/alembic", effect: "피버 연장!" },
        { picture: "emoji/sparkles", effect: "즉시 피버!" }
    ]
    // The potions move with the banner, and the rest follows them.
    property real rowY: 0
    readonly property real potionWidth: 120
    // The left edge of the first potion; the gauge below spans the row.
    readonly property real rowLeft: 181 - (potionWidth - 84) / 2

    objectName: "FiverTime_controler"
    anchors.fill: parent
    z: Theme.zHud - 1

    Picture {
        objectName: "fiver_effect"
        y: 492
        visible: false
        source: "fx/fever_glow"
    }
    Item {
        objectName: "obj_water"
        anchors.fill: parent

        Repeater {
            model: 3
            Item {
                objectName: "moveObj_f" + (index + 1)
                width: 84
                height: 84
                onYChanged: fever.rowY = y

                // Wide enough for the count of a player who has hoarded potions for years.
                MenuButton {
                    objectName: "fiver_water" + (index + 1)
                    x: (parent.width - width) / 2
                    width: fever.potionWidth
                    color: Theme.special
                    source: fever.potions[index].picture

                    Label {
                        objectName: "fiver_water" + (index + 1) + "_txt"
                        x: 6
                        y: 50
                        width: parent.width - 12
                        height: 24
                        size: 19
                    }
                }
                Label {
                    objectName: "item_fb_portion" + (index + 1)
                    x: -28
                    y: 128
                    width: 140
                    height: 30
                    visible: false
                    color: Theme.highlight
                    text: fever.potions[index].effect
                }
            }
        }
    }
    Item {
        objectName: "obj_fiver"
        x: fever.rowLeft
        y: fever.rowY + 92

        Bar {
            objectName: "fiverGaugeBarSlider"
            width: 2 * 140 + fever.potionWidth
            textName: "fiverGaugeBarText"
        }
    }
    Button {
        objectName: "bt_feverOn"
        x: 181
        y: fever.rowY
        width: 260
        height: 76
        source: "emoji/fire"
        text: chosen ? "무한 피버 ON" : "무한 피버 OFF"
    }
    Item {
        objectName: "fiverTime_Img"
        x: 360
        // Clear of the potions' notes, which show as the fever begins.
        y: Math.max(250, fever.rowY + 170)
        visible: false

        Repeater {
            model: 9
            Label {
                objectName: "fiverTime_Img_sub" + (index + 1)
                x: index * 62 + (index > 4 ? 30 : 0)
                y: index % 2 * 10
                width: 72
                height: 100
                visible: false
                size: 84
                color: index > 4 ? Theme.highlight : Theme.gauge
                text: "FEVERTIME"[index]
            }
        }
    }
}
