import QtQuick
import engine
import ui

DungeonFrame {
    id: window

    // Its side in ElementWindows.qml.
    property Item side

    stem: "dun" + side.n
    handler: side.click
    claimName: "bt_get_ticket" + side.two
    ticket: side.ticket
    stone: side.stone
    title: side.element + "의 던전 - 일반 모드"

    Label {
        objectName: "txt_nowMaxLv" + window.side.two
        y: 84
        width: 560
        height: 44
        size: 32
        color: Theme.highlight
    }
    Row {
        x: 78
        y: 156
        spacing: 12

        Button {
            objectName: window.handler + "(2)"
            width: 90
            height: 68
            size: 40
            text: "-"
        }
        TextField {
            objectName: "txtF_InputField" + window.side.two
            width: 200
            height: 68
            placeholder: "LV"
        }
        Button {
            objectName: window.handler + "(3)"
            width: 90
            height: 68
            size: 40
            text: "+"
        }
    }
    Body {
        objectName: "txt_explain" + window.side.n
        y: 244
        width: 560
        height: 56
        size: 22
        color: Theme.light
        align: Qt.AlignHCenter
    }
    Button {
        objectName: window.handler + "(5)"
        x: 130
        y: 328
        width: 300
        height: 80
        size: 32
        color: Theme.buy
        text: "입장하기"
    }
    Emblem {
        x: 656
        y: 78
        width: 160
        icon: window.side.spirit
        tint: window.side.tint
    }
    Label {
        x: 572
        y: 244
        width: 328
        height: 36
        size: 28
        text: window.side.element + "의 정령"
    }
    Label {
        objectName: "txt_dun" + window.side.n + "_effect"
        x: 572
        y: 282
        width: 328
        height: 34
        color: Theme.highlight
    }
    Button {
        objectName: window.handler + "(7)"
        x: 592
        y: 340
        width: 288
        height: 68
        color: Theme.special
        text: window.side.element + "의 정령 제작"
    }
}
