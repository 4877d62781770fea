import QtQuick
import engine
import ui

// A page of help.
WindowFrame {
    property alias text: body.text

    z: Theme.zAlert
    dark: true
    frameWidth: 860
    frameHeight: 380

    Body {
        id: body
        x: 16
        y: 16
        width: 788
        size: 23
        lineHeight: 1.7
        color: Theme.light
    }
}
