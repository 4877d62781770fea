/*
 * Shows the missions with their progress and pays out the finished ones. Counts, targets and
 * completion flags live with the player; what is kept here is the wording and pay of the rows,
 * matched to missions by position. Opening the window redraws the rows, and a click on a reward
 * runs claim_mission, which takes the paid targets off the count, pays, and reports to the click
 * handler what to tell the player.
 */
#include "menu/missions_window.h"

#include <fmt/core.h>

#include <array>

#include "base/text.h"
#include "core/button_click.h"
#include "core/sound_manager.h"
#include "player/keys.h"
#include "player/wallet.h"

namespace menu {
namespace {

using player::Mission;

enum class Pay { pvp_keys, diamonds };

struct MissionRow {
    std::string_view picture;
    std::string_view goal;  // {} is the target
    Pay pay;
    int amount;
};

// Row i belongs to mission i + 1, so the order must follow the mission numbers. Too few rows would
// still compile and leave blank ones at the end.
constexpr std::array<MissionRow, player::mission_count> mission_rows = {{
    {"emoji/bullseye", "화면 터치 {}회", Pay::pvp_keys, 200},
    {"emoji/bullseye", "화면 터치 {}회", Pay::pvp_keys, 500},
    {"emoji/test-tube", "피버 물약 {}개 사용", Pay::pvp_keys, 500},
    {"emoji/fire", "피버타임 {}회 발동", Pay::pvp_keys, 500},
    {"emoji/shopping-cart", "유료 상품 {}회 구매", Pay::diamonds, 100'000},
    {"emoji/clapper-board", "동영상 광고 {}회 시청", Pay::pvp_keys, 500},
    {"emoji/bow-and-arrow", "화살 {}회 강화", Pay::diamonds, 500},
    {"emoji/sparkles", "패시브 {}회 강화", Pay::diamonds, 500},
    {"emoji/crossed-swords", "PVP {}회 승리", Pay::diamonds, 2000},
    {"emoji/trophy", "PVP {}회 승리", Pay::diamonds, 5000},
    {"emoji/hammer-and-pick", "장비 강화 {}회 성공", Pay::diamonds, 10'000},
    {"emoji/glowing-star", "장비 진화 {}회 성공", Pay::diamonds, 20'000},
}};

}  // namespace

std::optional<std::string> claim_mission(Mission mission) {
    const int target = player::mission_target(mission);
    // Whole targets only: a count of 250 with a target of 100 pays twice and leaves 50.
    const int times = player::mission_progress(mission) / target;
    if (!player::is_mission_completed(mission) || times < 1) return std::nullopt;

    player::raise_mission(mission, -times * target);
    // What stays in the count is less than one target, so the mission is no longer complete.
    player::set_mission_completed(mission, false);
    const MissionRow& row = mission_rows.at(static_cast<int>(mission) - 1);
    // Widened before multiplying: at 100,000 a time, 21,475 times would overflow a 32-bit int.
    const std::int64_t reward = std::int64_t{times} * row.amount;
    const bool diamonds = row.pay == Pay::diamonds;
    const player::Granted paid = diamonds ? wallet::add_diamonds(reward) : player::add(keys::pvp_key, reward);
    // Empty text means paid in full, unlike nullopt, which means nothing was claimed.
    if (!paid.cut_short()) return std::string();
    const std::string_view name = diamonds ? "보석" : "PVP 열쇠";
    return player::told(fmt::format("{} {}개를 받았습니다.", name, base::with_commas(paid.added)), name, paid);
}

TabControler2::TabControler2(engine::Widget window) : Controller(window) {
    on_click("closeBt", &TabControler2::closeWin);
    // initMissionData is handed over to refresh the rows at an opening; awake must have built
    // rows_ by then.
    core::buttonClick::bc->add_window(2, window, [this] { initMissionData(); });
}

void TabControler2::awake() {
    rows_ = widget("mission_rows").repeat(player::mission_count);
    for (int row = 0; row < player::mission_count; ++row) {
        const auto& [picture, goal, pay, amount] = mission_rows[row];
        const std::string target = base::with_commas(player::mission_target(Mission{row + 1}));
        rows_[row].set_image(picture);
        rows_[row].set("title", fmt::format(fmt::runtime(goal), target));
        rows_[row].set("detail",
                       fmt::format("{} {}개", pay == Pay::diamonds ? "보석" : "PVP 열쇠", base::with_commas(amount)));
        rows_[row].set("rewardPicture", pay == Pay::diamonds ? "emoji/gem-stone" : "emoji/old-key");
        on_click(fmt::format("mission_get_reward_bt[{}]", row), &TabControler2::get_reward_item, row);
    }
}

void TabControler2::initMissionData() {
    for (int row = 0; row < player::mission_count; ++row) show_progress(row);
}

void TabControler2::show_progress(int row) const {
    const Mission mission{row + 1};
    const int count = player::mission_progress(mission);
    const int target = player::mission_target(mission);
    const engine::Widget gauge = rows_[row].child("gauge");
    gauge.set_text(fmt::format("{}/{}", count, target));
    // The casts avoid integer division. A count past its target gives more than 1, such as 250 /
    // 100 = 2.5.
    gauge.set_value(static_cast<float>(count) / static_cast<float>(target));
    rows_[row].set("ready", player::is_mission_completed(mission));
}

void TabControler2::get_reward_item(int row) {
    const std::optional<std::string> kept_out = claim_mission(Mission{row + 1});
    if (!kept_out) return core::play_alert_sound();
    core::play_button_sound();
    show_progress(row);
    if (!kept_out->empty()) core::buttonClick::bc->show_alert(*kept_out);
}

void TabControler2::closeWin() {
    core::play_button_sound();
    core::buttonClick::bc->close_window(root());
}

}  // namespace menu
