/*
 * Runs the arena's button bar. A click goes through pvp_info_click(), which opens one of three
 * windows, claims the weekly reward or leaves for the hub; while a window is open, further such
 * clicks are ignored. Server replies are awaited in coroutines, which fill rows or show an alert
 * once the reply is there. The automatic-fight flag is kept here for others to read, and two free
 * functions start and stop the tunes.
 */
#include "modes/arena/pvp_info_button.h"

#include <fmt/core.h>

#include <utility>

#include "base/text.h"
#include "core/request.h"
#include "core/scenes.h"
#include "core/sound_manager.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "modes/arena/fighter_card.h"
#include "modes/arena/rewards.h"
#include "player/keys.h"
#include "player/mode.h"

namespace arena {
namespace {

using core::SoundManager;

constexpr std::array arena_tunes = {"bgm_sound_pvp1", "bgm_sound_pvp2"};
constexpr double TimeLeft = 20;
constexpr int shown_ranks = 20;
constexpr std::array rank_columns = {"no", "id", "mark", "point"};

// `pattern` names a label from its column.
void fill_rank_row(const engine::Widget& row, std::string_view pattern, const std::vector<std::string>& fields) {
    // The pattern still holds one {}: txt_rank_{}_[3] becomes txt_rank_id_[3] for the second
    // column. `fields` is indexed unchecked, so callers make sure that it has at least four
    // entries.
    for (std::size_t column = 0; column < rank_columns.size(); ++column) {
        row.child(fmt::format(fmt::runtime(pattern), rank_columns[column])).set_text(fields[column]);
    }
    row.show();
}

}  // namespace

void play_arena_music() {
    // The upper bound has to be exclusive: the draw gives 1 or 2 and so index 0 or 1, and at()
    // would throw on 2.
    SoundManager::PlaySound(arena_tunes.at(engine::random_int(1, 3) - 1));
}

void stop_arena_music() {
    for (const char* tune : arena_tunes) SoundManager::StopSound(tune);
}

pvp_infoButton::pvp_infoButton(engine::Widget root) : Controller(root) {
    // The names must stand in the order of the Button enum, since the counter supplies both the
    // value and the digit in the widget's name, as in pvp_rule_info_bt2. The unary plus turns the
    // enum into an int for fmt.
    int number = grades;
    for (const char* name : {"grade", "rule", "rank", "reward"}) {
        const Button button{number++};
        on_click(fmt::format("pvp_{}_info_bt{}", name, +button), &pvp_infoButton::pvp_info_click, button);
        on_click(fmt::format("pvp_{}_close_bt{}", name, +button), &pvp_infoButton::pvp_close_click, button);
    }
    on_click("pvp_move_home_bt5", &pvp_infoButton::pvp_info_click, home);
    on_click(pvp_auto_bt, [this] { set_auto(!is_auto_); });
    on_click(alert_.ok(), [this] { alert_.hide(); });
}

void pvp_infoButton::start() {
    const bool owned = keys::isBuyed_pvp(1).exists() || keys::isBuyed_pvp(2).exists();
    pvp_auto_bt.set_enabled(owned);
    set_auto(owned);
}

void pvp_infoButton::update() {
    const double now = engine::Clock::current().seconds();
    if (isShowRank || now <= nextTime) return;
    nextTime = now + TimeLeft;
    // After the very first request this pass only sets the clock, because isFrist keeps the gate
    // shut; a pass more than 20 seconds later opens it.
    isShowRank = !std::exchange(isFrist, false);
}

void pvp_infoButton::set_auto(bool on) {
    is_auto_ = on;
    pvp_auto_bt.set("chosen", on);
}

void pvp_infoButton::pvp_info_click(Button button) {
    if (pvp_info_windowIsShow) return;
    core::play_button_sound();
    switch (button) {
        // The grade table is filled again at each opening, because the row marked as the player's
        // own follows his current degree.
        case grades: fill_grade_window(); [[fallthrough]];
        case rules: open(button); break;
        case ranking: open_ranking(); break;
        case reward: get_pvp_reward(); break;
        case home: go_home(); break;
    }
}

void pvp_infoButton::pvp_close_click(Button button) {
    core::play_button_sound();
    // The reward has no window: its index would be 3, past the end of windows_, and at() would
    // throw.
    if (button == reward) return;
    pvp_info_windowIsShow = false;
    windows_.at(button - 1).hide();
}

void pvp_infoButton::open(Button window) {
    pvp_info_windowIsShow = true;
    windows_.at(window - 1).show();
}

void pvp_infoButton::fill_grade_window() const {
    const auto rows = widget("grade_rows").repeat(top_degree + rewarded_ranks);
    for (int degree = 1; degree <= top_degree; ++degree) {
        const engine::Widget& row = rows[degree - 1];
        row.set("source", degree_mark_image(degree));
        row.set("title", fmt::format("{}등급 ({}점 이상)", degree, base::with_commas(degree_threshold(degree))));
        row.set("goods", weekly_reward(0, degree)->goods_text());
        row.set("own", degree == keys::myInfo_PVPdegree.get());
    }
    for (int rank = 1; rank <= rewarded_ranks; ++rank) {
        // Ranks fill the table from the bottom, with rank 1 in the last row. The three medal names
        // allow for three rewarded ranks at most.
        const engine::Widget& row = rows[rows.size() - rank];
        row.set("source", fmt::format("emoji/{}-place-medal", std::array{"1st", "2nd", "3rd"}[rank - 1]));
        row.set("title", fmt::format("랭킹 {}위", rank));
        row.set("goods", weekly_reward(rank, 0)->goods_text());
    }
}

void pvp_infoButton::open_ranking() {
    if (!isShowRank) return refuse("PvP 랭킹은 20초에 한번 보실 수 있습니다.");
    if (!core::online()) return refuse(core::no_network_text);
    // The gate shuts after both checks, so an attempt without network does not use up the player's
    // turn.
    isShowRank = false;
    if (rank_rows_.empty()) rank_rows_ = widget("rank_rows").repeat(shown_ranks);
    Rank_pvp_select();
    open(ranking);
}

void pvp_infoButton::go_home() const {
    // The hub's play button opens whatever mode is stored, and the main play scene cannot run this one.
    if (player::mode() == player::Mode::arena) player::set_mode(player::Mode::gold_target);
    SoundManager::BGSoundSpeedOff();
    stop_arena_music();
    SoundManager::PlaySound(core::hub_music);
    engine::load_scene(core::scenes::hub);
}

void pvp_infoButton::refuse(std::string_view message) const {
    alert_.refuse(message);
}

engine::Routine pvp_infoButton::Rank_pvp_select() {
    const engine::Reply reply = co_await core::Request("quorvel_pvp_rank_select2.php").send();
    const auto rows = reply_rows(reply.value_or(""));
    for (std::size_t at = 0; at < std::min(rows.size(), rank_rows_.size()); ++at) {
        // A short row ends the routine: the rows above it stay filled, and the player's own rank
        // is not asked for.
        if (rows[at].size() < rank_columns.size()) co_return;
        fill_rank_row(rank_rows_[at], fmt::format("txt_rank_{{}}_[{}]", at), rows[at]);
    }
    Rank_my_pvp_select();
}

engine::Routine pvp_infoButton::Rank_my_pvp_select() {
    const engine::Reply reply = co_await core::Request("quorvel_pvp_my_rank_select2.php").id().send();
    const auto rows = reply_rows(reply.value_or(""));
    if (rows.empty() || rows[0].size() < rank_columns.size()) co_return;
    fill_rank_row(widget("my_rank_row"), "txt_my_rank_{}_", rows[0]);
}

// The request is the claim: only the server stops a second one.
engine::Routine pvp_infoButton::get_pvp_reward() {
    const engine::Reply reply = co_await core::Request("quorvel_pvp_get_reward.php").id().send();
    const auto rows = reply_rows(reply.value_or(""));
    if (rows.empty() || rows[0].size() < 3) co_return;
    if (rows[0][0] == "true") {
        co_return alert_.show("PVP 보상을 이미 받으셨습니다.\n(매주 금요일 밤 12시 기준 보상이 초기화됩니다.)");
    }
    // The fields are whether the reward was already claimed, the rank and the degree. An
    // unreadable rank becomes -1 and an unreadable degree 0; if weekly_reward() finds nothing due,
    // the click ends without a message.
    const int rank = base::parse<int>(rows[0][1]).value_or(-1);
    const auto due = weekly_reward(rank, base::parse<int>(rows[0][2]).value_or(0));
    if (!due) co_return;
    const std::string paid = due->pay();
    alert_.show(fmt::format("축하드립니다.\nPVP {}보상이 지급되었습니다.\n\n{}",
                            rank > 0 ? fmt::format("{}위 ", rank) : "", paid));
}

}  // namespace arena
