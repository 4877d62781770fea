import QtQuick
import engine
import ui

Item {
    objectName: "dungeon_shop"
    anchors.fill: parent
    z: Theme.zShop

    WindowFrame {
        objectName: "win_dun_shop"
        closeName: "closeWin"
        dark: true
        header: TabStrip {
            captions: ["불의 상점", "땅의 상점"]
            names: ["bt_tab(1)", "bt_tab(2)"]
        }

        Repeater {
            model: 2

            ElementLook {
                id: look

                objectName: "counter" + n
                n: index + 1

                TabStrip {
                    tabWidth: 176
                    captions: ["조각 받기", "제련석 받기"]
                    names: ["dun" + look.n + "_tab1", "dun" + look.n + "_tab2"]
                }
                CurrencyLabel {
                    x: 408
                    y: 5
                    width: 240
                    color: Theme.ink
                    source: look.stone
                    textName: "txt_dun" + look.n + "_stone"
                }
                CurrencyLabel {
                    x: 660
                    y: 5
                    width: 240
                    color: Theme.ink
                    source: look.piece
                    textName: "txt_dun" + look.n + "_piece"
                }
                Repeater {
                    model: 2

                    Row {
                        id: sheet

                        readonly property bool buysPieces: index === 0

                        objectName: "dun" + look.n + (buysPieces ? "_shop_win" : "_shop2_win")
                        y: 74
                        spacing: 12

                        Repeater {
                            model: 3

                            Card {
                                id: card

                                readonly property int idx: index + (sheet.buysPieces ? 1 : 4)
                                property alias goods: goods.text

                                objectName: "exchange" + look.n + "_" + idx
                                width: 292
                                height: 424
                                dark: true

                                Picture {
                                    x: (292 - width) / 2
                                    y: 136 - height / 2
                                    width: 110 + 45 * index
                                    height: width
                                    source: sheet.buysPieces ? look.piece : look.stone
                                }
                                Label {
                                    id: goods
                                    y: 264
                                    width: 292
                                    height: 44
                                    size: 26
                                    color: Theme.highlight
                                }
                                Button {
                                    objectName: "bt_buy_dun" + look.n + "(" + card.idx + ")"
                                    x: 16
                                    y: 336
                                    width: 260
                                    height: 72
                                    color: Theme.buy
                                    source: sheet.buysPieces ? look.stone : look.piece
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
