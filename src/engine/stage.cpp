/*
 * Owns the window and connects it with the running game. Window events become canvas coordinates
 * and go to the input, where the next step finds them. A timer turns real time into whole steps
 * and then refreshes the view of the world. In headless mode a render control takes the place of
 * the visible window, and draw() renders into an image on request. The canvas keeps its
 * proportions and is scaled and centred, with bars in the letterbox colour around it.
 */
#include "engine/stage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <csignal>

#include "engine/detail/items.h"
#include "engine/detail/keyboard_focus.h"
#include "engine/detail/widget_tree.h"
#include "engine/detail/world.h"
#include "engine/runtime.h"

namespace engine {
namespace {

const QSize canvas_pixels(static_cast<int>(canvas_size.x), static_cast<int>(canvas_size.y));
const QColor letterbox(0x14, 0x10, 0x22);

// A signal handler may safely write little else than this type; the ticker in run() looks at it.
volatile std::sig_atomic_t interrupted = 0;

// All sprites are copied into this one item, which costs a fraction of an item for each.
class WorldView : public QQuickPaintedItem {
public:
    explicit WorldView(QQuickItem* parent) : QQuickPaintedItem(parent) {
        setOpaquePainting(true);
        setFillColor(letterbox);
    }

    void paint(QPainter* painter) override {
        if (!world) return;
        // From here on one unit is one pixel of the screen, whatever its density.
        const qreal pixels_wide = width() * painter->deviceTransform().m11();
        // Cancels the whole device transform, so the width has to be measured before. A view 800
        // units wide under a factor of 2 is 1600 pixels wide.
        painter->setTransform(painter->deviceTransform().inverted(), true);
        world->paint(*painter, pixels_wide / canvas_size.x);
    }

    detail::World* world = nullptr;
};

QQuickItem* make_layer(QQuickItem* parent) {
    auto* layer = new QQuickItem(parent);
    layer->setSize(canvas_pixels);
    // Scaling is from the centre by default, and then the position set in fit() would not be the
    // visible corner.
    layer->setTransformOrigin(QQuickItem::TopLeft);
    return layer;
}

}  // namespace

// The window, its layers and the event filter that feeds the input. Members are built in the order
// of their declaration, and the window needs the control before it.
class Stage::Parts : public QObject {
public:
    // The order of creation is also the order of stacking: the world behind the canvas, and the
    // overlay in front of the scene.
    explicit Parts(Mode mode)
        : control(mode == Mode::headless ? std::make_unique<QQuickRenderControl>() : nullptr),
          window(control ? std::make_unique<QQuickWindow>(control.get()) : std::make_unique<QQuickWindow>()),
          world_view(new WorldView(window->contentItem())),
          canvas(make_layer(window->contentItem())),
          scene_layer(make_layer(canvas)),
          overlay_layer(make_layer(canvas)),
          keyboard_focus(*window) {
        // Leaves one thread for the main loop: 8 give 3 helpers, 3 give 2, and a single one still
        // gives 1.
        helpers.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 3));
        helpers.setExpiryTimeout(-1);  // so that an opening window never waits for a thread to start
        // Direct, so that it runs within the signal, before the window takes over the state of its
        // items.
        connect(
            window.get(), &QQuickWindow::beforeSynchronizing, this,
            [this] { detail::RasterItem::rasterise_waiting(helpers); }, Qt::DirectConnection);
        canvas->setClip(true);
        window->setColor(letterbox);
        window->resize(canvas_pixels);
        window->contentItem()->setSize(canvas_pixels);
        window->installEventFilter(this);
        // The items need a scale before the first resize event, and a headless window may never
        // get one.
        fit();
    }

    ~Parts() override {
        // No event may reach this object while its members are going.
        window->removeEventFilter(this);
        // By the order of the members the window would go first, but the control has to let go of
        // it while it still exists.
        control.reset();
    }

    // Undoes the canvas's place and scale, then moves the origin to its centre and turns y
    // upwards. The top left corner becomes minus half the width and plus half the height.
    Vec2 to_canvas(const QPointF& in_window) const {
        const QPointF at = canvas->mapFromScene(in_window);
        return {static_cast<float>(at.x()) - canvas_size.x / 2, canvas_size.y / 2 - static_cast<float>(at.y())};
    }

    void refresh_world() {
        detail::World* world = world_view->world;
        // A world without sprites is not painted at all; the window's own colour shows instead.
        world_view->setVisible(world && world->sprite_count() > 0);
        if (world && world->take_changed()) world_view->update();
    }

    // Declared first and so destroyed last, after the window whose signal uses it.
    QThreadPool helpers;  // for rasterising
    std::unique_ptr<QQuickRenderControl> control;
    std::unique_ptr<QQuickWindow> window;
    // This and the layers below belong to the window's content item through their Qt parents, so
    // they are not deleted here.
    WorldView* world_view;
    QQuickItem* canvas;
    QQuickItem* scene_layer;
    QQuickItem* overlay_layer;
    detail::KeyboardFocus keyboard_focus;
    QImage frame;

