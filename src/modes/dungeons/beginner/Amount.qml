import QtQuick
import ui

// One line of a reward or a record.
CurrencyLabel {
    anchors.horizontalCenter: parent.horizontalCenter
    width: 420
    height: 56
    size: 28
    color: Theme.ink
}
