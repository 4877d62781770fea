import QtQuick
import engine
import ui

Item {
    objectName: "guide_quest_con"
    anchors.fill: parent
    z: Theme.zWindow

    WindowFrame {
        objectName: "window"
        title: "가이드 퀘스트"
        closeName: "closeWindow"
        dark: true

        Label {
            objectName: "txt_stage"
            width: parent.width
            height: 44
            size: 30
        }
        Card {
            y: 52
            width: parent.width
            height: 124
            dark: true

            Picture {
                x: 22
                y: 24
                width: 76
                height: 76
                source: "emoji/bullseye"
            }
            Label {
                objectName: "txt_contents"
                x: 112
                y: 6
                width: parent.width - 134
                height: 112
                size: 28
                wrap: true
                color: Theme.highlight
            }
        }
        Body {
            objectName: "txt_explain"
            x: 16
            y: 184
            width: parent.width - 32
            height: 220
            size: 22
            color: Theme.light
            align: Qt.AlignHCenter
        }
        Card {
            y: 412
            width: parent.width
            height: 92
            dark: true

            Row {
                x: 14
                y: 18
                spacing: 10

                Repeater {
                    model: ["emoji/money-bag", "emoji/gem-stone", "goods/ruby"]
                    CurrencyLabel {
                        objectName: "obj_rwd" + (index + 1)
                        width: 212
                        height: 56
                        size: 24
                        source: modelData
                        textName: "txt_rwd" + (index + 1)
                    }
                }
            }
            Button {
                objectName: "GetRward"
                x: parent.width - width - 14
                y: 12
                height: 68
                size: 28
                color: Theme.buy
                text: "보상 받기"
            }
        }
    }
    Alert {
        objectName: "win_message"
        messageName: "txt_message"
        okName: "closeMessage"
    }
}
