import QtQuick
import ui

Item {
    anchors.fill: parent
    z: Theme.zAlert

    Repeater {
        model: ["랜덤 보석을", "복권 2장, 이벤트 티켓 4장, 골드던전 입장권 4장을", "보석 3000개를", "보석 10000개를", "보석 10000개를"]

        VideoDialogs {
            objectName: "video_rwd" + (index + 1)
            question: "동영상광고를 끝까지 시청하시고\n" + modelData + " 받으시겠습니까?"
        }
    }
}
