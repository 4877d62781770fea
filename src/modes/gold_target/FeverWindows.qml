import QtQuick
import engine
import ui

Item {
    objectName: "FiverTime_controler"
    anchors.fill: parent
    z: Theme.zAlert

    WindowFrame {
        objectName: "win_unlimit"
        title: "무한 피버"
        closeName: "close_win"
        frameWidth: 680
        frameHeight: 400

        Picture {
            x: 20
            y: 24
            width: 140
            height: 140
            source: "emoji/fire"
        }
        Body {
            x: 180
            width: 450
            height: 190
            size: 22
            text: "게이지를 기다릴 필요가 없습니다.\n스위치 하나로 언제든 피버타임을 켜 두고, 끝없이 골드를 모으세요."
        }
        Button {
            objectName: "buyBt_package4_bt3"
            x: 190
            y: 206
            width: 260
            height: 68
            color: Theme.buy
            text: "구매하기"
        }
    }
    Alert {
        objectName: "obj_win"
        messageName: ""
        okName: "win_ok_bt"
        text: "무한 피버를 켰습니다.\n다시 누를 때까지 피버타임이 계속됩니다."
    }
    Alert {
        question: true

        Label {
            objectName: "fiver_exit_message"
            width: parent.width
            height: 34
            visible: false
            color: Theme.highlight
            text: "피버타임 종료 보너스!"
        }
    }
}
