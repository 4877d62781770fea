import QtQuick
import engine
import ui

Item {
    objectName: "package_item"
    anchors.fill: parent
    z: Theme.zSubWindow

    WindowFrame {
        objectName: "pacakge_controler"
        closeName: "closeWindow"
        frameWidth: 1200
        header: Row {
            spacing: 6

            Repeater {
                objectName: "tabs"
                model: 0

                Button {
                    objectName: "tab_click(" + (index + 1) + ")"
                    width: 116
                    height: 58
                    size: 22

                    Item { objectName: "bt_tab[" + index + "]"; visible: parent.parent.chosen }
                }
            }
        }

        Card {
            y: -4
            width: 930
            height: 60
            dark: true

            Body {
                objectName: "txt_tab_explain"
                anchors.fill: parent
                size: 18
                color: Theme.highlight
                align: Qt.AlignHCenter
            }
        }
        Button {
            objectName: "open_event_pack"
            x: 940
            y: -4
            width: 220
            color: Theme.special
            source: "emoji/party-popper"
            text: "한정 패키지"
        }
        Grid {
            id: page

            property int count: 0

            objectName: "win_tab"
            x: (1160 - width) / 2
            y: 64
            columns: 3
            spacing: 8

            Repeater {
                objectName: "slots"
                model: 0

                PackageCard { tall: page.count <= 3 }
            }
        }

        // The boxes cover the whole canvas, so nothing behind them can change the selection.
        Item {
            x: -60
            y: -180

            WindowFrame {
                objectName: "win_dow"
                frameWidth: 860
                frameHeight: 480

                Panel {
                    width: 150
                    height: 150
                    color: Theme.tile

                    Picture { objectName: "item_picture"; anchors.fill: parent; anchors.margins: 16 }
                }
                Body { objectName: "txt_item_list"; x: 170; width: 650; height: 112; size: 23 }
                Heading { objectName: "txt_item_limitCnt"; x: 170; y: 116; width: 650; height: 32; size: 22; color: Theme.close }
                Card {
                    y: 162
                    width: 820
                    height: 124
                    dark: true

                    Body { objectName: "txt_item_explain"; anchors.fill: parent; anchors.margins: 14; color: Theme.light }
                }
                Row {
                    x: 168
                    y: 302
                    spacing: 24

                    Button { objectName: "buy_main_packge"; width: 260; color: Theme.buy; source: "emoji/shopping-cart" }
                    Button { objectName: "cancleBuy"; color: Theme.close; text: "닫기" }
                }
            }
            Alert { objectName: "win_message"; messageName: "txt_message"; okName: "close_message" }
        }
    }
    Item {
        objectName: "offline"

        Alert { objectName: "win_message"; messageName: "txt_message"; okName: "close_message" }
    }
}
