import QtQuick
import ui

Item {
    objectName: "Restore"
    anchors.fill: parent
    // Above the question whether to quit, which the hub takes away while a restore runs.
    z: Theme.zBack + 1

    WindowFrame {
        objectName: "win_dataLoading"
        title: "데이터 복구"
        frameWidth: 620
        frameHeight: 330

        Body {
            objectName: "txt_dataLoading"
            width: parent.width
            height: 136
            size: 26
            align: Qt.AlignHCenter
        }
        Button {
            objectName: "bt_dataLoading"
            x: 190
            y: 146
            visible: false
            color: Theme.buy
            text: "확인"
        }
    }
}
