import QtQuick
import engine
import ui

// The duel's screen. The top left corner is left to the banner, and the angel stands under it.
Item {
    component Verdict: Panel {
        id: verdict

        property alias text: word.text
        property string picture: ""

        x: 440
        y: 214
        width: 400
        height: 96
        radius: 26
        visible: false
        borderColor: Theme.ink
        borderWidth: 4
        sheen: true

        Repeater {
            model: 2

            Picture {
                x: index === 0 ? 30 : 306
                y: 16
                width: 64
                height: 64
                source: verdict.picture
            }
        }
        Label {
            id: word
            anchors.fill: parent
            size: 56
        }
    }
    component Notice: Panel {
        property alias text: message.text

        x: 400
        y: 108
        width: 480
        height: 98
        radius: 22
        visible: false
        color: Theme.night
        borderColor: Theme.close
        borderWidth: 4

        Body {
            id: message
            anchors.fill: parent
            size: 22
            color: Theme.light
            align: Qt.AlignHCenter
        }
    }

    objectName: "PvpScene"
    anchors.fill: parent
    z: Theme.zHud

    CurrencyLabel {
        x: 136
        y: 92
        width: 230
        height: 60
        size: 30
        source: "emoji/crossed-swords"
        text: "PVP 아레나"
    }
    Countdown {
        y: 108
    }
    Label {
        objectName: "searching"
        x: 440
        y: 330
        width: 400
        height: 60
        size: 36
        visible: false
        text: "상대를 찾는 중..."
    }
    BottomBar {
        FighterCard {
            objectName: "me_attacked"
        }
        FighterCard {
            objectName: "enemy_attacked"
            x: 720
            visible: false
            side: "enemy"
        }
        Label {
            x: 580
            y: 6
            width: 120
            height: 52
            size: 44
            color: Theme.highlight
            text: "VS"
        }
        CurrencyLabel {
            x: 564
            y: 58
            width: 152
            spare: -6
            height: 40
            color: Theme.nightCard
            source: "emoji/old-key"
            textName: "txt_pvp_key"
        }
    }
    Verdict {
        objectName: "pvp_win_window"
        color: Theme.sky
        picture: "emoji/trophy"
        text: "승리!"
    }
    Verdict {
        objectName: "pvp_lose_window"
        color: Theme.header
        picture: "emoji/skull"
        text: "패배"
    }
    Verdict {
        objectName: "pvp_draw_window"
        color: Theme.disabled
        picture: "emoji/handshake"
        text: "무승부"
    }
    Panel {
        objectName: "RewardWindow"
        x: 440
        y: 316
        width: 400
        height: 132
        radius: 26
        visible: false
        color: Theme.night
        borderColor: Theme.ink
        borderWidth: 4

        Repeater {
            model: [["gameRewardScore", "emoji/star"], ["gameRewardDia", "emoji/gem-stone"]]

            CurrencyLabel {
                x: 20
                y: 14 + index * 56
                width: 360
                size: 26
                color: Theme.nightCard
                source: modelData[1]
                textName: modelData[0]
            }
        }
    }
    Button {
        objectName: "pvp_go_bt"
        x: 440
        y: 456
        width: 216
        height: 68
        visible: false
        color: Theme.buy
        source: "emoji/old-key"
        text: "다음 대전"
    }
    Button {
        objectName: "pvp_quit_bt"
        x: 666
        y: 456
        width: 174
        height: 68
        visible: false
        color: Theme.close
        source: "emoji/door"
        text: "나가기"
    }
    Notice {
        objectName: "pvp_box_internet"
        text: "서버에 연결하지 못했습니다.\n인터넷 연결 상태를 확인해 주세요."
    }
    Notice {
        objectName: "pvp_box_key"
        text: "열쇠가 부족합니다.\n대전 한 번에 열쇠 1개가 필요합니다."
    }
}
