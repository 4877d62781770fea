/*
 * Runs a meteor round and the result window that follows it. start() prepares the scene, then
 * setStart() begins a round: it picks the row, refills the bar and starts the clock, the meteors
 * and the angel's timer. The round ends in end_run(), called by count_down() at zero or by
 * update() on an empty bar, which settles the reward and shows the result. From there retry() and
 * next_level() pay through buy_run() and return to setStart(). running_ marks a round in progress
 * and guards against ending or buying one twice.
 */
#include "modes/dungeons/elements/meteor_run.h"

#include <fmt/core.h>

#include "core/request.h"
#include "core/sound_manager.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "modes/combat/layers.h"
#include "modes/gold_target/support_units.h"
#include "player/granted.h"
#include "services/analytics.h"
#include "stats/number_text.h"
#include "stats/spec_attack.h"

namespace elements {
namespace {

using combat::angel_period;
using core::SoundManager;

constexpr std::string_view music = "bgm_dongeon1";
constexpr int package_factor = 8;

const char* on_off(bool on) {
    return on ? "ON" : "OFF";
}

bool has_angel() {
    return keys::isBuyed_engel.exists();
}

}  // namespace

// kind, hero and meteors are kept by reference, so they must outlive this controller.
MeteorRun::MeteorRun(engine::Widget root, const RunScene& kind, Runner& hero, Meteors& meteors)
    : Controller(root),
      kind_(kind),
      hero_(hero),
      meteors_(meteors),
      obj_engel(hero.sprite().add(
          {.name = "obj_engel", .image = gold_target::angel_image(), .height = 84, .at = {-1.3f, 1.5f}})),
      obj_effect_engel(hero.sprite().add({.name = "obj_effect_engel",
                                          .image = "fx/rays?color=#9dffb0",
                                          .height = 230,
                                          .layer = combat::layer::flying_arrows,
                                          .visible = false})) {
    root.set_name(kind.name);
    root.set("n", element().number);
    root.set("boss", kind.boss);
    on_click("bt_retry", [this] {
        // While the automatic retry is on, end_run() schedules the next round and the button does
        // nothing.
        if (!isAuto) retry();
    });
    on_click(bt_next, &MeteorRun::next_level);
    on_click("bt_exit", &MeteorRun::leave);
    on_click("auto_bt", &MeteorRun::autoBtClick);
}

void MeteorRun::start() {
    services::analytics().send_event(kind_.name, fmt::format("{}_start() call", kind_.name));
    SoundManager::PlaySound(music);
    // Read once for the scene: damage, healing and the HP label in later rounds all use this
    // value.
    myHP_max = stats::getQuorvelHP();
    widget("txt_my_hp").set_text("(HP) " + stats::Bigint2str_rd(myHP_max));
    show_counts();
    setSkill();
    setStart();
}

void MeteorRun::show_counts() {
    for (const auto& [name, key] :
         {std::pair("now_key", element().tickets()), std::pair("now_stone", element().stones()),
          std::pair("now_piece", element().pieces())}) {
        watch(key, [label = widget(name), count = key] { label.set_text(fmt::format("x{}", count.get())); });
    }
}

void MeteorRun::setSkill() {
    for (const auto& [name, skill] :
         {std::pair("txt_skill_auto", keys::dungeon_skill_auto), std::pair("txt_skill_time", keys::dungeon_skill_time),
          std::pair("txt_skill_stone", keys::dungeon_skill_stone)}) {
        skill(element().number).init();
        widget(name).set_text(on_off(has_skill(skill)));
    }
    txt_skill_engel.set_text(on_off(has_angel()));
    // The automatic retry starts switched on for a player who has the skill.
    set_auto(has_skill(keys::dungeon_skill_auto));
}

void MeteorRun::setStart() {
    if (kind_.boss) {
        row_ = boss_row(element(), element().run_kind().get());
        word_ = difficulty_word(element().run_kind().get());
    } else {
        // The row comes from the stored stage, so next_level() must store the new stage before it
        // calls setStart().
        row_ = level_row(element(), element().stage().get());
    }
    widget("txt_nowStage").set_text(kind_.boss ? std::string(word_) : fmt::format("LEVEL {}", row_.stage));
    win_result.hide();
    enery_Bar.fill();
    // Must be true before the angel's timer gets going, because its loop ends as soon as it finds
    // this false.
    running_ = true;
    clock_ = count_down();
    meteors_.begin(row_);
    hero_.setSpriteQuorvelGrade();

    obj_engel.set_visible(has_angel());
    // The timer of the last round may still be in its one-second wait. Left alone, it would find
    // running_ true again and heal alongside the new one.
    angel_.stop();
    if (has_angel()) angel_ = startTimer();
}

// Routines run before updates, so a bar that empties as the clock runs out is a clear.
engine::Routine MeteorRun::count_down() {
    const engine::Widget txt_nowTime = widget("txt_nowTime");
    // Counts from 15, or from 10 with the time skill, so the skill shortens the time to survive.
    // At 0 the loop leaves without another wait, which makes the round 15 or 10 seconds long.
    for (int int_nowTime = has_skill(keys::dungeon_skill_time) ? 10 : 15;; --int_nowTime) {
        txt_nowTime.set_text(std::to_string(int_nowTime));
        if (int_nowTime == 0) break;
        co_await engine::seconds(1);
    }
    end_run(true);
}

void MeteorRun::update() {
    // end_run() clears running_, so an empty bar is handled once and not again on the next update.
    if (!running_ || enery_Bar.value() > 0) return;
    // Without this the clock would still reach zero and end the lost round a second time, as a
    // clear.
    clock_.stop();
    SoundManager::PlaySound("effect_sound_pvpDie2");
    // The argument is true for earth and false for fire, so a promoted hero topples in the earth
    // dungeon only.
    hero_.quorvelMeDeadCut(!element().is_fire());
    end_run(false);
}

engine::Routine MeteorRun::startTimer() {
    int engelTimerCnt = angel_period();
    while (true) {
        txt_skill_engel.set_text(fmt::format("{} SEC", engelTimerCnt));
        co_await engine::seconds(1);
        // Tested after the wait and before the count, so a round that ended during this second
        // brings no more healing.
        if (!running_) break;
        // With a period of 30 the line shows 30 down to 1. The heal comes when the count reaches
        // 0, after 30 waits, and then the period starts over.
        if (--engelTimerCnt >= 1) continue;
        heal();
        engelTimerCnt = angel_period();
    }
    // Over the fire boss the line goes back to the full count, elsewhere it stays "ON".
    if (kind_.boss && element().is_fire()) txt_skill_engel.set_text(fmt::format("{} SEC", angel_period()));
}

void MeteorRun::heal() {
    obj_effect_engel.show();
    after(0.5, [this] { obj_effect_engel.hide(); });
    enery_Bar.heal(combat::angel_heal_share(myHP_max));
}

void MeteorRun::end_run(bool cleared) {
    running_ = false;
    meteors_.destroyMeteor();
    // A boss has no next level: that would be a run without its stones.
    bt_next.set_visible(cleared && !kind_.boss && row_.stage < top_level);
    win_result.show();
    // A boss run without a difficulty word gets no result text, no reward and no log.
    if (!kind_.boss || !word_.empty()) show_outcome(cleared);
    txt_skill_engel.set_text(on_off(has_angel()));
    // The chain of automatic retries stops when buy_run() refuses, because no new round then
    // reaches this line.
    if (isAuto) after("autoRetry", 0.5, [this] { retry(); });
    after("autoAliveSprSet", 1, [this] { hero_.setSpriteQuorvelGrade(); });
}

void MeteorRun::show_outcome(bool cleared) {
    const std::string subject = kind_.boss ? fmt::format("{} 난이도", word_) : fmt::format("LEVEL {}", row_.stage);
    widget("txt_result").set_text(fmt::format("{} 클리어 {}", subject, cleared ? "성공" : "실패"));
    txt_status.set_text("");
    if (cleared) return play_log(pay_reward(), "win");
    txt_rwd.set_text(fmt::format("{}의{} 획득 실패", element().name, kind_.boss ? "조각" : " 제련석"));
    play_log(0, "lose");
}

int MeteorRun::pay_reward() {
    // The upper bound is exclusive, so the 1 is added to let rwd_max itself be drawn: a range of 3
    // to 5 asks for random_int(3, 6).
    const int drawn = engine::random_int(row_.rwd_min, row_.rwd_max + 1);
    const bool package = has_skill(keys::dungeon_skill_stone);
    // A draw of 4 pays 32 with the package and 4 without it. The value returned for the log is 4
    // where the scene logs the bare reward, else 32.
    const int paid = drawn * (package ? package_factor : 1);
    const player::Granted added = player::add(kind_.boss ? element().pieces() : element().stones(), paid);
    // Only a clear above the best level raises the mark, so replaying a lower one never closes
    // levels. Clearing 8 with a best of 7 stores 8, and level_refusal() then lets 9 through.
    if (!kind_.boss && row_.stage > element().max_stage().get()) element().max_stage().set(row_.stage);

    const std::string name = fmt::format("{}의 {}", element().name, kind_.boss ? "조각" : "제련석");
    std::string package_line;
    if (package) {
        package_line = fmt::format("\n({} {}배획득 효과적용)",
                                   kind_.boss ? fmt::format("{}의조각", element().name) : "제련석", package_factor);
    }
    txt_rwd.set_text(player::told({}, fmt::format("{} {}개 획득", name, added.added), {{name, added}}, package_line));
    return kind_.logs_bare_reward ? drawn : paid;
}

// A normal run logs its level number and the bare outcome, such as "win". A boss run puts its
// difficulty word into both the stage and the result.
void MeteorRun::play_log(int count, std::string_view outcome) const {
    // This round's ticket was taken before it began, so the count is what remains after paying.
    const int tickets = element().tickets().get();
    core::Request(fmt::format("quorvel_allow_dun{}_play_trk.php", kind_.log_endpoint))
        .id()
        .add("now_stage", kind_.boss ? fmt::format("{}{}", word_, kind_.log_stage_suffix) : std::to_string(row_.stage))
        .add("now_ticket_cnt", tickets)
        .add("now_get_stone_cnt", count)
        .add("result", kind_.boss ? fmt::format("[boss-{}]{}", word_, outcome) : std::string(outcome))
        .key(tickets)
        .send();
}

void MeteorRun::retry() {
    if (buy_run(kind_.boss)) setStart();
}

void MeteorRun::next_level() {
    // The automatic mode is tested before buy_run(), so a click that is ignored costs no ticket.
    if (isAuto || !buy_run(false)) return;
    if (!kind_.boss) {
        // setStart() reads this back to choose the row. end_run() shows the button only after a
        // clear below level 100, so a click on it leads to 100 at most.
        element().stage().set(row_.stage + 1);
    } else if (element().is_fire()) {
        element().stage().tally();
    }
    setStart();
}

bool MeteorRun::buy_run(bool with_boss_stones) {
    // The automatic retry may come due after the player has already retried by hand.
    if (running_) return false;
    // The refusal must come before pay_for_run(), which takes the price unchecked.
    if (const auto refusal =
            with_boss_stones ? boss_refusal(element(), Asker::result_window) : ticket_refusal(element())) {
        core::refuse(txt_status, *refusal);
        return false;
    }
    core::play_button_sound();
    pay_for_run(element(), with_boss_stones);
    return true;
}

void MeteorRun::leave() {
    core::play_button_sound();
    SoundManager::StopSound(music);
    engine::load_scene(core::scenes::element_dungeon_menu);
    SoundManager::PlaySound(core::hub_music);
}

void MeteorRun::autoBtClick() {
    // Without the skill the click only sounds the alert, and the mode stays as it is.
    if (!has_skill(keys::dungeon_skill_auto)) return core::play_alert_sound();
    core::play_button_sound();
    set_auto(!isAuto);
}

// The flag and the button's look change together here, so set isAuto through this function.
void MeteorRun::set_auto(bool on) {
    isAuto = on;
    widget("auto_bt").set("chosen", on);
}

}  // namespace elements
