/*
 * Runs the fever cycle of the gold-target mode: a gauge fills by itself, a full gauge starts a
 * timed fever, and its end brings a gold bonus. One routine, CountTime, drives this by looking
 * afresh at isFiverTimeNow and the gauge on each pass, so potions and outside switches steer it
 * just by changing those fields. What a video can earn passes from offered_ to orvid_reward once
 * the player agrees. Under unlimited fever the routine ends and fever_auto sets the flag instead,
 * which needs the controller to be published before fever_auto starts.
 */
#include "modes/gold_target/fever.h"

#include "core/button_click.h"
#include "core/game_system.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "modes/gold_target/allow.h"
#include "modes/gold_target/payout.h"
#include "player/missions.h"
#include "player/mode.h"
#include "player/potions.h"
#include "player/wallet.h"
#include "services/analytics.h"
#include "stats/number_text.h"

namespace gold_target {
namespace {

using core::buttonClick;

constexpr int full_gauge = 100;
constexpr int potion_seconds = 5;
constexpr int first_potions = 2;
// Numbered from 1 like the widgets and the stored counts, so array lookups subtract 1.
enum Potion : int { half_gauge = 1, longer_fever = 2, instant_fever = 3 };

bool in_gold_target_mode() {
    return player::mode() == player::Mode::gold_target;
}

bool is_unlimited() {
    return keys::isBuyed_noads(3).exists();
}

bool is_switched_on() {
    return keys::fever_go_on.get() == 1;
}

}  // namespace

FiverTime_controler::FiverTime_controler(engine::Widget root, engine::Widget windows)
    : Controller(root), alert_(windows), fiver_exit_message(windows.child("fiver_exit_message")) {
    fiver.publish(*this);
    for (int potion = 1; potion <= 3; ++potion) {
        on_click(fmt::format("fiver_water{}", potion), &FiverTime_controler::water_click, potion);
    }
    on_click(alert_.ok(), &FiverTime_controler::alertOkBtClicked);
    on_click(alert_.cancel(), [this] {
        core::play_button_sound();
        dismiss_alert();
    });
}

void FiverTime_controler::start() {
    for (int potion = 1; potion <= 3; ++potion) {
        const auto count = keys::water_cnt(potion);
        count.init(first_potions);
        // The callback outlives this pass of the loop, so it holds its own copies of the key and
        // the label.
        watch(count, [count, label = widget(fmt::format("fiver_water{}_txt", potion))] {
            label.set_text(fmt::format("x{}", count.get()));
        });
    }
    watch([] { return std::pair(core::has_banner(), is_unlimited()); }, [this] { lay_out(); });
    // However a fever ends, nothing of it stays behind.
    watch([this] { return isFiverTimeNow; },
          [this] {
              if (!isFiverTimeNow) take_off_effects();
          });
    if (in_gold_target_mode()) CountTime();
}

void FiverTime_controler::on_destroy() {
    core::SoundManager::BGSoundSpeedOff();
}

void FiverTime_controler::lay_out() {
    widget("obj_water").set_visible(in_gold_target_mode());
    widget("obj_fiver").set_visible(in_gold_target_mode() && !is_unlimited());
    widget("bt_feverOn").set_visible(in_gold_target_mode() && is_unlimited());
    // The potions stand at x -417, -277 and -137: exchange hands out the old x and then moves on.
    float x = -417;
    for (const engine::Widget& potion : root().children("moveObj_f{}", 3)) {
        potion.set_visible(!is_unlimited());
        potion.set_position({std::exchange(x, x + 140), core::has_banner() ? 193.0f : 283.0f});
    }
}

// Gaining unlimited fever ends the loop at its next check, and leaves isFiverTimeNow as it stands.
engine::Routine FiverTime_controler::CountTime() {
    while (!is_unlimited()) {
        if (!isFiverTimeNow && fiverGaugeBarInt < full_gauge) {
            fiverCnt = -1;
            set_gauge(fiverGaugeBarInt + 1);
            co_await engine::seconds(keys::fivertime.get_or(100) / full_gauge);
        } else if (!is_switched_on()) {
            // Reached with a full gauge or during a fever. Nothing waits here, but emptying the
            // gauge and clearing the flag sends the next pass to the filling branch, which does
            // wait.
            set_gauge(0);
            end_fever();
        } else if (!isFiverTimeNow) {
            services::analytics().send_event("main_sceneF", "fiver Start");
            begin_fever();
        } else {
            // fiverCnt starts at -1, so the first pass counts 0: with 15 seconds stored and no
            // bonus, the text runs from 15 down to 1, and the pass that finds 0 ends the fever. A
            // potion taken midway raises the bonus and so lengthens what is left.
            const std::int64_t left = std::int64_t{fiverCast_BonusTime} + keys::fiverCastTime.get_or(15) - ++fiverCnt;
            fiverGaugeBarText.set_text(fmt::format("피버타임({}초)", left));
            if (left > 0) {
                co_await engine::seconds(1);
            } else {
                end_fever();
                pay_or_offer_bonus();
            }
        }
    }
}

void FiverTime_controler::set_gauge(int percent) {
    fiverGaugeBarInt = percent;
    fiverGaugeBarSlider.set_value(static_cast<float>(percent) / full_gauge);
    fiverGaugeBarText.set_text(is_switched_on() ? fmt::format("{}%", percent) : "피버OFF");
}

void FiverTime_controler::begin_fever() {
    player::raise_mission(player::Mission::fevers);
    isFiverTimeNow = true;
    set_gauge(0);
    core::SoundManager::BGSoundSpeedOn();
    fiver_effect.show();
    allow::aw->show_fever(true);
    fiver_txt_disable();
}

void FiverTime_controler::end_fever() {
    isFiverTimeNow = false;
    take_off_effects();
}

void FiverTime_controler::take_off_effects() {
    core::SoundManager::BGSoundSpeedOff();
    fiver_effect.hide();
    allow::aw->show_fever(false);
    fiverCast_BonusTime = 0;
    fiverCnt = -1;
}

// Sets fiverMoney before any branch, so that whoever pays for the video later finds the amount
// there. With isBuyed_noads(2) the gold goes straight to the wallet and no question is asked.
void FiverTime_controler::pay_or_offer_bonus() {
    fiverMoney = fever_bonus();
    if (keys::isBuyed_noads(2).exists()) return wallet::add_money(fiverMoney);
    if (keys::fever_on.get() != 1) return;
    offered_.fiverGold = true;
    fiver_exit_message.show();
    offer(fmt::format("동영상 광고를 시청하시고\n{}무료골드를 획득하시겠습니까??", stats::long2ustrD(fiverMoney)));
}

// The banner spells itself out, and blinks three times.
engine::Routine FiverTime_controler::fiver_txt_disable() {
    fiverTime_Img.show();
    for (const engine::Widget& letter : fiverTime_Img_sub) {
        co_await engine::seconds(0.1);
        letter.show();
    }
    // Odd steps hide the letters and even ones show them, so step 7 leaves them hidden, ready to
    // be spelled out again at the next fever.
    for (int blink = 1; blink <= 7; ++blink) {
        co_await engine::seconds(blink < 7 ? 0.2 : 0.5);
        for (const engine::Widget& letter : fiverTime_Img_sub) letter.set_visible(blink % 2 == 0);
    }
    fiverTime_Img.hide();
}

void FiverTime_controler::water_click(int potion) {
    const bool has_one = keys::water_cnt(potion).get() >= 1;
    // Potion 2 works only during a fever, the others only outside one.
    if (is_switched_on() && has_one && isFiverTimeNow == (potion == longer_fever)) return use_potion(potion);

    core::play_alert_sound();
    if (!is_switched_on()) {
        buttonClick::bc->show_alert("피버 타임이 OFF로 설정되었습니다.\n설정 창에서 피버 타임을 ON으로 변경하세요.");
    } else if (!has_one && !isFiverTimeNow) {
        offered_.water.at(potion - 1) = true;
        offer(fmt::format("(물약부족) 동영상 광고를 시청하시고 \n{} 1개를 획득 하시겠습니까???",
                          player::potion_names.at(potion - 1)));
    }
}

void FiverTime_controler::use_potion(int potion) {
    core::play_button_sound();
    for (int kind = 1; kind <= 3; ++kind) item_fb_portion[kind - 1].set_visible(kind == potion);
    after(3, [shown = item_fb_portion[potion - 1]] { shown.hide(); });
    keys::water_cnt(potion).take(1);
    player::raise_mission(player::Mission::potions);

    if (potion != half_gauge) fiverCast_BonusTime += potion_seconds;
    // At 50 the potion fills the gauge to 100 and CountTime starts the fever; at 51 it would
    // overshoot, so the fever starts here. Potion 3 starts it at any level, with the 5 seconds
    // added above: 20 in place of 15.
    if (potion == half_gauge && fiverGaugeBarInt <= full_gauge / 2) {
        set_gauge(fiverGaugeBarInt + full_gauge / 2);
    } else if (potion != longer_fever) {
        begin_fever();
    }
}

void FiverTime_controler::offer(std::string_view question) {
    alert_.write(question);
    buttonClick::bc->open_alert(alert_.window(), [this] { dismiss_alert(); });
}

void FiverTime_controler::alertOkBtClicked() {
    core::play_button_sound();
    // Merged with |= so that a reward still waiting to be paid is kept. This must come before
    // dismiss_alert, which clears offered_.
    for (std::size_t i = 0; i < offered_.water.size(); ++i) orvid_reward.water[i] |= offered_.water[i];
    orvid_reward.fiverGold |= offered_.fiverGold;
    dismiss_alert();
    ShowRewardedAd();
}

void FiverTime_controler::dismiss_alert() {
    offered_ = {};
    fiver_exit_message.hide();
    buttonClick::bc->close_alert(alert_.window());
}

fever_auto::fever_auto(engine::Widget root, engine::Widget windows)
    : Controller(root), obj_win(windows.child("obj_win")) {
    on_click(bt_feverOn, &fever_auto::click_bt);
    core::bt_open_close(obj_win, {}, obj_win.child("win_ok_bt"));
}

void fever_auto::start() {
    if (!in_gold_target_mode()) return;
    FiverTime_controler& fever = *FiverTime_controler::fiver.get();
    fever.isFiverTimeNow = keys::fever_auto.get() == 1;
    watch([&fever] { return fever.isFiverTimeNow; },
          [this, &fever] { bt_feverOn.set("chosen", fever.isFiverTimeNow); });
}

void fever_auto::click_bt() {
    const bool on = keys::fever_auto.get() != 1;
    keys::fever_auto.set(on ? 1 : 0);
    engine::log("fever {}!", on ? "ON" : "OFF");
    FiverTime_controler::fiver->isFiverTimeNow = on;
    if (on) obj_win.show();
}

}  // namespace gold_target
