import QtQuick
import engine
import ui

Item {
    objectName: "pvp_infoButton"
    anchors.fill: parent

    Row {
        x: 1268 - width
        y: 12
        spacing: 8

        MenuButton {
            objectName: "pvp_auto_bt"
            width: 116
            source: "emoji/counterclockwise-arrows-button"
            text: chosen ? "자동 ON" : "자동 OFF"
        }
        Repeater {
            model: [
                ["pvp_grade_info_bt1", "emoji/sports-medal", "등급표"],
                ["pvp_rule_info_bt2", "emoji/open-book", "규칙"],
                ["pvp_rank_info_bt3", "emoji/trophy", "랭킹"],
                ["pvp_reward_info_bt4", "emoji/wrapped-gift", "주간보상"],
                ["pvp_move_home_bt5", "emoji/house", "홈"]
            ]

            MenuButton {
                objectName: modelData[0]
                width: 92
                source: modelData[1]
                text: modelData[2]
            }
        }
        // The reward is an alert, so this has no window to close.
        CloseButton {
            objectName: "pvp_reward_close_bt4"
            visible: false
        }
    }
    WindowFrame {
        objectName: "pvp_grade_info_window1"
        title: "등급과 주간 보상"
        closeName: "pvp_grade_close_bt1"

        ScrollList {
            anchors.fill: parent
            spacing: 6

            Repeater {
                objectName: "grade_rows"
                model: 0

                ListRow {
                    property string goods: ""
                    property bool own: false

                    height: 76
                    textWidth: 270
                    color: own ? Theme.tile : Theme.card

                    Body {
                        x: 350
                        width: parent.width - x - 16
                        height: parent.height
                        size: 18
                        wrap: false
                        align: Qt.AlignRight
                        text: parent.goods
                    }
                }
            }
        }
    }
    WindowFrame {
        objectName: "pvp_rule_info_window2"
        title: "PVP 규칙"
        closeName: "pvp_rule_close_bt2"
        frameHeight: 560

        Column {
            width: parent.width
            spacing: 8

            Repeater {
                model: [
                    ["emoji/old-key", "대전", "열쇠 1개로 비슷한 등급의 궁수와 겨룹니다. 화살은 자동으로 날아갑니다."],
                    ["emoji/trophy", "승리", "상대를 쓰러뜨리거나 시간이 다 될 때까지 버티면 점수와 보석을 받습니다."],
                    ["emoji/star", "점수", "등급이 높은 상대를 이기면 더 받고, 낮은 상대에게 지면 더 잃습니다."],
                    ["emoji/wrapped-gift", "주간 보상", "등급에 따라 일주일에 한 번 받습니다. 매주 금요일 밤 12시에 초기화됩니다."]
                ]

                ListRow {
                    height: 104
                    textWidth: 770
                    source: modelData[0]
                    title: modelData[1]
                    detail: modelData[2]
                }
            }
        }
    }
    WindowFrame {
        objectName: "pvp_rank_info_window3"
        title: "PVP 랭킹"
        closeName: "pvp_rank_close_bt3"

        ScrollList {
            width: parent.width
            height: parent.height - 62
            spacing: 6

            Repeater {
                objectName: "rank_rows"
                model: 0

                RankRow {
                    suffix: "[" + index + "]"
                    podium: index < 3
                }
            }
        }
        RankRow {
            objectName: "my_rank_row"
            anchors.bottom: parent.bottom
            prefix: "txt_my_rank_"
            dark: true
        }
    }
    Alert {}
}
