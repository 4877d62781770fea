import QtQuick
import engine
import ui

// The buttons around the main play scene. The top left corner, 600 by 88, is left to the banner.
// Hidden buttons are shown by the features that they open.
Item {
    objectName: "GameSystem"
    anchors.fill: parent
    z: Theme.zHud

    // Its centre is the origin for the left column, which moves up when there is no banner.
    Item {
        x: 629
        y: -109

        Item {
            objectName: "moveObj_s"
            width: 84
            height: 360

            Column {
                objectName: "mode_controler"
                spacing: 8

                MenuButton {
                    objectName: "open_menuWin"
                    source: "emoji/world-map"
                    text: "메뉴"
                }
                MenuButton {
                    objectName: "setMode(1)"
                    color: Theme.close
                    source: "emoji/crossed-swords"
                    text: "스테이지"
                }
                MenuButton {
                    objectName: "setMode(2)"
                    color: Theme.buy
                    source: "emoji/bullseye"
                    text: "과녁"
                }
                MenuButton {
                    objectName: "eventOpenBt"
                    visible: false
                    source: "emoji/wrapped-gift"
                    text: "이벤트"
                }
                MenuButton {
                    objectName: "bt_home"
                    source: "emoji/house"
                    text: "홈"
                }
            }
        }
    }

    // Offers, under the wallet.
    Row {
        x: 1174 - width
        y: 74
        spacing: 6

        MenuButton {
            objectName: "noads_bt3"
            height: 72
            color: Theme.gauge
            source: "emoji/infinity"
            text: "무한피버"
        }
        Repeater {
            model: [
                ["UIButton_click(6)", "emoji/gem-stone", "무료보석", Theme.buy],
                ["videoBtCon(1)", "emoji/clapper-board", "무료보상", Theme.buy],
                ["obj_Package", "emoji/party-popper", "특가", Theme.special],
                ["bt_package_shop", "emoji/shopping-cart", "패키지", Theme.special]
            ]
            MenuButton {
                objectName: modelData[0]
                height: 72
                visible: false
                source: modelData[1]
                text: modelData[2]
                color: modelData[3]
            }
        }
    }
    Label {
        objectName: "txt_Event_1p1"
        x: 874
        y: 148
        width: 300
        height: 30
        size: 20
        align: Qt.AlignRight
        color: Theme.highlight
        text: "1+1 이벤트 진행 중!"
    }

    Column {
        x: 1184
        y: 12
        spacing: 8

        MenuButton {
            objectName: "bt_game9"
            visible: false
            text: "장비"
        }
        MenuButton {
            objectName: "bt_warehouse"
            visible: false
            source: "emoji/package"
            text: "창고"
        }
        Repeater {
            objectName: "dragon_buttons"
            model: 0
            Item {
                objectName: "dragonBt" + (index > 0 ? index + 1 : "")
                width: 84
                height: 84

                MenuButton {
                    objectName: "bt_package9" + (index > 0 ? "_" + (index + 1) : "")
                    source: "emoji/dragon"
                    text: "드래곤"
                }
            }
        }
        Repeater {
            objectName: "grade_badges"
            model: 0
            MenuButton {
                objectName: "grade" + (index + 1) + "_Bt"
                visible: false
                source: "emoji/sports-medal"
                text: "전직 " + (index + 1)

                Item {
                    objectName: index < 20 ? "bt_package10_" + (index + 1) : ""
                    anchors.fill: parent
                }
            }
        }
        MenuButton {
            objectName: "incre1_Bt"
            source: "emoji/crown"
            text: "승급"
        }
    }
    MenuButton {
        objectName: "getRank"
        x: 1184
        y: 428
        visible: false
        source: "emoji/trophy"
        text: "순위"
    }
    MenuButton {
        objectName: "bt_attdChk"
        x: 1184
        y: 520
        visible: false
        source: "emoji/spiral-calendar"
        text: "출석"
    }

    BottomBar {
        MenuButton {
            objectName: "bt_chat"
            x: 12
            y: 14
            visible: false
            source: "emoji/speech-balloon"
            text: "채팅"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            spacing: 14

            MenuButton {
                objectName: "bt_game1"
                width: 148
                visible: false
                color: Theme.sky
                text: "강화"
            }
            MenuButton {
                objectName: "bt_game2"
                width: 148
                visible: false
                text: "미션"

                Badge {
                    objectName: "alert_mark2"
                }
            }
            Repeater {
                model: [["bt_game3", "도감"], ["bt_game4", "랭킹"], ["bt_game5", "설정"], ["bt_game7", "상점"], ["bt_game8", ""]]
                MenuButton {
                    objectName: modelData[0]
                    width: 148
                    visible: false
                    text: modelData[1]
                }
            }
        }
        MenuButton {
            objectName: "bt_package5"
            x: 1164
            y: 14
            width: 104
            visible: false
            color: Theme.special
            text: "아티팩트"

            Picture {
                objectName: "obj_artifact"
                x: 12
                y: 5
                width: 80
                height: 48
            }
        }
    }
}
