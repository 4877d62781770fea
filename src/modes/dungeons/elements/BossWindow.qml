import QtQuick
import engine
import ui

DungeonFrame {
    id: window

    // Its side in ElementWindows.qml.
    property Item side

    stem: "dun" + side.n + "_2"
    handler: side.bossClick
    claimName: "bt_get_ticket" + side.two
    ticket: side.ticket
    stone: side.stone
    title: side.element + "의 던전 - 보스 모드"

    Repeater {
        model: 3

        Button {
            id: choice

            property alias title: word.text
            property alias detail: detail.text

            objectName: "dungeon" + window.side.n + "_2_bt_swich(" + (index + 1) + ")"
            x: 20
            y: 78 + index * 98
            width: 520
            height: 88
            color: [Theme.buy, Theme.gauge, Theme.close][index]

            Label {
                id: word
                x: 20
                width: 170
                height: 82
                size: 38
            }
            Label {
                id: detail
                x: 220
                width: 284
                height: 82
                size: 23
                align: Qt.AlignLeft
            }
        }
    }
    Body {
        objectName: "txt_explain" + window.side.n + "_2"
        y: 370
        width: 560
        height: 48
        size: 22
        color: Theme.light
        align: Qt.AlignHCenter
    }
    Emblem {
        x: 671
        y: 72
        width: 130
        icon: window.side.gearIcon
        tint: window.side.tint
    }
    Column {
        x: 582
        y: 206

        Label {
            objectName: "txt_" + window.stem + "_effect"
            width: 308
            height: 36
            size: 28
        }
        Label {
            objectName: "txt_" + window.stem + "_effect2"
            width: 308
            height: 32
            size: 22
            color: Theme.highlight
        }
    }
    Column {
        x: 592
        y: 414 - height
        spacing: 8

        Button {
            objectName: window.handler + "(7)"
            width: 288
            color: Theme.special
            text: window.side.gear + " 제작"
        }
        Button {
            objectName: window.handler + "(17)"
            width: 288
            visible: window.side.n === 1
            color: Theme.special
            text: window.side.gear + " 각성 (+5강부터)"
        }
    }
}
