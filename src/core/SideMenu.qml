import QtQuick
import engine
import ui

Item {
    objectName: "menu_controler"
    anchors.fill: parent
    z: Theme.zWindow

    WindowFrame {
        objectName: "win_menu"
        title: "메뉴"
        closeName: "close_menuWin"
        frameHeight: 430

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            spacing: 12

            Repeater {
                model: [
                    ["pvp_mode", Theme.close, "emoji/crossed-swords", "PVP 모드", "열쇠 1개로 결투 한 판"],
                    ["top_mode", Theme.special, "emoji/castle", "벨코르의 탑", "층마다 기다리는 보스"],
                    ["dungeon_mode", Theme.gauge, "emoji/volcano", "던전", "정령과 용의 보물"],
                    ["mode6_click", Theme.sky, "emoji/sports-medal", "친선 모드", "최고의 딜러와 탱커"]
                ]
                ModeCard {
                    objectName: modelData[0]
                    width: 216
                    color: modelData[1]
                    picture: modelData[2]
                    title: modelData[3]
                    hint: modelData[4]
                }
            }
        }
        Row {
            y: 224
            spacing: 12

            Repeater {
                model: [
                    ["menuScene", "emoji/house", "메뉴 화면"],
                    ["saveBtClick", "emoji/floppy-disk", "저장/복구"],
                    ["moveCafe", "emoji/hot-beverage", "공식 카페"],
                    ["menu_click(1)", "emoji/star", "리뷰"]
                ]
                Button {
                    objectName: modelData[0]
                    width: 216
                    height: 76
                    source: modelData[1]
                    text: modelData[2]
                }
            }
        }
    }
    ModeWindows {
        dungeonNames: ["dungeon_mode1", "dungeon_mode2"]
    }
}
