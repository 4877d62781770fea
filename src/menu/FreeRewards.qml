import QtQuick
import engine
import ui

WindowFrame {
    objectName: "win_reward"
    title: "무료 보상"
    closeName: "videoBtCon(2)"
    frameHeight: 516

    Column {
        objectName: "chk_free_rwd_cnt"
        width: parent.width
        spacing: 8

        Repeater {
            model: [
                ["", "emoji/wrapped-gift", "일일 보상 1", "하루 한 번, 행운의 보석", "", ""],
                ["2", "emoji/ticket", "일일 보상 2", "하루 한 번, 복권과 이벤트·던전 입장권", "", ""],
                ["3", "emoji/gem-stone", "무료 보석 1", "영상을 볼 때마다 보석", "txt_cnt_freedia1", ""],
                ["4", "emoji/gem-stone", "무료 보석 2", "기다린 만큼 더 많은 보석", "txt_cnt_freedia2", "txt_remaing_freedia1"]
            ]
            ListRow {
                objectName: "bt_video_rwd" + modelData[0]
                source: modelData[1]
                title: modelData[2]
                detail: modelData[3]
                textWidth: modelData[4] ? 300 : 500

                Heading {
                    objectName: modelData[5]
                    x: 420
                    width: 130
                    height: 94
                    color: Theme.muted
                    align: Qt.AlignRight
                }
                Heading {
                    objectName: modelData[4]
                    x: 556
                    width: 110
                    height: 94
                    align: Qt.AlignRight
                }
                Button {
                    objectName: "openWin1"
                    x: 684
                    y: 14
                    height: 66
                    color: Theme.buy
                    source: "emoji/clapper-board"
                    text: "영상 보기"
                }
            }
        }
    }
}
