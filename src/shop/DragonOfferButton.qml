import ui

MenuButton {
    objectName: "bt_package1"
    x: 1184
    y: 104
    color: Theme.special
    source: "emoji/dragon"
    text: "드래곤"
}
