import QtQuick

ChoiceWindow {
    objectName: "TabControler7"
    title: "상점"
    choices: [["shop_Bt1", "emoji/coin", "골드 상점"], ["shop_Bt2", "emoji/gem-stone", "보석 상점"]]
}
