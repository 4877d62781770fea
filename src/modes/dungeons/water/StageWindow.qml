import QtQuick
import engine
import ui

WindowFrame {
    objectName: "win_dun3"
    title: "물의 던전"
    closeName: "closeWindow_dun3"
    dark: true
    frameWidth: 1100

    BestSpirit {
        height: 336
    }
    Button {
        objectName: "openWindow_dun3_garchar"
        y: 348
        width: 300
        height: 80
        size: 28
        color: Theme.special
        source: "water/spirit"
        text: "물의 정령 뽑기"
    }
    Button {
        objectName: "openWin_dun3_item_list"
        y: 440
        width: 300
        color: Theme.sky
        text: "보유 정령 / 합성"
    }
    CurrencyLabel {
        x: 312
        width: 368
        color: Theme.ink
        source: "equipment/ticket"
        textName: "txt_dun3_ticket"
    }
    CurrencyLabel {
        x: 692
        width: 368
        color: Theme.ink
        source: "elements/stone?color=#4fc3ff"
        textName: "txt_dun3_stone"
    }
    Repeater {
        model: [Theme.buy, Theme.sky, Theme.special, Theme.close]

        Card {
            id: boss

            readonly property int firstStage: index * 3
            readonly property color tint: modelData

            x: 312 + index * 189
            y: 60
            width: 181
            height: 368
            dark: true

            Picture {
                objectName: "boss_picture[" + index + "]"
                y: 8
                width: boss.width
                height: 96
            }
            Repeater {
                model: 3

                AmountButton {
                    objectName: "startDun3_mode(" + (boss.firstStage + index) + ")"
                    x: 5
                    y: 112 + index * 85
                    width: 171
                    color: boss.tint
                    goods: "elements/stone?color=#4fc3ff"
                }
            }
        }
    }
    Repeater {
        model: [
            ["openWindow_dun3_qus1", "emoji/open-book", "도움말", Theme.button],
            ["openWindow_dun3_qus_rule", "emoji/scroll", "던전 규칙", Theme.button],
            ["openWindow_dun3_qus_ticket", "equipment/ticket", "티켓 안내", Theme.button],
            ["bt_get_ticket2", "emoji/wrapped-gift", "티켓 수령", Theme.gauge]
        ]

        Button {
            objectName: modelData[0]
            x: 312 + index * 189
            y: 440
            width: 181
            source: modelData[1]
            text: modelData[2]
            color: modelData[3]
        }
    }
}
