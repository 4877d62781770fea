import ui

Alert {
    objectName: "dun_select_mune"
    messageName: "txt_message"
    okName: "close_window"
}
