/*
 * Holds small independent helpers: controllers that act on their own object through the engine's
 * hooks, and free functions that wire or dress widgets once. The controllers that change a
 * sprite's look rewrite it in every step, so a value set from elsewhere lasts only until the next
 * update.
 */
#include "core/small_objects.h"

#include <cmath>
#include <numbers>

#include "core/sound_manager.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "services/device.h"
#include "services/settings.h"

namespace core {

// The flag matters as much as the clear colour, since update would put the outline back in the
// next step.
void TextOutline::dead() {
    isDead = true;
    sprite().set_outline(engine::rgb(0, 0));
}

// At a sprite alpha of 0.5 the outline gets 127 of 255, of which about half shows, a quarter in
// all. An alpha given with the outline colour is replaced here.
void TextOutline::update() {
    if (isDead) return;
    // The sprite's own alpha applies on top, which squares it.
    color_.alpha = static_cast<std::uint8_t>(255 * sprite().alpha());
    sprite().set_outline(color_, pixelSize_);
}

void Rotate::update() {
    // The angle is in degrees and grows by 100 a second, so a full turn takes 3.6 seconds. The
    // remainder keeps it below 360.
    angle = std::fmod(angle + 100 * engine::step_seconds, 360.0f);
    // Works from the scale taken at construction, because squeezing the current one would add up.
    // The width is full at 0 degrees, nothing at 90 and mirrored at 180.
    sprite().set_scale({scale_.x * std::cos(angle * std::numbers::pi_v<float> / 180), scale_.y});
}

void AutoDestroy::update() {
    if (engine::input().touch_began()) object_.destroy();
}

void game_sound::start() {
    SoundManager::PlaySound(name_);
}

void bt_open_close(engine::Widget window, const engine::Widget& open_window, const engine::Widget& close_window) {
    open_window.on_click([window] { window.show(); });
    close_window.on_click([window] { window.hide(); });
}

void go_recgame_rink() {
    const services::Settings& settings = services::settings();
    const bool unset = settings.cross_promotion.empty();
    services::device().open_link(unset ? "" : settings.cross_promotion + "/?Parent=" + settings.package_id);
}

void setLanguage(const engine::Widget& menu) {
    // The menu must have a child for each of these names; there is no entry for a sixth button.
    constexpr std::pair<const char*, const char*> pictures[] = {
        {"bt_game1", "emoji/bow-and-arrow"}, {"bt_game2", "emoji/scroll"}, {"bt_game3", "emoji/open-book"},
        {"bt_game4", "emoji/trophy"},        {"bt_game5", "emoji/gear"},   {"bt_game7", "emoji/shopping-bags"},
        {"bt_game8", "emoji/star"},          {"bt_game9", "emoji/shield"}};
    for (const auto& [button, picture] : pictures) menu.child(button).set_image(picture);
}

void colorChg(const engine::Widget& txt_money) {
    txt_money.set_color(engine::rgb(0xffffff));
}

}  // namespace core
