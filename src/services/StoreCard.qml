import QtQuick
import engine
import ui

Item {
    objectName: "LocalStore"
    anchors.fill: parent
    z: Theme.zShop

    WindowFrame {
        objectName: "store_card"
        title: "테스트 결제"
        frameWidth: 620
        frameHeight: 410

        Heading {
            objectName: "store_title"
            width: 580
            height: 48
            size: 30
            align: Qt.AlignHCenter
        }
        Label {
            objectName: "store_price"
            y: 54
            width: 580
            height: 60
            size: 44
            color: Theme.highlight
        }
        Body {
            y: 126
            width: 580
            height: 70
            color: Theme.muted
            align: Qt.AlignHCenter
            text: "실제 스토어를 대신하는 모의 결제 창입니다.\n요금은 청구되지 않습니다."
        }
        Row {
            x: 78
            y: 222
            spacing: 24

            Button { objectName: "store_buy"; color: Theme.buy; text: "구매" }
            Button { objectName: "store_cancel"; color: Theme.close; text: "취소" }
        }
    }
}
