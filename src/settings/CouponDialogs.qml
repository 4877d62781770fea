import QtQuick
import engine
import ui

Item {
    objectName: "coupon_dialogs"
    anchors.fill: parent
    z: Theme.zSubWindow

    Repeater {
        model: ["인디게임S 쿠폰", "예약 TOP10 쿠폰", "헝그리앱 쿠폰", "개인 쿠폰", "VIP 쿠폰"]
        WindowFrame {
            id: window

            readonly property string suffix: index > 0 ? index + 1 : ""

            objectName: "setting_coupon_box_window" + suffix
            title: modelData
            frameWidth: 680
            frameHeight: 370

            TextField {
                objectName: "txt_input" + window.suffix
                x: 70
                y: 14
                width: 500
                placeholder: "쿠폰번호"
            }
            PlainText {
                objectName: "txt_alert_message" + window.suffix
                y: 84
                width: parent.width
                height: 96
                size: 22
                align: Qt.AlignHCenter
            }
            Button {
                objectName: "setting_coupon_box_okBt" + window.suffix
                x: 108
                y: 190
                color: Theme.buy
                text: "사용하기"
            }
            Button {
                objectName: "setting_coupon_box_cancleBt" + window.suffix
                x: 332
                y: 190
                color: Theme.close
                text: "닫기"
            }
        }
    }
    Alert {}
}
