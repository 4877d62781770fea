import ui

Alert {
    objectName: "Dragon_alertMessage_window"
    messageName: ""
    okName: "Dragon_alertMessage_okBt"
    text: "이 드래곤은 이미 최고 단계입니다.\n더 이상 구매할 수 없습니다."
}
