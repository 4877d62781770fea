import QtQuick
import engine
import ui

// It lies under everything else, so it never covers a button.
Item {
    id: chat

    // The hub has only a narrow strip to spare; the main play scene has a low one, under the arrows' path.
    property bool narrow: false

    objectName: "chatting_con"
    x: narrow ? 102 : 384
    y: narrow ? 146 : 446
    z: -1
    width: narrow ? 282 : 600
    height: narrow ? 388 : 164

    Panel {
        objectName: "win_chatting"
        anchors.fill: parent
        visible: false
        radius: 18
        color: Theme.glass
        borderColor: Theme.ink
        borderWidth: 3

        // With touchLog on the lines above it, a touch anywhere on the window but its buttons puts the keyboard in
        // its field.
        TapArea {
            objectName: "touchWindow"
            anchors.fill: parent
        }
        Label {
            x: 16
            y: 6
            height: 56
            visible: chat.narrow
            text: "전체 채팅"
        }
        PlainText {
            id: notice
            objectName: "txt_explain"
            x: 12
            y: chat.narrow ? 62 : 6
            width: chat.width - 20
            height: chat.narrow ? 42 : 22
            size: 16
            bold: false
            lineHeight: 1.2
            color: Theme.highlight
        }
        Button {
            id: help
            objectName: "openHelp"
            x: chat.width - 124
            y: chat.narrow ? 6 : input.y
            width: 56
            height: 56
            text: "?"
        }
        CloseButton {
            objectName: "closeChatting"
            x: chat.width - 64
            y: help.y
            width: 56
            height: 56
        }
        ScrollList {
            objectName: "scrollbar"
            tapName: "touchLog"

            // It keeps to the newest line unless the player has scrolled back.
            property bool following: true

            x: 12
            y: notice.y + notice.height + 4
            width: chat.width - 20
            height: input.y - y - 4
            onMovementEnded: following = atYEnd
            onContentHeightChanged: if (following) contentY = Math.max(0, contentHeight - height)

            PlainText {
                objectName: "textarea"
                width: parent.width
                size: 17
                markup: true
                color: Theme.light
            }
        }
        TextField {
            id: input
            objectName: "message"
            x: 8
            y: chat.height - 64
            width: chat.width - (chat.narrow ? 92 : 212)
            height: 56
            placeholder: "메시지 입력"
        }
        Button {
            objectName: "sendMessage"
            x: input.x + input.width + 4
            y: input.y
            width: 72
            height: 56
            size: 22
            color: Theme.buy
            text: "전송"
        }
    }
}
