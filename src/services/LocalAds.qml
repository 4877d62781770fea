import QtQuick
import engine
import ui

Item {
    objectName: "LocalAds"
    anchors.fill: parent

    Panel {
        objectName: "ad_banner"
        x: 8
        y: 8
        width: 584
        height: 70
        radius: 14
        visible: false
        color: Theme.night
        borderColor: Theme.button
        borderWidth: 2

        Picture { x: 14; y: 11; width: 48; height: 48; source: "emoji/megaphone" }
        Label { x: 74; width: 420; height: 70; size: 22; align: Qt.AlignLeft; text: "광고 배너가 표시되는 자리입니다" }
        Label { x: 516; width: 56; height: 70; size: 20; color: Theme.highlight; text: "AD" }
    }
    Modal {
        id: card

        property bool video: false

        objectName: "ad_card"

        Rectangle { anchors.fill: parent; color: Theme.night }
        Picture { x: 540; y: 130; width: 200; height: 200; source: card.video ? "emoji/clapper-board" : "emoji/megaphone" }
        Label { y: 346; width: 1280; height: 60; size: 44; text: card.video ? "동영상 광고" : "전면 광고" }
        Body {
            y: 414
            width: 1280
            height: 34
            color: Theme.light
            align: Qt.AlignHCenter
            text: "실제 광고를 대신하는 모의 화면입니다."
        }
        Bar { objectName: "ad_progress"; x: 340; y: 490; width: 600; height: 28; visible: card.video }
        Label { objectName: "ad_time"; y: 530; width: 1280; height: 44; size: 28; color: Theme.highlight; visible: card.video }
        Button { objectName: "ad_close"; x: 1056; y: 24; color: Theme.close; text: "닫기" }
        Button { objectName: "ad_skip"; x: 1056; y: 24; text: "건너뛰기" }
    }
    WindowFrame {
        objectName: "market_page"
        title: "테스트 마켓"
        frameWidth: 620
        frameHeight: 410

        Picture { x: 254; width: 72; height: 72; source: "emoji/video-game" }
        PlainText { objectName: "market_package"; y: 80; width: 580; height: 36; wrap: false; align: Qt.AlignHCenter }
        Body {
            y: 126
            width: 580
            height: 70
            color: Theme.muted
            align: Qt.AlignHCenter
            text: "실제 마켓을 대신하는 모의 화면입니다.\n아무것도 내려받지 않습니다."
        }
        Row {
            x: 78
            y: 222
            spacing: 24

            Button { objectName: "market_install"; color: Theme.buy }
            Button { objectName: "market_back"; text: "돌아가기" }
        }
    }
}
