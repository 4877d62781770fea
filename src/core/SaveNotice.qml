import QtQuick
import engine
import ui

Item {
    objectName: "SaveNotice"
    anchors.fill: parent
    z: Theme.zAlert

    Alert {
        suffix: "_save"
    }
    Panel {
        objectName: "save_failed"
        x: 190
        y: 556
        width: 900
        height: 50
        color: Theme.close
        borderColor: Theme.ink
        borderWidth: 3

        Label {
            anchors.fill: parent
            text: "저장하지 못하고 있습니다. 저장 공간을 확인해 주세요. 계속 다시 시도합니다."
        }
    }
}
