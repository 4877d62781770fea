import QtQuick
import engine
import ui

// The large button of one element in the dungeon menu.
Button {
    id: gate

    property alias picture: picture.source
    property alias title: title.text
    property alias hint: hint.text

    y: 190
    width: 320
    height: 320

    Picture {
        x: 40
        y: -4
        width: 240
        height: 240
        source: "fx/glow?color=#fff3d9"
    }
    Picture {
        id: picture
        y: 36
        width: gate.width
        height: 160
    }
    Label {
        id: title
        y: 214
        width: gate.width
        height: 50
        size: 42
    }
    Label {
        id: hint
        y: 266
        width: gate.width
        height: 30
        size: 22
    }
}
