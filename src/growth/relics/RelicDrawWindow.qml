import QtQuick
import engine
import ui
import ".."

// The draw window of every grade; its widgets are named for the `grade` that it shows.
WindowFrame {
    id: window

    property int grade: 1
    property alias gates: gatesLabel.text
    property alias source: hall.source

    objectName: "package_win5_sub" + grade
    dark: true
    closeName: objectName + "_closeBt"
    frameWidth: 680
    frameHeight: 560

    Picture {
        id: hall
        width: 640
        height: 303

        Label {
            x: 220
            y: 24
            width: 200
            height: 200
            visible: !spin.visible
            size: 130
            text: "?"
        }
        Picture {
            id: spin
            objectName: "garcharRepeatImage" + (window.grade > 1 ? window.grade : "")
            x: 220
            y: 24
            width: 200
            height: 200
        }
        Label {
            objectName: window.objectName + "_txt"
            y: 240
            width: parent.width
            height: 44
            size: 30
        }
    }
    Label {
        x: 6
        y: 316
        height: 30
        size: 22
        color: Theme.highlight
        text: "뽑기 조건"
    }
    Body {
        id: gatesLabel
        x: 6
        y: 350
        width: 330
        size: 19
        color: Theme.light
    }
    PriceButton {
        objectName: window.objectName + "_gacharBt"
        x: 350
        y: 340
        height: 88
        caption: "뽑기"
    }
}
