import QtQuick
import engine
import ui

Item {
    objectName: "gagsung_con"
    anchors.fill: parent
    z: Theme.zWindow

    PackageFrame {
        objectName: "win_package"
        titleName: "txt_step"
        pictureName: "img_arc"
        goodsTop: 242

        Column {
            x: 346
            spacing: 4

            Repeater {
                model: [["골드 획득", "txt_money"], ["체력", "txt_hp"], ["방어력", "txt_def"], ["공격력", "txt_atk"], ["연속 발사", "txt_multi"]]

                Card {
                    width: 474
                    height: 44
                    visible: bonus.text !== ""

                    Heading {
                        x: 16
                        height: 44
                        size: 23
                        text: modelData[0]
                    }
                    Heading {
                        id: bonus
                        objectName: modelData[1]
                        x: 150
                        width: 308
                        height: 44
                        color: Theme.gain
                        align: Qt.AlignRight
                    }
                }
            }
        }
    }
}
