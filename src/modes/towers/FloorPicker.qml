import QtQuick
import engine
import ui

WindowFrame {
    id: window

    property bool paged: true

    closeName: "back"
    dark: true

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        Repeater {
            objectName: "tabs"
            model: 0

            Button {
                width: 84
                height: 56
                size: 21
            }
        }
    }
    Grid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        y: window.paged ? 78 : 12
        columns: 5
        spacing: 12

        Repeater {
            objectName: "entries"
            model: 0

            Button {
                id: entry

                property bool locked: false

                width: 136
                height: 112
                iconSize: 52
                color: locked ? Theme.nightCard : Theme.sky
                source: locked ? "emoji/locked" : ""

                Label {
                    objectName: "txt_floorEntry"
                    width: entry.width
                    height: entry.height - 6
                    size: 46
                }
            }
        }
    }
    Repeater {
        model: ["left", "right"]

        Button {
            objectName: modelData
            x: index * (window.page.width - width)
            y: grid.y + 62
            width: 68
            height: 112
            size: 40
            visible: window.paged
            text: index === 0 ? "<" : ">"
        }
    }
    Column {
        objectName: "reward_page"
        y: grid.y + grid.height + 16
        width: parent.width
        spacing: 8

        Label {
            height: 34
            text: "미션 클리어 보상"
        }
        Repeater {
            objectName: "milestones"
            model: 0

            RewardRow {}
        }
    }
}
