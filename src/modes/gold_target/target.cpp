/*
 * Turns arrow contacts into gold and shows the result. The constructor listens for three arrow
 * tags and sends each contact to pay_for, which wobbles the board, works out the amount, adds it
 * to the wallet and passes it to show_hit for the number, the stuck arrow and the coins. Payment
 * uses the copy of the hero's rates in rates_, which a watch set in start renews. The wobble and
 * the coins run on timers after the payment is done.
 */
#include "modes/gold_target/target.h"

#include <fmt/core.h>

#include "core/sound_manager.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "modes/combat/hit_effects.h"
#include "modes/gold_target/allow.h"
#include "modes/gold_target/fever.h"
#include "modes/gold_target/layers.h"
#include "player/keys.h"
#include "player/wallet.h"

namespace gold_target {
namespace {

using engine::random_float;

constexpr engine::Vec2 gold_label{0.75f, 5.65f};

std::string spr_target(int frame) {
    constexpr int tilts[] = {0, 4, -2};
    // The index is not checked, so frame must be 0, 1 or 2.
    return fmt::format("target/board?tilt={}", tilts[frame]);
}

// The fade begins late and so is cut short, which leaves things visible for most of their life.
constexpr float fade_delay = 0.5f;

}  // namespace

engine::SpriteSpec target::board() {
    return {.name = "target",
            .image = spr_target(0),
            .offset = {0.35f, -0.15f},
            .at = {6.8f, -1.1f},
            .layer = layer::board,
            .visible = false,
            .box = {1, 2.4f}};
}

target::target(engine::Sprite board) : Controller(board) {
    board.on_contact({"allow", "allow_tank", "allow_fly"}, [this](const engine::Sprite& arrow) { pay_for(arrow); });
}

void target::setMymoney() {
    rates_ = HitRates::from_store();
}

void target::start() {
    watch(HitRates::from_store, [this] { setMymoney(); });
    tg.publish(*this);
}

void target::update() {
    wallet::balance_bars();
}

void target::pay_for(const engine::Sprite& arrow) {
    // The rest picture appears at once, then frames 1, 2 and 0 follow at 0.1, 0.2 and 0.3 seconds.
    sprite().set_image(spr_target(0));
    after(0.1, [this] { show_frame(1); });

    // Read once, so that the payout and its effects agree on whether fever was on.
    const bool fever = FiverTime_controler::fiver->isFiverTimeNow;
    if (arrow.tag() == "allow") {
        // The upper bound is exclusive, so the roll is 1 to 100. A critical_prob of 30 wins on 1
        // to 30, and 0 never wins.
        const bool critical = rates_.critical_prob >= engine::random_int(1, 101);
        const std::int64_t amount = hero_payout(rates_, critical, fever, allow::aw->girl2_perf());
        wallet::add_money(amount);
        show_hit(amount, engine::rgb(critical ? 0xff2a2a : 0x000000), critical, fever);
    } else {
        const bool tank = arrow.tag() == "allow_tank";
        // The 64-bit factor widens the product before it can overflow an int. At level 3 the bonus
        // is 1500 for the tank and 3000 for the copter.
        const std::int64_t bonus =
            tank ? keys::tank_Lv.get() * std::int64_t{500} : keys::fly_Lv.get() * std::int64_t{1000};
        const std::int64_t amount = pet_payout(rates_, fever, bonus);
        wallet::add_money(amount);
        show_hit(amount, engine::rgb(tank ? 0x1f4fff : 0xe81fe8), false, fever);
    }
}

void target::show_frame(int frame) {
    sprite().set_image(spr_target(frame));
    // Frame 1 leads to 2 and 2 to 0, where the chain ends because frame 0 schedules nothing.
    if (frame != 0) after(0.1, [this, frame] { show_frame((frame + 1) % 3); });
}

void target::show_hit(std::int64_t amount, engine::Color color, bool critical, bool fever) {
    core::SoundManager::PlaySound("effect_sound_allowCrush");
    // Kept in a variable because the burst below is placed relative to the same point.
    const engine::Vec2 stuck_at{random_float(6.29f, 7.2f), random_float(-2.3f, -0.3f)};
    const engine::Sprite stuck = scene().add_sprite(
        {.image = "target/stuck_arrow", .offset = {-0.2f, 0.3f}, .at = stuck_at, .layer = layer::effects});
    combat::fade_and_destroy(stuck, random_float(1, 2.5f), fade_delay);

    const engine::Sprite text = scene().add_sprite({.name = "imageTargetText",
                                                    .text = fmt::format("{}{}", amount, critical ? "\n CRITICAL" : ""),
                                                    .text_size = critical ? 32.0f : 26.0f,
                                                    .color = color,
                                                    .outline = engine::rgb(0xffffff),
                                                    .at = {8, critical ? 1.0f : 2.0f},
                                                    .layer = layer::texts});
    // Its right end stays clear of the buttons at the edge.
    const float half_width =
        static_cast<float>(std::max<std::size_t>(std::to_string(amount).size(), critical ? 8 : 0)) * 0.15f;
    // Only the part of the half width beyond 0.7 moves the text left. Seven digits give 1.05 and a
    // shift of 0.35, while four give 0.6 and no shift. A critical hit counts as at least eight
    // characters, the length of its second line.
    text.set_position(text.position() - engine::Vec2{std::max(0.0f, half_width - 0.7f), 0});
    // Reads the position after the shift, so the text moves straight along y.
    text.move_to({text.position().x, critical ? 1.4f : 2.8f}, {.time = critical ? 0.5f : 0.8f});
    combat::fade_and_destroy(text, 0.5f, fade_delay);

    if (isPassiveOn()) {
        throw_coin(7.28f, {random_float(5, 9), random_float(1, 2)});
        for (const float x : {6.88f, 7.08f, 7.48f, 7.68f}) {
            // Fever adds these four coins to the one above, making five.
            if (fever) throw_coin(x, {random_float(4, 9), random_float(1.5f, 3.5f)});
        }
        const engine::Sprite burst = scene().add_sprite(
            {.image = "fx/burst", .height = 64, .at = stuck_at + engine::Vec2{0.3f, 0.3f}, .layer = layer::arrows});
        burst.fade_to(0, {.time = 0.35f, .ease = engine::Ease::linear});
        // Later than the end of the 0.35 second fade, so the burst is already invisible when it is
        // removed.
        burst.destroy_after(0.5f);
    }
    core::SoundManager::PlaySound("effect_sound_getCoin1");
}

void target::throw_coin(float from_x, engine::Vec2 to) {
    const engine::Sprite coin =
        scene().add_sprite({.image = "emoji/coin", .height = 38, .at = {from_x, 0}, .layer = layer::coins});
    coin.move_to(to, {.time = 1});
    // Fires halfway through the first move of one second and sends the coin on to the gold label.
    after(0.5, [coin] {
        coin.move_to(gold_label, {.time = 1.5f});
        combat::fade_and_destroy(coin, random_float(1, 2.5f), fade_delay);
        core::SoundManager::PlaySound("effect_sound_getCoin2");
    });
}

}  // namespace gold_target
