import QtQuick
import engine
import ui
import ".."

Item {
    objectName: "RelicWindow"
    anchors.fill: parent
    z: Theme.zWindow

    WindowFrame {
        objectName: "package_win5"

        property alias source: hall.source

        dark: true
        closeName: "bt_package_close5"
        header: Row {
            spacing: 8

            Repeater {
                objectName: "grade_tabs"
                model: 0

                Button {
                    width: 84
                    height: 58
                }
            }
        }

        Picture {
            id: hall
            width: 900
            height: 426
        }
        Repeater {
            model: 8

            RelicShelf {
                objectName: "package_win5_txt" + (index + 1) + "_Grp"
                x: 12
                y: 12
            }
        }
        RelicShelf {
            objectName: "package_win5_txt9_Grp"
            x: 12
            y: 12

            CurrencyLabel {
                x: 656
                y: 350
                width: 220
                source: "goods/ruby"
                textName: "txt_nowRuby"
            }
        }
        Row {
            y: 438
            spacing: 12

            Repeater {
                model: [
                    ["package_win5_garcharBt", "emoji/game-die", "뽑기", Theme.buy],
                    ["package_win5_buyBt", "emoji/shopping-bags", "세트 구매", Theme.sky],
                    ["bt_package7", "emoji/wrapped-gift", "패키지", Theme.special],
                    ["package_win5_abilityBt", "emoji/sparkles", "능력", Theme.button]
                ]

                Button {
                    objectName: modelData[0]
                    width: 216
                    height: 66
                    source: modelData[1]
                    text: modelData[2]
                    color: modelData[3]
                }
            }
        }
    }
    RelicDrawWindow {}
    WindowFrame {
        objectName: "package_arti_window"
        dark: true
        closeName: "package_arti_closeBt"
        header: Row {
            spacing: 8

            Repeater {
                objectName: "bt_grade"
                model: 0

                Button {
                    objectName: "gradeBt(" + index + ")"
                    width: 84
                    height: 58
                }
            }
        }

        Repeater {
            objectName: "win_grade"
            model: 0

            RelicShelf {
                objectName: "win_grade[" + index + "]"
                x: 12
                cellHeight: 104

                Row {
                    x: (parent.width - width) / 2
                    y: 336
                    spacing: 6

                    Repeater {
                        objectName: "sets"
                        model: 0

                        PriceButton {}
                    }
                }
            }
        }
        Card {
            x: 12
            y: 426
            width: 876
            height: 78
            dark: true

            Body {
                objectName: "txt_explain"
                x: 20
                width: 630
                height: parent.height
                color: Theme.light
            }
            CurrencyLabel {
                x: 660
                y: 15
                source: "goods/ruby"
                textName: "txt_ruby"
            }
        }
    }
    WindowFrame {
        objectName: "package_win7"
        dark: true
        title: "아티펙트 패키지"
        closeName: "bt_package_close7"

        Grid {
            columns: 3
            spacing: 12

            Repeater {
                objectName: "packages"
                model: 0

                OfferCard {
                    property string letter

                    width: 292
                    height: 246
                    title: letter + "등급 패키지"
                    detail: letter + "등급 9종을 1개씩"
                    buyName: "package_arti_buyBt" + (index + 1)
                }
            }
        }
    }
}
