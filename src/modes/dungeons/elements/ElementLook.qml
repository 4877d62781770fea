import QtQuick

// The words and pictures of element `n`: 1 fire, 2 earth.
Item {
    property int n: 1
    readonly property string element: ["불", "땅"][n - 1]
    readonly property string tint: ["#ff7a3c", "#a8d65c"][n - 1]
    readonly property string ticket: "equipment/ticket?color=" + tint
    readonly property string stone: "elements/stone?color=" + tint
    readonly property string piece: "elements/piece?color=" + tint
    readonly property string spirit: ["icon/spark-spirit", "icon/rock-golem"][n - 1]
    readonly property string gear: ["용의 투구", "용의 갑옷"][n - 1]
    readonly property string gearIcon: ["icon/crested-helmet", "icon/scale-mail"][n - 1]

    anchors.fill: parent
}
