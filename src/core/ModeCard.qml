import QtQuick
import engine
import ui

// A large button that leads into a mode.
Button {
    id: card

    property alias picture: picture.source
    property alias title: title.text
    property alias hint: hint.text

    width: 250
    height: 190

    Picture {
        id: picture
        y: 14
        width: card.width
        height: card.height - 98
    }
    Label {
        id: title
        x: 8
        y: card.height - 80
        width: card.width - 16
        height: 38
        size: 30
    }
    Body {
        id: hint
        x: 8
        y: card.height - 42
        width: card.width - 16
        height: 26
        size: 17
        wrap: false
        color: Theme.light
        align: Qt.AlignHCenter
    }
}
