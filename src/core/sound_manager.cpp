/*
 * Lists the game's sounds and passes each request on to the current engine::Audio, keeping no
 * state of its own. load_sources has to run before the rest, because a name that was not added is
 * reported as a fault instead of played.
 */
#include "core/sound_manager.h"

#include "engine/audio.h"

namespace core {
namespace {

// A new sound belongs in one of these two lists and needs a file of the same name, since the list
// decides its looping and volume.
constexpr std::string_view music[] = {hub_music,      play_music,       "bgm_boss_menu", "bgm_boss_sound1",
                                      "bgm_dongeon1", "bgm_sound_pvp1", "bgm_sound_pvp2"};
constexpr std::string_view effects[] = {
    "effect_sound_button",    "effect_sound_alert",      "effect_sound_tab",         "effect_sound_allow",
    "effect_sound_allowHit",  "effect_sound_allowCrush", "effect_sound_avoid_allow", "effect_sound_attacked1",
    "effect_sound_attacked2", "effect_sound_attacked3",  "effect_sound_attacked4",   "effect_sound_attacked5",
    "effect_sound_getCoin1",  "effect_sound_getCoin2",   "effect_sound_meteor1",     "effect_sound_pvpDie2"};

// Asked anew at each call and not kept, so that the calls go to whichever Audio is current.
engine::Audio& audio() {
    return engine::Audio::current();
}

}  // namespace

void SoundManager::load_sources() {
    // Music loops at a gain of 0.35, below the effects, which play once at 0.8.
    for (const auto name : music) audio().add_source(name, true, 0.35f);
    for (const auto name : effects) audio().add_source(name, false, 0.8f);
}

void SoundManager::PlaySound(std::string_view name) {
    audio().play(name);
}

void SoundManager::StopSound(std::string_view name) {
    audio().stop(name);
}

void SoundManager::StopAllSound() {
    audio().stop_all();
}

void SoundManager::SoundAllMute() {
    audio().set_muted(true);
}

void SoundManager::SoundAllOn() {
    audio().set_muted(false);
}

void SoundManager::BGSoundSpeedOn() {
    // A pitch of 1.5 speeds the music up as well as raising it: 90 seconds of it pass in 60. The
    // setting outlasts a stop and a new play, so BGSoundSpeedOff has to end it.
    audio().set_pitch(play_music, 1.5f);
}

void SoundManager::BGSoundSpeedOff() {
    audio().set_pitch(play_music, 1);
}

void play_button_sound() {
    SoundManager::PlaySound("effect_sound_button");
}

void play_alert_sound() {
    SoundManager::PlaySound("effect_sound_alert");
}

void play_tab_sound() {
    SoundManager::PlaySound("effect_sound_tab");
}

void refuse(const engine::Widget& label, std::string_view reason) {
    play_alert_sound();
    label.set_text(reason);
}

}  // namespace core
