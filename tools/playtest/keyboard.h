#pragma once

#include <QPointer>
#include <QString>
#include <string_view>
#include <vector>

class QQuickWindow;

namespace playtest {

// A keyboard with a Korean input method, as a player types on them, into whatever has the focus of the window.
// What a keyboard sends directly goes as key events. Hangul goes as the input method sends it: each syllable is built
// up in the preedit letter by letter and committed when the next one begins or another key comes. Backspace inside
// an open syllable takes back its last letter. When the input ends a composition itself, the input method sends the
// open syllable once more, as the one that players use does when it is reset.
class Keyboard {
public:
    explicit Keyboard(QQuickWindow& window);

    // Types at the cursor; with `composing` the last syllable is left open.
    void write(std::string_view text, bool composing);
    // Backspace, Delete, Return, Left, Right, Up, Down, Home, End, or SelectAll (Ctrl+A); or one letter, typed as
    // write() types it, a Hangul syllable left open.
    void key(std::string_view name);
    // Sends the echo of a syllable that the input ended without the keyboard.
    void settle();

private:
    QObject* focus() const;
    void commit_left();
    void send_key(int key, Qt::KeyboardModifiers modifiers, const QString& text = {});
    void preedit(const QString& syllable);
    void commit(const QString& text);
    // Commits the open syllable as it stands.
    void finish();

    QQuickWindow& window_;
    QPointer<QObject> composing_in_;
    // How the open syllable was built, one letter at a time.
    std::vector<QString> steps_;
};

}  // namespace playtest
