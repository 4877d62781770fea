import QtQuick
import engine
import ui

// One package of the package shop. The whole card is its button.
TapArea {
    id: card

    property alias title: name.text
    property alias picture: image.source
    property alias contents: list.text
    property alias price: tag.text
    // For a tab with a single row.
    property bool tall: false

    width: 381
    height: tall ? 440 : 216

    Card {
        y: card.down ? 3 : 0
        width: card.width
        height: card.height

        Panel {
            x: card.tall ? (card.width - width) / 2 : 10
            y: card.tall ? 64 : 52
            width: card.tall ? 180 : 92
            height: width
            color: Theme.tile

            Picture { id: image; anchors.fill: parent; anchors.margins: parent.width / 10 }
        }
        Heading { id: name; y: card.tall ? 16 : 10; width: card.width; height: 34; align: Qt.AlignHCenter }
        Body {
            id: list
            x: card.tall ? 14 : 112
            y: card.tall ? 252 : 46
            width: card.width - x - (card.tall ? 14 : 8)
            height: card.tall ? 116 : 104
            size: card.tall ? 19 : 16
            align: card.tall ? Qt.AlignHCenter : Qt.AlignLeft
        }
        Heading { objectName: "limit"; x: 14; y: tag.parent.y; width: 180; height: 50; size: 20; color: Theme.muted }
        Panel {
            x: card.width - width - 10
            y: card.height - height - 10
            width: 170
            height: 52
            color: Theme.buy
            borderColor: Theme.ink
            borderWidth: 3
            lip: 5
            sheen: true

            Label { id: tag; width: parent.width; height: 46 }
        }
    }
    TapArea {
        objectName: "soldout"
        anchors.fill: parent

        Panel { anchors.fill: parent; color: Theme.shade }
        Panel {
            anchors.centerIn: parent
            width: 220
            height: 60
            rotation: -8
            color: Theme.close
            borderColor: Theme.light
            borderWidth: 3

            Label { anchors.fill: parent; size: 32; text: "구매 완료" }
        }
    }
}
