import QtQuick
import ui

Row {
    x: 616
    y: 16
    z: Theme.zWallet
    spacing: 10

    CurrencyLabel {
        width: 250
        source: "emoji/coin"
        textName: "txt_hub_money"
    }
    CurrencyLabel {
        width: 220
        source: "emoji/gem-stone"
        textName: "txt_hub_diamond"
    }
    CurrencyLabel {
        width: 162
        source: "emoji/old-key"
        textName: "txt_pvp_key"
    }
}
