import QtQuick
import engine
import ui

// Unfolds to the right of the button on which it is mounted, on a tray that hides whatever lies beside that button.
Panel {
    objectName: "eventMenuGroup"
    x: parent.width + 4
    y: -6
    width: buttons.width + 12
    height: buttons.height + 12
    visible: false
    radius: 16
    color: Theme.glass
    borderColor: Theme.ink
    borderWidth: 3

    Row {
        id: buttons
        x: 6
        y: 6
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
}
