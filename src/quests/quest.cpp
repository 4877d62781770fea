/*
 * Looks up quests by number, tests their goals, words their progress and pays their rewards. Goals
 * and progress are read from the player's saved keys at each call, so nothing is cached here.
 * Rewards go through the wallet, which may add less than asked; the text returned then tells what
 * was really added.
 */
#include "quests/quest.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "engine/big_int.h"
#include "player/keys.h"
#include "player/room.h"
#include "player/wallet.h"
#include "stats/number_text.h"

namespace quests {

bool Goal::is_met() const {
    const auto reaches = [this](const engine::Key<int>& key) { return key.get() >= needed; };
    switch (kind) {
        // With no keys at all this would be true, while any_of would be false.
        case Kind::all_reach: return std::ranges::all_of(keys, reaches);
        case Kind::any_reaches: return std::ranges::any_of(keys, reaches);
        case Kind::flag: return keys.front().get() == 1;
        // The damage is stored as text. Text that does not parse counts as 0, and a damage of
        // exactly 1 is not enough.
        case Kind::contest_damage: return engine::parse_big(keys::fri_mode1.get()).value_or(0) > 1;
        case Kind::dungeon_gold: return keys::total_getMoney.get() > 0;
        case Kind::unprepared: break;
    }
    return false;
}

std::string Reward::pay(std::string_view success_text) const {
    wallet::add_money(gold);
    // A braced list is evaluated from left to right, so the grants happen in this order and
    // paid[0] to paid[2] are bars, diamonds and rubies below.
    const player::Granted paid[] = {wallet::add_bars(bars), wallet::add_diamonds(diamonds), wallet::add_rubies(rubies)};
    if (std::ranges::none_of(paid, &player::Granted::cut_short)) return std::string(success_text);
    // The same reward with the counts that were really added, so parts() gives their order and
    // units. If 3 of 5 diamonds fit, the label is "+3 보석".
    const Reward fitted{gold, static_cast<int>(paid[0].added), static_cast<int>(paid[1].added),
                        static_cast<int>(paid[2].added)};
    std::vector<std::string> labels;
    for (const auto& [amount, unit] : fitted.parts()) {
        if (amount > 0) labels.push_back(fmt::format("+{} {}", stats::long2ustr_grouped(amount), unit));
    }
    const player::NamedGrants counts = {{"금괴", paid[0]}, {"보석", paid[1]}, {"루비", paid[2]}};
    // Nothing was gained, so there is no list to put into a sentence and only the limits are told.
    if (labels.empty()) return player::limit_notes(counts);
    return player::with_limit_notes(base::with_particle(base::join(labels, ", "), "을") + " 획득하였습니다.", counts);
}

std::array<std::pair<std::int64_t, const char*>, 4> Reward::parts() const {
    return {{{gold, "골드"}, {bars, "금괴"}, {diamonds, "보석"}, {rubies, "루비"}}};
}

std::vector<std::string> Reward::labels() const {
    std::vector<std::string> texts;
    for (const auto& [amount, unit] : parts()) {
        if (amount > 0) texts.push_back(fmt::format("{} {}", stats::long2ustrD(amount), unit));
    }
    return texts;
}

const Quest* find_quest(int number) {
    return number >= 1 && number <= std::ssize(chain()) ? &chain()[number - 1] : nullptr;
}

std::string title_of(int number) {
    constexpr std::pair<int, const char*> tiers[] = {
        {24, "왕초보"}, {38, "초보"}, {78, "중수"}, {104, "고수"}, {162, "초고수"}};
    const Quest* quest = find_quest(number);
    // The first tier whose last number is not below the quest's wins, so the tiers must stay in
    // rising order: 24 is still "왕초보", 25 is "초보". Without a quest, or past the last tier, the
    // title is empty.
    for (const auto& [last, tier] : tiers) {
        if (quest && number <= last)
            return fmt::format("<color=#87FFF0FF>[{}]</color> {}. {}", tier, number, quest->name);
    }
    return {};
}

std::string goal_with_progress(const Quest& quest) {
    const Goal& goal = quest.goal;
    if (goal.progress == Goal::Progress::none) return quest.goal_text;
    // A goal that shows progress needs at least one key; only the first is shown.
    const int value = goal.keys.front().get();
    if (goal.progress == Goal::Progress::level)
        return fmt::format("{}\n({} / {})", quest.goal_text, value, goal.needed);
    // With floor 5 unlocked and 11 needed this reads "4 / 10". The max keeps a key of 0 from
    // showing -1.
    return fmt::format("{}\n({} / {})", quest.goal_text, std::max(value, 1) - 1, goal.needed - 1);
}

void exchgMoney() {
    // Gold worth five bars gives 2, and less than one bar's worth gives 0.
    const std::int64_t bars = std::clamp<std::int64_t>(wallet::money() / wallet::bar_value, 0, 2);
    const std::int64_t room = std::int64_t{std::numeric_limits<int>::max()} - wallet::bars();
    // The gold is spent first, and bars are added only if that succeeds.
    const std::int64_t fitting = std::min(bars, room);
    // Only into bars that fit.
    if (wallet::spend_money(fitting * wallet::bar_value)) static_cast<void>(wallet::add_bars(fitting));
}

}  // namespace quests
