import QtQuick
import engine
import ui

Item {
    objectName: "get_money"
    anchors.fill: parent
    // Its button is on the wallet, which can be reached over any window.
    z: Theme.zAlert - 1

    WindowFrame {
        id: window

        property string barValue

        objectName: "obj_win"
        title: "금괴 교환"
        closeName: "chg_gold_close"
        frameWidth: 640
        frameHeight: 400

        CurrencyLabel {
            x: 150
            y: 6
            width: 300
            height: 64
            size: 28
            source: "goods/gold_bar"
            textName: "txt_bars"
        }
        Body {
            y: 84
            width: parent.width
            height: 110
            size: 22
            align: Qt.AlignHCenter
            text: "금괴 1개를 " + window.barValue + " 골드로 바꿉니다.\n골드가 " + window.barValue + "보다 적을 때만 바꿀 수 있습니다."
        }
        Button {
            objectName: "chg_gold_button"
            x: 170
            y: 208
            width: 260
            height: 68
            color: Theme.buy
            source: "emoji/coin"
            text: "골드로 교환"
        }
    }
}
