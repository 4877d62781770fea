#pragma once

#include <QPointer>
#include <QQuickItem>

namespace engine::detail {

// Keeps what a text input holds equal to what it shows while the player composes Korean through an input method.
// The syllable being composed is finished as typed before the game writes the input, and when a press lands anywhere
// in the window (KeyboardFocus tells): the player taps 전송 or 로그인 with the syllable still open, and means it. Some
// input methods send the finished syllable once more after they are reset; that echo is dropped.
class Composition : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* input READ input WRITE set_input NOTIFY inputChanged)
public:
    explicit Composition(QObject* parent = nullptr);
    ~Composition() override;

    QQuickItem* input() const { return input_; }
    void set_input(QQuickItem* input);

    // Finishes the syllable, then puts exactly this text in the input.
    Q_INVOKABLE void replace(const QString& text);
    // Finishes the syllable being composed in that input, if it has a composition.
    static void finish_in(const QQuickItem& input);

Q_SIGNALS:
    void inputChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish();
    bool drops(const QInputMethodEvent& event);

    QPointer<QQuickItem> input_;
    // The syllable that this finished and the input method may send again.
    QString echo_;
};

}  // namespace engine::detail
