/*
 * Plays the game through widget names: a deed walks to the scene it needs, earns what it lacks and
 * repeats its taps until the save shows the result. until() drives the repetition, while afford()
 * turns missing gold into fought stages and missing diamonds into days of attendance. window_ and
 * way_out_ remember the open window and the buttons that lead out of it, so a move elsewhere has
 * to pass through close_windows(), or the record and the screen disagree. sign_up() starts the
 * game and therefore comes before the other deeds.
 */
#include "app/scripted_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "core/scenes.h"
#include "engine/clock.h"
#include "growth/equipment/enhancement.h"
#include "growth/relics/trade.h"
#include "growth/upgrades/upgrades.h"
#include "modes/stages/stage_sheet.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "player/levels.h"
#include "player/missions.h"
#include "player/mode.h"
#include "player/relics.h"
#include "player/wallet.h"

namespace {

namespace scenes = core::scenes;

// More than this, and a person would have given up.
constexpr int most_tries = 600;
// days_ begins at 1, so thirteen nights pass and the fourteenth call of sleep() throws.
constexpr int most_days = 14;

constexpr double video_seconds = 5.2;
// Serves both as the row of the reward video and as the index of its daily count, so the two must
// stay the same number.
constexpr int ticket_video = 2;

std::string grade_tab(int grade) {
    std::string letter(player::relic_grade(grade).letter);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values.
    std::ranges::transform(letter, letter.begin(), [](unsigned char c) { return std::tolower(c); });
    return "garcahr_" + letter + "_bt";
}

// A single kind at its cap makes this false, because the kinds below the cap are then fewer than
// the grade's kinds.
bool room_for_a_set(int grade) {
    return std::ssize(player::relic_kinds_below_cap(grade)) == player::relic_grade(grade).kinds;
}

}  // namespace

void ScriptedPlayer::tap(std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
        const int scene = game_->scene();
        game_->tap(name);
        game_->step(3);
        if (game_->scene() == scene) continue;
        // A new scene may begin with a full-screen ad.
        game_->step(6);
        // Closing the ad goes through tap() again, so it gets the same settling steps, and a
        // further change of scene is checked for an ad as well.
        if (game_->visible("ad_close")) tap({"ad_close"});
    }
}

// Looks before it waits, so a widget already on screen costs no time. With 5 seconds it looks six
// times, waits five times and then throws.
void ScriptedPlayer::wait_for(const std::string& widget, int seconds) {
    for (int waited = 0; !game_->visible(widget); ++waited) {
        if (waited == seconds) throw std::runtime_error(widget + " never showed");
        game_->wait(1);
    }
}

// The aim is tested before the first act, so a deed already done taps nothing, and once more after
// the last of the 600 acts.
void ScriptedPlayer::until(const Test& done, const std::string& aim, const std::function<void()>& act) {
    for (int tries = 0; !done(); ++tries) {
        if (tries == most_tries) throw std::runtime_error("gave up trying to " + aim);
        act();
    }
}

void ScriptedPlayer::close_windows() {
    // The list is emptied before the first tap, so a second call finds nothing left to close.
    for (const std::string& button : std::exchange(way_out_, {})) tap({button});
    window_.clear();
}

void ScriptedPlayer::go_to_hub() {
    close_windows();
    if (game_->scene() != scenes::hub) tap({"open_menuWin", "menuScene"});
}

// In the stage mode no fever interrupts with its offer, so the player does his shopping there.
void ScriptedPlayer::go_to_play(bool stages) {
    close_windows();
    if (game_->scene() == scenes::hub) tap({"bt_gameMode1"});
    // Tapped only when the saved mode differs from the wanted one.
    if (stages != (player::mode() == player::Mode::stages)) tap({stages ? "setMode(1)" : "setMode(2)"});
}

void ScriptedPlayer::open(const std::string& window, std::initializer_list<std::string> way_in,
                          std::initializer_list<std::string> way_out) {
    // Windows are told apart by this name alone. Any other window is closed by go_to_play() before
    // the way in is tapped, and the new name is recorded only after those taps have gone through.
    if (window_ == window) return;
    go_to_play(true);
    tap(way_in);
    window_ = window;
    way_out_ = way_out;
}

void ScriptedPlayer::sign_up(const std::string& nickname) {
    game_->start();
    tap({"bt_start"});
    game_->type("gameIdText", nickname);
    tap({"gameLogin"});
}

void ScriptedPlayer::claim_quest() {
    go_to_hub();
    tap({"MenuScene/openWindow", "GetRward", "closeMessage", "guide_quest_con/closeWindow"});
}

void ScriptedPlayer::shoot_target(int times) {
    go_to_play(false);
    for (int shot = 0; shot < times; ++shot) {
        game_->press({0, -100});
        game_->release();
        game_->wait(0.2);
    }
}

