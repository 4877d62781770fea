#include "engine/detail/composition.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QQuickWindow>

namespace engine::detail {

void Composition::set_input(QQuickItem* input) {
    if (input == input_) return;
    if (input_) input_->removeEventFilter(this);
    input_ = input;
    if (input_) {
        input_->installEventFilter(this);
        connect(input_, &QQuickItem::windowChanged, this, &Composition::watch_window);
        watch_window(input_->window());
    }
    Q_EMIT inputChanged();
}

void Composition::replace(const QString& text) {
    if (!input_) return;
    finish();
    input_->setProperty("text", text);
}

void Composition::finish() {
    const QString syllable = input_->property("preeditText").toString();
    if (syllable.isEmpty()) return;
    QInputMethodEvent commit;
    commit.setCommitString(syllable);
    echo_.clear();
    QCoreApplication::sendEvent(input_, &commit);
    echo_ = syllable;
    QGuiApplication::inputMethod()->reset();
}

void Composition::watch_window(QQuickWindow* window) {
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window_) window_->installEventFilter(this);
}

// The echo comes before anything that the player typed after the reset, and may follow an empty update.
bool Composition::drops(const QInputMethodEvent& event) {
    if (echo_.isEmpty()) return false;
    const bool empty = event.commitString().isEmpty() && event.preeditString().isEmpty();
    if (empty) return false;
    const bool echo =
        event.preeditString().isEmpty() && event.replacementLength() == 0 && event.commitString() == echo_;
    echo_.clear();
    return echo;
}

bool Composition::eventFilter(QObject* watched, QEvent* event) {
    if (!input_) return false;
    if (watched == input_ && event->type() == QEvent::InputMethod)
        return drops(*static_cast<QInputMethodEvent*>(event));
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
    if (watched == window_ && press && input_->hasActiveFocus()) finish();
    return false;
}

}  // namespace engine::detail
