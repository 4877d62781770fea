import QtQuick
import engine
import ui

Item {
    objectName: "Multipliers"
    anchors.fill: parent
    // Its windows cover the information bar, whose own cover these labels.
    z: gems.visible || points.visible ? Theme.zWindow : 0

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 546
        spacing: 12

        CurrencyLabel {
            width: 230
            height: 58
            spare: 76
            source: "emoji/star"
            textName: "nowPointmul_txt"

            Button {
                objectName: "nowPointmul_bt"
                x: 150
                y: 1
                width: 80
                height: 56
                size: 21
                text: "선택"
            }
        }
        CurrencyLabel {
            width: 230
            height: 58
            spare: 76
            source: "emoji/gem-stone"
            textName: "nowDiamul_txt"

            Button {
                objectName: "nowDiamul_bt"
                x: 150
                y: 1
                width: 80
                height: 56
                size: 21
                text: "안내"
            }
        }
        Button {
            objectName: "nowPointInit_bt"
            visible: false
            text: "점수 초기화"
        }
    }
    WindowFrame {
        id: gems
        objectName: "nowDiamul_message_win"
        titleName: "nowDiamul_message_title_txt"
        frameWidth: 680
        frameHeight: 330

        Body {
            objectName: "nowDiamul_message_txt"
            width: parent.width
            height: 140
            size: 23
            align: Qt.AlignHCenter
        }
        Button {
            objectName: "nowDiamul_message_okBt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            color: Theme.buy
            text: "확인"
        }
    }
    WindowFrame {
        id: points
        objectName: "nowPointmul_message_win"
        title: "승리 점수 배수"
        frameWidth: 830
        frameHeight: 440

        Body {
            width: parent.width
            height: 70
            align: Qt.AlignHCenter
            text: "승리할 때 받는 점수의 배수를 고르세요.\n잠긴 배수는 성장 패키지로 열 수 있습니다."
        }
        Grid {
            y: 88
            columns: 5
            spacing: 10

            Repeater {
                model: 10

                Button {
                    // 0 can be chosen, 1 is selected, 2 is locked.
                    property int look: 2

                    objectName: "pvp_point_sel_radio_bt" + (index + 1)
                    width: 150
                    height: 72
                    iconSize: 28
                    chosen: look === 1
                    color: look === 2 ? Theme.disabled : Theme.button
                    source: look === 2 ? "emoji/locked" : ""
                }
            }
        }
        Button {
            objectName: "nowPointmul_message_okBt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            color: Theme.buy
            text: "확인"
        }
    }
    Alert {
        objectName: "nowPointInit_message_win"
        question: true
        messageName: ""
        okName: "nowPointInit_message_okBt"
        cancelName: "nowPointInit_message_cancelBt"
        text: "PVP 점수를 초기화하시겠습니까?"
    }
}
