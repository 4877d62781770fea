import QtQuick
import engine
import ui

Item {
    objectName: "RoadWindow"
    anchors.fill: parent
    z: Theme.zWindow

    component Note: Body {
        size: 22
        color: Theme.light
    }
    component Choice: Button {
        x: 470
        width: 430
        height: 76
        size: 28
    }
    component Bench: Card {
        property alias source: showpiece.source
        property alias countName: count.objectName

        width: 384
        height: 310
        dark: true

        Showpiece {
            id: showpiece
            x: 102
            width: 180
        }
        Label {
            id: count
            y: 178
            width: parent.width
            height: 36
        }
    }
    component BenchButton: Button {
        x: 52
        y: 226
        width: 280
        height: 68
    }
    component Question: Alert {
        z: Theme.zSubWindow + 1
        question: true
        messageName: ""
    }

    EntryWindow {
        objectName: "win_dun3_adv"
        title: "초보자의 길"
        closeName: "bt_win_close(2)"
        handler: "bt_dun2"
        source: "beginner/soul_gem"
        explainName: "txt_win_dun4_explain"
        ticketName: "txt_dun4_ticket"
        helpCaptions: ["입장 조건", "보상 안내"]

        Card {
            x: 470
            width: 430
            height: 140
            dark: true

            Label {
                x: 24
                y: 16
                height: 56
                text: "이어서 할 남은 시간"
            }
            CurrencyLabel {
                x: 250
                y: 16
                width: 160
                height: 56
                size: 30
                source: "emoji/stopwatch"
                textName: "txt_remain_time"
            }
            Body {
                objectName: "txt_package_effect_now"
                y: 86
                width: parent.width
                height: 40
                size: 19
                align: Qt.AlignHCenter
                color: Theme.highlight
            }
        }
        Choice {
            objectName: "bt_dun2(5)"
            y: 152
            color: Theme.special
            source: "emoji/hammer-and-pick"
            text: "영혼의 보석 제작소"
        }
        Choice {
            objectName: "openDun4TicketShop"
            y: 240
            color: Theme.gauge
            source: "emoji/shopping-bags"
            text: "입장권 구매"
        }
        Choice {
            objectName: "openWin"
            y: 328
            source: "emoji/wrapped-gift"
            text: "패키지 효과"
        }
    }
    Page {
        objectName: "win_dun4_ques1"
        title: "입장 조건"
        closeName: "bt_dun2(2)"
        text: "조건을 모두 갖추면\n입장권으로 들어갈 수 있습니다.\n\n도중에 나와도 남은 시간은\n저장되며, 입장권 없이\n이어서 할 수 있습니다."

        Card {
            x: 370
            width: 410
            height: parent.height
            dark: true

            Note {
                objectName: "txt_requirements"
                anchors.fill: parent
                anchors.margins: 20
                lineHeight: 1.6
            }
        }
    }
    Page {
        objectName: "win_dun4_ques2"
        title: "보상 안내"
        closeName: "bt_dun2(3)"
        text: "화살을 쏘아 게이지가 찰 때마다\n영혼의 파편을 얻을 기회가 옵니다.\n\n파편으로 만든 영혼의 보석은\n전직 단계를 올려 줍니다.\n\n끝까지 가면 루비와 함께\n한 등급의 아티팩트 세트를 받습니다."

        Card {
            x: 540
            width: 240
            height: parent.height
            dark: true

            Note {
                objectName: "txt_relic_odds"
                anchors.fill: parent
                align: Qt.AlignHCenter
                lineHeight: 1.5
                color: Theme.highlight
            }
        }
    }
    Page {
        objectName: "win_package_effect"
        title: "초보자의 길 패키지"
        closeName: "closeWin"

        Note {
            width: parent.width
            height: 80
            align: Qt.AlignHCenter
            text: "상점에서 패키지를 구매하면\n영혼의 파편, 루비, 아티팩트 보상이 늘어납니다."
        }
        Grid {
            y: 94
            columns: 4
            spacing: 12

            Repeater {
                objectName: "package_levels"
                model: 0

                Card {
                    property bool chosen: false
                    property alias text: level.text

                    width: 186
                    height: 118
                    color: chosen ? Theme.chosen : Theme.nightCard
                    dark: true

                    Label {
                        id: level
                        anchors.fill: parent
                        size: 30
                    }
                }
            }
        }
    }
    Page {
        objectName: "win_dun3_ticket_shop"
        title: "입장권 구매"
        closeName: "closeDun4TicketShop"
        frameHeight: 476

        CurrencyLabel {
            width: 384
            color: Theme.ink
            source: "emoji/ticket"
            textName: "txt_dun4_ticket_shop_ticket"
        }
        CurrencyLabel {
            x: 396
            width: 384
            color: Theme.ink
            source: "emoji/gem-stone"
            textName: "txt_dun4_ticket_shop_dia"
        }
        Column {
            y: 60
            width: parent.width
            spacing: 8

            Repeater {
                objectName: "ticket_bundles"
                model: 0

                ListRow {
                    dark: true
                    textWidth: 380
                    source: "emoji/ticket"

                    Button {
                        objectName: "buyDun4Ticket(" + (index + 1) + ")"
                        x: 526
                        y: 15
                        width: 240
                        height: 64
                        color: Theme.buy
                        source: "emoji/gem-stone"
                    }
                }
            }
        }
    }
    Page {
        objectName: "win_dun4_cre"
        title: "영혼의 보석 제작소"
        closeName: "bt_dun2(6)"
        frameHeight: 510

        Bench {
            source: "beginner/soul_shard"
            countName: "txt_cre_dun4_piece"

            BenchButton {
                objectName: "bt_dun2(7)"
                color: Theme.buy
                source: "emoji/hammer-and-pick"
                text: "보석 제작"
            }
        }
        Bench {
            x: 396
            source: "beginner/soul_gem"
            countName: "txt_cre_dun4_stone"

            BenchButton {
                objectName: "bt_dun2(8)"
                color: Theme.special
                source: "emoji/sports-medal"
                text: "보석 사용"
            }
        }
        Note {
            objectName: "txt_cre_dun4_step"
            y: 324
            width: parent.width
            color: Theme.highlight
        }
        Note {
            objectName: "txt_cre_dun4_cnt"
            y: 360
            width: parent.width
        }
    }
    Question {
        objectName: "win_dun4_makeStone"
        okName: "bt_dun2(11)"
        okText: "제작"
        cancelName: "bt_dun2(9)"
        text: "영혼의 파편으로 영혼의 보석 1개를 제작하시겠습니까?\n제작할 때마다 필요한 파편이 늘어납니다."
    }
    Question {
        objectName: "win_dun4_getGrade"
        okName: "bt_dun2(12)"
        okText: "사용"
        cancelName: "bt_dun2(10)"
        cancelText: "닫기"
        text: "영혼의 보석 1개로 전직/각성을 한 단계 올리시겠습니까?\n최고 단계에서는 승급권을 받습니다."
    }
    Alert {
        objectName: "win_dun4_alert"
        messageName: "txt_dun4_alert"
        okName: "closeSysMessage"
    }
}
