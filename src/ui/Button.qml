import QtQuick
import engine

// A raised button with a caption, a picture, or both side by side. Its children sink with it.
TapArea {
    id: button

    property alias text: caption.text
    property alias size: caption.size
    property alias source: icon.source
    property alias iconColor: icon.color
    property color color: Theme.button
    property bool chosen: false
    // The picture above the caption, not beside it.
    property bool stacked: false
    property real iconSize: stacked ? height - 40 : Math.min(height - 24, text === "" ? width - 20 : 36)
    default property alias content: face.data

    width: 200
    height: 60

    Panel {
        id: face

        readonly property real iconRoom: button.source === "" ? 0 : button.iconSize + (button.text === "" ? 0 : 8)

        y: button.down ? 4 : 0
        width: button.width
        height: button.height - y
        color: !button.enabled ? Theme.disabled : button.chosen ? Theme.chosen : button.color
        borderColor: Theme.ink
        borderWidth: 3
        lip: 6 - y
        sheen: true

        Picture {
            id: icon
            x: button.stacked || button.text === "" ? (face.width - width) / 2 : caption.x - face.iconRoom
            y: button.stacked ? 7 : (button.height - 5 - height) / 2
            width: button.iconSize
            height: button.iconSize
        }
        Label {
            id: caption
            x: (face.width - width + (button.stacked ? 0 : face.iconRoom)) / 2
            y: button.stacked ? button.height - 34 : 3
            height: button.stacked ? 24 : button.height - 11
            maxWidth: face.width - 12 - (button.stacked ? 0 : face.iconRoom + 6)
            size: button.stacked ? 19 : 24
            lineHeight: 1.1
        }
    }
}
