import QtQuick
import engine

// The frame of every window. Children go on its page, whose size is `page.width` by `page.height`.
Modal {
    id: window

    property alias title: titleLabel.text
    property alias titleName: titleLabel.objectName
    // The objectName of the close button; with none there is no button.
    property string closeName: ""
    property alias frameWidth: frame.width
    property alias frameHeight: frame.height
    property bool dark: false
    // What stands in the header in place of a title, usually a TabStrip.
    property alias header: headerRoom.data
    readonly property alias page: page
    default property alias content: page.data

    Panel {
        id: frame
        x: (1280 - width) / 2
        // A tall window still leaves the gold and the diamonds in sight.
        y: Math.max(84, (720 - height) / 2)
        width: 940
        height: 618
        radius: 26
        color: window.dark ? Theme.night : Theme.paper
        borderColor: Theme.ink
        borderWidth: 4

        Panel {
            x: 4
            y: 4
            width: parent.width - 8
            height: 78
            radius: 22
            color: Theme.header

            Label {
                id: titleLabel
                x: 84
                width: parent.width - 168
                height: parent.height
                size: 32
            }
            Item {
                id: headerRoom
                x: 16
                y: 10
                width: parent.width - 106
                height: 58
            }
            CloseButton {
                objectName: window.closeName
                x: parent.width - width - 14
                y: 10
                visible: window.closeName !== ""
            }
        }
        Item {
            id: page
            x: 20
            y: 96
            width: parent.width - 40
            height: parent.height - 114
        }
    }
}
