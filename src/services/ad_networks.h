#pragma once

#include <functional>
#include <string>

#include "engine/signal.h"

// The two advertising networks. Neither ever answers inside the call that asked.
namespace services {

// Serves the banner, the interstitial, and rewarded videos that must be loaded before they are shown.
class AdNetwork {
public:
    enum class Format { banner, interstitial, video };
    struct Request {
        std::string unit;
        std::string test_device;
    };

    virtual ~AdNetwork() = default;

    // Loads merge, and do not disturb what is on screen.
    virtual void load(Format format, const Request& request) = 0;
    virtual bool is_loaded(Format format) const = 0;
    // A full-screen ad uses up its load. The banner shows as soon as it is loaded.
    virtual void show(Format format) = 0;
    virtual void hide_banner() = 0;

    // Of videos. `rewarded` comes only when one was watched to its end, and before `closed`.
    engine::Signal<> loaded;
    engine::Signal<std::string> failed_to_load;
    engine::Signal<> started;
    engine::Signal<> rewarded;
    engine::Signal<> closed;
};

// Serves rewarded videos only, and keeps one ready by itself.
class VideoNetwork {
public:
    enum class Result { finished, skipped, failed };

    virtual ~VideoNetwork() = default;

    virtual bool is_initialised() const = 0;
    virtual void initialise(const std::string& game_id, bool test_mode) = 0;
    virtual bool is_ready(const std::string& placement) const = 0;
    // Reports exactly once, unless the owner is gone by then.
    virtual void show(const std::string& placement, engine::Lifetime owner, std::function<void(Result)> report) = 0;
};

// What the stand-ins have to offer. Tests change it.
struct AdSupply {
    bool interstitials = true;
    bool videos = true;
    // The second network's videos break off.
    bool failing = false;
};

}  // namespace services
