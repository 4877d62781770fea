import QtQuick
import engine
import ui

// A contest's ranking: the player's own line on the left, the best on the right.
WindowFrame {
    id: board

    property alias valueName: value.objectName
    property alias ownTitle: ownTitle.text
    property alias listTitle: listTitle.text
    // Room above the player's own line, for tabs.
    property real ownTop: 0

    closeName: "close_rankBt"
    frameWidth: 1000

    Card {
        y: board.ownTop
        width: 290
        height: parent.height - y
        dark: true

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 8

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                source: "emoji/trophy"
            }
            Label {
                id: ownTitle
                objectName: "myTitle"
                width: parent.width
                height: 34
            }
            Label {
                objectName: "myRank"
                width: parent.width
                height: 56
                size: 46
                color: Theme.highlight
            }
            Label {
                id: value
                width: parent.width
                height: 34
            }
        }
    }
    Heading {
        id: listTitle
        objectName: "userTitle"
        x: 312
        width: 400
        height: 36
    }
    ScrollList {
        objectName: "board_list"
        x: 306
        y: 42
        width: parent.width - x
        height: parent.height - y
        spacing: 6

        Repeater {
            objectName: "board_rows"
            model: 0

            Card {
                width: 640
                height: 52
                visible: false

                Panel {
                    x: 8
                    y: 7
                    width: 56
                    height: 38
                    radius: 12
                    color: index < 3 ? Theme.chosen : Theme.button

                    Label {
                        anchors.fill: parent
                        text: index + 1
                    }
                }
                PlainText {
                    objectName: "Contents_name[" + index + "]"
                    x: 78
                    width: 300
                    height: parent.height
                    wrap: false
                }
                Heading {
                    objectName: "Contents_stage[" + index + "]"
                    x: 384
                    width: 240
                    height: parent.height
                    size: 23
                    align: Qt.AlignRight
                }
            }
        }
    }
}
