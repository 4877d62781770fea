import QtQuick
import engine
import ui
import ".."

// What opens over the equipment panel.
Item {
    anchors.fill: parent
    z: Theme.zSubWindow

    WindowFrame {
        id: enhancement

        // 1 the necklace, 2 the ring.
        property int number: 1
        property alias source: accessory.source

        objectName: "buyMessageWin" + number
        dark: true
        closeName: "buyMessageCancelbt" + number
        frameWidth: 700
        frameHeight: 500

        Card {
            width: 660
            height: 210
            dark: true

            Picture {
                id: accessory
                x: 24
                y: 16
                width: 136
                height: 136
            }
            Label {
                objectName: "buyMessageBox" + enhancement.number
                x: 170
                y: 28
                width: 470
                height: 50
                size: 30
            }
            Label {
                objectName: "buyMessagePer" + enhancement.number
                x: 170
                y: 88
                width: 470
                height: 44
                size: 28
                color: Theme.highlight
            }
            Body {
                objectName: "buyMessageEffect" + enhancement.number
                y: 160
                width: parent.width
                height: 36
                size: 22
                align: Qt.AlignHCenter
                color: Theme.light
            }
        }
        Label {
            objectName: "nowMessageStatus" + enhancement.number
            y: 216
            width: 660
            height: 94
            size: 26
        }
        CurrencyLabel {
            x: 90
            y: 324
            height: 54
            size: 26
            color: Theme.nightCard
            source: "emoji/gem-stone"
            textName: "buyMessagePrice" + enhancement.number
        }
        Button {
            objectName: "buyMessageOkbt" + enhancement.number
            x: 320
            y: 316
            width: 250
            height: 70
            size: 28
            color: Theme.buy
            text: "강화"
        }
    }
    StepWindow {}
    WindowFrame {
        id: offer

        property int step: 1
        property alias source: offerCard.source
        property alias detail: offerCard.detail

        objectName: "win_cho6_iap" + step
        dark: true
        title: "초월 확률 보장권"
        closeName: "bt_cho6_iap_close" + step
        frameWidth: 520
        frameHeight: 480

        OfferCard {
            id: offerCard
            anchors.fill: parent
            pictureSize: 140
            title: "보장권 " + offer.step + "단계"
            buyName: "buyBt_chowor6_bt" + offer.step
        }
    }
    WindowFrame {
        id: help

        property string itemSteps
        property string ringSteps
        property string conditions

        objectName: "win_help"
        dark: true
        title: "장비 도움말"
        closeName: "closeHelpWin"

        Row {
            spacing: 8

            Repeater {
                model: 2

                Card {
                    width: 446
                    height: 504
                    dark: true

                    Label {
                        y: 12
                        width: parent.width
                        height: 40
                        size: 28
                        text: index === 0 ? "갑옷, 투구, 화살, 활" : "목걸이와 반지"
                    }
                    Body {
                        x: 16
                        y: 66
                        width: 420
                        size: 18
                        lineHeight: 1.55
                        color: Theme.light
                        text: index === 0
                            ? "최대 레벨까지 강화한 장비는 초월할 수 있습니다.\n초월할 때마다 능력치가 새로 정해지며,\n지금보다 낮아질 수도 있습니다.\n최고 능력치가 나오면 다음 단계가 열립니다.\n\n" + help.itemSteps + "\n\n갑옷은 체력, 투구는 방어, 화살은 관통,\n활은 공격을 올려 줍니다."
                            : "목걸이는 크리티컬 확률을,\n반지는 크리티컬 데미지를 올려 줍니다.\n아래 조건을 모두 채우면 반지도 초월합니다.\n\n" + help.conditions + "\n\n" + help.ringSteps
                    }
                }
            }
        }
    }
    Alert {
        objectName: "win_sys_message"
        messageName: "text_sys_message"
        okName: "closeSys_message"
    }
}
