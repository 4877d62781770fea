import QtQuick
import engine
import ui

// One line of the ranking. Its labels are named `prefix`, the column, an underscore and `suffix`.
Card {
    id: row

    property string prefix: "txt_rank_"
    property string suffix: ""
    property bool podium: false

    width: 886
    height: 52
    visible: false

    Panel {
        x: 8
        y: 7
        width: 84
        height: 38
        radius: 12
        color: row.podium ? Theme.chosen : Theme.button
    }
    Repeater {
        model: [["no", 8, 84, Qt.AlignHCenter], ["mark", 112, 130, Qt.AlignLeft], ["id", 250, 400, Qt.AlignLeft], ["point", 660, 206, Qt.AlignRight]]

        PlainText {
            objectName: row.prefix + modelData[0] + "_" + row.suffix
            x: modelData[1]
            width: modelData[2]
            height: row.height
            size: 22
            wrap: false
            align: modelData[3]
            color: row.dark || (index === 0 && !row.podium) ? Theme.light : Theme.ink
        }
    }
}
