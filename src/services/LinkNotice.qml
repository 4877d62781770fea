import QtQuick
import engine
import ui

// It takes no taps: the player reads it and plays on.
Item {
    objectName: "LinkNotice"
    anchors.fill: parent
    z: Theme.zAlert

    Panel {
        objectName: "link_notice"
        x: 290
        y: 330
        width: 700
        height: 60
        visible: false
        radius: 30
        color: Theme.night
        borderColor: Theme.chosen
        borderWidth: 3

        Body {
            anchors.fill: parent
            color: Theme.light
            align: Qt.AlignHCenter
            text: "연결할 주소가 설정되어 있지 않습니다."
        }
    }
}
