import QtQuick
import engine
import ui

WindowFrame {
    objectName: "window5"
    title: "설정"
    closeName: "closeBt"

    // The options mount their page here.
    Item {
        objectName: "options_page"
        anchors.fill: parent
    }
}
