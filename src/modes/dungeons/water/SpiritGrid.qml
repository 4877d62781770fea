import QtQuick
import engine
import ui

// The result slots of one batch size. An empty slot cannot be seen.
Grid {
    id: grid

    property int draws
    property size cell
    // Of a slot's caption, which stands under its picture.
    property real captionHeight
    property real captionSize

    objectName: "win_garchar_" + draws
    anchors.centerIn: parent
    spacing: 4

    Repeater {
        objectName: "slots"
        model: 0

        Panel {
            id: slot

            property alias text: caption.text
            property alias source: picture.source

            objectName: "img_garchar_" + grid.draws + "[" + index + "]"
            width: grid.cell.width
            height: grid.cell.height
            radius: 12
            borderColor: Theme.ink
            borderWidth: text === "" ? 0 : 2

            Picture {
                id: picture
                x: (slot.width - width) / 2
                y: 4
                width: slot.height - grid.captionHeight - 6
                height: width
                visible: slot.text !== ""
            }
            Panel {
                anchors.fill: caption
                anchors.leftMargin: 3
                anchors.rightMargin: 3
                anchors.bottomMargin: 1
                radius: 9
                visible: picture.visible
                color: Theme.glass
            }
            Label {
                id: caption
                objectName: "txt_garchar_" + grid.draws + "[" + index + "]"
                y: slot.height - height - 2
                width: slot.width
                height: grid.captionHeight
                size: grid.captionSize
                lineHeight: 1.1
            }
        }
    }
}
