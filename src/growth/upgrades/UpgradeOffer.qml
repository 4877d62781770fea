import QtQuick
import engine
import ui

// An in-app offer of the upgrade window.
WindowFrame {
    property alias source: picture.source
    property alias text: pitch.text
    property alias buyName: buy.objectName

    z: Theme.zSubWindow
    frameWidth: 680
    frameHeight: 380

    Picture {
        id: picture
        x: 24
        y: 20
        width: 130
        height: 130
    }
    Body {
        id: pitch
        x: 184
        width: 446
        height: 170
        size: 22
    }
    Button {
        id: buy
        x: 190
        y: 188
        width: 260
        height: 68
        color: Theme.buy
        text: "구매하기"
    }
}
