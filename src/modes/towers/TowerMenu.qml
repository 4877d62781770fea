import QtQuick
import engine
import ui

Item {
    objectName: "bossMenuScene"
    anchors.fill: parent

    // The storeys of the tower in the picture behind, from the top down.
    Column {
        x: 190
        y: 116
        spacing: 5

        Repeater {
            model: [
                ["menu_bt7", "사신의 탑", "emoji/skull", Theme.nightCard],
                ["menu_bt6", "마왕의 탑", "emoji/angry-face-with-horns", Theme.close],
                ["menu_bt5", "300F-4000F", "", Theme.special],
                ["menu_bt4", "무한의 탑", "icon/infinity", Theme.special],
                ["menu_bt3", "", "", Theme.sky],
                ["menu_bt2", "", "", Theme.sky],
                ["menu_bt1", "", "", Theme.sky],
                ["menu_entryBt", "탑 입구", "emoji/door", Theme.buy]
            ]

            Button {
                objectName: modelData[0]
                x: (300 - width) / 2
                width: 216 + 12 * index
                height: 56
                text: modelData[1]
                source: modelData[2]
                color: modelData[3]
            }
        }
    }
    Panel {
        x: 690
        y: 96
        width: 560
        height: 88
        radius: 22
        color: Theme.glass
        borderColor: Theme.chosen
        borderWidth: 3

        Label {
            x: 26
            height: parent.height
            text: "도전할 층"
        }
        Label {
            objectName: "txt_frontier"
            x: 150
            width: 384
            height: parent.height
            size: 36
            align: Qt.AlignRight
            color: Theme.highlight
        }
    }
    Column {
        objectName: "top_mission_con"
        x: 690
        y: 202
        spacing: 12

        PeriodGate {
            objectName: "goDailyTop"
            openColor: Theme.sky
            picture: "emoji/sun"
        }
        PeriodGate {
            objectName: "goWeekTop"
            openColor: Theme.button
            picture: "emoji/glowing-star"
        }
        PeriodGate {
            objectName: "goMonthTop"
            openColor: Theme.special
            picture: "emoji/crescent-moon"
        }
    }
    BottomBar {
        MenuButton {
            objectName: "menu_backBt"
            x: 16
            y: 14
            width: 148
            color: Theme.close
            source: "emoji/house"
            text: "돌아가기"
        }
        Row {
            x: 1264 - width
            y: 14
            spacing: 14

            Repeater {
                model: [
                    ["bt_rewardBt", "emoji/wrapped-gift", "보상"],
                    ["bt_helpBt", "emoji/open-book", "도움말"],
                    ["bt_rankBt", "emoji/trophy", "랭킹"]
                ]

                MenuButton {
                    objectName: modelData[0]
                    width: 148
                    source: modelData[1]
                    text: modelData[2]
                }
            }
        }
    }
    WindowFrame {
        objectName: "rewardWin"
        title: "첫 클리어 보상"
        closeName: "bt_rewardBt_ok"
        frameWidth: 1040
        dark: true

        ScrollList {
            id: rewardList
            anchors.fill: parent

            Repeater {
                objectName: "reward_bands"
                model: 0

                RewardRow {
                    inView: rewardList.reached(index, height + rewardList.spacing)
                    floorsWidth: 260
                    goldWidth: 200
                }
            }
        }
    }
    WindowFrame {
        objectName: "helpWin"
        title: "도움말"
        closeName: "bt_helpBt_ok"

        Body {
            anchors.fill: parent
            anchors.margins: 16
            size: 22
            text: "제한 시간 안에 보스를 쓰러뜨리면 다음 층이 열립니다.\n보상은 층마다 처음 클리어할 때 한 번 받습니다.\n\n벨코르의 탑은 열린 층을 골라서 도전할 수 있습니다.\n그 위의 무한의 탑과 마왕의 탑은 아직 깨지 못한 층부터 도전합니다.\n\n마왕의 탑에서는 방어력이 통하지 않고, 높은 층에서는 회피도 할 수 없습니다.\n\n일일 탑은 매일, 주간 탑은 금요일, 월간 탑은 매달 1일에 1층부터 다시 시작합니다.\n이 세 탑은 도전할 때마다 PVP 열쇠가 들고, 져도 돌려받지 못합니다."
        }
    }
    Alert {
        objectName: "window_message"
        messageName: "txt_message_ok"
        okName: "bt_message_ok"
    }
    Alert {
        objectName: "win_alert"
        messageName: "win_alert_txt"
        okName: "close_alert"
    }
    Alert {
        objectName: "window_popup_exit"
        z: Theme.zBack
        question: true
        messageName: "bt_popup_exit_txt"
        okName: "bt_popup_exit_ok"
        cancelName: "bt_popup_exit_close"
        text: "메인메뉴로 이동하시겠습니까?"
    }
}
