import QtQuick
import engine
import ui

// One side of the duel along the bottom: degree, name, points, dragon marks and life. The opponent's is mirrored.
Item {
    id: card

    property string side: "my"
    readonly property bool mine: side === "my"

    // The x of something of that width, counted from the screen's edge.
    function fromEdge(x, width) {
        return mine ? x : card.width - x - width;
    }

    component Egg: Picture {
        id: egg

        property int count: 0
        property string countName: ""

        width: 40
        height: 46
        visible: false

        Label {
            objectName: egg.countName
            y: 12
            width: parent.width
            height: 28
            size: 20
            text: egg.count
        }
    }

    width: 560
    height: 108

    Picture {
        property int degree: 0

        objectName: "level_mark"
        x: card.fromEdge(10, width)
        y: 12
        width: 88
        height: 88
        visible: false

        Label {
            y: 30
            width: parent.width
            height: 40
            size: 32
            text: parent.degree
        }
    }
    PlainText {
        objectName: card.side + "Id"
        x: card.fromEdge(108, width)
        y: 14
        width: 226
        height: 40
        size: 22
        wrap: false
        color: Theme.light
        align: card.mine ? Qt.AlignLeft : Qt.AlignRight
    }
    Row {
        x: card.fromEdge(card.width - width, width)
        y: 9
        spacing: 2

        Egg {
            objectName: "first_egg_mark"
        }
        Egg {
            objectName: "higher_egg_mark"
            countName: "higher_egg_count"
        }
        CurrencyLabel {
            y: 5
            width: 140
            height: 38
            size: 20
            color: Theme.nightCard
            source: "emoji/star"
            textName: "txt_" + card.side + "_rank_point"
        }
    }
    Bar {
        objectName: "enery_Bar"
        x: card.fromEdge(106, width)
        y: 58
        width: 454
        height: 40
        value: 1
        color: Theme.ink
        borderColor: Theme.nightCard
        fillColor: card.mine ? Theme.buy : Theme.close
        textName: "txt_" + card.side + "_hp"
    }
}
