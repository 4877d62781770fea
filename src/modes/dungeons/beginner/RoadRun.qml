import QtQuick
import engine
import ui

// The beginner's road. The result is not modal: the auto button must stay in reach.
Item {
    objectName: "allow_cho2"
    anchors.fill: parent

    Showpiece {
        x: 880
        y: 362
        width: 280
        source: "beginner/soul_gem"
    }
    // Placed so that the shards set out from the great crystal.
    Item {
        x: 875
        y: 721

        Repeater {
            model: 3

            Picture {
                objectName: "drop_piece[" + index + "]"
                width: 64
                height: 64
                visible: false
                source: "beginner/soul_shard"
            }
        }
    }
    CurrencyLabel {
        x: 540
        y: 94
        height: 68
        size: 42
        source: "emoji/stopwatch"
        textName: "timer"
    }
    Column {
        x: 966
        y: 14
        spacing: 6

        Repeater {
            model: [["txt_stone_cnt", "beginner/soul_gem"], ["txt_piece_cnt", "beginner/soul_shard"], ["txt_ticket_cnt", "emoji/ticket"]]

            CurrencyLabel {
                width: 300
                height: 44
                size: 20
                textName: modelData[0]
                source: modelData[1]
            }
        }
    }
    Panel {
        x: 410
        y: 656
        width: 460
        height: 52
        radius: 26
        color: Theme.glass

        Repeater {
            model: 10

            Panel {
                x: 16 + 43 * index
                y: 7
                width: 38
                height: 38
                radius: 19
                color: Theme.nightCard

                Picture {
                    objectName: "gauge[" + index + "]"
                    anchors.fill: parent
                    source: "beginner/soul_shard"
                }
            }
        }
    }
    MenuButton {
        objectName: "bt_game_auto"
        x: 940
        y: 624
        width: 168
        source: "emoji/counterclockwise-arrows-button"
        text: chosen ? "자동 재도전 ON" : "자동 재도전 OFF"
    }
    MenuButton {
        objectName: "exitGame"
        x: 1118
        y: 624
        width: 148
        color: Theme.close
        source: "emoji/door"
        text: "나가기"
    }
    Label {
        objectName: "txt_leckTicket_message"
        x: 390
        y: 604
        width: 500
        height: 40
        size: 28
        visible: false
        color: "#ff9a9a"
        text: "입장권이 부족합니다."
    }
    Panel {
        objectName: "win_gameResult"
        x: 380
        y: 170
        width: 520
        height: 420
        radius: 26
        visible: false
        color: Theme.night
        borderColor: Theme.chosen
        borderWidth: 4

        Column {
            y: 20
            width: parent.width
            spacing: 10

            Label {
                width: parent.width
                height: 56
                size: 42
                text: "완주 성공!"
            }
            Amount {
                source: "beginner/soul_shard"
                textName: "txt_rwdPiece"
            }
            Amount {
                source: "goods/ruby"
                textName: "txt_rwdRuby"
            }
            Body {
                objectName: "txt_rwdArtifect"
                width: parent.width
                height: 92
                size: 24
                align: Qt.AlignHCenter
                color: Theme.highlight
            }
        }
        Button {
            objectName: "bt_game_retry"
            x: 50
            y: 328
            height: 68
            color: Theme.buy
            source: "emoji/ticket"
            text: "다시하기"
        }
        Label {
            objectName: "txt_auto_sec"
            x: 40
            y: 328
            width: 220
            height: 68
        }
        Button {
            objectName: "bt_exit"
            x: 270
            y: 328
            height: 68
            color: Theme.close
            text: "나가기"
        }
    }
    Alert {
        objectName: "exit_window"
        question: true
        messageName: ""
        okName: "okExitBt"
        okText: "나가기"
        cancelName: "noExitBt"
        text: "초보자의 길에서 나가시겠습니까?\n남은 시간은 저장되어 이어서 할 수 있습니다."
    }
}
