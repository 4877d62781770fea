import QtQuick
import engine
import ui

// What the level window and the boss window share. Children go on its page.
WindowFrame {
    id: frame

    // Of the names of its parts: "dun1", "dun2_2".
    property string stem
    property string handler
    property string claimName
    property string ticket
    property string stone

    objectName: "win_" + stem
    closeName: handler + "(1)"
    dark: true

    CurrencyLabel {
        width: 444
        color: Theme.ink
        source: frame.ticket
        textName: "now_" + frame.stem + "_ticket"
    }
    CurrencyLabel {
        x: 456
        width: 444
        color: Theme.ink
        source: frame.stone
        textName: "now_" + frame.stem + "_stone"
    }
    Card {
        y: 60
        width: 560
        height: 368
        dark: true
    }
    Card {
        x: 572
        y: 60
        width: 328
        height: 368
        dark: true
    }
    Row {
        y: 440
        spacing: 12
        layoutDirection: Qt.RightToLeft
        width: 900

        Button {
            objectName: frame.handler + "(4)"
            width: 216
            source: "emoji/open-book"
            text: "도움말"
        }
        Button {
            objectName: "dun_shop"
            width: 216
            source: "emoji/shopping-bags"
            text: "던전 상점"
        }
        Button {
            objectName: frame.handler + "(14)"
            width: 216
            source: frame.ticket
            text: "티켓 안내"
        }
        Button {
            objectName: frame.claimName
            width: 216
            color: Theme.gauge
            source: "emoji/wrapped-gift"
            text: "티켓 수령"
        }
    }
}
