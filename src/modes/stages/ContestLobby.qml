import QtQuick
import engine
import ui

// The frame of a contest scene: its title, the player's name, the buttons along the bottom, and the help.
Item {
    id: lobby

    property alias title: titleLabel.text
    property alias help: helpText.text
    property bool ranked: true

    anchors.fill: parent

    Panel {
        x: 16
        y: 14
        width: 330
        height: 64
        radius: 22
        color: Theme.glass

        Label {
            id: titleLabel
            anchors.fill: parent
            size: 32
            color: Theme.highlight
        }
    }
    Rectangle {
        y: 612
        width: 1280
        height: 108
        color: Theme.night

        PlainText {
            objectName: "txt_userID"
            x: 28
            width: 380
            height: parent.height
            size: 26
            wrap: false
            color: Theme.light
        }
        Row {
            x: 1266 - width
            y: 12
            spacing: 14

            MenuButton {
                objectName: "open_rankBt"
                width: 148
                visible: lobby.ranked
                color: Theme.sky
                source: "emoji/trophy"
                text: "랭킹"
            }
            MenuButton {
                objectName: "open_helpBt"
                width: 148
                source: "emoji/open-book"
                text: "도움말"
            }
            MenuButton {
                objectName: "click_Exit_Bt"
                width: 148
                color: Theme.close
                source: "emoji/door"
                text: "나가기"
            }
        }
    }
    WindowFrame {
        objectName: "win_help"
        title: "도움말"
        closeName: "close_helpBt"
        frameWidth: 780
        frameHeight: 340

        Body {
            id: helpText
            anchors.fill: parent
            anchors.margins: 12
            size: 22
        }
    }
}
