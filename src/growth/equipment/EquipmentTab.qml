import QtQuick
import engine
import ui

ScrollList {
    objectName: "GameUpgradeTab3"
    anchors.fill: parent

    Repeater {
        objectName: "equipment_rows"
        model: 0

        ListRow {
            id: row

            readonly property string suffix: "_tab3_item" + (index + 1)
            property alias level: levelLabel.text
            property alias nowEffect: now.text
            property alias nextEffect: next.text
            property alias rate: rateLabel.text
            property alias action: actionLabel.text
            property bool evolves: false
            property bool finished: false

            titleName: "Txt_nowName[" + index + "]"
            detailName: "Txt_nextName[" + index + "]"
            textWidth: 226

            TapArea {
                objectName: "bt_window1_icon" + row.suffix
                width: row.height
                height: row.height

                HelpMark {}
            }
            Body {
                id: now
                objectName: "Txt_nowEffect[" + index + "]"
                x: 336
                y: 16
                width: 196
                height: 30
                size: 18
                wrap: false
            }
            Body {
                id: next
                objectName: "Txt_nextEffect[" + index + "]"
                x: now.x
                y: 48
                width: now.width
                height: 30
                size: 18
                wrap: false
                color: Theme.gain
            }
            Heading {
                id: levelLabel
                objectName: "pvp_item" + (index + 1) + "_steplv"
                x: 540
                y: 16
                width: 150
                height: 30
                size: 22
            }
            Body {
                id: rateLabel
                objectName: "Txt_nowPersent[" + index + "]"
                x: levelLabel.x
                y: 48
                width: levelLabel.width
                height: 30
                size: 18
                wrap: false
                color: Theme.muted
            }
            Button {
                objectName: "bt_window1_buy" + row.suffix
                x: row.width - width - 10
                y: 13
                width: 176
                height: 68
                color: row.finished || row.level === "" ? Theme.disabled : row.evolves ? Theme.special : Theme.buy

                Label {
                    id: actionLabel
                    objectName: "txt_window1_buy" + row.suffix
                    width: parent.width
                    height: 62
                    size: 26
                }
            }
        }
    }
}
