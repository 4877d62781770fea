/*
 * Runs timed bouts of shooting and keeps the best single hit. gameStart resets the screen and
 * starts the shooter and the countdown; when the countdown ends it sets isGameover, which the
 * shooter reads through its run_over callback, and finishGame then shows the result and uploads
 * the score. In between, hits arrive in gm_attacked, which plays the reaction and writes a new
 * record to keys::fri_mode1. best_damage reads that same key, for the comparison and for the
 * upload.
 */
#include "modes/stages/damage_contest.h"

#include "core/request.h"
#include "core/sound_manager.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "modes/combat/hit.h"
#include "modes/combat/hit_effects.h"
#include "modes/stages/game_master.h"
#include "player/keys.h"
#include "stats/number_text.h"

namespace stages {
namespace {

using engine::random_float;

constexpr int bout_seconds = 7;
constexpr engine::Vec2 gm_place{8.05f, -1.1f};
// The flinch and the late bow share this timer name, so one cancel reaches whichever is pending.
constexpr std::string_view reaction = "gm_cut";
constexpr std::array apologies = {"불편을 드려 죄송합니다.", "죄송합니다 업데이트하겠습니다.",
                                  "죄송합니다 버그를 해결하겠습니다."};

const combat::BloodFade blood{0.05f, {{0.06f, 0.9f}, {0.065f, 0.8f}}, 0.03f, 0.03f};

}  // namespace

engine::BigInt best_damage() {
    // A stored text that is not a number counts as 0, so the first hit can set a record.
    return engine::parse_big(keys::fri_mode1.get()).value_or(0);
}

void myRank_frimd1_insert(std::string_view path, bool with_ban_state) {
    if (!core::online()) return;
    const std::string score = best_damage().get_str();
    core::Request request(path);
    request.id().add("fri_mode1", score);
    if (with_ban_state) request.add("chatting_black", keys::chatting_black.get());
    request.key(score).send();
}

allow_friend_mode1::allow_friend_mode1(engine::Widget root)
    : Controller(root),
      shooter_(scene().add<combat::Shooter>(
          scene().add_sprite({}),
          combat::Shooter::Settings{.flight = combat::duel_flight, .run_over = [this] { return isGameover; }})),
      Character(scene().add_sprite({.name = "Character", .image = spr_gm(0), .at = gm_place})),
      Character2(scene().add_sprite({.name = "Character2", .image = bowing_gm(), .at = gm_place})),
      totalJC(stats::totalJC()) {
    combat::add_hero(shooter_, {-8, -1.1f});
    // The arrows aim at a box of its own with no picture, so swapping the standing and bowing
    // figures does not change what can be hit.
    shooter_.aim_at(scene().add_sprite({.at = {gm_place.x, -1.5f}, .box = {0.6f, 2.4f}}),
                    [this](const engine::Sprite& arrow, int size) { gm_attacked(arrow, size); });
    on_click("retreyBt", [this] {
        core::play_button_sound();
        gameStart();
    });
    on_click("exitFinishWin", [this] {
        core::play_button_sound();
        win_finish.hide();
    });
}

void allow_friend_mode1::gameStart() {
    win_finish.hide();
    show_bow(false);
    // Cleared before the bout starts, because the shooter asks for this flag.
    isGameover = false;
    shooter_.start_bout();
    startTimer();
}

engine::Routine allow_friend_mode1::startTimer() {
    timer.set_text(std::to_string(bout_seconds));
    // The label shows 7 at once, then 6 down to 0 after each of seven waits of one second.
    for (int TimerCnt = bout_seconds - 1; TimerCnt >= 0; --TimerCnt) {
        // The roll is 1 to 3, so the index is 0 to 2. A larger bound would make at() throw.
        monster_message.set_text(apologies.at(engine::random_int(1, 4) - 1));
        co_await engine::seconds(1);
        timer.set_text(std::to_string(TimerCnt));
    }
    isGameover = true;
    // Arrows still in flight can land during this pause; gm_attacked then answers with a farewell
    // and counts no damage.
    co_await engine::seconds(1.4);
    finishGame();
}

void allow_friend_mode1::finishGame() {
    timer.set_text(std::to_string(bout_seconds));
    show_bow(true);
    win_finish.show();
    myRank_frimd1_insert("allow_frimd1_myrank_insert.php", false);
}

void allow_friend_mode1::gm_attacked(const engine::Sprite& arrow, int size) {
    if (isGameover) {
        // A pending flinch frame would otherwise change the picture after the reset to rest.
        cancel(reaction);
        Character.set_image(spr_gm(0));
        monster_message.set_text("건강하십시오...");
        return after(reaction, 0.1, [this] { show_bow(true); });
    }
    arrow.hide();
    combat::play_hit_sounds(2);
    // Shared by the stuck arrow and the blood, so that both appear at one height.
    const float y = random_float(-2.7f, -0.3f);
    combat::stick_arrow(scene(), {random_float(7.75f, 8.35f), y});
    combat::desBlood(*this, {random_float(8, 8.1f), y}, blood);
    gm_cut(0);

    const engine::BigInt damage = combat::hit_damage(combat::roll_hit(size), totalJC);
    txt_myPower1.set_text("현재 딜량 : " + stats::Bigint2str_rd(damage));
    // An equal hit is stored again: with a best of 500, a hit of 500 writes and 499 does not.
    if (damage >= best_damage()) keys::fri_mode1.set(damage.get_str());
}

// Shows that frame a moment from now, and so on through the flinch and back to rest.
void allow_friend_mode1::gm_cut(int frame) {
    after(reaction, 0.1, [this, frame] {
        Character.set_image(spr_gm(frame % gm_hit_frames));
        // Frames 0 to 3 each schedule the next. Frame 4 wraps to picture 0 and schedules nothing,
        // so the figure ends at rest after 0.5 seconds.
        if (frame < gm_hit_frames) gm_cut(frame + 1);
    });
}

void allow_friend_mode1::show_bow(bool bowing) const {
    Character.set_visible(!bowing);
    Character2.set_visible(bowing);
}

}  // namespace stages
