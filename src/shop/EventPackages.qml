import QtQuick
import engine
import ui

WindowFrame {
    objectName: "img_package_windows"
    z: Theme.zSubWindow + 1
    closeName: "close_win"
    frameWidth: 1200
    frameHeight: 590
    header: Row {
        spacing: 6

        Repeater {
            id: tabs
            objectName: "tabs"
            model: 0

            Button { width: Math.floor(1096 / Math.max(tabs.count, 1)) - 6; height: 58; text: index + 1 }
        }
    }

    Repeater {
        objectName: "pages"
        model: 0

        Item {
            objectName: "img_package_win" + (index + 1)

            Card {
                width: 280
                height: 476
                dark: true

                Picture { x: 20; y: 30; width: 240; height: 240; source: "fx/rays" }
                Picture { x: 55; y: 65; width: 170; height: 170; source: "emoji/wrapped-gift" }
                Label { y: 290; width: 280; height: 34; text: buy.visible ? "계정 구매제한" : "종료된 이벤트" }
                Label { objectName: "txt_package" + (index + 1) + "_cnt"; y: 328; width: 280; height: 44; size: 34; color: Theme.highlight }
                Button {
                    id: buy
                    objectName: "bt_event08m01d" + (index + 1)
                    x: 20
                    y: 392
                    width: 240
                    height: 66
                    visible: false
                    color: Theme.buy
                }
            }
            Grid {
                x: 294
                columns: 2
                spacing: 8

                Repeater {
                    objectName: "goods"
                    model: 0

                    ListRow {
                        property string text

                        width: 429
                        height: 88
                        textWidth: 328
                        title: text
                    }
                }
            }
        }
    }
}
