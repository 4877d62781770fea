#pragma once

#include <map>
#include <optional>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace engine {

class Stage;

// The running game: its clock, its scenes by number, and the step that moves everything.
// It needs a SaveStore, a Transport and an Audio to exist for as long as it does.
class Runtime : public Current<Runtime> {
public:
    using Builder = std::function<void(Scene&)>;

    Runtime(Stage& stage, std::uint64_t seed, base::DateTime date);
    ~Runtime();

    // A scene is what its builders make, in the order in which they were added.
    void add_to_scene(int number, Builder builder) { builders_[number].push_back(std::move(builder)); }
    // For what outlives scenes, such as an advertisement: built once, at launch, and drawn above every scene.
    void add_to_overlay(Builder builder) { overlay_builders_.push_back(std::move(builder)); }
    bool has_scene(int number) const { return builders_.contains(number); }

    // Takes effect after the running handler; of several requests in one step the last counts.
    void load_scene(int number);
    // The same at once, from outside a step.
    void load_scene_now(int number);
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    // Taps, timers and routines, tweens, contacts, updates; then the scene change and the save.
    void step();
    // While held, time stands still and the scene does not run, as under a video on a phone. Of the overlay only
    // the taps and updates go on.
    void hold(bool held) { held_ = held; }
    // Ends the scenes, telling their controllers, and saves.
    void shut_down();

    // -1 before the first scene.
    int scene_number() const { return scene_number_; }
    Scene* scene() const { return scene_.get(); }
    Scene* overlay() const { return overlay_.get(); }

private:
    Stage& stage_;
    Clock clock_;
    Random random_;
    Input input_;
    std::map<int, std::vector<Builder>> builders_;
    std::vector<Builder> overlay_builders_;
    std::unique_ptr<Scene> overlay_;
    std::unique_ptr<Scene> scene_;
    int scene_number_ = -1;
    std::optional<int> next_scene_;
    bool quitting_ = false;
    bool held_ = false;
};

inline void load_scene(int number) {
    Runtime::current().load_scene(number);
}

inline void quit() {
    Runtime::current().quit();
}

}  // namespace engine