private:
    void fit() {
        // The tighter side decides. A window twice as wide as the canvas and just as high gives 1,
        // with a bar of half the canvas's width on either side.
        const qreal scale = std::min(window->width() / qreal{canvas_size.x}, window->height() / qreal{canvas_size.y});
        // A window without an area keeps the last layout.
        if (scale <= 0) return;
        // Rounded down, so that no sliver of the world shows beside the widgets.
        const QSize size(static_cast<int>(canvas_size.x * scale), static_cast<int>(canvas_size.y * scale));
        const QPoint corner((window->width() - size.width()) / 2, (window->height() - size.height()) / 2);
        canvas->setScale(scale);
        canvas->setPosition(corner);
        // Sized rather than scaled like the canvas, so that sprites are drawn at the window's
        // resolution.
        world_view->setSize(size);
        world_view->setPosition(corner);
        // In device pixels: a scale of 1.5 on a screen with a ratio of 2 gives 3.
        detail::set_raster_scale(canvas, scale * window->devicePixelRatio());
    }

    // Sees every event before the widgets do, and keeps none from them. The keyboard hears of a press first.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->isPointerEvent()) keyboard_focus.pointer_event(*static_cast<QPointerEvent*>(event));
        switch (event->type()) {
            case QEvent::Resize:
            case QEvent::Expose: fit(); break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove: on_mouse(*static_cast<QMouseEvent*>(event)); break;
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TouchCancel: on_touch(*static_cast<QTouchEvent*>(event)); break;
            case QEvent::KeyPress: on_key(*static_cast<QKeyEvent*>(event)); break;
            case QEvent::Leave: input().hover(std::nullopt); break;
            default: break;
        }
        return false;
    }

    void on_mouse(const QMouseEvent& event) const {
        // The mouse acts as one more finger, under an id of its own.
        constexpr int mouse_finger = -1;
        // Qt makes mouse events out of touches, which are on the list already.
        if (event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen) return;
        const Vec2 at = to_canvas(event.position());
        if (event.type() == QEvent::MouseMove) {
            input().move(mouse_finger, at);
            input().hover(at);
        } else if (event.button() == Qt::LeftButton) {
            event.isBeginEvent() ? input().press(mouse_finger, at) : input().release(mouse_finger);
        } else if (event.button() == Qt::RightButton && event.isBeginEvent()) {
            input().click_right();
        }
    }

    void on_touch(const QTouchEvent& event) {
        for (const QEventPoint& point : event.points()) {
            const Vec2 at = to_canvas(point.position());
            if (point.state() == QEventPoint::Pressed) input().press(point.id(), at);
            if (point.state() == QEventPoint::Updated) input().move(point.id(), at);
            if (point.state() == QEventPoint::Released) input().release(point.id());
        }
        if (event.type() != QEvent::TouchCancel) return;
        // The points of a cancelled touch need not be marked as released, so all fingers are
        // lifted here.
        input().release_all();
    }

    static void on_key(const QKeyEvent& event) {
        // A key held down counts once. Key_Back is the back button on Android.
        if (!event.isAutoRepeat() && (event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back))
            input().press_back();
    }
};

