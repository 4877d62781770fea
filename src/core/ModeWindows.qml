import QtQuick
import engine
import ui

// The small windows that the hub and the side menu both have.
Item {
    id: windows

    // The names of the buttons for the element dungeons and the beginner dungeons.
    property var dungeonNames: []
    readonly property var contests: [
        { title: "운영자를 이겨라", picture: "emoji/crown", hint: "준비 중", text: "운영자와 직접 겨루는 대결입니다.\n아직 준비 중이라 입장할 수 없습니다." },
        { title: "최고의 딜러", picture: "emoji/bow-and-arrow", hint: "공격력 겨루기", text: "운영자에게 화살을 퍼부어 보세요.\n가장 큰 피해를 입힌 궁수가 순위에 오릅니다." },
        { title: "최고의 탱커", picture: "emoji/shield", hint: "체력과 방어력 겨루기", text: "누가 가장 단단한 궁수일까요?\n체력과 방어력으로 순위를 겨룹니다." }
    ]

    anchors.fill: parent
    z: Theme.zSubWindow

    WindowFrame {
        objectName: "win_dun_menu"
        title: "던전"
        closeName: "close_dunMenu"
        frameWidth: 880
        frameHeight: 410

        ModeCard {
            objectName: windows.dungeonNames[1]
            x: 20
            y: 20
            color: Theme.buy
            picture: "emoji/seedling"
            title: "초보자 던전"
            hint: "골드 던전, 초보자의 길"
        }
        ModeCard {
            objectName: windows.dungeonNames[0]
            x: 295
            y: 20
            color: Theme.close
            picture: "emoji/dragon-face"
            title: "용의 던전"
            hint: "불, 땅, 물의 던전"
        }
        ModeCard {
            objectName: "open_window(3)"
            x: 570
            y: 20
            color: Theme.disabled
            picture: "emoji/spiral-calendar"
            title: "요일 던전"
            hint: "준비 중"
        }
        Repeater {
            model: [1, 0, 2]
            Button {
                objectName: "open_window(" + modelData + ")"
                x: 20 + index * 275
                y: 224
                width: 250
                text: "설명 보기"
            }
        }
    }
    WindowFrame {
        objectName: "gameMode6_mode"
        title: "친선 모드"
        closeName: "close_mode6"
        frameWidth: 880
        frameHeight: 350

        Repeater {
            model: 3
            ModeCard {
                objectName: "bt_gameMode6_" + (index + 1)
                x: 20 + (index + 2) % 3 * 275
                y: 20
                color: [Theme.disabled, Theme.close, Theme.sky][index]
                picture: windows.contests[index].picture
                title: windows.contests[index].title
                hint: windows.contests[index].hint
            }
        }
    }
    Repeater {
        model: 3
        Alert {
            objectName: "win_gameMode6_" + (index + 1)
            question: true
            messageName: ""
            okName: "mode6_entry(" + index + ")"
            okText: "입장"
            cancelName: "mode6_cancle(" + index + ")"
            text: "<size=32><color=#ffe45c>" + windows.contests[index].title + "</color></size>\n" + windows.contests[index].text
        }
    }
    Alert {
        objectName: "alertMessage_rec_window"
        messageName: "alertMessage_rec_message"
        okName: "alertMessage_rec_okBt"
        text: "<size=32><color=#ffe45c>저장과 복구</color></size>\n진행 상황은 이 기기에 자동으로 저장되고,\n메뉴 화면에 들어올 때마다 서버에도 보관됩니다.\n기기를 바꾸셨다면 예전 닉네임과 새 닉네임을\n운영자에게 알려 주세요. 복구해 드립니다."
    }
    Alert {
        question: true
    }
    Alert {
        suffix: "2"
    }
}
