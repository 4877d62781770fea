#pragma once

#include <map>
#include <set>

#include "engine/save_store.h"
#include "playtest/monkey.h"

namespace playtest {

// Visits every scene that a player can be in and every window that its buttons open, and writes a picture of each
// screen once. It goes breadth first, so that a picture is named for the shortest way of taps to it. It comes back by
// a window's own way out or the back key, or else loads the scene afresh from the same save and taps the same way
// again. The same seed gives the same pictures.
class Walker {
public:
    struct Options {
        // Where the pictures go: a folder for each scene, a file for each way of taps.
        std::string shots;
        // none is a new player just after registration.
        Progress progress = Progress::none;
        std::uint64_t seed = 1;
        // How many taps deep it goes from a scene's first screen.
        int depth = 4;
        // Only that scene; all when empty.
        std::optional<int> scene;
    };

    // A tap that opened a window in the same scene, and how long it took until that was drawn.
    struct Opening {
        double milliseconds;
        std::string from;  // the picture of the screen where the button was
        std::string button;
    };
    struct CutLabel {
        std::string name;
        std::string text;
        std::string shot;
    };

    explicit Walker(Options options);

    void walk();

    // In the order of the walk.
    const std::vector<Opening>& openings() const { return openings_; }
    // Each with the first picture that shows it.
    const std::vector<CutLabel>& cut_labels() const { return cut_labels_; }
    // The pictures written, by scene.
    const std::map<int, int>& screens() const { return screens_; }
    // Commands that failed, and ways that could not be taken again, with the picture that they started from.
    const std::vector<std::string>& faults() const { return faults_; }

    // The scenes that it visits, and the names of their folders.
    static const std::vector<std::pair<int, std::string>>& scenes();

private:
    void enter_hub();
    // The taps that lead from a scene's first screen to another, the screens on the way and at its end, the buttons
    // there, and those of the screen before.
    struct Way {
        std::vector<std::string> taps;
        std::vector<std::string> screens;
        std::vector<std::string> buttons;
        std::vector<std::string> under;
    };

    void walk_scene(int scene, const std::string& folder);
    // Writes the picture of the screen that those taps led to, if it is new; false if it was seen before.
    bool visit(const std::vector<std::string>& taps, const std::vector<std::string>& buttons);
    // Taps the button on the screen at the end of that way. The way on, if it opened a new screen in the same scene.
    std::optional<Way> try_button(const Way& from, const std::string& button);
    // To the end of the way from wherever the last tap led; false if its screen cannot be found again.
    bool return_to(const Way& way);
    // Closes windows until it comes to a screen on the way, and goes on from there.
    bool close_windows(const Way& way);
    // Taps the rest of the way from that tap on; false if it leads elsewhere.
    bool replay(const Way& way, std::size_t from);
    // The scene anew, on the save that the walk began with.
    void reload();
    void settle();
    // The screen as the way back knows it: all its buttons by name.
    std::string here();
    std::string exact_screen(const std::vector<std::string>& buttons) const;
    std::string shot_name(const std::vector<std::string>& taps) const;

    Options options_;
    std::unique_ptr<Driver> game_;
    engine::SaveStore::Values save_;
    int scene_ = 0;
    std::string folder_;
    std::vector<std::string> first_buttons_;
    std::set<std::string> seen_;
    std::vector<Opening> openings_;
    std::vector<CutLabel> cut_labels_;
    std::set<std::string> cut_;
    std::map<int, int> screens_;
    std::vector<std::string> faults_;
};

}  // namespace playtest
