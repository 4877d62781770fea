import QtQuick
import engine
import ui

WindowFrame {
    objectName: "win_sub4"
    title: "나의 전투력"
    closeName: "close_window"
    frameWidth: 860
    frameHeight: 560

    Item {
        objectName: "pageMove"
        anchors.fill: parent

        Repeater {
            model: ["txt_MyQuorvelStep", "txt_MydraStep"]
            Card {
                x: index * 415
                width: 405
                height: 56
                dark: true

                Label {
                    objectName: modelData
                    anchors.fill: parent
                    color: Theme.highlight
                }
            }
        }
        Repeater {
            model: [
                ["emoji/bow-and-arrow", "골드와 강화", "화면을 터치하면 화살이 날아가고, 과녁에 맞을 때마다 골드를 얻습니다.\n[강화]에서 패시브와 화살을 올리면 골드와 공격력이 함께 늘어납니다."],
                ["emoji/fire", "피버타임", "게이지가 가득 차면 피버타임이 시작되어 골드를 몇 배로 얻습니다.\n물약을 쓰면 더 빨리, 더 오래 즐길 수 있습니다."],
                ["emoji/shield", "장비와 아티팩트", "장비를 강화하고 아티팩트를 모으면 공격력, 관통, 체력, 방어력이 오릅니다.\n스테이지와 탑, PVP에서 그 힘을 시험해 보세요."],
                ["emoji/dragon", "전직/각성 정보", "전직 단계가 오르면 모습이 바뀌고 모든 능력치가 크게 뜁니다.\n각성부터는 더블샷, 에픽각성부터는 트리플샷, 에픽전설부터는 쿼드로플샷의 확률도 단계마다 오릅니다."]
            ]
            Card {
                objectName: "win_page[" + index + "]"
                y: 68
                width: 820
                height: 300

                Picture {
                    x: 30
                    y: 70
                    width: 160
                    height: 160
                    source: modelData[0]
                }
                Heading {
                    x: 220
                    y: 36
                    size: 34
                    text: modelData[1]
                }
                Body {
                    x: 220
                    y: 96
                    width: 570
                    height: 180
                    size: 23
                    valign: Qt.AlignTop
                    text: modelData[2]
                }
            }
        }
        Button {
            objectName: "left_click"
            y: 382
            text: "이전"
        }
        Heading {
            objectName: "txt_nowPage"
            x: 270
            y: 382
            width: 150
            height: 56
            align: Qt.AlignHCenter
        }
        Heading {
            objectName: "txt_pageNum"
            x: 430
            y: 382
            width: 100
            height: 56
            color: Theme.muted
            align: Qt.AlignHCenter
        }
        Button {
            objectName: "right_click"
            x: 620
            y: 382
            text: "다음"
        }
    }
}
