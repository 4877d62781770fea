import QtQuick
import engine
import ui

Item {
    objectName: "win_chang"
    anchors.fill: parent
    z: Theme.zWindow
    visible: false

    WindowFrame {
        visible: true
        closeName: "closeWin"
        header: Row {
            spacing: 10

            Repeater {
                model: [["emoji/crossed-swords", "PVP"], ["emoji/party-popper", "이벤트"], ["emoji/volcano", "던전"]]

                Button {
                    objectName: "click_tab(" + index + ")"
                    width: 188
                    height: 58

                    Picture {
                        x: 26
                        y: 9
                        width: 36
                        height: 36
                        source: modelData[0]
                    }
                    // The caption of a tab that is not chosen is all but transparent, so a solid one lies under it.
                    Label {
                        id: caption
                        x: 62
                        width: 110
                        height: 52
                        color: Theme.cardEdge
                        text: modelData[1]
                    }
                    Label {
                        objectName: "txt_tab[" + index + "]"
                        anchors.fill: caption
                        outline: "transparent"
                        text: caption.text
                    }
                }
            }
        }

        Repeater {
            model: 3

            Grid {
                id: group

                readonly property int number: index + 1

                objectName: "grp_tab[" + index + "]"
                columns: 3
                spacing: 9

                Repeater {
                    objectName: "goods"
                    model: 0

                    TapArea {
                        id: good

                        property string picture
                        property string title
                        property string count

                        objectName: "click_icon_tab" + group.number + "(" + index + ")"
                        width: 186
                        height: 162

                        Card {
                            anchors.fill: parent
                            color: good.down || good.title === shownName.text ? Theme.tile : Theme.card
                        }
                        Picture {
                            x: 51
                            y: 10
                            width: 84
                            height: 84
                            source: good.picture
                        }
                        Heading {
                            y: 96
                            width: good.width
                            height: 30
                            size: 22
                            align: Qt.AlignHCenter
                            text: good.title
                        }
                        Body {
                            objectName: "tab" + group.number + "_txtGrp[" + index + "]"
                            y: 126
                            width: good.width
                            height: 28
                            wrap: false
                            align: Qt.AlignHCenter
                            color: Theme.gain
                            text: good.count
                        }
                    }
                }
            }
        }
        Card {
            x: 586
            width: 314
            height: 376
            dark: true

            Picture {
                objectName: "tab_exp_icon"
                x: 82
                y: 20
                width: 150
                height: 150
            }
            Label {
                id: shownName
                objectName: "tab_exp_name"
                y: 180
                width: parent.width
                height: 44
                size: 30
            }
            Body {
                objectName: "tab_exp_attr"
                y: 226
                width: parent.width
                height: 62
                align: Qt.AlignHCenter
                color: Theme.highlight
            }
            Body {
                objectName: "tab_exp_subAttr"
                y: 292
                width: parent.width
                height: 64
                size: 19
                align: Qt.AlignHCenter
                color: Theme.light
            }
        }
        CurrencyLabel {
            x: 586
            y: 386
            width: 314
            source: "goods/gold_bar"
            textName: "txt_gold"
        }
        Button {
            objectName: "chg_gold_open"
            x: 586
            y: 444
            width: 314
            color: Theme.special
            source: "emoji/coin"
            text: "골드로 교환"
        }
    }
    Alert {
        objectName: "gold_popup"
        question: true
        messageName: ""
        okName: "chg_gold_button"
        cancelName: "chg_gold_close"
    }
}
