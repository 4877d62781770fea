/*
 * Feeds typed text and named keys to a window as Qt events. write() takes text one code point at a
 * time and key() takes one key, and both deal with an earlier composition before they send
 * anything new. The open syllable lives in steps_, empty when nothing is open, and composing_in_
 * remembers the object it was typed into. Since that object can end a composition or lose the
 * focus on its own, settle() and commit_left() bring this state back in line.
 */
#include "playtest/keyboard.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTextCharFormat>
#include <map>
#include <stdexcept>
#include <string>

namespace playtest {
namespace {

constexpr char32_t first_syllable = 0xAC00, last_syllable = 0xD7A3;
constexpr char32_t first_letter = 0x3131, last_letter = 0x318E;

// The initial consonants in the order of the syllable block, as letters of their own.
constexpr char32_t initials[] = {U'ㄱ', U'ㄲ', U'ㄴ', U'ㄷ', U'ㄸ', U'ㄹ', U'ㅁ', U'ㅂ', U'ㅃ', U'ㅅ',
                                 U'ㅆ', U'ㅇ', U'ㅈ', U'ㅉ', U'ㅊ', U'ㅋ', U'ㅌ', U'ㅍ', U'ㅎ'};

QString of(char32_t letter) {
    return QString::fromUcs4(&letter, 1);
}

// What the preedit shows while the syllable is typed: its initial, then with its vowel, then with its final.
std::vector<QString> building(char32_t syllable) {
    // Letters on their own lie below the syllable block, and the unsigned subtraction below would
    // wrap around for them.
    if (syllable < first_syllable) return {of(syllable)};
    const char32_t index = syllable - first_syllable;
    // The block is ordered by initial, then vowel, then final: 588 syllables share an initial, and
    // 28 share initial and vowel. U+AC01 has index 1, so its initial is entry 0 and index % 28 is
    // 1, and the steps are ㄱ, 가 and 각. U+AC00 has no final and stops after two.
    std::vector<QString> steps = {of(initials[index / 588]), of(syllable - index % 28)};
    if (index % 28 != 0) steps.push_back(of(syllable));
    return steps;
}

bool takes_text(QObject* item) {
    if (!item) return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(item, &query);
    return query.value(Qt::ImEnabled).toBool();
}

bool is_hangul(char32_t letter) {
    return (letter >= first_syllable && letter <= last_syllable) || (letter >= first_letter && letter <= last_letter);
}

struct NamedKey {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

const std::map<std::string_view, NamedKey> named_keys = {{"Backspace", {Qt::Key_Backspace}},
                                                         {"Delete", {Qt::Key_Delete}},
                                                         {"Return", {Qt::Key_Return}},
                                                         {"Left", {Qt::Key_Left}},
                                                         {"Right", {Qt::Key_Right}},
                                                         {"Up", {Qt::Key_Up}},
                                                         {"Down", {Qt::Key_Down}},
                                                         {"Home", {Qt::Key_Home}},
                                                         {"End", {Qt::Key_End}},
                                                         {"SelectAll", {Qt::Key_A, Qt::ControlModifier}}};

}  // namespace

void Keyboard::write(std::string_view text, bool composing) {
    for (const char32_t letter : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4()) {
        // The open syllable goes in before the next character, so that the text keeps its order.
        finish();
        if (is_hangul(letter)) {
            // Where nothing takes text the input method is off, and the keys that make the syllable reach nobody.
            if (!takes_text(focus())) continue;
            composing_in_ = focus();
            steps_ = building(letter);
            for (const QString& step : steps_) preedit(step);
        } else if (letter == '\n') {
            send_key(Qt::Key_Return, Qt::NoModifier);
        } else if (letter >= ' ' && letter <= '~') {
            const bool upper = letter >= 'A' && letter <= 'Z';
            // Qt numbers letter keys by their capitals: 'q' becomes 113 - 97 + 65 = 81, the same
            // key as 'Q', and Shift and the text tell them apart.
            const int key =
                letter >= 'a' && letter <= 'z' ? static_cast<int>(letter - 'a' + 'A') : static_cast<int>(letter);
            send_key(key, upper ? Qt::ShiftModifier : Qt::NoModifier, of(letter));
        } else {
            commit(of(letter));
        }
    }
    if (!composing) finish();
}

Keyboard::Keyboard(QQuickWindow& window) : window_(window) {
    // The connection lasts as long as the window, so the keyboard has to stay alive while the
    // window's focus can change.
    QObject::connect(&window_, &QWindow::focusObjectChanged, [this] { commit_left(); });
}

void Keyboard::key(std::string_view name) {
    const auto named = named_keys.find(name);
    if (named == named_keys.end()) {
        if (QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toUcs4().size() != 1)
            throw std::runtime_error("no key named " + std::string(name));
        return write(name, true);
    }
    // Must come before the Backspace test: if the input has ended the composition, steps_ is empty
    // afterwards and Backspace goes out as a real key.
    settle();
    if (named->second.key == Qt::Key_Backspace && !steps_.empty()) {
        steps_.pop_back();
        preedit(steps_.empty() ? QString() : steps_.back());
        if (steps_.empty()) composing_in_.clear();
        return;
    }
    finish();
    send_key(named->second.key, named->second.modifiers);
}

void Keyboard::settle() {
    if (steps_.empty()) return;
    // A preedit that still shows text means that the syllable is still open. An input that is
    // gone, or whose preedit is empty, has ended it.
    if (composing_in_ && !composing_in_->property("preeditText").toString().isEmpty()) return;
    const QString echo = steps_.back();
    // Cleared before the events go out, because a receiver may move the focus and so call
    // commit_left() in the middle of this.
    steps_.clear();
    composing_in_.clear();
    preedit({});
    commit(echo);
}

// The input method commits the open syllable where it was typed when the focus leaves it, as Qt asks it to.
void Keyboard::commit_left() {
    if (steps_.empty() || !composing_in_ || composing_in_ == focus()) return;
    // steps_ stays filled here, so the next settle() sends the echo to the object that then has
    // the focus.
    if (composing_in_->property("preeditText").toString().isEmpty()) return;
    QInputMethodEvent event;
    event.setCommitString(steps_.back());
    steps_.clear();
    // Sent to the old object directly, since commit() would reach the new focus.
    QCoreApplication::sendEvent(std::exchange(composing_in_, nullptr), &event);
}

QObject* Keyboard::focus() const {
    return window_.focusObject();
}

void Keyboard::send_key(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&window_, &event);
    }
}

void Keyboard::preedit(const QString& syllable) {
    QObject* input = focus();
    if (!input) return;
    // Underlined, as input methods mark what is still open.
    QTextCharFormat open;
    open.setFontUnderline(true);
    const int length = static_cast<int>(syllable.size());
    const QList<QInputMethodEvent::Attribute> looks = {{QInputMethodEvent::TextFormat, 0, length, open},
                                                       {QInputMethodEvent::Cursor, length, 1}};
    QInputMethodEvent event(syllable, looks);
    QCoreApplication::sendEvent(input, &event);
}

void Keyboard::commit(const QString& text) {
    QObject* input = focus();
    if (!input) return;
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(input, &event);
}

void Keyboard::finish() {
    // If the input had already ended the syllable, this sends the echo and empties steps_, and a
    // second commit is skipped.
    settle();
    if (steps_.empty()) return;
    const QString syllable = steps_.back();
    steps_.clear();
    composing_in_.clear();
    commit(syllable);
}

}  // namespace playtest
