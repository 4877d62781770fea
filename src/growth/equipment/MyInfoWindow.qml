import QtQuick
import engine
import ui

WindowFrame {
    objectName: "window8"
    dark: true
    closeName: "closeBt"
    header: TabStrip {
        captions: ["장비", "종합 능력치"]
        names: ["tabBt1", "tabBt2"]
    }

    // The equipment panel is mounted here.
    Item {
        objectName: "tabSub_win1"
        anchors.fill: parent
    }
    Column {
        objectName: "tabSub_win2"
        spacing: 4

        Row {
            x: 190

            Repeater {
                model: ["장비", "아티펙트 + 전직", "최종 (초월, 던전, 드래곤)"]

                Label {
                    width: 234
                    height: 36
                    size: 20
                    color: Theme.highlight
                    text: modelData
                }
            }
        }
        Repeater {
            objectName: "stat_rows"
            model: 0

            Card {
                id: statistic

                readonly property int place: index
                readonly property string caption: ["공격력", "방어력", "체력", "공격 주기", "관통", "", "크리티컬 데미지", "크리티컬 확률", ""][index]

                width: 900
                height: 48
                dark: true
                opacity: caption === "" ? 0.45 : 1

                Label {
                    x: 18
                    height: parent.height
                    size: 22
                    text: statistic.caption || "준비 중"
                }
                Repeater {
                    model: ["txt_basic", "txt_art_gra", "txt_jr"]

                    Label {
                        objectName: modelData + "[" + statistic.place + "]"
                        x: 190 + 234 * index
                        width: 234
                        height: statistic.height
                    }
                }
            }
        }
    }
}
