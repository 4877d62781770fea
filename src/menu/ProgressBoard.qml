import QtQuick
import engine
import ui

WindowFrame {
    objectName: "top_rankControler"
    closeName: "close_rank"
    dark: true

    RankPage {
        objectName: "rank_page"
        anchors.fill: parent
        tagged: true
        valueTitle: "기록"
        own.rank.objectName: "myRank"
        own.name.objectName: "myName"
        own.value.objectName: "myStage"
    }
}
