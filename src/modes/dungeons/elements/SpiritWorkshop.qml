import QtQuick
import engine
import ui

WindowFrame {
    id: window

    // Its side in ElementWindows.qml.
    property Item side

    objectName: "win_dun" + side.n + "_cre"
    z: Theme.zSubWindow
    title: side.element + "의 정령제작소"
    closeName: side.click + "(8)"
    dark: true

    CurrencyLabel {
        width: 444
        color: Theme.ink
        source: window.side.stone
        textName: "now_dun" + window.side.n + "_cre_stone"
    }
    CurrencyLabel {
        x: 456
        width: 444
        color: Theme.ink
        source: window.side.spirit + "?color=" + window.side.tint
        textName: "txt_kept_option"
    }
    Repeater {
        model: 3

        Card {
            x: index * 304
            y: 64
            width: 292
            height: 280
            dark: true

            Emblem {
                x: 71
                y: 20
                icon: window.side.spirit
                tint: window.side.tint
            }
            Label {
                objectName: "txt_cre" + window.side.n + "_result" + (index + 1)
                y: 176
                width: parent.width
                height: 92
                size: 32
                color: Theme.highlight
                text: "?"
            }
        }
    }
    Body {
        objectName: "txt_cre_explain" + window.side.n
        y: 356
        width: 900
        height: 60
        size: 24
        color: Theme.light
        align: Qt.AlignHCenter
    }
    Row {
        y: 430
        spacing: 12

        TextField {
            objectName: "txtF_cre_InputField" + window.side.two
            width: 372
            height: 68
            placeholder: "사용할 제련석 개수"
        }
        Button {
            objectName: window.side.click + "(11)"
            width: 288
            height: 68
            size: 28
            color: Theme.buy
            text: "제작하기"
        }
        Button {
            objectName: window.side.click + "(9)"
            width: 216
            height: 68
            source: "emoji/open-book"
            text: "도움말"
        }
    }
}
