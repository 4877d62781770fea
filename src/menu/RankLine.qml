import QtQuick
import engine
import ui

// One line of a board: rank, name and value. Only the value may carry tags of ours.
Card {
    id: line

    readonly property alias rank: rank
    readonly property alias name: name
    readonly property alias value: value

    height: 46
    dark: true

    PlainText {
        id: rank
        x: 48
        width: 96
        height: line.height
        clip: true
        wrap: false
        color: Theme.highlight
        align: Qt.AlignHCenter
    }
    PlainText {
        id: name
        x: 160
        width: 360
        height: line.height
        clip: true
        wrap: false
        color: Theme.light
    }
    PlainText {
        id: value
        x: 530
        width: line.width - x - 20
        height: line.height
        clip: true
        wrap: false
        color: Theme.light
        align: Qt.AlignRight
    }
}
