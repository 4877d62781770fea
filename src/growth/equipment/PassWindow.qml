import QtQuick
import engine
import ui
import ".."

Item {
    id: window

    property int pass: 1

    objectName: "pass_item_con"
    anchors.fill: parent
    z: Theme.zSubWindow
    visible: false

    WindowFrame {
        visible: true
        dark: true
        closeName: "bt_close"
        frameHeight: 540
        header: Row {
            spacing: 10

            Repeater {
                objectName: "passes"
                model: 0

                Button {
                    objectName: "click_tab(" + (index + 1) + ")"
                    width: 196
                    height: 58
                    chosen: window.pass === index + 1

                    Picture {
                        objectName: "img_lock" + (index + 1)
                        x: -6
                        y: -8
                        width: 34
                        height: 34
                        source: "emoji/locked"
                    }
                }
            }
        }

        Row {
            objectName: "win_item" + window.pass
            spacing: 8

            Repeater {
                objectName: "offers"
                model: 0

                OfferCard {
                    width: 219
                    height: 426
                    pictureSize: 160
                    buyName: "buy_item_en_pass" + window.pass + "(" + (index + 1) + ")"
                }
            }
        }
    }
    Alert {
        objectName: "win_message"
        messageName: "txt_message"
        okName: "alert_message_okbt"
    }
}
