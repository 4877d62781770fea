import QtQuick
import engine
import ui

Item {
    objectName: "RefusalNotice"
    anchors.fill: parent
    z: Theme.zAlert

    Alert {
        suffix: "_refusal"
    }
}
