import QtQuick
import engine
import ui

// Cards of goods, in one row or in several.
Item {
    id: shelf

    // How many of the cards show at a time.
    property int count: cards.count
    property int columns: count <= 4 ? Math.max(count, 1) : count <= 6 ? 3 : 4
    readonly property int rows: Math.ceil(count / columns)
    property bool tall: rows === 1

    width: 970
    height: 504

    Grid {
        anchors.centerIn: parent
        columns: shelf.columns
        spacing: 8

        Repeater {
            id: cards
            objectName: "cards"
            model: 0

            Card {
                id: card

                property alias title: name.text
                property alias picture: image.source
                property alias detail: list.text
                property bool owned: false
                property alias detailName: list.objectName
                readonly property bool tall: shelf.tall

                width: Math.min(Math.floor((shelf.width + 8) / shelf.columns) - 8, 380)
                height: tall ? 440 : 248

                Heading {
                    id: name
                    x: 6
                    y: card.tall ? 18 : 8
                    width: card.width - 12
                    height: 32
                    size: card.tall ? 26 : 23
                    align: Qt.AlignHCenter
                }
                Panel {
                    id: tile
                    x: (card.width - width) / 2
                    y: card.tall && list.text === "" ? (name.y + name.height + button.y - height) / 2 : name.y + (card.tall ? 48 : 36)
                    width: height
                    height: card.tall ? (list.text === "" ? Math.min(card.width - 40, 260) : 160) : list.text === "" ? 124 : list.text.includes("\n") ? 64 : 100
                    color: Theme.tile

                    Picture { id: image; anchors.fill: parent; anchors.margins: tile.width / 9 }
                    TapArea {
                        objectName: "card_icon"
                        anchors.fill: parent
                        visible: false

                        Panel {
                            x: parent.width - 20
                            y: -4
                            width: 30
                            height: 30
                            radius: 15
                            color: Theme.sky

                            Label { anchors.fill: parent; size: 20; text: "?" }
                        }
                    }
                }
                Body {
                    id: list
                    x: 6
                    y: tile.y + tile.height + 2
                    width: card.width - 12
                    height: button.y - y - 2
                    size: card.tall ? 19 : 17
                    lineHeight: 1.25
                    align: Qt.AlignHCenter
                }
                Button {
                    id: button
                    objectName: "card_button"
                    x: 12
                    y: card.height - height - 10
                    width: card.width - 24
                    height: 56
                    color: card.owned ? Theme.disabled : source === "" ? Theme.buy : Theme.button
                }
                Panel {
                    x: tile.x + (tile.width - width) / 2
                    y: tile.y + tile.height - 26
                    width: 100
                    height: 30
                    visible: card.owned
                    color: Theme.close

                    Label { anchors.fill: parent; size: 20; text: "보유 중" }
                }
            }
        }
    }
}
