import QtQuick
import engine

// A column of children that scrolls by drag and wheel. They may take `parent.width`.
Flickable {
    id: list

    property alias spacing: column.spacing
    default property alias content: column.data
    // If set, a tap on the list that no row takes, on its rows' text, between them or on the scroll bar, is a click of
    // this name. A drag that scrolls is none.
    property string tapName: ""

    // Whether row `row` of a list whose rows lie `pitch` apart has been scrolled into view, or above it.
    function reached(row, pitch) {
        return row * pitch < contentY + height;
    }

    function scrollTo(share) {
        column.forceLayout();
        cancelFlick();
        contentY = Math.max(0, contentHeight - height) * share;
    }

    clip: true
    contentHeight: column.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    pixelAligned: true

    TapArea {
        objectName: list.tapName
        z: -1
        width: list.width
        height: Math.max(list.height, list.contentHeight)
        visible: list.tapName !== ""
    }
    Column {
        id: column
        width: list.width - 14
        spacing: 8
    }
    Panel {
        x: list.width - width
        y: list.contentY + list.visibleArea.yPosition / Math.max(0.001, 1 - list.visibleArea.heightRatio) * (list.height - height)
        width: 8
        height: Math.max(32, Math.round(list.visibleArea.heightRatio * list.height))
        visible: list.interactive
        color: Theme.button
    }
}
