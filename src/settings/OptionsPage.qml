import QtQuick
import engine
import ui

Item {
    objectName: "setting_control"
    anchors.fill: parent

    Grid {
        columns: 2
        spacing: 10

        Repeater {
            model: [
                ["bgm", "emoji/musical-notes", "소리", "배경음과 효과음"],
                ["pet", "emoji/helicopter", "동료 표시", "숨겨도 계속 일합니다"],
                ["effect", "emoji/sparkles", "이펙트", "패시브와 화살의 효과"],
                ["fever_go", "emoji/fire", "피버 타임", "게이지가 차면 시작"],
                ["optimize", "emoji/gear", "최적화", ""],
                ["fever", "emoji/clapper-board", "피버 보너스", "끝날 때 광고 보상 묻기"]
            ]
            ListRow {
                width: 445
                height: 112
                textWidth: 196
                source: modelData[1]
                title: modelData[2]
                detail: modelData[3]

                Button {
                    objectName: modelData[0] + "_bt_on"
                    x: 322
                    y: 26
                    width: 110
                    color: Theme.buy
                    text: "ON"
                }
                Button {
                    objectName: modelData[0] + "_bt_off"
                    x: 322
                    y: 26
                    width: 110
                    color: Theme.disabled
                    text: "OFF"
                }
            }
        }
    }
    Body {
        objectName: "txt_mode_hint"
        y: 364
        width: parent.width
        height: 36
        color: Theme.muted
        align: Qt.AlignHCenter
        text: "동료와 피버 설정은 과녁 모드에서만 바꿀 수 있습니다."
    }
    Button {
        objectName: "useCoupon"
        x: 290
        y: 412
        width: 320
        height: 76
        size: 28
        color: Theme.special
        source: "emoji/admission-tickets"
        text: "쿠폰 입력"
    }
    Blocker {
        objectName: "coupon_win"
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            color: Theme.paper
        }
        Repeater {
            model: [
                ["인디게임S 쿠폰", "txt_indis_coupon_period"],
                ["예약 TOP10 쿠폰", "txt_coupon_period"],
                ["헝그리앱 쿠폰", "txt_coupon_period2"],
                ["개인 쿠폰", ""],
                ["VIP 쿠폰", ""]
            ]
            ListRow {
                y: index * 88
                height: 80
                source: index === 4 ? "emoji/crown" : "emoji/admission-tickets"
                title: modelData[0]

                PlainText {
                    objectName: modelData[1]
                    x: 330
                    width: 380
                    height: 80
                    visible: false
                    size: 18
                    color: Theme.muted
                }
                Button {
                    objectName: "coupon_bt" + (index > 0 ? index + 1 : "")
                    x: 728
                    y: 10
                    width: 160
                    color: Theme.buy
                    text: "입력"
                }
            }
        }
        Button {
            objectName: "closeCouponWin"
            x: 350
            y: 444
            text: "돌아가기"
        }
    }
}
