import QtQuick
import engine
import ui

// A little of everything in the kit, for the engine's tests.
Item {
    anchors.fill: parent

    Button {
        objectName: "under"
        x: 540
        y: 330
    }
    Label {
        objectName: "label"
        width: 120
        height: 30
    }
    Button {
        objectName: "captioned"
        x: 900
        y: 200
        width: 100

        Label {
            objectName: "caption"
            height: 30
        }
        Badge {}
    }
    Label {
        objectName: "night_label"
        x: 300
        y: 600
        width: 120
        height: 30
        tagColors: ({"#FF0000FF": "#00ff00"})
    }
    ScrollList {
        objectName: "list"
        y: 100
        width: 300
        height: 200

        Repeater {
            objectName: "rows"
            model: 0
            Button {
                objectName: "row[" + index + "]"
            }
        }
    }
    TextField {
        objectName: "field"
        x: 800
        maximumLength: 3
    }
    Picture {
        objectName: "coin"
        x: 1000
        y: 500
        source: "emoji/coin"
    }
    Item {
        objectName: "tiles"
        visible: false

        Repeater {
            objectName: "tile_list"
            model: 0
            Panel {
                objectName: "tile[" + index + "]"
                x: 20 + index % 8 * 150
                y: 20 + Math.floor(index / 8) * 150
                width: 140
                height: 140
                color: Qt.hsla(index / 24, 0.7, 0.5, 1)
                radius: 10 + index

                Picture {
                    anchors.fill: parent
                    anchors.margins: index % 5 * 6
                    source: ["emoji/coin", "emoji/shield", "emoji/star", "emoji/package"][index % 4]
                    color: index % 3 ? "white" : "#80ff8080"
                }
            }
        }
    }
    Blocker {
        objectName: "backdrop"
        width: 100
        height: 100
        visible: false

        Button {
            objectName: "backdrop_open"
        }
    }
    WindowFrame {
        objectName: "window"
        closeName: "close"

        Blocker {
            objectName: "fold"
            width: 100
            height: 100
            visible: false
        }
        Row {
            y: 200
            spacing: 20

            Repeater {
                model: ["open_dialog", "open_later", "way_on"]

                Button {
                    objectName: modelData
                }
            }
        }
    }
    WindowFrame {
        objectName: "dialog"
        z: Theme.zSubWindow
    }
}
