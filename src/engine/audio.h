#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/current.h"
#include "engine/signal.h"

namespace engine {

// Named sound sources, each one file of data/sound. With no audio device they all play silently.
class Audio : public Current<Audio> {
public:
    enum class Output { speakers, none };

    explicit Audio(Output output);
    ~Audio();

    void add_source(std::string_view name, bool loops, float volume);
    // A source that is playing starts again.
    void play(std::string_view name);
    void stop(std::string_view name);
    void stop_all();
    void set_pitch(std::string_view name, float pitch);
    // Muted sources keep running.
    void set_muted(bool muted);

    bool is_looping(std::string_view name) const { return sources_.at(std::string(name)).looping; }
    float pitch(std::string_view name) const { return sources_.at(std::string(name)).pitch; }
    bool muted() const { return muted_; }

    Signal<std::string_view> played;

private:
    struct Device;
    struct Source {
        bool loops = false;
        bool looping = false;
        float pitch = 1;
        unsigned voice = 0;
        unsigned buffer = 0;
    };
    Source* find(std::string_view name);

    std::unique_ptr<Device> device_;
    std::map<std::string, Source, std::less<>> sources_;
    bool muted_ = false;
};

}  // namespace engine
