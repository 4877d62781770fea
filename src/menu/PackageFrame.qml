import QtQuick
import engine
import ui

// A package: its picture in a glow at the left; what it holds and the buy button at the right.
WindowFrame {
    id: window

    property string glow: "#ffe45c"
    property alias picture: picture.source
    property alias pictureName: picture.objectName
    property alias pictureSize: picture.width
    property alias goods: goods.text
    // What is left above the goods for the window's own lines.
    property real goodsTop: 0

    closeName: "close"
    frameWidth: 860
    frameHeight: 560

    Card {
        width: 330
        height: window.page.height
        dark: true

        Picture {
            anchors.centerIn: parent
            width: 320
            height: 320
            source: "fx/glow?color=" + window.glow
        }
        Picture {
            id: picture
            anchors.centerIn: parent
            width: 300
            height: width
        }
    }
    Card {
        x: 346
        y: window.goodsTop
        width: 474
        height: window.page.height - 82 - y
        color: Theme.tile

        Body {
            id: goods
            anchors.fill: parent
            anchors.margins: 8
            size: 22
            align: Qt.AlignHCenter
        }
    }
    Button {
        objectName: "buy"
        x: 433
        y: window.page.height - height
        width: 300
        height: 70
        size: 28
        color: Theme.buy
        text: "구매하기"
    }
}
