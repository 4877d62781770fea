import QtQuick
import engine
import ui

Item {
    objectName: "eventMenuControler"
    anchors.fill: parent
    z: Theme.zWindow

    WindowFrame {
        objectName: "event1Window"
        title: "벨또 복권"
        closeName: "event1closeBt"
        frameWidth: 860
        frameHeight: 456

        PrizeList {}
        Card {
            x: 310
            width: 510
            height: 250
            dark: true

            Picture {
                x: 195
                y: 8
                width: 120
                height: 120
                source: "emoji/ticket"
            }
            Label {
                objectName: "event1resultTxt"
                y: 126
                width: 510
                height: 110
                size: 30
                color: Theme.highlight
            }
        }
        Heading {
            objectName: "event1_ticket_cnt"
            x: 316
            y: 270
            width: 270
            height: 72
        }
        Button {
            objectName: "event1garcharBt"
            x: 600
            y: 270
            width: 220
            height: 72
            color: Theme.buy
            text: "복권 긁기"
        }
    }
    WindowFrame {
        id: game

        // A round waits for the player's hand.
        property bool playing: false

        objectName: "event2Window"
        title: "묵찌빠"
        closeName: "event2closeBt"
        frameHeight: 590

        PrizeList {}
        Label {
            objectName: "event2resultTxt"
            y: 356
            width: 290
            height: 60
            size: 42
            color: Theme.chosen
        }
        Heading {
            objectName: "event2_ticket_cnt"
            y: 424
            width: 290
            height: 44
            align: Qt.AlignHCenter
        }
        Card {
            x: 310
            width: 590
            height: 240
            dark: true

            Picture {
                objectName: "event2_bot_image"
                x: 230
                y: 12
                width: 130
                height: 130
            }
            Label {
                objectName: "event2_botResult_Txt"
                y: 146
                width: 590
                height: 40
                size: 32
            }
            Label {
                objectName: "event2_botMessage_Txt"
                y: 190
                width: 590
                height: 36
                color: Theme.highlight
            }
        }
        Row {
            x: 310
            y: 254
            spacing: 10

            Repeater {
                model: 3

                MenuButton {
                    objectName: "event2_bt" + (index + 1)
                    width: 190
                    height: 132
                    color: game.playing ? Theme.sky : Theme.disabled
                }
            }
        }
        Row {
            x: 605 - width / 2
            y: 402
            spacing: 14

            Repeater {
                model: [["event2playBt", "플레이", Theme.buy], ["event2ChallengeBt", "도전", Theme.gauge], ["event2StopBt", "보상 받기", Theme.buy]]

                Button {
                    objectName: modelData[0]
                    width: 240
                    height: 70
                    text: modelData[1]
                    color: modelData[2]
                }
            }
        }
        // It covers the player's buttons, and leaves the bot's hand in sight.
        Blocker {
            objectName: "event2_resut_popup_win"
            x: 310
            y: 250
            width: 590
            height: 226
            visible: false

            Card {
                anchors.fill: parent
                dark: true
                borderColor: Theme.chosen
                borderWidth: 4
            }
            Label {
                objectName: "event2_resut_popup_txt"
                y: 10
                width: 590
                height: 136
                size: 28
            }
            Button {
                objectName: "event2_resut_popup_bt"
                x: 195
                y: 152
                color: Theme.buy
                text: "확인"
            }
        }
    }
    WindowFrame {
        objectName: "win_event3"
        title: "다트 게임"
        closeName: "clickGame3CloseBt"
        frameWidth: 620
        frameHeight: 440

        Picture {
            x: 210
            width: 160
            height: 160
            source: "emoji/bullseye"
        }
        Heading {
            objectName: "event3resultTxt"
            y: 176
            width: 580
            height: 50
            align: Qt.AlignHCenter
        }
        Heading {
            objectName: "event3_ticket_cnt"
            x: 20
            y: 250
            width: 310
            height: 70
        }
        Button {
            objectName: "startGame3"
            x: 350
            y: 250
            width: 220
            height: 70
            color: Theme.buy
            text: "게임 입장"
        }
    }
}
