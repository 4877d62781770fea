#pragma once

#include <typeinfo>

#include "engine/controller.h"

class QQuickItem;

namespace engine {

namespace detail {
class Animator;
class Scheduler;
class WidgetTree;
class World;
}  // namespace detail

// One screen of the game: its widgets, its world of sprites, and the controllers on them. All end together.
class Scene {
public:
    explicit Scene(QQuickItem* layer);
    ~Scene();

    // Covers the canvas; the parent of all that is mounted.
    Widget root() const;
    // Creates the layout of a QML file, named by its path under src/, and returns its top item.
    Widget mount(std::string_view qml_file) { return mount(qml_file, root()); }
    Widget mount(std::string_view qml_file, Widget parent);
    Widget widget(std::string_view name) const { return root().child(name); }

    Sprite add_sprite(SpriteSpec spec);
    // The sprite of that name. Throws if there is none.
    Sprite sprite(std::string_view name) const;
    // A template is a sprite to be made by name. A missing one is a reported fault and gives an empty handle.
    void define_template(std::string name, std::function<SpriteSpec()> make);
    Sprite spawn(std::string_view template_name);

    // Adds a controller. They start and update in the order in which they were added.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    // The first controller of that type, awake or not; `get` throws where `find` gives null.
    template <class T>
    T* find() const {
        for (const auto& controller : controllers_) {
            if (auto* match = dynamic_cast<T*>(controller.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& get() const {
        if (T* match = find<T>()) return *match;
        throw std::logic_error(std::string("the scene has no controller ") + typeid(T).name());
    }

    // The rest is for the engine and its tools.
    void open();
    void step();
    // Stops the step after the running handler: the scene is about to be replaced.
    void leave() { leaving_ = true; }
    // Runs one handler and then starts whatever it brought to life. Does nothing once the scene is being left.
    void handle(const std::function<void()>& handler);
    void visibility_changed();
    int live_objects() const;
    detail::Animator& animator() const { return *animator_; }
    detail::Scheduler& scheduler() const { return *scheduler_; }
    detail::WidgetTree& widgets() const { return *widgets_; }
    detail::World& world() const { return *world_; }

private:
    Controller& adopt(std::unique_ptr<Controller> controller);
    void refresh(Controller& controller);
    void start_new_controllers();
    void update_controllers();
    void remove_destroyed();

    std::unique_ptr<detail::Animator> animator_;
    std::unique_ptr<detail::Scheduler> scheduler_;
    std::unique_ptr<detail::WidgetTree> widgets_;
    std::unique_ptr<detail::World> world_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    bool open_ = false;
    bool leaving_ = false;
    bool starts_waiting_ = false;
};

}  // namespace engine
