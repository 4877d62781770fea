import QtQuick
import engine
import ui
import ".."

// The window of every step of every item and of the ring; its widgets are named for the `step` and `item` it shows.
WindowFrame {
    id: window

    property int step: 1
    property int item: 1
    property int batch: 5
    property bool inRubies: false
    property string stepName
    property string pieceName
    property alias source: picture.source
    property alias range: rangeLabel.text
    property alias conditions: conditionsLabel.text
    readonly property bool ring: item === 6
    readonly property string digit: step > 1 ? step : ""
    readonly property string stem: "buy" + digit + "MessageTr" + Math.min(item, 5)

    objectName: stem + "Win"
    dark: true
    closeName: stem + "Cancelbt"
    frameWidth: ring ? 940 : 760
    frameHeight: ring ? 618 : 516
    header: [
        Label {
            x: 12
            height: 58
            size: 32
            text: window.pieceName + " " + window.stepName
        },
        Row {
            anchors.right: parent.right
            spacing: 10

            RollSwitch {
                objectName: "roll_switch"
                stem: "Tr" + window.digit + "bt" + window.item
                caption: window.stepName
            }
            RollSwitch {
                objectName: "safety_switch"
                visible: window.ring && window.step === 1
                stem: "chowor_alert"
                caption: "경고"
            }
        }
    ]

    Card {
        width: parent.width
        height: 150
        dark: true

        Picture {
            id: picture
            x: 16
            y: 15
            width: 120
            height: 120
        }
        Label {
            objectName: window.stem + "nowEffect"
            x: 150
            y: 26
            width: parent.width - 164
            height: 50
            size: 30
            tagColors: Theme.nightTags
        }
        Body {
            id: rangeLabel
            objectName: window.ring ? "txt_" + window.digit + "message_box1" : ""
            x: 150
            y: 84
            width: parent.width - 164
            height: 36
            size: 22
            align: Qt.AlignHCenter
            color: Theme.highlight
        }
    }
    PriceButton {
        objectName: window.stem + "Okbt"
        x: window.ring ? 580 : 20
        y: parent.height - height
        width: 320
        caption: window.ring ? window.stepName : "1회"
    }
    Item {
        anchors.fill: parent
        visible: !window.ring

        Body {
            y: 160
            width: parent.width
            height: 88
            size: 19
            align: Qt.AlignHCenter
            color: Theme.light
            text: "새로 나온 능력치가 지금보다 낮아도 그대로 바뀝니다.\n연속 " + window.batch + "회는 그중 가장 높은 능력치를 적용합니다.\n능력치를 지키려면 위의 스위치를 OFF로 바꾸세요."
        }
        CurrencyLabel {
            objectName: "ruby_contents"
            x: 260
            y: 252
            visible: window.inRubies
            color: Theme.nightCard
            source: "goods/ruby"
            textName: "ruby"
        }
        PriceButton {
            objectName: "tri" + window.digit + "OkBt_" + window.batch + "x(" + window.item + ")"
            x: 380
            y: parent.height - height
            width: 320
            color: Theme.gauge
            caption: "연속 " + window.batch + "회"
        }
    }
    Item {
        anchors.fill: parent
        visible: window.ring

        Card {
            y: 158
            width: 400
            height: 200
            dark: true

            Label {
                x: 16
                y: 6
                height: 32
                size: 22
                color: Theme.highlight
                text: "초월조건"
            }
            Body {
                id: conditionsLabel
                x: 16
                y: 40
                width: 376
                size: 18
                color: Theme.light
            }
        }
        Card {
            x: 408
            y: 158
            width: 492
            height: 200
            dark: true

            Body {
                objectName: "nowMessageStatus5"
                y: 10
                width: parent.width
                height: 90
                size: 22
                align: Qt.AlignHCenter
                color: Theme.light
            }
            Body {
                objectName: "now2MessageStatus5"
                y: 100
                width: parent.width
                height: 90
                visible: window.step === 2
                size: 22
                align: Qt.AlignHCenter
                color: Theme.light
            }
            Body {
                objectName: "txt_message_box2"
                y: 98
                width: parent.width
                height: 32
                visible: window.step === 1
                align: Qt.AlignHCenter
                color: Theme.highlight
            }
            Button {
                objectName: "bt_cho6_iap_open"
                x: 126
                y: 134
                width: 240
                height: 56
                color: Theme.special
                text: "보장권 구매"
            }
        }
        Body {
            objectName: "chowor6_ticket" + window.step
            x: 6
            y: 372
            width: 480
            height: 40
            size: 22
            color: Theme.light
        }
        Body {
            x: 500
            y: 372
            width: 400
            height: 40
            size: 18
            align: Qt.AlignRight
            color: Theme.cardEdge
            text: "초월 / 각성권이 있으면 보석 대신 씁니다."
        }
        Card {
            y: 424
            width: 560
            height: 80
            dark: true

            Picture {
                x: 14
                y: 14
                width: 52
                height: 52
                source: "emoji/admission-tickets"
            }
            Label {
                objectName: "txt_ticket_goods"
                x: 78
                width: 262
                height: 80
                size: 22
            }
            Button {
                objectName: "bt_chowor6_" + window.digit + "ticket"
                x: 348
                y: 10
                color: Theme.special
                text: "구매하기"
            }
        }
    }
}
