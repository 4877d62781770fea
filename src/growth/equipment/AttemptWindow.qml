import QtQuick
import engine
import ui

WindowFrame {
    id: window

    property bool evolves: false
    property alias diamonds: diamondBar.text

    objectName: "sub_window"
    z: Theme.zSubWindow
    dark: true
    closeName: "sub_closeBt"

    Repeater {
        model: ["now", "next"]

        Card {
            x: index * 600
            width: 300
            height: 226
            dark: true

            Picture {
                x: 55
                width: 190
                height: 190
                visible: index === 1
                opacity: 0.5
                source: "fx/glow?color=#ffe45c"
            }
            Picture {
                objectName: "sub_item_" + modelData + "_img"
                x: 70
                y: 14
                width: 160
                height: 160
            }
            Body {
                x: 14
                y: 10
                size: 18
                wrap: false
                color: Theme.cardEdge
                text: index === 0 ? "현재" : "다음"
            }
            Label {
                objectName: "sub_item_" + modelData + "_txt"
                y: 178
                width: parent.width
                height: 40
                size: 26
            }
        }
    }
    Column {
        x: 300
        y: 16

        Label {
            width: 300
            height: 36
            text: "성공 확률"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            Label {
                objectName: "sub_persent"
                height: 80
                size: 56
            }
            Label {
                objectName: "sub_plus_persent"
                height: 80
                size: 34
                color: Theme.buy
            }
        }
        Label {
            objectName: "sub_result"
            width: 300
            height: 80
            size: 44
            color: Theme.highlight
        }
    }
    Row {
        x: 2
        y: 240
        spacing: 7

        Repeater {
            objectName: "stones"
            model: 0

            Button {
                id: stone

                readonly property string place: Math.floor(index / 3) + 1 + "_" + (index % 3 + 1)
                property string picture: "emoji/prohibited"
                property string title: "사용 안 함"
                property string count

                objectName: "sub_check" + place
                width: 122
                height: 164
                color: index === 6 || index >= 3 === window.evolves ? Theme.button : Theme.nightCard

                Picture {
                    x: 23
                    y: 14
                    width: 76
                    height: 76
                    source: stone.picture
                }
                Picture {
                    x: 84
                    y: 6
                    width: 32
                    height: 32
                    visible: stone.chosen
                    source: "emoji/check-mark-button"
                }
                Label {
                    y: 94
                    width: stone.width
                    height: 28
                    size: 20
                    text: stone.title
                }
                Label {
                    objectName: "sub_text" + stone.place
                    y: 122
                    width: stone.width
                    height: 28
                    size: 22
                    text: stone.count
                }
            }
        }
    }
    Row {
        y: 436
        spacing: 12

        CurrencyLabel {
            objectName: "sub_moneyBar"
            width: 240
            height: 56
            size: 26
            color: Theme.nightCard
            source: "emoji/coin"
            textName: "sub_money_txt"
        }
        CurrencyLabel {
            id: diamondBar
            objectName: "sub_diaBar"
            height: 56
            size: 26
            visible: window.evolves
            color: Theme.nightCard
            source: "emoji/gem-stone"
        }
    }
    Repeater {
        model: [["sub_bt_enhence", "강  화", Theme.buy], ["sub_bt_rev", "진  화", Theme.special]]

        Button {
            objectName: modelData[0]
            x: 600
            y: 424
            width: 300
            height: 80
            size: 32
            visible: window.evolves === (index === 1)
            text: modelData[1]
            color: modelData[2]
        }
    }
}
