import QtQuick
import engine
import ui

// A small window of two large buttons, with a notice.
Item {
    id: window

    property alias title: frame.title
    // The name, picture and caption of each button.
    property var choices: []

    anchors.fill: parent
    z: Theme.zWindow
    visible: false

    WindowFrame {
        id: frame
        visible: true
        closeName: "closeBt"
        frameWidth: 680
        frameHeight: 360

        Row {
            anchors.centerIn: parent
            spacing: 30

            Repeater {
                model: window.choices
                Button {
                    objectName: modelData[0]
                    width: 280
                    height: 210
                    color: index === 0 ? Theme.buy : Theme.button

                    Picture {
                        x: 80
                        y: 20
                        width: 120
                        height: 120
                        source: modelData[1]
                    }
                    Label {
                        y: 148
                        width: 280
                        height: 44
                        size: 26
                        text: modelData[2]
                    }
                }
            }
        }
    }
    Alert {
        suffix: "2"
    }
}
