import QtQuick
import engine
import ui

// The best players of a board. A row shows once it has been written.
Item {
    id: board

    property string rankName
    property string nameName
    property string valueName
    property bool tagged: false

    Body {
        anchors.fill: parent
        visible: list.contentHeight === 0
        color: Theme.disabled
        align: Qt.AlignHCenter
        text: "아직 순위를 불러오지 못했습니다."
    }
    ScrollList {
        id: list
        anchors.fill: parent
        spacing: 6

        Repeater {
            objectName: "rank_rows"
            model: 0

            RankLine {
                width: parent ? parent.width : 0
                visible: name.text !== "" || value.text !== ""
                rank.objectName: board.rankName + "[" + index + "]"
                name.objectName: board.nameName + "[" + index + "]"
                value.objectName: board.valueName + "[" + index + "]"
                value.markup: board.tagged

                Picture {
                    x: 14
                    y: 6
                    width: 34
                    height: 34
                    source: ["emoji/1st-place-medal", "emoji/2nd-place-medal", "emoji/3rd-place-medal"][index] ?? ""
                }
            }
        }
    }
}
