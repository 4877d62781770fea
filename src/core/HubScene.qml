import QtQuick
import engine
import ui

// The top left corner, 600 by 88, is left to the banner. Hidden buttons are shown by the features that they open.
Item {
    objectName: "MenuScene"
    anchors.fill: parent

    Grid {
        x: 390
        y: 104
        columns: 3
        spacing: 14

        ModeCard {
            objectName: "bt_gameMode1"
            color: Theme.buy
            picture: "emoji/bullseye"
            title: "일반 모드"
            hint: "과녁을 쏘고 성장하세요"
        }
        ModeCard {
            objectName: "bt_gameMode2"
            color: Theme.close
            picture: "emoji/crossed-swords"
            title: "PVP 모드"
            hint: "열쇠 1개로 결투 한 판"
        }
        ModeCard {
            objectName: "bt_gameMode3"
            color: Theme.special
            picture: "emoji/castle"
            title: "벨코르의 탑"
            hint: "층마다 기다리는 보스"
        }
        ModeCard {
            objectName: "open_dunMenu"
            color: Theme.gauge
            picture: "emoji/volcano"
            title: "던전"
            hint: "정령과 용의 보물"
        }
        ModeCard {
            objectName: "mode6_click"
            color: Theme.sky
            picture: "emoji/sports-medal"
            title: "친선 모드"
            hint: "최고의 딜러와 탱커"
        }
        ModeCard {
            objectName: "bt_gameMode4"
            color: Theme.disabled
            picture: "emoji/shield"
            title: "디펜스 모드"
            hint: "준비 중"
        }
    }
    Panel {
        x: 390
        y: 516
        width: 778
        height: 56
        radius: 28
        color: Theme.glass

        Repeater {
            model: [
                ["default", "플레이할 모드를 골라 주세요."],
                ["waitplz", "불러오는 중입니다. 잠시만 기다려 주세요..."],
                ["pvp", "결투 상대를 찾고 있습니다..."],
                ["key", "<color=#ffe45c>PVP 열쇠가 부족합니다. 미션이나 상점에서 얻을 수 있습니다.</color>"],
                ["internet", "<color=#ffe45c>인터넷 연결 상태를 확인해 주세요.</color>"],
                ["boss", "탑에 오르는 중입니다..."]
            ]
            Label {
                objectName: "loading_box_" + modelData[0]
                anchors.fill: parent
                text: modelData[1]
            }
        }
    }
    Panel {
        objectName: "is_newUsr"
        x: 124
        y: 540
        width: 246
        height: 44
        radius: 22
        color: Theme.glass

        Picture {
            objectName: "bt_icon"
            x: 10
            y: 8
            width: 28
            height: 28
            source: "emoji/seedling"
        }
        PlainText {
            objectName: "txt_nickname"
            x: 40
            width: 188
            height: 44
            wrap: false
            color: Theme.light
            align: Qt.AlignHCenter
        }
    }
    Label {
        objectName: "txt_Event_1p1"
        x: 120
        y: 104
        width: 256
        height: 40
        color: Theme.highlight
        text: "1+1 이벤트 진행 중!"
    }

    Column {
        x: 12
        y: 104
        spacing: 8

        MenuButton {
            objectName: "openWindow"
            visible: false
            color: Theme.chosen
            source: "emoji/compass"
            text: "가이드"
        }
        MenuButton {
            objectName: "eventOpenBt"
            visible: false
            source: "emoji/wrapped-gift"
            text: "이벤트"
        }
        MenuButton {
            objectName: "bt_update_reward"
            color: Theme.special
            source: "emoji/party-popper"
            text: "선물"
        }
    }
    Item {
        objectName: "bt_video_rwd5"
        x: 1184
        y: 488

        MenuButton {
            objectName: "openWin1"
            color: Theme.buy
            source: "emoji/gem-stone"
            text: "무료 보석"
        }
    }
    BottomBar {
        MenuButton {
            objectName: "bt_chat"
            x: 12
            y: 12
            visible: false
            source: "emoji/speech-balloon"
            text: "채팅"
        }
        Row {
            x: 160
            y: 12
            spacing: 12

            Repeater {
                model: [
                    ["bt_sub4_myPowerBt", "emoji/flexed-biceps", "나의 전투력"],
                    ["bt_sub5_saveBt", "emoji/floppy-disk", "저장/복구"],
                    ["bt_sub2_cafeBt", "emoji/hot-beverage", "공식 카페"],
                    ["reviewBt", "emoji/star", "리뷰"],
                    ["bt_sub1_recBt", "emoji/video-game", "추천 게임"]
                ]
                MenuButton {
                    objectName: modelData[0]
                    width: 150
                    source: modelData[1]
                    text: modelData[2]
                }
            }
        }
        MenuButton {
            objectName: "videoBtCon(1)"
            x: 1036
            y: 12
            width: 120
            visible: false
            color: Theme.buy
            source: "emoji/clapper-board"
            text: "무료 보상"
        }
        MenuButton {
            objectName: "bt_attdChk"
            x: 1168
            y: 12
            width: 100
            visible: false
            color: Theme.special
            source: "emoji/spiral-calendar"
            text: "출석"
        }
    }

    InfoPages {}
    ModeWindows {
        dungeonNames: ["bt_gameMode5_1", "bt_gameMode5_2"]
    }
    Alert {
        objectName: "update_Win"
        messageName: ""
        okName: "bt_updateWinOk"
    }
}
