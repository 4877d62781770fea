import QtQuick
import engine
import ui

// The dragon's dungeons: three gates, of which fire and earth unfold their two modes.
Item {
    objectName: "dungen_menu_con"
    anchors.fill: parent
    z: Theme.zHud

    // Under the banner's corner.
    Label {
        y: 92
        width: parent.width
        height: 76
        size: 60
        color: Theme.highlight
        text: "용의 던전"
    }
    Repeater {
        model: [
            { title: "불의 던전", hint: "체력을 올리는 정령과 투구", picture: "emoji/volcano", color: Theme.close },
            { title: "땅의 던전", hint: "방어를 올리는 정령과 갑옷", picture: "emoji/mountain", color: "#b5803a" }
        ]

        Item {
            x: 110 + index * 370

            Panel {
                objectName: "bt_dun" + (index + 1) + "_modeSel_effect"
                x: -14
                y: 176
                width: 348
                height: 440
                radius: 26
                visible: false
                color: Theme.glass
                borderColor: Theme.chosen
                borderWidth: 5
            }
            ElementGate {
                objectName: "dungeon" + (index + 1) + "_bt_click(12)"
                color: modelData.color
                picture: modelData.picture
                title: modelData.title
                hint: modelData.hint
            }
            Button {
                objectName: "bt_dun" + (index + 1) + "_sub1"
                y: 524
                width: 154
                height: 76
                visible: false
                color: Theme.buy
                text: "일반 모드"
            }
            Button {
                objectName: "bt_dun" + (index + 1) + "_sub2"
                x: 166
                y: 524
                width: 154
                height: 76
                visible: false
                color: Theme.special
                text: "보스 모드"
            }
        }
    }
    // The water dungeon wires it. The menu only folds its own buttons away at a press.
    ElementGate {
        objectName: "openWindow_dun3"
        x: 850
        color: Theme.sky
        picture: "emoji/water-wave"
        title: "물의 던전"
        hint: "공격력을 올리는 정령"
    }
    MenuButton {
        objectName: "bt_click(0)"
        x: 1118
        y: 622
        width: 148
        color: Theme.close
        source: "emoji/door"
        text: "나가기"
    }
}
