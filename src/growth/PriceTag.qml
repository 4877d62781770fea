import QtQuick
import engine
import ui

// A price in up to three currencies, one under the other. Those that are left empty do not show.
Column {
    id: tag

    property string gold
    property string diamonds
    property string rubies

    objectName: "price"

    Repeater {
        model: [["gold", "emoji/coin"], ["diamonds", "emoji/gem-stone"], ["rubies", "goods/ruby"]]

        Row {
            visible: amount.text !== ""
            spacing: 6

            Picture {
                y: 2
                width: 26
                height: 26
                source: modelData[1]
            }
            Label {
                id: amount
                height: 30
                size: 22
                text: tag[modelData[0]]
            }
        }
    }
}
