import QtQuick
import engine
import ui

// One in-app product: its picture, what it brings, and its buy button.
Card {
    id: card

    property alias source: picture.source
    property alias title: titleLabel.text
    property alias detail: detailLabel.text
    property alias buyName: buy.objectName
    property real pictureSize: 96

    dark: true

    Picture {
        id: picture
        x: (card.width - width) / 2
        y: card.pictureSize / 8
        width: card.pictureSize
        height: width
    }
    Label {
        id: titleLabel
        y: picture.y + picture.height + 2
        width: card.width
        height: 32
    }
    Body {
        id: detailLabel
        x: 8
        y: titleLabel.y + titleLabel.height
        width: card.width - 16
        height: buy.y - y
        size: 18
        align: Qt.AlignHCenter
        color: Theme.highlight
    }
    Button {
        id: buy
        x: 14
        y: card.height - 72
        width: card.width - 28
        color: Theme.buy
        text: "구매하기"
    }
}
