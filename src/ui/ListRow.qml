import QtQuick
import engine

// One line of a list: a picture on a tile, a title and a line below it. Children add the rest, from x 330 on.
Card {
    id: row

    property alias source: picture.source
    property alias iconColor: picture.color
    property alias title: titleLabel.text
    property alias detail: detailLabel.text
    property alias pictureName: picture.objectName
    property alias titleName: titleLabel.objectName
    property alias detailName: detailLabel.objectName
    property real textWidth: 222
    // Whether it is scrolled into view: a long list draws only the rows that are seen.
    property bool inView: true

    width: parent ? parent.width : 0
    height: 94

    Panel {
        x: 10
        y: 10
        width: row.height - 20
        height: width
        radius: 12
        visible: row.inView
        color: row.dark ? Theme.night : Theme.tile

        Picture {
            id: picture
            anchors.fill: parent
            anchors.margins: 8
        }
    }
    Heading {
        id: titleLabel
        x: row.height + 6
        y: detailLabel.text === "" ? (row.height - height) / 2 : row.height / 2 - 33
        width: row.textWidth
        height: 34
        visible: row.inView
        color: row.dark ? Theme.light : Theme.ink
    }
    Body {
        id: detailLabel
        x: titleLabel.x
        y: row.height / 2 + 4
        width: row.textWidth
        height: 28
        size: 18
        wrap: false
        visible: row.inView
        color: row.dark ? Theme.highlight : Theme.muted
    }
}
