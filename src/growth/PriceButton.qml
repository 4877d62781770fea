import QtQuick
import ui

// A button that says what it does on the left, and what that costs on the right.
Button {
    id: button

    property string caption
    property alias diamonds: price.diamonds
    property alias rubies: price.rubies

    width: 288
    height: 80
    color: Theme.buy

    Row {
        x: (button.width - width) / 2
        y: (button.height - 6 - height) / 2
        spacing: 16

        Label {
            anchors.verticalCenter: parent.verticalCenter
            size: 28
            text: button.caption
        }
        PriceTag {
            id: price
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
