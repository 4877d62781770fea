import QtQuick
import engine

// A message with OK, and with cancel if it is a `question`. The names of its parts are the usual ones plus `suffix`.
Modal {
    id: alert

    property string suffix: ""
    property bool question: false
    property alias text: message.text
    property alias okText: ok.text
    property alias cancelText: cancel.text
    property string messageName: "alertMessage_message" + suffix
    property string okName: "alertMessage_okBt" + suffix
    property string cancelName: question ? "alertMessage_cancleBt" + suffix : ""
    // Children stand between the message and the buttons.
    default property alias content: column.data

    objectName: "alertMessage_window" + suffix
    z: Theme.zAlert

    Panel {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 10
        width: 720
        height: Math.max(column.height, 110) + 146
        radius: 26
        color: Theme.night
        borderColor: Theme.chosen
        borderWidth: 4

        Column {
            id: column
            x: 30
            y: (parent.height - 84 - height) / 2
            width: parent.width - 60
            spacing: 12

            Body {
                id: message
                objectName: alert.messageName
                width: parent.width
                size: 23
                color: Theme.light
                align: Qt.AlignHCenter
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 86
            spacing: 24

            Button {
                id: ok
                objectName: alert.okName
                color: Theme.buy
                text: "확인"
            }
            Button {
                id: cancel
                objectName: alert.cancelName
                visible: alert.question
                color: Theme.close
                text: "취소"
            }
        }
    }
}
