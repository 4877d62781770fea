import QtQuick
import engine
import ui

// A forge and its help.
Item {
    id: forge

    // Its side in ElementWindows.qml.
    property Item side
    property bool awakens: false
    readonly property string stem: side.n + (awakens ? "_3" : "_2")

    function button(offset) {
        return side.bossClick + "(" + ((awakens ? 17 : 7) + offset) + ")";
    }

    z: Theme.zSubWindow

    WindowFrame {
        objectName: "win_dun" + forge.stem + "_cre"
        title: forge.side.gear + (forge.awakens ? " 각성" : " 제작")
        closeName: forge.button(1)
        dark: true

        CurrencyLabel {
            width: 444
            color: Theme.ink
            source: forge.side.piece
            textName: "now_dun" + forge.stem + (forge.awakens ? "_cre_piece" : "_cre_stone")
        }
        CurrencyLabel {
            x: 456
            width: 444
            visible: forge.awakens
            color: Theme.ink
            source: forge.side.stone
            textName: forge.awakens ? "now_dun" + forge.stem + "_cre_stone" : ""
        }
        Card {
            y: 64
            width: 360
            height: 434
            dark: true

            Emblem {
                x: 50
                y: 36
                width: 260
                icon: forge.side.gearIcon
                tint: forge.awakens ? "#ffe45c" : forge.side.tint
            }
            Label {
                objectName: "txt_gear"
                y: 318
                width: parent.width
                height: 44
                size: 32
            }
            Label {
                objectName: "txt_gear_bonus"
                y: 366
                width: parent.width
                height: 36
                color: Theme.highlight
            }
        }
        Card {
            x: 372
            y: 64
            width: 528
            height: 354
            dark: true

            Body {
                objectName: "txt_offer"
                y: 16
                width: parent.width
                height: 110
                size: 23
                color: Theme.light
                align: Qt.AlignHCenter
            }
            Panel {
                x: 20
                y: 140
                width: 488
                height: 194
                color: Theme.ink

                Label {
                    objectName: "txt_cre" + forge.stem + "_result"
                    anchors.fill: parent
                    size: 32
                    color: Theme.highlight
                    text: "행운을 빕니다!"
                }
            }
        }
        Button {
            objectName: forge.button(4)
            x: 372
            y: 430
            width: 300
            height: 68
            size: 28
            color: Theme.buy
            source: "emoji/hammer-and-pick"
            text: forge.awakens ? "각성하기" : "제작하기"
        }
        Button {
            objectName: forge.button(2)
            x: 684
            y: 430
            width: 216
            height: 68
            source: "emoji/open-book"
            text: "도움말"
        }
    }
    HelpPage {
        objectName: "win_dun" + forge.stem + "_cre_quesbox1"
        closeName: forge.button(3)
    }
}
