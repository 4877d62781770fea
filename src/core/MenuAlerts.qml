import QtQuick
import ui

Item {
    objectName: "buttonClick"
    anchors.fill: parent
    z: Theme.zAlert

    Alert {
        question: true
        text: "메뉴 화면으로 돌아가시겠습니까?"
    }
    Alert {
        suffix: "2"
    }
    Alert {
        suffix: "3"
    }
}
