import QtQuick
import engine
import ui

// Every window of the fire side, and the same again for earth.
Item {
    anchors.fill: parent
    z: Theme.zWindow

    Repeater {
        model: 2

        ElementLook {
            id: look

            // Some names carry no number on the fire side.
            readonly property string two: n === 1 ? "" : "2"
            readonly property string click: "dungeon" + n + "_bt_click"
            readonly property string bossClick: "dungeon" + n + "_2_bt_click"

            objectName: "side" + n
            n: index + 1

            LevelWindow {
                side: look
            }
            BossWindow {
                side: look
            }
            SpiritWorkshop {
                side: look
            }
            Repeater {
                model: look.n === 1 ? 2 : 1

                ForgeWindow {
                    side: look
                    awakens: index === 1
                }
            }
            HelpPage {
                objectName: "win_quesbox" + look.n
                closeName: look.click + "(6)"
            }
            HelpPage {
                objectName: "win_quesbox" + look.n + "_2"
                closeName: look.bossClick + "(6)"
            }
            HelpPage {
                objectName: "win_dun" + look.n + "_cre_quesbox1"
                closeName: look.click + "(10)"
            }
            Alert {
                objectName: "win_quesbox_ticket" + look.two
                messageName: "txt_quesbox_ticket" + look.two
                okName: look.click + "(15)"
            }
            Alert {
                objectName: "win_result_message" + look.two
                messageName: "txt_result_message" + look.two
                okName: "result_popUp_close" + look.two
            }
        }
    }
}
