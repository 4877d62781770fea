import QtQuick
import engine

// A large picture in a glow.
Item {
    property alias source: picture.source

    width: 240
    height: width

    Picture {
        anchors.fill: parent
        source: "fx/glow?color=#fff3d9"
        opacity: 0.7
    }
    Picture {
        id: picture
        anchors.fill: parent
        anchors.margins: Math.round(parent.width * 0.18)
    }
}
