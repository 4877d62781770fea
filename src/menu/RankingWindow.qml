import QtQuick
import engine
import ui

WindowFrame {
    id: window
    objectName: "window4"
    closeName: "closeBt"
    dark: true
    header: TabStrip {
        captions: ["골드", "패시브", "화살"]
        names: ["window1Bt1", "window1Bt2", "window1Bt3"]
    }

    Repeater {
        model: [
            ["", "보유 골드", "지금 골드를 가장 많이 가진 궁수들입니다."],
            ["2", "패시브 레벨", "패시브 레벨이 가장 높은 궁수들입니다."],
            ["3", "화살 레벨", "화살 레벨이 가장 높은 궁수들입니다."]
        ]
        RankPage {
            objectName: "window_tab" + suffix
            width: window.page.width
            height: window.page.height
            suffix: index + 1
            valueTitle: modelData[1]
            explanation: modelData[2]
            own.rank.objectName: "txt_my_rank_no" + modelData[0]
            own.name.objectName: "txt_my_rank_id" + modelData[0]
            own.value.objectName: "txt_my_rank_money" + modelData[0]
        }
    }
}
