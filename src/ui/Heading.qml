import QtQuick
import engine

// A name or title on paper.
TextItem {
    family: Theme.titleFont
    size: 26
    color: Theme.ink
    align: Qt.AlignLeft
}
