import QtQuick
import engine

// Dims the scene and swallows its taps, unless it is not `blocking`. It begins hidden.
Blocker {
    width: 1280
    height: 720
    z: Theme.zWindow
    visible: false

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
    }
}
