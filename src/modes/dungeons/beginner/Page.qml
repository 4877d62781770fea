import QtQuick
import ui

// A smaller window over an entry window. Its `text` fills the page; children may stand beside it.
WindowFrame {
    property alias text: body.text

    z: Theme.zSubWindow
    dark: true
    frameWidth: 820
    frameHeight: 460

    Body {
        id: body
        anchors.fill: parent
        anchors.margins: 12
        size: 22
        color: Theme.light
    }
}
