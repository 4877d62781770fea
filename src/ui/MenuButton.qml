import QtQuick

// A square button that opens something: a picture with its caption below.
Button {
    width: 84
    height: 84
    stacked: true
}
