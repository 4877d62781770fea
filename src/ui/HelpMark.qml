import QtQuick
import engine

// The mark on the corner of a row's picture that explains itself when tapped.
Panel {
    x: 64
    y: 64
    width: 24
    height: 24
    color: Theme.sky

    Label {
        anchors.fill: parent
        size: 17
        text: "?"
    }
}
