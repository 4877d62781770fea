import QtQuick
import engine
import ui

// What a floor, or a band of floors, pays at its first clear.
Card {
    id: row

    property alias floors: floorsLabel.text
    property alias gold: goldLabel.text
    property alias diamonds: diamondLabel.text
    property alias floorsWidth: floorsLabel.width
    property alias goldWidth: goldLabel.width
    property bool paid: false
    // Whether it is scrolled into view: a long list draws only the rows that are seen.
    property bool inView: true

    width: parent ? parent.width : 0
    height: 58
    dark: true

    Row {
        x: 16
        y: 6
        spacing: 8
        visible: row.inView

        Label {
            id: floorsLabel
            width: 76
            height: 46
            size: 22
            align: Qt.AlignLeft
            color: Theme.highlight
        }
        CurrencyLabel {
            id: goldLabel
            width: 350
            height: 46
            size: 20
            source: "emoji/coin"
        }
        CurrencyLabel {
            id: diamondLabel
            width: row.width - x - 26
            height: 46
            size: 20
            spare: row.paid ? 30 : 0
            source: "emoji/gem-stone"
        }
    }
    Picture {
        x: row.width - 50
        y: 15
        width: 28
        height: 28
        visible: row.paid && row.inView
        source: "emoji/check-mark-button"
    }
}
