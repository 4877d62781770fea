import QtQuick
import ui

// Unfolds to the right of the button on which it is mounted.
Row {
    objectName: "eventMenuGroup"
    x: parent.width + 8
    visible: false
    spacing: 6

    Repeater {
        model: [["emoji/ticket", "벨또 복권"], ["emoji/victory-hand", "묵찌빠"], ["emoji/bullseye", "다트"]]

        MenuButton {
            objectName: "event" + (index + 1) + "Bt"
            width: 90
            color: Theme.special
            source: modelData[0]
            text: modelData[1]
        }
    }
}