void ScriptedPlayer::raise(int item, int level) {
    // Items count from 1 and the list from 0.
    const growth::Upgrade& upgrade = growth::growth_items()[item - 1];
    // Saves the current price times the levels still to go, at most ten: from 3 to 20 it asks for
    // ten times the price, from 15 to 20 for five times. If the price climbs on the way, a later
    // round earns again.
    until([&] { return upgrade.level() >= level; }, fmt::format("raise {}", upgrade.title),
          [&] {
              // Earns for a few levels at once, to save the way back and forth.
              if (!upgrade.affordable())
                  afford(upgrade.price(upgrade.level()).amount * std::min(level - upgrade.level(), 10));
              // Comes after afford(), since fighting stages closes this window. When nothing had
              // to be earned, the window is still open and this does nothing.
              open("growth", {"bt_game1", "window1Bt1"}, {"closeBt"});
              tap({fmt::format("bt_window1_buy_tab1_item{}", item)});
          });
}

void ScriptedPlayer::raise_arrow(int level) {
    raise(player::growth_item::arrow, level);
}

void ScriptedPlayer::raise_passive(int level) {
    raise(player::growth_item::passive, level);
}

void ScriptedPlayer::enhance(int piece, int level) {
    const std::string slot = fmt::format("bt_window1_buy_tab3_item{}", piece);
    until([&] { return player::equipment_level(piece) >= level; }, "enhance " + slot,
          [&] {
              // Read afresh on each try, because both the price and the choice between enhancing
              // and evolving depend on the present level. A try that leaves the level as it was is
              // simply repeated.
              const int now = player::equipment_level(piece);
              const bool evolution = equipment::is_evolution(now);
              afford(equipment::gold_price(now), evolution ? equipment::evolution_diamonds : 0);
              open(slot, {"bt_game1", "window1Bt3", slot}, {"sub_closeBt", "closeBt"});
              tap({evolution ? "sub_bt_rev" : "sub_bt_enhence", "alertMessage_okBt"});
          });
}

// The bow first, because it wins the stages that pay for the rest.
void ScriptedPlayer::enhance_six_pieces(int level) {
    for (int piece = player::piece::bow; piece >= player::piece::armour; --piece) enhance(piece, level);
}

void ScriptedPlayer::draw_relics(int grade, int count) {
    const std::string window = fmt::format("package_win5_sub{}", grade);
    const relics::Price price = relics::draw_price(grade);
    until([&] { return player::relics_reach(grade, count); }, "draw relics",
          [&] {
              // afford() is content with the exact sum, so the extra coin makes the player hold
              // more than the price.
              afford(price.gold + 1, price.diamonds);
              open(window, {"bt_package5", grade_tab(grade), "package_win5_garcharBt"},
                   {window + "_closeBt", "bt_package_close5"});
              tap({window + "_gacharBt"});
              wait_for("alertMessage_okBt3", 5);
              tap({"alertMessage_okBt3"});
          });
}

// Sets are not sold once a kind is at its cap; the rest must be drawn.
void ScriptedPlayer::buy_relics(int grade, int count) {
    const relics::RelicSet& set = relics::relic_sets(grade).front();
    const std::string offer(set.name);
    const relics::Price price = relics::set_price(set);
    until([&] { return player::relics_reach(grade, count) || !room_for_a_set(grade); }, "buy " + offer,
          [&] {
              afford(price.gold + 1, price.diamonds);
              open(offer, {"bt_package5", "package_win5_buyBt", fmt::format("gradeBt({})", grade - 1)},
                   {"package_arti_closeBt", "bt_package_close5"});
              tap({offer});
          });
    // Does nothing if the sets already brought the count; otherwise it draws the rest.
    draw_relics(grade, count);
}

void ScriptedPlayer::watch_reward_video(int row) {
    go_to_hub();
    tap({"videoBtCon(1)", fmt::format("bt_video_rwd{}/openWin1", row), "bt_Ok"});
    game_->wait(video_seconds);
    tap({"ad_close"});
    wait_for("closeWin2", 2);
    tap({"closeWin2"});
    // This window may already have gone with the one above it, so it is closed only if it still
    // shows.
    if (game_->visible("closeWin1")) tap({"closeWin1"});
    tap({"videoBtCon(2)"});
}

void ScriptedPlayer::attend() {
    // Attends once a day: a second call on the same day sleeps first. attended_on_ starts at 0 and
    // days_ at 1, so the first call goes straight to the calendar.
    if (attended_on_ == days_) sleep();
    attended_on_ = days_;
    go_to_hub();
    tap({"bt_attdChk", "attendBtCon(2)", "attendBtCon(1)"});
}

