import QtQuick
import engine

// A gauge: `value` runs from 0 to 1, and a text lies over it.
Panel {
    id: bar

    property real value: 0
    property alias fillColor: fill.color
    property alias text: label.text
    property alias size: label.size
    property alias textName: label.objectName

    width: 360
    height: 30
    radius: height / 2
    color: Theme.night
    borderColor: Theme.ink
    borderWidth: 2

    // The fill is drawn once and uncovered, so a bar that moves costs nothing more.
    Item {
        x: 4
        y: 4
        width: Math.round(fill.width * bar.value)
        height: fill.height
        clip: true

        Panel {
            id: fill
            width: bar.width - 8
            height: bar.height - 8
            radius: height / 2
            color: Theme.gauge
            sheen: true
        }
    }
    Label {
        id: label
        anchors.fill: parent
        size: 20
    }
}
