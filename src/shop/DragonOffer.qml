import QtQuick
import engine
import ui

Item {
    objectName: "draonshopClick"
    anchors.fill: parent
    z: Theme.zWindow

    WindowFrame {
        objectName: "package_win1"
        title: "드래곤 패키지"
        closeName: "bt_package_close"
        frameWidth: 720
        frameHeight: 440

        Card {
            width: 260
            height: 326
            dark: true

            Picture { x: 30; y: 30; width: 200; height: 200; source: "emoji/dragon" }
            Label { objectName: "txt_Dra_Step"; y: 252; width: 260; height: 50; size: 36; color: Theme.highlight }
        }
        Heading { x: 284; y: 10; width: 390; height: 40; size: 30; text: "다음 단계의 선물" }
        Body { objectName: "txt_goods"; x: 284; y: 60; width: 390; height: 170; size: 24; lineHeight: 1.7 }
        Button { objectName: "buy_pet_dragon"; x: 284; y: 256; width: 396; height: 70; color: Theme.buy }
    }
    Alert { text: "드래곤은 10단계가 최고 단계입니다.\n더 이상 구매할 수 없습니다." }
}
