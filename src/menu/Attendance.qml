import QtQuick
import engine
import ui

Item {
    objectName: "attendChkControler"
    anchors.fill: parent
    z: Theme.zWindow

    WindowFrame {
        objectName: "win_attend"
        title: "출석 보상"
        closeName: "attendBtCon(1)"

        Grid {
            x: 2
            columns: 7
            spacing: 7

            Repeater {
                objectName: "day_cells"
                model: 0

                Card {
                    property alias source: picture.source
                    property alias text: caption.text

                    width: 122
                    height: 120
                    color: source !== "emoji/gem-stone" || index % 7 === 6 ? Theme.tile : Theme.card

                    Heading {
                        x: 10
                        y: 6
                        size: 19
                        color: Theme.muted
                        text: (index + 1) + "일차"
                    }
                    Picture {
                        id: picture
                        x: 35
                        y: 32
                        width: 52
                        height: 52
                    }
                    Heading {
                        id: caption
                        y: 86
                        width: 122
                        height: 28
                        size: 21
                        align: Qt.AlignHCenter
                    }
                    Panel {
                        objectName: "daily_complete[" + index + "]"
                        anchors.fill: parent
                        color: "#404cc35a"
                        borderColor: Theme.gain
                        borderWidth: 3

                        Picture {
                            x: 78
                            y: 7
                            width: 36
                            height: 36
                            source: "emoji/check-mark-button"
                        }
                    }
                }
            }
        }
    }
    Alert {
        objectName: "win_alert_nowifi"
        messageName: "text_alert_message"
        okName: "attendBtCon(2)"
    }
}
