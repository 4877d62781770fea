import QtQuick
import engine
import ui

WindowFrame {
    id: shop

    // The page that shows.
    property int tab: 1
    property int sub: 1
    readonly property var tabs: [
        { name: "골드", picture: "emoji/coin", pages: ["골드", "물약", "동료"] },
        { name: "보석", picture: "emoji/gem-stone", pages: ["보석", "물약", "동료", "패키지", "루비"] },
        { name: "무료", picture: "emoji/wrapped-gift", pages: ["무료 보석", "무료 충전소", "추천 게임"] },
        { name: "아이템", picture: "emoji/old-key", pages: ["PVP 열쇠", "강화석", "진화석", "탑 초기화"] },
        { name: "던전", picture: "emoji/volcano", pages: ["불의 던전", "땅의 던전", "초보자 던전", "물의 던전"] },
        { name: "마일리지", picture: "emoji/admission-tickets", pages: ["루비 교환"] }
    ]

    objectName: "shopControler"
    z: Theme.zShop
    closeName: "closeBt"
    frameWidth: 1200
    header: Row {
        spacing: 8

        Repeater {
            objectName: "tabs"
            model: 0

            Button {
                objectName: "window1Bt" + (index + 1)
                width: 174
                height: 58
                source: shop.tabs[index].picture
                text: shop.tabs[index].name
            }
        }
    }

    Repeater {
        objectName: "sub_buttons"
        model: 0

        Column {
            id: column

            readonly property int tab: index + 1

            objectName: "window1Bt" + tab + "_subs"
            visible: shop.tab === tab
            spacing: 8

            Repeater {
                model: shop.tabs[index].pages

                Button { objectName: "window1Bt" + column.tab + "_" + (index + 1); width: 176; height: 64; text: modelData }
            }
        }
    }
    Card {
        y: 424
        width: 176
        height: 80
        dark: true
        visible: shop.tab !== 3 && shop.tab !== 4 && shop.tab !== 5

        Label { objectName: "txt_ruby"; anchors.fill: parent; anchors.margins: 8; visible: shop.tab !== 6; size: 20; wrap: true }
        Label { objectName: "txt_mile"; anchors.fill: parent; anchors.margins: 8; visible: shop.tab === 6; size: 20; wrap: true }
    }
    // Empty until first shown. The offer wall fills window_tab3_2, which is 970 by 504 like the others.
    Repeater {
        model: shop.tabs.length

        Item {
            id: group

            readonly property int tab: index + 1

            objectName: "window_tab" + tab + "_subs"
            x: 190
            visible: shop.tab === tab

            Repeater {
                model: shop.tabs[index].pages.length

                Item {
                    objectName: "window_tab" + group.tab + "_" + (index + 1)
                    width: 970
                    height: 504
                    visible: shop.sub === index + 1
                }
            }
        }
    }
    Item {
        x: 190
        visible: shop.tab === 2 && shop.sub === 4

        PlainText { objectName: "txt_Event_1p1"; x: 326; width: 644; height: 28; wrap: false; color: Theme.close; align: Qt.AlignHCenter }
        Body {
            objectName: "txt2_Event_1p1"
            x: 326
            y: 476
            width: 644
            height: 28
            color: Theme.close
            align: Qt.AlignHCenter
            text: "이벤트 기간에는 보물 패키지를 2배로 드립니다!"
        }
    }
    Item {
        x: -60
        y: -180

        Alert {}
        Alert { suffix: "2"; question: true }
        Alert {
            objectName: "orvidtMessage_window"
            question: true
            messageName: "orvidMessage_message"
            okName: "orvidMessage_okBt"
            cancelName: "orvidMessage_cancleBt"
        }
        Alert {
            objectName: "admobMessage_window"
            question: true
            messageName: "admobMessage_message"
            okName: "admobMessage_okBt"
            cancelName: "admobMessage_cancleBt"
            text: "동영상 광고를 시청하시겠습니까?"
        }
    }
}
