import QtQuick
import engine

// White outlined text for buttons, titles and numbers; it reads on any ground.
TextItem {
    family: Theme.titleFont
    size: 24
    color: Theme.light
    outline: Theme.ink
}
