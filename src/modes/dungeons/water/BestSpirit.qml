import QtQuick
import engine
import ui

// The best spirit that the player owns, and its bonus.
Card {
    id: card

    property alias source: picture.source

    objectName: "best_spirit"
    width: 300
    dark: true

    Picture {
        anchors.centerIn: picture
        width: picture.height * 1.25
        height: width
        source: "fx/glow?color=#8be9ff"
    }
    Picture {
        id: picture
        x: (card.width - width) / 2
        y: (card.height - 76 - height) / 2
        width: Math.min(200, card.height - 104)
        height: width
    }
    Label {
        objectName: "txt_dungeon3_effect_step"
        y: card.height - 80
        width: card.width
        height: 70
        color: Theme.highlight
    }
}
