pragma Singleton
import QtQuick

QtObject {
    readonly property color ink: "#2b2140"
    readonly property color paper: "#fff3d9"
    readonly property color header: "#3d3f8f"
    readonly property color button: "#5561b8"
    readonly property color chosen: "#ffb52e"
    readonly property color buy: "#4cc35a"
    readonly property color close: "#e5484d"
    readonly property color special: "#a05ee0"
    readonly property color sky: "#3fa4ea"
    readonly property color disabled: "#8b8798"

    // On paper.
    readonly property color card: "#ffffff"
    readonly property color cardEdge: "#e3cfa0"
    readonly property color tile: "#ffe6a8"
    readonly property color muted: "#7a6850"
    readonly property color gain: "#17872f"

    // Dark panels, for texts with bright colour tags.
    readonly property color night: "#2f2a4d"
    readonly property color nightCard: "#413b69"
    readonly property color glass: "#f02f2a4d"
    readonly property color light: "#ffffff"
    readonly property color highlight: "#ffe45c"
    readonly property color shade: "#99140f24"
    readonly property color gauge: "#ff8a2b"
    readonly property color alarm: "#ff7a70"
    // Tag colours that would sink into a dark panel, and how they are drawn there.
    readonly property var nightTags: ({"#FF0000FF": alarm})

    readonly property string titleFont: "BM JUA_TTF"
    readonly property string bodyFont: "NanumSquareRound"
    readonly property string plainFont: "NanumGothic"

    // The z of what is mounted on a scene. Gold and diamonds stay readable above every window.
    readonly property int zHud: 10
    readonly property int zWindow: 20
    readonly property int zSubWindow: 30
    readonly property int zShop: 40
    readonly property int zAlert: 50
    readonly property int zWallet: 60
    // The question that the back key asks stands above all of its scene, so that while it is up nothing else takes a
    // tap; only the overlay (the store's and the advertisements' cards, the save notice) lies above it.
    readonly property int zBack: 70
}
