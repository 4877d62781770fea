import QtQuick
import ui

Row {
    objectName: "wallet_bar"
    x: 610
    y: 8
    z: Theme.zWallet
    spacing: 10

    CurrencyLabel {
        width: 300
        height: 60
        spare: 50
        source: "emoji/coin"
        textName: "moneyObj"

        Button {
            objectName: "money_plus"
            x: 242
            y: 2
            width: 56
            height: 56
            size: 34
            color: Theme.buy
            text: "+"
        }
        Button {
            objectName: "gold_plus"
            x: 242
            y: 2
            width: 56
            height: 56
            iconSize: 40
            color: Theme.special
            source: "goods/gold_bar"
        }
    }
    CurrencyLabel {
        width: 254
        height: 60
        spare: 46
        source: "emoji/gem-stone"
        textName: "diaObj"

        Button {
            objectName: "plusBt2"
            x: 196
            y: 2
            width: 56
            height: 56
            size: 34
            color: Theme.buy
            text: "+"
        }
    }
}
