import QtQuick
import engine
import ui

// One look. A locked one has no button.
Card {
    id: entry

    property int tab: 1
    // Its index in the book.
    property int look: index
    property bool unlocked: false
    property bool equipped: false
    // Whether it is scrolled into view. Drawing every picture and title at the first opening would stall it; the
    // buttons all read alike and are drawn once.
    property bool inView: true
    property alias title: titleLabel.text
    property alias effect: effectLabel.text
    property alias source: icon.source

    width: 370
    height: 128
    color: equipped ? Theme.tile : Theme.card
    borderColor: equipped ? Theme.chosen : Theme.cardEdge

    Panel {
        x: 8
        y: 8
        width: 112
        height: 112
        radius: 12
        visible: entry.inView
        color: entry.unlocked ? Theme.button : Theme.disabled

        Picture {
            id: icon

            readonly property bool turned: entry.tab === 2 && entry.unlocked

            objectName: "bt_window1_equip_tab" + entry.tab + "_icon[" + entry.look + "]"
            anchors.centerIn: parent
            width: turned ? 120 : 100
            height: turned ? 60 : 100
            rotation: turned ? -43.338 : 0
            scale: entry.unlocked ? 1 : 0.6
        }
    }
    Heading {
        id: titleLabel
        objectName: "txt_title_tab" + entry.tab + "_text[" + entry.look + "]"
        visible: entry.inView
        x: 130
        y: 14
        width: 232
        height: 36
        size: 23
        color: entry.unlocked ? Theme.ink : Theme.disabled
    }
    Body {
        id: effectLabel
        objectName: "txt_attr_tab" + entry.tab + "_text[" + entry.look + "]"
        visible: entry.inView
        x: 130
        y: 72
        width: 128
        height: 30
        size: 18
        wrap: false
        color: entry.unlocked ? Theme.gain : Theme.disabled
    }
    Button {
        objectName: "bt_window1_equip_tab" + entry.tab + "_item[" + entry.look + "]"
        x: 262
        y: 62
        width: 100
        height: 58
        size: 22
        visible: entry.unlocked
        chosen: entry.equipped
        text: entry.equipped ? "장착중" : "장착"
    }
}
