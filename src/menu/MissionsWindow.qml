import QtQuick
import engine
import ui

WindowFrame {
    objectName: "window2"
    title: "일일 미션"
    closeName: "closeBt"

    ScrollList {
        anchors.fill: parent

        Repeater {
            objectName: "mission_rows"
            model: 0

            ListRow {
                id: row

                property bool ready: false
                property alias rewardPicture: claim.source

                textWidth: 280

                Bar {
                    objectName: "gauge"
                    x: 390
                    y: 30
                    width: 270
                    height: 34
                    textName: "score[" + index + "]"
                }
                Button {
                    id: claim
                    objectName: "mission_get_reward_bt[" + index + "]"
                    x: row.width - width - 16
                    y: 15
                    width: 190
                    height: 66
                    color: row.ready ? Theme.buy : Theme.disabled
                    text: "보상 받기"

                    Badge {
                        objectName: "mission_mark_img[" + index + "]"
                        visible: row.ready
                    }
                }
            }
        }
    }
}
