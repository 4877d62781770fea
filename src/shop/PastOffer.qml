import QtQuick
import engine
import ui

// The button and the window of an offer that is over. Children go on the window's page.
Item {
    id: offer

    property int place: 0
    property alias title: window.title
    property alias picture: button.source
    property alias openName: button.objectName
    property alias windowName: window.objectName
    property alias closeName: window.closeName
    default property alias content: page.data

    z: window.visible ? Theme.zWindow : 0

    MenuButton { id: button; x: 250 + offer.place * 160; y: 480; width: 148; text: window.title }
    WindowFrame {
        id: window
        frameWidth: 620
        frameHeight: 380

        Picture { x: 20; y: 20; width: 150; height: 150; source: button.source }
        Body { x: 200; y: 20; width: 370; height: 150; size: 22; text: "판매가 종료된 패키지입니다.\n다음 이벤트를 기다려 주세요." }
        Item { id: page; x: 190; y: 196 }
    }
}