// Has to run before the QGuiApplication is made, because Qt reads the platform then and the other
// settings by the first window.
void Stage::prepare_process(Mode mode) {
    if (mode == Mode::headless) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own software renderer is several times faster and smaller than OpenGL emulated on the processor.
    const bool has_gpu = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
    // On a machine without a render node, a backend chosen in the environment is respected;
    // headless mode does not ask.
    if (mode == Mode::headless || (!has_gpu && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    // Sprites and items are rasterised in step with the main thread, which owns what they show.
    qputenv("QSG_RENDER_LOOP", "basic");
}

Stage::Stage(Mode mode, const std::string& title) : parts_(std::make_unique<Parts>(mode)) {
    parts_->window->setTitle(QString::fromStdString(title));
    parts_->window->setMinimumSize(canvas_pixels / 2);
}

Stage::~Stage() = default;

// Blocks until the game quits or the process is told to end.
void Stage::run(Runtime& runtime) {
    Pacer pacer;
    QElapsedTimer real_time;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&, last = qint64{0}]() mutable {
        const qint64 now = real_time.nsecsElapsed();
        // The exchange gives the previous time and stores the new one: from 6000000 to 10000000
        // nanoseconds is 0.004 seconds.
        const int steps = pacer.steps_for(static_cast<double>(now - std::exchange(last, now)) / 1e9);
        if (steps == 0) return;
        // Steps are dropped in a stall or a suspend, but the calendar goes on.
        Clock::current().set_date(base::DateTime::system_now());
        // Asked before each step, so that none follows a quit when several are due.
        for (int i = 0; i < steps && !runtime.quitting(); ++i) runtime.step();
        parts_->refresh_world();
        if (runtime.quitting() || interrupted) QCoreApplication::exit();
    });
    // The handler only sets the flag, because leaving the event loop is not allowed inside a
    // signal.
    for (const int ending : {SIGINT, SIGTERM}) std::signal(ending, [](int) { interrupted = 1; });
    parts_->window->show();
    // Started after show(), so the time it takes to open the window does not count as steps to
    // catch up.
    real_time.start();
    ticker.start(4);
    QCoreApplication::exec();
    parts_->window->hide();
}

void Stage::preload_layouts() {
    for (const std::string& file : detail::qml_files()) detail::qml_component(file, true);
}

void Stage::lay_out() {
    // For headless mode only: with a visible window there is no control. The same holds for
    // draw().
    parts_->control->polishItems();
}

// Gives the same image each time, and the next call paints over it, so copy it to keep it.
const QImage& Stage::draw() {
    if (parts_->frame.isNull()) {
        parts_->frame = QImage(canvas_pixels, QImage::Format_RGB32);
        // The window keeps this pointer, so the target is set once and the image has to stay where
        // it is.
        parts_->window->setRenderTarget(QQuickRenderTarget::fromPaintDevice(&parts_->frame));
    }
    // First, so that a change in the world is part of this frame. The control then needs
    // polishing, synchronising and rendering in just this order.
    parts_->refresh_world();
    parts_->control->polishItems();
    parts_->control->sync();
    parts_->control->render();
    return parts_->frame;
}

QQuickWindow& Stage::window() const {
    return *parts_->window;
}

QQuickItem* Stage::scene_layer() const {
    return parts_->scene_layer;
}

QQuickItem* Stage::overlay_layer() const {
    return parts_->overlay_layer;
}

void Stage::show_world(detail::World* world) {
    // Not owned. Pass null before the world is destroyed, or the next paint would use it.
    parts_->world_view->world = world;
}

QPointF Stage::to_window(Vec2 on_canvas) const {
    // The reverse of to_canvas(): the origin becomes the middle of the canvas in the window.
    return parts_->canvas->mapToScene({on_canvas.x + canvas_size.x / 2, canvas_size.y / 2 - on_canvas.y});
}

}  // namespace engine
