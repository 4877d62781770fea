import QtQuick
import engine
import ui

// The help pop-up and the shortage prompt, above whatever the upgrade window opens.
Item {
    objectName: "GameUpgradeTab1"
    anchors.fill: parent
    z: Theme.zAlert

    Alert {}
    Alert {
        suffix: "2"
        question: true
    }
}
