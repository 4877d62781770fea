import QtQuick
import ui

ChoiceWindow {
    objectName: "window6"
    title: "무료 보석"
    choices: [["orvidadsBt", "emoji/clapper-board", "동영상 보고 받기"], ["tnkBt", "emoji/wrapped-gift", "무료 충전소"]]

    Alert {
        question: true
    }
}
