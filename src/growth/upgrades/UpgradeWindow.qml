import QtQuick
import engine
import ui

Item {
    objectName: "window1"
    anchors.fill: parent
    z: Theme.zWindow
    visible: false

    WindowFrame {
        visible: true
        closeName: "closeBt"
        frameWidth: 1180

        header: [
            TabStrip {
                captions: ["벨코르", "동료", "장비강화"]
                names: ["window1Bt1", "window1Bt2", "window1Bt3"]
            },
            CurrencyLabel {
                x: parent.width - width - 8
                y: 5
                width: 220
                source: "goods/gold_bar"
                textName: "txt_goldCnt"
            }
        ]

        Card {
            width: 228
            height: 504
            dark: true

            Picture {
                x: 4
                y: 14
                width: 220
                height: 220
                source: "fx/glow?color=#ffe45c"
                opacity: 0.5
            }
            Picture {
                objectName: "hero_picture"
                x: 14
                y: 10
                width: 200
                height: 216
            }
            Repeater {
                model: [
                    "벨코르를 성장시켜\n더 많은 골드를\n모으세요.\n\n그림을 누르면\n설명이 나옵니다.",
                    "상점에서 구매한\n동료를 보석으로\n강화하세요.\n\n그림을 누르면\n설명이 나옵니다.",
                    "장비를 강화하고\n진화시켜 전투에서\n더 강해지세요."
                ]
                Body {
                    objectName: "window1_explain" + (index + 1)
                    x: 12
                    y: 238
                    width: 204
                    height: 176
                    size: 19
                    align: Qt.AlignHCenter
                    color: Theme.light
                    text: modelData
                }
            }
            Repeater {
                model: [["showBt_all_enhence2", "패시브 +1"], ["showBt_all_enhence", "전체 강화"]]
                Button {
                    objectName: modelData[0]
                    x: 12
                    y: 428
                    width: 204
                    height: 64
                    color: Theme.special
                    source: "emoji/wrapped-gift"
                    text: modelData[1]
                }
            }
        }
        Item {
            x: 240
            width: 900
            height: 504

            ScrollList {
                objectName: "window_tab1"
                anchors.fill: parent

                Repeater {
                    objectName: "growth_rows"
                    model: 0
                    UpgradeRow {
                        objectName: "tab1_item" + (index + 1)
                        slot: index
                        priceName: "price_tab1_text" + (index + 1)
                    }
                }
            }
            ScrollList {
                objectName: "window_tab2"
                anchors.fill: parent

                Repeater {
                    objectName: "support_rows"
                    model: 0
                    UpgradeRow {
                        objectName: "tab2_item" + (index + 1)
                        slot: index + 8
                        priceName: "tab2_price_tab1_text" + (index + 1)
                    }
                }
            }
            Item {
                objectName: "window_tab3"
                anchors.fill: parent

                // The equipment feature mounts its page here.
                Item {
                    objectName: "upgrade_tab3"
                    anchors.fill: parent
                }
            }
        }
    }
    UpgradeOffer {
        objectName: "alertMessage_enhence2"
        title: "패시브 즉시 레벨업"
        closeName: "noBt_all_enhence2"
        buyName: "quorvel_enhence_bt"
        source: "emoji/sparkles"
        text: "골드 없이 벨코르 패시브를\n바로 한 레벨 올립니다."
    }
    UpgradeOffer {
        objectName: "alertMessage_enhence"
        title: "장비 전체 강화"
        closeName: "noBt_all_enhence"
        buyName: "enhence_bt"
        source: "emoji/hammer-and-pick"
        text: "여섯 가지 장비를 실패 없이\n한 단계씩 강화합니다."
    }
}
