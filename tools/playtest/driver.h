#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime.h"

class QImage;

namespace local_server {
class Server;
}

namespace services {
struct Platform;
}

namespace playtest {

struct Label {
    std::string name;
    std::string text;
    bool overflows;
};

// The real game without a window, on a clock that moves only when asked. docs/playtest.md describes each command.
// A command throws when it cannot be done, or when the game reported a fault while it ran.
// While the driver lives, save keys and the engine's services can also be used directly.
class Driver {
public:
    struct Options {
        std::string data;  // empty: a temporary folder
        std::uint64_t seed = 1;
        std::string server;  // empty: the local server, called directly
    };

    explicit Driver(const Options& options);
    // Quits the game normally.
    ~Driver();

    void start();
    void load(int scene);
    int scene() const;
    void wait(double seconds);
    void step(int count = 1);

    void tap(const std::string& name);
    void press(engine::Vec2 at, int finger = 0);
    void move(engine::Vec2 at, int finger = 0);
    void release(int finger = 0);
    // The system takes every touch away, as when a call comes.
    void cancel_touches();
    void type(const std::string& name, const std::string& text);
    // The same, with the last syllable left in composition.
    void compose(const std::string& name, const std::string& text);
    // A key of the keyboard, to what has the focus.
    void key(const std::string& name);
    void back();

    std::string text(const std::string& name);
    bool visible(const std::string& name);
    // The image that a picture shows, or none when it draws nothing: no image, or a tint that hides it.
    std::optional<std::string> picture(const std::string& name);
    std::vector<std::string> buttons();
    std::vector<Label> texts();
    std::vector<std::string> sounds();
    std::vector<std::string> requests();
    int objects() const;
    const QImage& draw();
    void shot(const std::string& file);

    // From now on the endpoint answers that text; with nothing it fails.
    void reply(const std::string& path, std::optional<std::string> text);
    void let_server_answer(const std::string& path);
    void network(bool reachable);
    void date(const std::string& text);
    void rolls(const std::vector<int>& results);

    engine::Runtime& runtime();
    services::Platform& platform();
    local_server::Server& server();
    // The links that the game opened in the browser since last asked.
    std::vector<std::string> links();
    // Throws the faults that were reported since the last command.
    void check_faults();

private:
    void enter(const std::string& name, const std::string& text, bool composing);

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace playtest
