import QtQuick
import engine
import ui

WindowFrame {
    objectName: "win_dun3_item_list"
    z: Theme.zSubWindow
    title: "보유 정령"
    closeName: "closeWin_dun3_item_list"
    dark: true
    frameWidth: 1100

    BestSpirit {
        height: 428
    }
    Button {
        objectName: "openWin_dun3_item_list_help"
        y: 440
        width: 300
        source: "emoji/open-book"
        text: "합성 도움말"
    }
    ScrollList {
        id: spirits
        x: 312
        width: 748
        height: 500

        Repeater {
            objectName: "spirit_rows"
            model: 0

            SpiritRow {
                id: spirit
                inView: spirits.reached(index, height + spirits.spacing)

                Label {
                    objectName: "mydun3item[" + index + "]"
                    visible: spirit.inView
                    x: 330
                    width: 210
                    height: parent.height
                    size: 26
                    align: Qt.AlignRight
                }
                Button {
                    objectName: "mydun3item_merge[" + index + "]"
                    x: 564
                    y: 13
                    width: 150
                    text: "합성"

                    Badge {
                        objectName: "merge_mark"
                    }
                }
            }
        }
    }
}
