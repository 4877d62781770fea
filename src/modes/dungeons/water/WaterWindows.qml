import QtQuick
import engine
import ui

// All that the water dungeon adds to the dungeon menu.
Item {
    objectName: "new_dungen_menu_con"
    anchors.fill: parent
    z: Theme.zWindow

    StageWindow {}
    DrawWindow {}
    SpiritList {}
    OddsWindow {}
    WaterHelp {
        objectName: "win_dun3_qus1"
        title: "물의 던전"
        closeName: "closeWindow_dun3_qus1"
        text: "● 물의 던전의 보스를 쓰러뜨리고 물의 제련석을 모으세요.\n● 제련석, 루비, 뽑기권으로 물의 정령을 뽑을 수 있습니다.\n● 가장 높은 등급의 정령이 <color=#FFE45C>최종 공격력</color>을 올려 줍니다.\n● 남는 정령은 합성해서 더 높은 등급으로 만들 수 있습니다."
    }
    WaterHelp {
        objectName: "win_dun3_qus_ticket"
        title: "티켓 안내"
        closeName: "closeWindow_dun3_qus_ticket"
        text: "● 도전할 때마다 물의던전 티켓을 한 장 사용합니다.\n● <color=#FFE45C>티켓 수령</color>을 누르면 하루에 한 번 무료 티켓을 받습니다.\n● 물의던전 패키지가 있으면 무료 티켓이 열 배가 됩니다.\n● 티켓은 상점의 던전 탭에서도 살 수 있습니다."
    }
    WaterHelp {
        objectName: "win_dun3_qus_rule"
        title: "던전 규칙"
        closeName: "closeWindow_dun3_qus_rule"
    }
    WaterHelp {
        objectName: "win_dun3_item_list_help"
        title: "정령 합성"
        closeName: "closeWin_dun3_item_list_help"
    }
    WaterHelp {
        objectName: "win_garcharHelp"
        title: "물의 정령 뽑기"
        closeName: "closeWin_garcharHelp"
        text: "● 위의 탭에서 제련석, 루비, 뽑기권 중 하나를 고르세요.\n● 무엇으로 뽑아도 확률은 같습니다.\n● 여러 번을 한꺼번에 뽑으면 <color=#FFE45C>열 번마다 한 번</color>을 더 뽑습니다.\n● 뽑은 정령은 보유 정령 창에서 합성할 수 있습니다."
    }
    WaterHelp {
        objectName: "win_garcharGradeHelp"
        title: "뽑기 등급"
        closeName: "closeWin_garcharGradeHelp"
        text: "뽑기 등급이 오를 때마다 확률표가 한 등급씩 위로 올라갑니다."

        Card {
            y: 80
            width: 820
            height: 180
            dark: true

            Body {
                objectName: "txt_garcharGradeHelp1"
                x: 24
                y: 22
                size: 26
                color: Theme.highlight
            }
            Body {
                objectName: "txt_garcharGradeHelp2"
                x: 24
                y: 76
                size: 24
                color: Theme.light
            }
        }
    }
    Alert {
        objectName: "win_quesbox_ticket2"
        messageName: "txt_quesbox_ticket2"
        okName: "closeWin_getTicket"
    }
}
