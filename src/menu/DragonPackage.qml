import QtQuick
import ui

PackageFrame {
    frameHeight: 470
    picture: "emoji/dragon"
    pictureSize: 210
    goodsTop: 110

    Heading {
        x: 360
        height: 100
        size: 30
        text: "현재 드래곤"
    }
    Label {
        objectName: "txt_step"
        x: 560
        width: 246
        height: 100
        size: 48
        color: Theme.chosen
        align: Qt.AlignRight
    }
}
