import QtQuick
import engine
import ui

// A button with an amount of some goods under its caption: a draw's price, or a stage's reward.
Button {
    id: button

    property alias caption: caption.text
    property alias price: amount.text
    property alias goods: icon.source

    height: 80

    Label {
        id: caption
        y: 6
        width: button.width
        height: 32
    }
    Row {
        x: (button.width - width) / 2
        y: 40
        spacing: 4

        Picture {
            id: icon
            width: 26
            height: 26
        }
        Label {
            id: amount
            height: 26
            size: 19
            color: Theme.highlight
        }
    }
}
