import QtQuick
import engine
import ui

Item {
    id: book

    // The pages of the arrow tab share one grid.
    property int arrowPage: 1

    objectName: "window3"
    anchors.fill: parent
    z: Theme.zWindow
    visible: false

    WindowFrame {
        visible: true
        closeName: "closeBt"
        frameWidth: 1180

        header: [
            TabStrip {
                captions: ["패시브", "화살", "기타"]
                names: ["window1Bt1", "window1Bt2", "window1Bt3"]
            },
            Repeater {
                model: ["벨코르 패시브를 올리면 새 모습이 열립니다.", "화살 패시브를 올리면 새 화살이 열립니다.", "새로운 도감을 준비하고 있습니다."]
                Body {
                    objectName: "window1_explain" + (index + 1)
                    x: 600
                    width: 466
                    height: 58
                    align: Qt.AlignHCenter
                    color: Theme.light
                    text: modelData
                }
            }
        ]

        ScrollList {
            id: passives
            objectName: "window_tab1"
            anchors.fill: parent

            Grid {
                columns: 3
                spacing: 8

                // The rows in view come at once, and the rest a step later.
                Repeater {
                    id: first
                    objectName: "passive_entries"
                    model: 0
                    CollectionEntry { inView: passives.reached(Math.floor(index / 3), height + 8) }
                }
                Repeater {
                    objectName: "passive_entries_later"
                    model: 0
                    CollectionEntry {
                        inView: passives.reached(Math.floor((first.count + index) / 3), height + 8)
                    }
                }
            }
        }
        Item {
            objectName: "window_tab2"
            anchors.fill: parent

            Row {
                objectName: "window1Bt2_sub_group"
                spacing: 8

                Repeater {
                    objectName: "page_buttons"
                    model: 0
                    Button {
                        objectName: "window1Bt2_sub" + (index + 1)
                        width: 95
                        height: 56
                        color: index + 1 === book.arrowPage ? Theme.buy : Theme.button
                        text: index + 1
                    }
                }
            }
            ScrollList {
                id: arrows
                objectName: "arrow_list"
                anchors.fill: parent
                anchors.topMargin: 66

                Grid {
                    objectName: "window_tab2_sub" + book.arrowPage
                    columns: 3
                    spacing: 8

                    Repeater {
                        objectName: "arrow_entries"
                        model: 0
                        CollectionEntry {
                            tab: 2
                            inView: arrows.reached(Math.floor(index / 3), height + 8)
                        }
                    }
                }
            }
        }
        Item {
            objectName: "window_tab3"
            anchors.fill: parent

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 110
                width: 170
                height: 170
                source: "emoji/construction"
            }
            Heading {
                y: 300
                width: parent.width
                height: 50
                size: 32
                align: Qt.AlignHCenter
                text: "업데이트 준비중입니다."
            }
        }
    }
    Alert {}
}
