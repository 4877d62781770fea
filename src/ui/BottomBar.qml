import QtQuick

Rectangle {
    y: 612
    width: 1280
    height: 108
    color: Theme.night

    Rectangle {
        width: parent.width
        height: 4
        color: Theme.ink
    }
}
