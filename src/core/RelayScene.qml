import QtQuick
import ui

Rectangle {
    objectName: "loadingMenuScene"
    anchors.fill: parent
    color: Theme.night

    Label {
        anchors.fill: parent
        size: 40
        text: "불러오는 중..."
    }
}
