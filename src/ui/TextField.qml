import QtQuick
import engine

// One line of typing, with Korean composition. `text` is always what the field shows, the syllable still being
// composed included. Writing it finishes that syllable and then shows exactly what was written.
Panel {
    id: field

    property string text: ""
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength

    width: 420
    height: 60
    color: Theme.card
    borderColor: input.activeFocus ? Theme.chosen : Theme.ink
    borderWidth: 3

    onActiveFocusChanged: if (activeFocus) input.forceActiveFocus()
    onTextChanged: if (text !== input.displayText) composition.replace(text)

    PlainText {
        id: hint
        anchors.fill: input
        visible: field.text === ""
        size: 22
        wrap: false
        color: Theme.disabled
    }
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: TextInput.AlignVCenter
        font.family: Theme.plainFont
        font.pixelSize: 24
        color: Theme.ink
        clip: true
        maximumLength: 200
        // The text keeps off the border, but all of the box takes the presses: one beside the text is in the field.
        containmentMask: box
        onDisplayTextChanged: field.text = displayText

        Item {
            id: box
            x: -input.x
            y: -input.y
            width: field.width
            height: field.height
        }
    }
    Composition {
        id: composition
        input: input
    }
}
