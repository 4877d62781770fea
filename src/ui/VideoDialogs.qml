import QtQuick

// The two windows of a rewarded video: the question before it, and its result or refusal.
Item {
    property alias question: ask.text

    anchors.fill: parent
    z: Theme.zAlert

    Alert {
        id: ask
        objectName: "win_alert_message1"
        question: true
        messageName: "txt_alert_message1"
        okName: "bt_Ok"
        okText: "광고시청"
        cancelName: "closeWin1"
    }
    Alert {
        objectName: "win_alert_message"
        messageName: "txt_alert_message"
        okName: "closeWin2"
    }
}
