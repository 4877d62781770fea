import QtQuick
import ui

Alert {
    objectName: "window_popup_exit"
    z: Theme.zBack
    question: true
    messageName: ""
    okName: "bt_popup_exit_ok"
    okText: "종료"
    cancelName: "bt_popup_exit_close"
    text: "게임을 종료하시겠습니까?\n진행 상황은 자동으로 저장됩니다."
}
