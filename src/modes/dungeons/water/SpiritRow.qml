import QtQuick
import engine
import ui

// One grade in the odds window or in the list of owned spirits.
ListRow {
    height: 84
    dark: true
    titleName: "grade[" + index + "]"
    detailName: "att[" + index + "]"
}
