#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

class QImage;
class QPointF;
class QQuickItem;
class QQuickWindow;

namespace engine {

class Runtime;

namespace detail {
class World;
}

// Where the game is seen and touched: the canvas in a window, or in none at all. Needs a QGuiApplication.
class Stage {
public:
    enum class Mode { window, headless };

    // Before the QGuiApplication is made: picks the renderer, and for `headless` does without a display.
    static void prepare_process(Mode mode);

    explicit Stage(Mode mode, const std::string& title = {});
    ~Stage();

    // Steps the game in real time until it quits or the window is closed.
    void run(Runtime& runtime);
    // Compiles all QML files in the background, so that later scenes open quickly.
    void preload_layouts();

    // Headless: settles the layouts; draws a frame.
    void lay_out();
    const QImage& draw();

    QQuickWindow& window() const;
    QQuickItem* scene_layer() const;
    QQuickItem* overlay_layer() const;
    void show_world(detail::World* world);
    QPointF to_window(Vec2 on_canvas) const;

private:
    class Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
