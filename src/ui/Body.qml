import QtQuick
import engine

// Running text. It wraps when it has a width; on a dark panel give it Theme.light.
TextItem {
    family: Theme.bodyFont
    size: 20
    bold: true
    color: Theme.ink
    align: Qt.AlignLeft
    lineHeight: 1.35
    wrap: true
}
