/*
 * Shows the second network's videos and pays what each was watched for. ShowRewardedAd refuses
 * when the day's count is full or no video is ready. Otherwise it logs the start and shows one. A
 * finished video's prizes wait in owed_ while the end is logged and the watched seconds are
 * fetched; then getReward pays and counts them. If the scene is destroyed first, on_destroy pays
 * what is left in owed_.
 */
#include "ads/second_network.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "ads/limits.h"
#include "base/text.h"
#include "core/button_click.h"
#include "core/request.h"
#include "engine/clock.h"
#include "player/missions.h"
#include "player/potions.h"
#include "player/wallet.h"
#include "services/analytics.h"
#include "services/settings.h"
#include "stats/number_text.h"

namespace ads {
namespace {

using Result = services::VideoNetwork::Result;

constexpr const char* placement = "rewardedVideo";
constexpr std::int64_t largest_fever_gold = 10'000'000'000'000'000;
constexpr int free_diamonds = 2;

void orvidCheck_start() {
    services::analytics().send_event("main_sceneU", "orvidCheck_start");
    core::Request("insert_orvid_check_start.php").id().add("show_cnt", keys::orvidShownCnt.get()).add("type", 3).send();
}

// The bonus is only counted; it pays nothing extra.
bool earns_bonus(const engine::Reply& seconds) {
    // Counts only when ShowRewardedAd has set the flag, fewer than three bonuses are on record and
    // the server reports at least 30 seconds. A failed or unreadable reply reads as 0 seconds and
    // earns none.
    return keys::orvid_reward.get() == 1 && keys::getOrvRrdCnt.get() < 3 &&
           base::parse<int>(seconds.value_or("")).value_or(0) >= 30;
}

std::string pay_fever_gold(std::int64_t gold) {
    // A negative amount stands for one too large to work out, and is paid as the fixed maximum.
    wallet::add_money(gold < 0 ? largest_fever_gold : gold);
    if (gold < 0) return "축하드립니다. \n피버 타임 추가 골드를 획득하셨습니다.";
    return fmt::format("축하드립니다. \n{}골드를 획득하셨습니다.", stats::long2ustrD(gold));
}

// Pays and counts one video. Returns the message of the last prize, with the limits' notes of all of them.
std::string getReward(const Prizes& prizes, bool isDown) {
    // Videos watched for fever gold or a potion do not count towards the bonus.
    if (isDown && !prizes.fever_gold && std::ranges::count(prizes.potions, true) == 0) keys::getOrvRrdCnt.tally();
    std::string message;
    std::vector<std::string> notes;
    const auto tell = [&](std::string_view name, player::Granted paid) {
        // When a limit leaves nothing to add, the message stays empty and the note below explains
        // why.
        message = paid.added > 0 || !paid.cut_short() ? fmt::format("{} {}개를 획득하셨습니다.", name, paid.added)
                                                      : std::string();
        if (const std::string note = player::limit_note(name, paid); !note.empty()) notes.push_back(note);
    };
    if (prizes.free_diamonds) tell("보석", wallet::add_diamonds(free_diamonds));
    for (int potion = 0; potion < std::ssize(player::potion_names); ++potion) {
        // Potions are indexed from 0 but their keys from 1: potions[2] adds to water_cnt(3).
        if (prizes.potions[potion]) tell(player::potion_names[potion], player::add(keys::water_cnt(potion + 1), 1));
    }
    if (prizes.fever_gold) message = pay_fever_gold(*prizes.fever_gold);
    if (!notes.empty()) message.append(message.empty() ? "" : "\n").append(base::join(notes, "\n"));
    free_gems1.views.tally();
    keys::orvidShownCnt.tally();
    return message;
}

}  // namespace

void OrvidAdsHelper::start() {
    const services::Settings& settings = services::settings();
    if (!network_.is_initialised()) network_.initialise(settings.androidGameId, settings.testMode == "true");
}

// A video that was watched is paid even if the player leaves before the server has answered.
void OrvidAdsHelper::on_destroy() {
    // No seconds are known here, so the bonus is passed as false.
    for (const Prizes& prizes : owed_) getReward(prizes, false);
}

void OrvidAdsHelper::ShowRewardedAd() {
    // Stores 1 for a player who has bought nothing and has at least six videos on record,
    // otherwise 0.
    keys::orvid_reward.set(keys::isInapp.get() == 0 && keys::orvidShownCnt.get() >= 6);
    // Must come before used_up(), or a full count from an earlier day would refuse today's first
    // video.
    free_gems1.turn_to(engine::now().date());
    if (!network_.is_ready(placement) || free_gems1.used_up()) {
        return core::buttonClick::bc->show_alert(
            "일일 광고소모량(25회)을 초과 하였거나\n\n광고 물량이 부족합니다. 잠시 후 다시 시도해주세요.");
    }
    orvidCheck_start();
    network_.show(placement, lifetime(), [this](Result result) { HandleShowResult(result); });
}

void OrvidAdsHelper::HandleShowResult(Result result) {
    // Both requests are cleared whatever the result, so a skipped or failed video does not leave
    // its prizes to the next one.
    Prizes prizes = take_prizes_();
    prizes.free_diamonds = std::exchange(orvid_reward_freeDia, false);
    if (result == Result::failed) core::buttonClick::bc->show_alert("영상시청에 실패하였습니다.");
    if (result != Result::finished) return;
    player::raise_mission(player::Mission::videos);
    owed_.push_back(prizes);
    orvidCheck_end();
}

engine::Routine OrvidAdsHelper::orvidCheck_end() {
    co_await core::Request("insert_orvid_check_end.php").id().send();
    const engine::Reply seconds = co_await core::Request("insert_orvid_check_sel.php").id().send();
    const std::string message = getReward(owed_.front(), earns_bonus(seconds));
    // Removed once paid, so that on_destroy does not pay it again.
    owed_.pop_front();
    if (!message.empty()) core::buttonClick::bc->show_alert(message);
}

}  // namespace ads
