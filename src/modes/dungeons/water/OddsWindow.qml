import QtQuick
import engine
import ui

WindowFrame {
    objectName: "garcharTable"
    z: Theme.zAlert
    title: "물의 정령 확률표"
    closeName: "closeGarcharTable"
    dark: true

    Label {
        width: 862
        height: 30
        size: 22
        align: Qt.AlignRight
        text: "기본 확률 <color=#FFA400FF>(나의 뽑기 등급을 적용한 확률)</color>"
    }
    ScrollList {
        id: odds
        y: 38
        width: 900
        height: 462

        Repeater {
            objectName: "spirit_rows"
            model: 0

            SpiritRow {
                id: spirit
                inView: odds.reached(index, height + odds.spacing)

                Label {
                    objectName: "pro[" + index + "]"
                    visible: spirit.inView
                    x: 330
                    width: 532
                    height: parent.height
                    align: Qt.AlignRight
                }
            }
        }
    }
}