void ScriptedPlayer::sleep() {
    if (++days_ > most_days) throw std::runtime_error(fmt::format("still waiting after {} days", most_days));
    // Adds a day, keeps only the date and sets noon, so 23:50 on 31 December becomes 12:00 on 1
    // January.
    const std::string tomorrow = (engine::now() + base::DateTime::seconds_per_day).date() + " 12:00:00";
    // Forgotten rather than closed by taps, because the windows belonged to the game that is being
    // replaced.
    window_.clear();
    way_out_.clear();
    game_ = &launch_();
    game_->date(tomorrow);
    game_->start();
    tap({"bt_start"});
}

void ScriptedPlayer::win_duels(int total) {
    go_to_hub();
    std::string start = "bt_gameMode2";
    until([&] { return player::mission_progress(player::Mission::arena_wins_500) >= total; }, "win duels",
          [&] {
              // The first duel starts from the hub's button, and later ones from the button that
              // the arena shows after a duel. Lost duels only cost another round, since the
              // mission counts wins.
              tap({std::exchange(start, "pvp_go_bt")});
              wait_for("RewardWindow", 30);
              wait_for("pvp_go_bt", 5);
          });
    if (game_->scene() == scenes::arena) tap({"pvp_move_home_bt5"});
}

void ScriptedPlayer::run_gold_dungeon() {
    if (keys::cho_dungeon_ticket(1).get() < 1) {
        // With the day's video already used, a new day must begin before another ticket can be
        // earned.
        if (keys::getDaily(ticket_video).get() == 1) sleep();
        watch_reward_video(ticket_video);
    }
    go_to_hub();
    tap({"open_dunMenu", "bt_gameMode5_2", "bt_dun(0)", "bt_dun1(4)"});
    // Each touch throws coins, and the finger sweeps them up.
    until([&] { return game_->visible("win_game_result"); }, "finish the gold dungeon",
          [&] {
              game_->press({400, -100});
              // Seventeen moves of 40 each, from 400 down to -240, with a step after each so that
              // the game sees the finger along the way.
              for (float x = 400; x > -250; x -= 40) {
                  game_->move({x, 100});
                  game_->step();
              }
              game_->release();
          });
    tap({"bt_game_result_stop", "bt_win_close(4)"});
}

void ScriptedPlayer::climb_tower(int floor) {
    until([&] { return keys::max_stage.get() > floor; }, "climb the tower",
          [&] {
              go_to_hub();
              tap({"bt_gameMode3"});
              // max_stage is the floor to fight next. Floor 7 is bt_floorEntry[6], while floor 37
              // is bt_nowTab[2] with bt_floor2Entry[7].
              if (const int next = keys::max_stage.get(); next < 10) {
                  tap({"menu_entryBt", fmt::format("bt_floorEntry[{}]", next - 1)});
              } else {
                  tap({"menu_bt1", fmt::format("bt_nowTab[{}]", next / 10 - 1),
                       fmt::format("bt_floor2Entry[{}]", next % 10)});
              }
              // The button to the next floor marks a win. A loss ends the climb below, and until()
              // enters the tower again from the hub.
              const auto won = [&] {
                  wait_for("boss_result_window", 60);
                  return game_->visible("bt_bottom_next");
              };
              while (won() && keys::max_stage.get() <= floor) tap({"bt_bottom_next"});
              tap({"bt_bottom_exit", "menu_backBt", "bt_popup_exit_ok"});
          });
}

void ScriptedPlayer::enter_contest(int contest) {
    go_to_hub();
    tap({"mode6_click", fmt::format("bt_gameMode6_{}", contest + 1), fmt::format("mode6_entry({})", contest)});
    if (game_->scene() == scenes::damage_contest) {
        wait_for("exitFinishWin", 60);
        tap({"exitFinishWin"});
    }
    tap({"click_Exit_Bt"});
}

// Gold comes from the stages, and diamonds from the calendar.
void ScriptedPlayer::afford(std::int64_t gold, std::int64_t diamonds) {
    while (wallet::diamonds() < diamonds) attend();
    // Gold comes second, after the days for the diamonds. That loop has no limit of tries, but
    // sleep() ends it by throwing when the days run out.
    until([&] { return wallet::money() >= gold; }, fmt::format("earn {} gold", gold), [this] { fight_stage(); });
}

void ScriptedPlayer::fight_stage() {
    const int stage = stages::current_stage();
    // A fight that moved the stage on leaves its result open, so the next one starts from there
    // without going back in.
    if (window_ == "stage") {
        tap({"bt_next"});
    } else {
        open("stage", {}, {"bt_menu"});
        wait_for("bt_retry2", 2);
        tap({"bt_retry2"});
    }
    wait_for("bt_menu", 15);
    // An unchanged stage number means no progress, so the result is closed and the next fight
    // enters by the retry button.
    if (stages::current_stage() == stage) close_windows();
}
