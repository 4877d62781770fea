import QtQuick
import engine
import ui

Item {
    objectName: "Offers"
    anchors.fill: parent
    z: Theme.zWindow

    component Pair: Row {
        property var packages: []

        x: 18
        spacing: 16

        Repeater {
            model: parent.packages

            Card {
                width: 352
                height: 366

                Heading {
                    y: 10
                    width: 352
                    height: 36
                    align: Qt.AlignHCenter
                    text: modelData[1]
                }
                Picture {
                    x: 121
                    y: 54
                    width: 110
                    height: 110
                    source: modelData[2]
                }
                Body {
                    objectName: modelData[0] + "_goods"
                    y: 172
                    width: 352
                    height: 104
                    align: Qt.AlignHCenter
                }
                Button {
                    objectName: modelData[0]
                    x: 56
                    y: 286
                    width: 240
                    height: 66
                    color: Theme.buy
                    text: "구매하기"
                }
            }
        }
    }
    component OffSeason: Item {
        property alias source: picture.source
        property alias text: note.text
        property alias textName: note.objectName

        anchors.fill: parent

        Picture {
            id: picture
            x: (parent.width - width) / 2
            width: 150
            height: 150
        }
        Body {
            id: note
            y: 160
            width: parent.width
            height: 130
            align: Qt.AlignHCenter
        }
        Heading {
            y: 306
            width: parent.width
            height: 44
            color: Theme.close
            align: Qt.AlignHCenter
            text: "지금은 판매 기간이 아닙니다."
        }
    }
    component OfferWindow: WindowFrame {
        objectName: "window"
        closeName: "closeWin"
        frameWidth: 796
        frameHeight: 480
    }

    WindowFrame {
        objectName: "win_offers"
        title: "특가 상품"
        closeName: "close_offers"
        frameWidth: 796
        frameHeight: 410

        Grid {
            columns: 4
            spacing: 12

            Repeater {
                model: [
                    ["gold_offer", "gold_bt", "emoji/money-bag", "골드 패키지"],
                    ["event_5m5d", "openWin", "emoji/wrapped-gift", "이벤트 패키지"],
                    ["bojoNotShow", "bt3", "emoji/helicopter", "동료 패키지"],
                    ["event_8m8d", "openWin", "emoji/beach-with-umbrella", "여름 패키지"],
                    ["", "open_kingcho", "emoji/full-moon", "한가위 패키지"],
                    ["newyear_con", "button", "emoji/christmas-tree", "연말 패키지"],
                    ["", "open_popup", "emoji/megaphone", "이벤트 소식"]
                ]
                Item {
                    objectName: modelData[0]
                    width: 180
                    height: 140

                    MenuButton {
                        objectName: modelData[1]
                        width: 180
                        height: 140
                        color: Theme.special
                        source: modelData[2]
                        text: modelData[3]
                    }
                }
            }
        }
    }
    // Above the list.
    Item {
        z: Theme.zSubWindow

        OfferWindow {
            objectName: "package_win8"
            title: "골드 패키지"
            closeName: "bt_package_close8"

            Pair {
                packages: [["buyBt_package8_bt1", "골드 패키지 1", "emoji/coin"], ["buyBt_package8_bt2", "골드 패키지 2", "emoji/money-bag"]]
            }
        }
        Item {
            objectName: "event_5m5d"

            OfferWindow {
                title: "이벤트 패키지"

                Pair {
                    packages: [["buyBt_package7_bt1", "작은 선물 꾸러미", "emoji/wrapped-gift"], ["buyBt_package7_bt2", "큰 선물 꾸러미", "emoji/amphora"]]
                }
            }
        }
        Item {
            objectName: "event_8m8d"

            OfferWindow {
                title: "여름 패키지"

                OffSeason {
                    source: "emoji/beach-with-umbrella"
                    textName: "text_explain"
                    text: "구매시 랜덤한 확률로 전직 드래곤 보석중 하나를 획득합니다.\n드래곤 또는 전직이 MAX일경우 : 나머지 하나 획득확률 50 %\n드래곤과 전직이 둘다 MAX일경우: 500만보석 확정"
                }
            }
        }
        Item {
            objectName: "newyear_con"

            OfferWindow {
                title: "연말 패키지"

                OffSeason {
                    source: "emoji/christmas-tree"
                    text: "한 해를 함께한 궁수님께 드리는 선물입니다.\n한 번만 구매할 수 있습니다."
                }
            }
        }
        Item {
            objectName: "Event_kingcho_ctr"

            OfferWindow {
                objectName: "img_package_windows"
                closeName: "close_win"
                header: TabStrip {
                    captions: ["보름달 패키지", "송편 패키지"]
                    names: ["tab_click(0)", "tab_click(1)"]
                }

                Repeater {
                    model: [["img_package_win1", "txt_package1_cnt", "emoji/full-moon"], ["img_package_win1_2", "txt_package1_2_cnt", "emoji/dumpling"]]

                    OffSeason {
                        objectName: modelData[0]
                        source: modelData[2]
                        text: "한가위를 맞아 준비한 한정 패키지입니다.\n구매한 횟수\n "

                        Heading {
                            objectName: modelData[1]
                            y: 244
                            width: parent.width
                            height: 36
                            align: Qt.AlignHCenter
                        }
                    }
                }
            }
        }
        Item {
            objectName: "event_popupCtler"

            Alert {
                objectName: "obj_win"
                messageName: ""
                okName: "closePopup"
                text: "<color=#ffe45c>이벤트 소식</color>\n\n매일 출석하고 보석과 아티팩트를 받으세요.\n이벤트 메뉴의 벨또 복권과 묵찌빠도 잊지 마세요!"
            }
        }
    }
}
