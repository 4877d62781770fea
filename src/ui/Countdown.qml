import QtQuick
import engine

// The seconds that are left, at the top of the screen.
Panel {
    x: 592
    y: 14
    width: 96
    height: 96
    radius: 48
    color: Theme.night
    borderColor: Theme.chosen
    borderWidth: 5

    Label {
        objectName: "timer"
        anchors.fill: parent
        size: 54
    }
}
