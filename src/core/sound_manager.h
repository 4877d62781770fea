#pragma once

#include <string_view>

#include "engine/widget.h"

namespace core {

// The game's music and effects, by name. They play on across scenes.
class SoundManager {
public:
    static void load_sources();

    // A sound that is playing starts again.
    static void PlaySound(std::string_view name);
    static void StopSound(std::string_view name);
    static void StopAllSound();
    // Muted sounds keep running. The option itself is stored by whoever switches it.
    static void SoundAllMute();
    static void SoundAllOn();
    // The main play scene's music runs faster in fever time.
    static void BGSoundSpeedOn();
    static void BGSoundSpeedOff();
};

// Every accepted button, every refusal, every change of tab.
void play_button_sound();
void play_alert_sound();
void play_tab_sound();

// The alert sound, and the reason in the label.
void refuse(const engine::Widget& label, std::string_view reason);

inline constexpr std::string_view hub_music = "bgm_sound_1";
inline constexpr std::string_view play_music = "bgm_sound_2";

}  // namespace core
