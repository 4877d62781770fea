/*
 * Ends an open syllable by committing it to the input directly, then resets the input method and
 * filters out the repeat that may follow. The event filter sits on the current input and moves
 * with it. A list of the living compositions lets finish_in() find those that belong to a given
 * input.
 */
#include "engine/detail/composition.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <vector>

namespace engine::detail {
namespace {

std::vector<Composition*>& all() {
    static std::vector<Composition*> compositions;
    return compositions;
}

}  // namespace

Composition::Composition(QObject* parent) : QObject(parent) {
    all().push_back(this);
}

Composition::~Composition() {
    std::erase(all(), this);
}

void Composition::set_input(QQuickItem* input) {
    if (input == input_) return;
    if (input_) input_->removeEventFilter(this);
    input_ = input;
    if (input_) input_->installEventFilter(this);
    Q_EMIT inputChanged();
}

void Composition::finish_in(const QQuickItem& input) {
    for (Composition* composition : all()) {
        if (composition->input_ == &input) composition->finish();
    }
}

void Composition::replace(const QString& text) {
    if (!input_) return;
    finish();
    input_->setProperty("text", text);
}

// Needs an input: both callers check that first.
void Composition::finish() {
    const QString syllable = input_->property("preeditText").toString();
    if (syllable.isEmpty()) return;
    QInputMethodEvent commit;
    commit.setCommitString(syllable);
    // An echo still awaited would make drops() swallow our own commit, which passes through the
    // same filter. The new one is set only after that, yet before reset(), which may send it at
    // once.
    echo_.clear();
    QCoreApplication::sendEvent(input_, &commit);
    echo_ = syllable;
    QGuiApplication::inputMethod()->reset();
}

// The echo comes before anything that the player typed after the reset, and may follow an empty update.
bool Composition::drops(const QInputMethodEvent& event) {
    if (echo_.isEmpty()) return false;
    const bool empty = event.commitString().isEmpty() && event.preeditString().isEmpty();
    if (empty) return false;
    const bool echo =
        event.preeditString().isEmpty() && event.replacementLength() == 0 && event.commitString() == echo_;
    // One event with content ends the wait, echo or not, so the same syllable typed again later is
    // kept.
    echo_.clear();
    return echo;
}

bool Composition::eventFilter(QObject* watched, QEvent* event) {
    if (!input_ || watched != input_ || event->type() != QEvent::InputMethod) return false;
    return drops(*static_cast<QInputMethodEvent*>(event));
}

}  // namespace engine::detail
