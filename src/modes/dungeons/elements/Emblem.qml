import QtQuick
import engine

// A spirit or a piece of gear in a glow of its colour.
Item {
    id: emblem

    property string icon
    property string tint

    width: 150
    height: width

    Picture {
        anchors.fill: parent
        anchors.margins: -12
        opacity: 0.45
        source: "fx/glow?color=" + emblem.tint
    }
    Picture {
        anchors.fill: parent
        anchors.margins: 14
        source: emblem.icon + "?color=" + emblem.tint
    }
}
