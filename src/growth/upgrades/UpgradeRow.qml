import QtQuick
import engine
import ui

// One thing to level up. Its picture opens the help, and its button is green while the player can pay.
ListRow {
    id: row

    // Its place among the rows of both tabs, from 0.
    property int slot
    property string priceName
    property alias nowEffect: now.text
    property alias nextEffect: next.text
    property alias price: priceLabel.text
    property alias currency: coin.source
    property bool affordable: false

    detailName: "Txt_nowLV[" + slot + "]"
    textWidth: 186

    TapArea {
        objectName: "bt_window1_icon_" + row.objectName
        width: row.height
        height: row.height

        HelpMark {}
    }
    Body {
        id: now
        objectName: "Txt_nowEffect[" + row.slot + "]"
        x: 292
        y: 16
        width: 226
        height: 30
        size: 18
        wrap: false
    }
    Body {
        id: next
        objectName: "Txt_nextEffect[" + row.slot + "]"
        x: now.x
        y: 48
        width: now.width
        height: 30
        size: 18
        wrap: false
        color: Theme.gain
    }
    Button {
        objectName: "bt_window1_buy_" + row.objectName
        x: row.width - width - 10
        y: 13
        width: 352
        height: 68
        color: row.affordable ? Theme.buy : row.currency === "" ? Theme.disabled : Theme.button

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Picture {
                id: coin
                y: 15
                width: 32
                height: 32
                visible: source !== ""
            }
            Label {
                id: priceLabel
                objectName: row.priceName
                y: 3
                height: 57
                maxWidth: 296
            }
        }
    }
}
