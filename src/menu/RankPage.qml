import QtQuick
import engine
import ui

// A whole board: what it ranks, the column titles, the list, and the player's own line.
Item {
    id: page

    // Tells the parts of several boards in one window apart.
    property string suffix
    property alias explanation: explanation.text
    property string valueTitle
    property alias tagged: list.tagged
    readonly property alias own: own

    Body {
        id: explanation
        objectName: "window1_explain" + page.suffix
        width: page.width
        height: 28
        size: 19
        color: Theme.light
        align: Qt.AlignHCenter
    }
    RankLine {
        objectName: "title" + page.suffix
        y: 34
        width: page.width - 14
        height: 36
        color: Theme.header
        rank.text: "순위"
        name.text: "닉네임"
        value.text: page.valueTitle
    }
    RankList {
        id: list
        objectName: "rank_list"
        y: 76
        width: page.width
        height: page.height - 140
    }
    RankLine {
        id: own
        objectName: "myInfo" + page.suffix
        y: page.height - height
        width: page.width - 14
        height: 54
        color: Theme.header
        borderColor: Theme.chosen

        Label {
            x: 12
            width: 40
            height: 54
            color: Theme.chosen
            text: "나"
        }
    }
}
