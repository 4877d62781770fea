import QtQuick
import engine
import ui

ContestLobby {
    objectName: "gm_attacker"
    title: "운영자의 역습"
    help: "이번에는 운영자가 반격할 차례입니다.\n시간이 다 될 때까지 버텨 보세요."
    ranked: false

    Countdown {}
    Bar {
        objectName: "enery_Bar"
        x: 16
        y: 150
        width: 330
        height: 42
        fillColor: Theme.close
        textName: "txt_myHP_max"
    }
    Alert {
        objectName: "win_result"
        messageName: ""
        okName: "win_result_close"
        text: "운영자의 공격이 끝났습니다."
    }
}
