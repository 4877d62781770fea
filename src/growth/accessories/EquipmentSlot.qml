import QtQuick
import engine
import ui

// One piece on the equipment panel, with the button of what can be done to it next.
Card {
    id: slot

    required property int index
    readonly property int piece: index + 1
    readonly property bool accessory: piece >= 7
    property string pieceName
    // Its number among the items that transcend, and its present step; 0 for none.
    property int item: 0
    property int step: 0

    objectName: "slot" + piece
    width: 219
    height: 214
    dark: true

    Panel {
        x: 54
        y: 8
        width: 110
        height: 106
        radius: 16
        color: Theme.night
    }
    Body {
        x: 8
        y: 8
        size: 16
        wrap: false
        color: Theme.cardEdge
        text: slot.pieceName
    }
    Item {
        objectName: "item" + slot.piece

        Picture {
            objectName: "cur_pvp_equip" + slot.piece
            x: 61
            y: 13
            width: 96
            height: 96
        }
        Label {
            objectName: "cur_pvp_equip_txt_" + slot.piece
            y: 114
            width: slot.width
            height: 34
            size: 22
            visible: enhanced.text === ""
        }
        // An accessory's level after an attempt, which is newer than the text above.
        Label {
            id: enhanced
            objectName: slot.accessory ? "en_text" + (slot.piece - 6) : ""
            y: 114
            width: slot.width
            height: 34
            size: 22
        }
    }
    Picture {
        objectName: "item" + slot.piece + "_dra"
        x: 61
        y: 13
        width: 96
        height: 96
        visible: false

        Label {
            objectName: "txt_item" + slot.piece + "_dra"
            x: -parent.x
            y: 101
            width: slot.width
            height: 34
            size: 22
            color: Theme.highlight
        }
    }
    Body {
        y: 150
        width: slot.width
        height: 56
        visible: !slot.accessory && slot.step === 0
        size: 17
        align: Qt.AlignHCenter
        color: Theme.cardEdge
        text: slot.item > 0 ? "최대 레벨에서 초월 가능" : "강화 창에서 강화"
    }
    Button {
        objectName: slot.accessory ? "enhence" + (slot.piece - 6) : ""
        x: 12
        y: 150
        width: 195
        height: 56
        visible: slot.accessory
        color: Theme.buy
        text: "강화"
    }
    Repeater {
        objectName: "steps"
        model: 0

        Button {
            required property int index

            objectName: "tr" + (index > 0 ? index + 1 : "") + "Item" + slot.item + "Bt"
            x: 12
            y: 150
            width: 195
            height: 56
            visible: slot.step === index + 1
            color: [Theme.sky, Theme.special, Theme.gauge, Theme.chosen, Theme.close][index]
        }
    }
}
