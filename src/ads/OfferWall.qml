import QtQuick
import engine
import ui

Item {
    objectName: "cpi_Windows"
    anchors.fill: parent

    Heading {
        objectName: "txt_no_games"
        anchors.fill: parent
        color: Theme.muted
        align: Qt.AlignHCenter
        text: "지금은 받을 수 있는 게임이 없습니다."
    }
    ScrollList {
        anchors.fill: parent

        Repeater {
            objectName: "gameList"
            model: 0

            ListRow {
                pictureName: "gameIcon"

                PlainText { objectName: "gameName"; x: 100; y: 12; width: 620; height: 36; size: 24; wrap: false }
                Body {
                    x: 100
                    y: 52
                    width: 620
                    height: 28
                    size: 18
                    color: Theme.muted
                    text: install.visible ? "설치하고 돌아오면 보석 100개" : "보상을 받았습니다"
                }
                Button { id: install; objectName: "Button"; x: parent.width - width - 14; y: 14; height: 66; color: Theme.buy; text: "설치" }
            }
        }
    }
}
