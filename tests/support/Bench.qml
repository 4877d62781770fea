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
    WindowFrame {
        objectName: "window"
        closeName: "close"
    }
}
