import QtQuick
import engine
import ui

Item {
    objectName: "FirstScene"
    anchors.fill: parent

    TapArea {
        objectName: "obj_bg"
        anchors.fill: parent
    }
    Label {
        objectName: "txt_title"
        y: 96
        width: 1280
        height: 150
        size: 124
        color: Theme.highlight
        text: "벨코르 키우기"
    }
    Label {
        objectName: "txt_subtitle"
        y: 240
        width: 1280
        height: 50
        size: 36
        text: "한 발의 화살에서 시작되는 방치형 궁수 RPG"
    }
    PlainText {
        objectName: "txt_Event_1p1"
        x: 340
        y: 304
        width: 600
        height: 80
        visible: false
        size: 26
        align: Qt.AlignHCenter
        color: Theme.highlight
        outline: Theme.ink
    }
    Item {
        objectName: "fs_internet_chk"
        anchors.fill: parent

        Button {
            objectName: "bt_start"
            x: 450
            y: 540
            width: 380
            height: 84
            size: 36
            color: Theme.buy
            text: "터치해서 시작"
        }
        Button {
            objectName: "bt_nointernet"
            x: 430
            y: 500
            width: 420
            height: 76
            color: Theme.close
            source: "emoji/globe-with-meridians"
            text: "인터넷에 연결되어 있지 않습니다"
        }
        Button {
            objectName: "inter_chk_okBt"
            x: 540
            y: 586
            text: "다시 확인"
        }
    }
    Label {
        objectName: "txt_no_server"
        y: 650
        width: 1280
        height: 36
        visible: false
        text: "서버에 연결할 수 없습니다. 잠시 후 다시 터치해 주세요."
    }
    Label {
        objectName: "txt_version"
        x: 1160
        y: 680
        width: 110
        height: 30
        size: 18
    }
    // The title stays live beneath it: a tap anywhere else asks for the version again.
    Alert {
        objectName: "inter_update_window"
        blocking: false
        okName: "inter_update_okBt"
        okText: "업데이트"
        text: "새로운 버전이 나왔습니다.\n업데이트한 뒤에 다시 접속해 주세요."

        Body {
            width: parent.width
            size: 18
            color: Theme.highlight
            align: Qt.AlignHCenter
            text: "화면을 터치하면 버전을 다시 확인합니다."
        }
    }
    Alert {
        objectName: "win_alert_global"
        question: true
        okName: "bt_alertOK_global"
        cancelName: "bt_alertNO_global"
        text: "저희가 만든 다른 게임도 만나 보시겠습니까?"
    }
}
