import QtQuick

Button {
    width: 62
    height: 58
    color: Theme.close
    text: "X"
    size: 28
}
