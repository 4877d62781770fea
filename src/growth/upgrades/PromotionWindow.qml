import QtQuick
import engine
import ui

Item {
    objectName: "quorvel_incre"
    anchors.fill: parent
    z: Theme.zWindow

    WindowFrame {
        objectName: "win_incre"
        title: "승급"
        closeName: "close_win_incre"
        dark: true
        frameWidth: 880
        frameHeight: 574

        Picture {
            y: 40
            width: 376
            height: 376
            source: "fx/rays?color=#ffe45c"
            opacity: 0.45
        }
        Picture {
            objectName: "promoted_hero"
            x: 38
            y: 66
            width: 300
            height: 325
        }
        Card {
            x: 396
            y: 6
            width: 440
            height: 170
            dark: true

            Label {
                y: 20
                width: parent.width
                height: 36
                text: "현재 승급 단계"
            }
            Label {
                objectName: "now_step"
                x: 12
                y: 70
                width: parent.width - 24
                height: 70
                size: 44
                color: Theme.highlight
            }
        }
        CurrencyLabel {
            x: 396
            y: 196
            width: 440
            height: 64
            color: Theme.nightCard
            source: "emoji/admission-tickets"
            textName: "now_ticket"
        }
        Button {
            objectName: "open_win_help"
            x: 396
            y: 286
            width: 140
            height: 76
            text: "도움말"
        }
        Button {
            objectName: "open_win_try"
            x: 550
            y: 286
            width: 286
            height: 76
            size: 28
            color: Theme.buy
            source: "emoji/crown"
            text: "승급 시도"
        }
        Label {
            x: 396
            y: 384
            width: 140
            height: 60
            text: "승급권 구매"
        }
        Button {
            objectName: "buyBt_package10_incre_bt"
            x: 550
            y: 382
            width: 286
            height: 68
            color: Theme.special
            source: "emoji/admission-tickets"
        }
    }
    WindowFrame {
        objectName: "win_help"
        title: "승급 도움말"
        closeName: "close_win_help"
        dark: true
        frameWidth: 760
        frameHeight: 450

        Body {
            width: parent.width
            height: 110
            size: 21
            align: Qt.AlignHCenter
            color: Theme.light
            text: "전직 140단계부터 승급권으로 승급에 도전할 수 있습니다.\n승급 1단계마다 공격력, 체력, 방어력이 10%씩 오릅니다."
        }
        Card {
            x: 130
            y: 120
            width: 460
            height: 204
            dark: true

            Body {
                objectName: "txt_odds"
                anchors.fill: parent
                size: 23
                align: Qt.AlignHCenter
                color: Theme.light
            }
        }
    }
    WindowFrame {
        objectName: "win_try"
        title: "승급 시도"
        dark: true
        frameWidth: 720
        frameHeight: 350

        Body {
            objectName: "txt_sts_rst"
            width: parent.width
            height: 156
            size: 24
            align: Qt.AlignHCenter
            color: Theme.light
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 168
            spacing: 24

            Repeater {
                model: [["bt_try_ok", "도전", Theme.buy], ["bt_try_cancle", "취소", Theme.close], ["bt_try_chk", "확인", Theme.buy]]
                Button {
                    objectName: modelData[0]
                    text: modelData[1]
                    color: modelData[2]
                }
            }
        }
    }
}
