import QtQuick
import engine
import ui

// The kinds of one grade, three in a row.
Item {
    id: shelf

    property real cellHeight: 130

    width: 876
    height: 3 * cellHeight + 12
    visible: false

    Grid {
        columns: 3
        spacing: 6

        Repeater {
            objectName: "kinds"
            model: 0

            Card {
                id: cell

                property string source
                property string title
                property string effect

                width: 288
                height: shelf.cellHeight
                dark: true

                Picture {
                    x: 6
                    y: (cell.height - height) / 2
                    width: 92
                    height: 92
                    source: cell.source
                }
                Column {
                    x: 104
                    y: (cell.height - height) / 2

                    Label {
                        width: 180
                        height: 30
                        size: 22
                        align: Qt.AlignLeft
                        text: cell.title
                    }
                    Body {
                        width: 180
                        height: 28
                        size: 18
                        wrap: false
                        color: Theme.highlight
                        text: cell.effect
                    }
                    Row {
                        Body {
                            width: 44
                            height: 30
                            size: 17
                            color: Theme.cardEdge
                            text: "보유"
                        }
                        Label {
                            objectName: "count"
                            width: 130
                            height: 30
                            align: Qt.AlignLeft
                        }
                    }
                }
            }
        }
    }
}
