import QtQuick

// Whatever a player typed or the server sent: every syllable shows, and nothing is markup.
Body {
    family: Theme.plainFont
    markup: false
}
