import QtQuick
import engine
import ui

// The results appear above the draw buttons, so that one batch can follow another.
WindowFrame {
    id: window

    // Stones, rubies and draw tickets.
    readonly property var goods: ["elements/stone?color=#4fc3ff", "goods/ruby", "water/draw_ticket"]

    objectName: "win_dun3_garchar"
    z: Theme.zSubWindow
    closeName: "closeWindow_dun3_garchar"
    dark: true
    frameWidth: 1100
    header: TabStrip {
        names: ["bt1", "bt2", "bt3"]
        captions: ["제련석 뽑기", "루비 뽑기", "뽑기권 뽑기"]
    }

    BestSpirit {
        height: 250
    }
    Repeater {
        model: ["txt_dun3_garchar_stone", "txt_dun3_garchar_ruby", "txt_dun3_garchar_ticket"]

        CurrencyLabel {
            y: 262 + index * 50
            width: 300
            height: 44
            size: 19
            color: Theme.ink
            source: window.goods[index]
            textName: modelData
        }
    }
    Repeater {
        model: [
            ["openGarcharTable", "emoji/bar-chart", "확률표"],
            ["openWin_garcharGradeHelp", "emoji/sports-medal", "뽑기 등급"],
            ["openWin_garcharHelp", "emoji/open-book", "도움말"]
        ]

        MenuButton {
            objectName: modelData[0]
            x: index * 102
            y: 422
            width: 96
            height: 80
            source: modelData[1]
            text: modelData[2]
        }
    }
    Card {
        x: 312
        width: 748
        height: 384
        dark: true

        Item {
            anchors.fill: parent
            visible: !results.visible

            Repeater {
                model: ["#6cc6ff", "#ffd95c", "#ff8585&crown=1", "#e79bff", "#6fe8b4"]

                Picture {
                    x: 374 + [-280, -160, 0, 160, 280][index] - width / 2
                    y: 260 - height
                    width: [100, 130, 190, 130, 100][index]
                    height: width
                    source: "water/spirit?color=" + modelData
                }
            }
            Label {
                y: 290
                width: parent.width
                height: 44
                size: 28
                text: "등급이 높은 정령일수록 최종 공격력이 크게 오릅니다"
            }
        }
        Item {
            id: results
            objectName: "win_dun3_garchar2"
            anchors.fill: parent
            visible: false

            Label {
                width: parent.width
                height: 64
                size: 28
                text: "뽑기 결과"
            }
            Button {
                objectName: "click_closeWindow_dun3_garchar2"
                x: parent.width - width - 6
                y: 5
                width: 110
                height: 56
                text: "확인"
            }
            Item {
                y: 62
                width: parent.width
                height: parent.height - 66

                SpiritGrid {
                    draws: 1
                    cell: Qt.size(230, 280)
                    captionHeight: 90
                    captionSize: 32
                }
                SpiritGrid {
                    draws: 11
                    columns: 6
                    cell: Qt.size(118, 148)
                    captionHeight: 54
                    captionSize: 21
                }
                SpiritGrid {
                    draws: 55
                    columns: 11
                    cell: Qt.size(63, 59)
                    captionHeight: 22
                    captionSize: 18
                }
            }
        }
    }
    Label {
        objectName: "txt_result"
        x: 312
        y: 386
        width: 748
        height: 34
        color: Theme.highlight
    }
    Repeater {
        model: 3

        Row {
            id: panel

            readonly property int kind: index

            objectName: "win" + (kind + 1)
            x: 312
            y: 422
            spacing: 14

            Repeater {
                model: 3

                AmountButton {
                    objectName: "garcharBt" + (panel.kind + 1) + "(" + (index + 1) + ")"
                    width: 240
                    color: Theme.buy
                    goods: window.goods[panel.kind]
                }
            }
        }
    }
}
