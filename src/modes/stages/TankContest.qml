import QtQuick
import engine
import ui

ContestLobby {
    objectName: "friendMode2"
    title: "최고의 탱커"
    help: "누가 가장 튼튼한지 겨루는 곳입니다.\n입장할 때마다 지금의 체력과 방어력이 랭킹에 등록됩니다.\n\n갑옷과 투구, 아티팩트를 강화해 순위를 올려 보세요."

    Bar {
        x: 420
        y: 190
        width: 440
        height: 52
        size: 28
        value: 1
        fillColor: Theme.close
        textName: "txt_myHP_max"
    }
    ContestBoard {
        objectName: "RankWin"
        valueName: "myPoint"
        ownTop: 198
        header: Label {
            objectName: "RankTitle"
            x: 68
            width: parent.width - x
            height: parent.height
            size: 32
        }

        Column {
            spacing: 8

            Repeater {
                model: ["체력", "방어력", "스테이지"]

                Button {
                    objectName: "bt_rankTab" + (index + 1)
                    width: 290
                    height: 58
                    text: modelData
                }
            }
        }
    }
    Alert {
        objectName: "win_popup"
        messageName: ""
        okName: "bt_popupOK"
        text: "스테이지 랭킹은 스테이지 모드에서 확인할 수 있습니다."
    }
}
