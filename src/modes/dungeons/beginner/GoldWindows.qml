import QtQuick
import engine
import ui

Item {
    objectName: "GoldWindow"
    anchors.fill: parent
    z: Theme.zWindow

    component Offer: Card {
        property alias text: words.text

        x: 470
        width: 430
        height: 196
        dark: true

        Body {
            id: words
            y: 10
            width: parent.width
            height: 66
            align: Qt.AlignHCenter
            color: Theme.light
        }
    }
    component OfferButton: Button {
        x: 65
        y: 114
        width: 300
        height: 68
        color: Theme.gauge
    }

    EntryWindow {
        objectName: "win_dun1_gold"
        title: "골드 던전"
        closeName: "bt_win_close(0)"
        handler: "bt_dun1"
        source: "beginner/chest"
        explainName: "txt_win_dun1_explain"
        ticketName: "txt_dun1_ticket"
        helpCaptions: ["던전 안내", "스킬 안내"]

        Offer {
            objectName: "win_dun1_ticket_get"
            text: "동영상 광고를 시청하고\n입장권 1장을 받으세요."

            Label {
                objectName: "txt_dun1_video_cnt"
                y: 76
                width: parent.width
                height: 30
                size: 22
                color: Theme.highlight
            }
            OfferButton {
                objectName: "openWin1"
                source: "emoji/clapper-board"
                text: "티켓 수령"
            }
        }
        Offer {
            objectName: "win_dun1_ticket_get2"
            text: "골드 던전 패키지 혜택!\n매일 한 번 광고 없이 입장권을 받습니다."

            // In sight once the button has gone.
            Label {
                y: 114
                width: parent.width
                height: 68
                color: Theme.highlight
                text: "오늘 수령 완료"
            }
            OfferButton {
                objectName: "bt_get_ticket"
                source: "emoji/wrapped-gift"
                text: "무료 티켓 수령"
            }
        }
        Offer {
            y: 208
            text: "입장권 1장으로 최고 기록만큼의\n보상을 바로 받습니다."

            OfferButton {
                objectName: "gamePass"
                color: Theme.special
                source: "emoji/fast-forward-button"
                text: "던전 패스"
            }
        }
    }
    Page {
        objectName: "win_dun1_ques1"
        title: "골드 던전 안내"
        closeName: "bt_dun1(2)"
        text: "화면을 터치하면 보물 상자에서 동전이 쏟아집니다.\n사라지기 전에 손가락이나 마우스로 훑어서 주우세요.\n\n"
            + "동전의 가치는 화살 레벨, 패시브, 전직 단계와 함께 오릅니다.\n자동 화살을 구매했다면 매초 골드가 저절로 쌓입니다.\n\n"
            + "모은 골드는 시간이 끝났을 때 지급됩니다.\n도중에 포기하면 받을 수 없습니다."
    }
    Page {
        objectName: "win_dun1_ques2"
        title: "스킬 안내"
        closeName: "bt_dun1(3)"
        text: "던전 안에서 동영상 광고를 보면 그 판 동안 스킬이 켜집니다.\n\n"
            + "<color=#FFE45CFF>시간 증가</color>  남은 시간이 크게 늘어납니다.\n"
            + "<color=#FFE45CFF>골드 증가</color>  모든 동전의 가치가 오릅니다.\n"
            + "<color=#FFE45CFF>자동 줍기</color>  동전이 저절로 모입니다.\n\n"
            + "골드 던전 패키지가 있으면 세 스킬이 항상 켜지고,\n터치도 자동으로 해 줍니다."
    }
    Alert {
        objectName: "win_dun1_pass"
        z: Theme.zSubWindow
        question: true
        messageName: ""
        okName: "gamePassOkBt"
        cancelName: "gamePassCancleBt"
        text: "골드 던전을 패스하고 최고 기록의 보상을 받으시겠습니까?\n\n"
            + "<color=#FFE45CFF>상점의 골드 던전 패키지를 구매해야 이용할 수 있습니다.</color>"
    }
    Alert {
        objectName: "win_dun1_pass_get"
        question: true
        messageName: "txt_dun1_pass_result"
        okName: "gamePass_getOkBt"
        okText: "보상 수령"
        cancelName: "gamePass_getCancleBt"
        cancelText: "닫기"

        Amount {
            source: "emoji/coin"
            textName: "txt_dun1_pass_money"
        }
        Amount {
            source: "goods/gold_bar"
            textName: "txt_dun1_pass_gold"
        }
        Amount {
            size: 22
            source: "emoji/ticket"
            textName: "txt_dun1_pass_ticket"
        }
    }
    BanNotice {
        okName: "closeAutoMouseBan_cho_dun1_Win"
    }
    Alert {
        objectName: "win_ticket"
        messageName: "txt_ticket"
        okName: "close_win"
    }
    VideoDialogs {
        question: "동영상광고를 끝까지 시청 후\n골드던전 입장권 1장을 받으시겠습니까?"
    }
}
