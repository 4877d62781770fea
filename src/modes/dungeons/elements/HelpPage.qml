import QtQuick
import ui

WindowFrame {
    z: Theme.zAlert
    title: "도움말"
    dark: true
    frameWidth: 860
    frameHeight: 400

    Body {
        objectName: "txt_help"
        anchors.fill: parent
        anchors.margins: 12
        size: 22
        color: Theme.light
    }
}
