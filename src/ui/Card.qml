import QtQuick
import engine

// The ground of a row or a section inside a window.
Panel {
    property bool dark: false

    color: dark ? Theme.nightCard : Theme.card
    borderColor: dark ? Theme.ink : Theme.cardEdge
    borderWidth: 2
}
