import QtQuick
import engine
import ui

WindowFrame {
    objectName: "LoadingScene"
    visible: true
    title: "궁수의 이름을 정해 주세요"
    frameWidth: 760
    frameHeight: 420

    Body {
        width: parent.width
        height: 50
        align: Qt.AlignHCenter
        color: Theme.muted
        text: "닉네임은 9글자까지 쓸 수 있고, 한 번 정하면 바꿀 수 없습니다."
    }
    TextField {
        objectName: "gameIdText"
        x: 130
        y: 62
        width: 460
        placeholder: "닉네임을 입력하세요..."
    }
    Body {
        objectName: "txt_message"
        y: 134
        width: parent.width
        height: 76
        size: 22
        align: Qt.AlignHCenter
        text: "유저님 안녕하세요 진심으로 환영합니다."
    }
    Button {
        objectName: "gameLogin"
        x: 230
        y: 220
        width: 260
        height: 72
        color: Theme.buy

        Label {
            objectName: "txt_login_bt"
            width: parent.width
            height: 66
            size: 30
            text: "로그인"
        }
    }
}
