import QtQuick
import engine

// The mark on the corner of a button behind which something is waiting.
Panel {
    x: parent.width - 20
    y: -8
    width: 28
    height: 28
    color: Theme.close
    borderColor: Theme.light
    borderWidth: 2

    Label {
        anchors.fill: parent
        text: "!"
        size: 20
    }
}
