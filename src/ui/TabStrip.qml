import QtQuick

// A row of buttons, of which a controller marks one as `chosen`.
Row {
    property var captions: []
    property var names: []
    property real tabWidth: 188

    spacing: 10

    Repeater {
        model: parent.captions.length
        Button {
            objectName: parent.names[index]
            width: parent.tabWidth
            height: 58
            text: parent.captions[index]
        }
    }
}
