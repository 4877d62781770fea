import QtQuick
import engine
import ui

Item {
    objectName: "inappDontDes"
    anchors.fill: parent

    // The origin of the row of offers, which moves up when there is no banner.
    Item {
        x: 640
        y: -350

        Repeater {
            model: [["emoji/package", "패키지"], ["emoji/bow-and-arrow", "자동 연사"], ["emoji/amphora", "아티팩트"], ["emoji/crossed-swords", "PVP"]]

            MenuButton { objectName: "moveObj_p" + (index + 1); width: 132; source: modelData[0]; text: modelData[1] }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 270
        spacing: 14

        Repeater {
            model: [
                ["onInapp", "emoji/shopping-bags", "옛 상점"],
                ["noads_bt", "emoji/prohibited", "광고 제거"],
                ["gold_bt", "emoji/money-bag", "골드 패키지"],
                ["open_event_pack", "emoji/wrapped-gift", "지난 이벤트"],
                ["bt_home", "emoji/house", "홈"]
            ]

            MenuButton { objectName: modelData[0]; width: 170; height: 130; color: Theme.special; source: modelData[1]; text: modelData[2] }
        }
    }
    PastOffer {
        objectName: "isFullBuy"
        title: "여름 패키지"
        picture: "emoji/water-wave"
        openName: "openWin"
        windowName: "window"
        closeName: "closeWin"

        Button { objectName: "obj_bt"; color: Theme.buy; text: "구매하기" }
        Button { objectName: "obj_bt2"; color: Theme.disabled; text: "구매 완료" }
    }
    PastOffer {
        objectName: "isFullBuy2"
        place: 1
        title: "특가 패키지"
        picture: "emoji/party-popper"
        openName: "button2"
        windowName: "window"
        closeName: "closeWin"
    }
    PastOffer {
        objectName: "crispack_open"
        place: 2
        title: "겨울 패키지"
        picture: "emoji/christmas-tree"
        openName: "openWin"
        windowName: "window"
        closeName: "closeWin"

        Heading { objectName: "txt_buy_cnt"; width: 200; height: 50; align: Qt.AlignHCenter }
    }
    Repeater {
        objectName: "menu_package_popupControler"
        model: 2

        PastOffer {
            place: 3 + index
            title: "추천 패키지 " + (index + 1)
            picture: "emoji/package"
            openName: "bt_package" + (index + 1)
            windowName: "package_win" + (index + 1)
            closeName: index === 0 ? "bt_package_close" : "bt_package_close2"
        }
    }
    WindowFrame {
        objectName: "obj"
        title: "옛 상점"
        closeName: "offInapp"
        frameWidth: 1200

        ScrollList {
            anchors.fill: parent

            Shelf { objectName: "shelf"; width: parent.width; height: rows * 448 - 8; tall: true }
        }
    }
    Alert {}
}
