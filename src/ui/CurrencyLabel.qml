import QtQuick
import engine

// An amount of something that the player owns: its picture and a number on a dark pill. An amount too wide for
// the pill gets smaller, and takes a second line at a blank where that keeps it larger.
Panel {
    id: pill

    property alias source: icon.source
    property alias text: amount.text
    property alias size: amount.size
    property alias textName: amount.objectName
    // Room at the right end for a button.
    property real spare: 0

    width: 200
    height: 48
    radius: height / 2
    color: Theme.glass

    Picture {
        id: icon
        x: 10
        y: 7
        width: pill.height - 14
        height: width
    }
    Label {
        id: amount
        x: pill.height + 4
        width: pill.width - x - 12 - pill.spare
        height: pill.height
        size: 22
        lineHeight: 1.1
        fold: true
        align: Qt.AlignLeft
    }
}
