import QtQuick
import engine
import ui

// What the windows of the two dungeons share: a picture, an explanation, two help pages and the entry.
// Children go on its page, in the free half from x 470 on.
WindowFrame {
    id: window

    // Of the buttons' names.
    property string handler
    property alias source: showpiece.source
    property alias explainName: explain.objectName
    property alias ticketName: tickets.textName
    property var helpCaptions: []

    dark: true

    Card {
        width: 456
        height: 404
        dark: true

        Showpiece {
            id: showpiece
            x: 108
            y: 4
        }
        Body {
            id: explain
            x: 12
            y: 236
            width: 432
            height: 96
            align: Qt.AlignHCenter
            color: Theme.highlight
        }
        CurrencyLabel {
            id: tickets
            x: 28
            y: 340
            width: 400
            source: "emoji/ticket"
        }
    }
    Repeater {
        model: window.helpCaptions

        Button {
            objectName: window.handler + "(" + index + ")"
            x: index * 234
            y: 420
            width: 222
            height: 80
            source: "emoji/open-book"
            text: modelData
        }
    }
    Button {
        objectName: window.handler + "(4)"
        x: 470
        y: 420
        width: 430
        height: 80
        size: 34
        color: Theme.buy
        text: "입장하기"
    }
}
