import QtQuick
import engine
import ui

// The way into the daily, weekly or monthly tower.
Button {
    id: gate

    property alias picture: emblem.source
    property alias title: titleLabel.text
    property alias status: statusLabel.text
    property alias prize: prizeLabel.text
    property color openColor
    property bool open: true

    width: 560
    height: 122
    color: open ? openColor : Theme.nightCard

    Picture {
        id: emblem
        x: 20
        y: 18
        width: 80
        height: 80
    }
    Label {
        id: titleLabel
        x: 118
        y: 14
        height: 48
        size: 34
    }
    Label {
        id: statusLabel
        x: 236
        y: 14
        width: 304
        height: 48
        size: 21
        align: Qt.AlignRight
        color: Theme.highlight
    }
    Label {
        id: prizeLabel
        x: 118
        y: 64
        width: 426
        height: 36
        size: 19
        align: Qt.AlignLeft
    }
}
