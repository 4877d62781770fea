import QtQuick
import ui

// A switch of two faces, `stem`_on and `stem`_off, of which one shows.
Item {
    id: toggle

    property string stem
    property string caption
    property bool on: true

    width: 190
    height: 58

    Repeater {
        objectName: "faces"
        model: 0

        Button {
            objectName: toggle.stem + (index === 0 ? "_on" : "_off")
            width: toggle.width
            height: toggle.height
            visible: toggle.on === (index === 0)
            color: index === 0 ? Theme.sky : Theme.disabled
            size: 22
            text: toggle.caption + (index === 0 ? " ON" : " OFF")
        }
    }
}
