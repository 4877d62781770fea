import QtQuick
import engine
import ui

// An event game's prizes, the best at the top.
Column {
    width: 290
    spacing: 8

    Repeater {
        objectName: "prize_rows"
        model: 0

        Card {
            id: row

            property alias caption: caption.text
            property alias text: amount.text
            property bool chosen: false

            width: 290
            height: 62
            color: chosen ? Theme.chosen : Theme.card

            Heading {
                id: caption
                x: 14
                height: row.height
                size: 22
            }
            Picture {
                x: 130
                y: 16
                width: 30
                height: 30
                source: "emoji/gem-stone"
            }
            Heading {
                id: amount
                x: 162
                width: 116
                height: row.height
                size: 23
                align: Qt.AlignRight
            }
        }
    }
}
