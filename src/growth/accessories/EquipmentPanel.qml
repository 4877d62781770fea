import QtQuick
import ui

Item {
    objectName: "accessory_controler"
    anchors.fill: parent

    Grid {
        columns: 4
        spacing: 8

        Repeater {
            model: 8

            EquipmentSlot {}
        }
    }
    Button {
        objectName: "openHelpWin"
        y: 446
        width: 219
        source: "emoji/light-bulb"
        text: "도움말"
    }
    Button {
        objectName: "bt_enhence_pass"
        x: 681
        y: 446
        width: 219
        color: Theme.special
        source: "emoji/admission-tickets"
        text: "강화 패스"
    }
}
