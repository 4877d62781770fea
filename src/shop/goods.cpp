/*
 * Carries out a list of goods as writes to the store, and can work out beforehand what the list
 * would bring to each count. grant walks the list through grant_into, which picks the matching
 * give for each kind. Conditions call grant_into again with the same shortfall list, so a cut
 * inside a condition is reported like the others. counted walks the same list with Counter and
 * writes nothing. The two walks mirror each other, so a kind whose give changes may need the same
 * change in Counter.
 */
#include "shop/goods.h"

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>

#include "menu/package_goods.h"
#include "player/dragons.h"
#include "player/equipment.h"
#include "player/job.h"
#include "player/keys.h"
#include "player/relics.h"
#include "player/wallet.h"

namespace shop {
namespace {

using namespace goods;

constexpr int first_potions = 2;
constexpr int dragons_on_sale = 6;

// The levels that the first `count` dragons still lack, taken together.
std::int64_t missing_dragon_levels(int count) {
    std::int64_t missing = 0;
    for (int dragon = 1; dragon <= count; ++dragon)
        missing += std::int64_t{player::dragon_cap(dragon)} - keys::pet1_cnt(dragon).get();
    return missing;
}

void give(const Gold& good) {
    wallet::add_money(good.amount);
}

// A good of a count tells what of it fitted under the count's limit.
player::Granted give(const Bars& good) {
    return wallet::add_bars(good.amount);
}

player::Granted give(const Rubies& good) {
    return wallet::add_rubies(good.amount);
}

player::Granted give(const Diamonds& good) {
    // The sum is taken in 64 bits because it may exceed an int. With 2,147,483,000 diamonds held
    // and 5,000 granted it comes to 2,147,488,000, above the limit of 2,147,483,647, so an
    // all_or_nothing good returns 5,000 asked and 0 added.
    const bool fits = std::int64_t{wallet::diamonds()} + good.amount <= std::numeric_limits<int>::max();
    if (fits || !good.all_or_nothing) return wallet::add_diamonds(good.amount);
    return {good.amount, 0};
}

player::Granted give(const Add& good) {
    return player::add(good.key, good.amount);
}

void give(const AddUpTo& good) {
    // With a top of 100 and an amount of 10, a key at 95 gets 5, while a key at 120 has a room of
    // -20 and is not touched.
    const std::int64_t room = std::int64_t{good.top} - good.key.get();
    // Its own top comes first, so all of it fits.
    if (room > 0) static_cast<void>(good.key.add(std::min<std::int64_t>(room, good.amount)));
}

void give(const Set& good) {
    good.key.set(good.value);
}

void give(const SetIfAbsent& good) {
    good.key.init(good.value);
}

void give(const AtLeast& good) {
    good.key.set(std::max(good.key.get(), good.value));
}

player::Granted give(const Potions& good) {
    // The starting potions go in before the sum. On a missing key, 5 potions thus make 7; added
    // first, they would create the key and init would then leave it without the starting 2.
    for (int kind = 1; kind <= 3; ++kind) keys::water_cnt(kind).init(first_potions);
    return player::add(keys::water_cnt(good.kind), good.amount);
}

void give(const Relics& good) {
    player::add_relic_set(good.grade, good.each);
    // The relics are already added here, so the counts below include this grant. One kind short of
    // full_at is enough to leave the flag as it was.
    if (good.full_at == 0) return;
    for (int kind = 0; kind < player::relic_grade(good.grade).kinds; ++kind) {
        if (player::relic_count(good.grade, kind) < good.full_at) return;
    }
    keys::artifact_isMax(good.grade).set(1);
}

player::Granted give(const JobSteps& good) {
    return player::add_job_steps(good.steps);
}

void give(const DragonLevels& good) {
    getDragon(good.levels);
}

void give(const DragonStep& good) {
    const auto level = keys::pet1_cnt(good.dragon);
    // A level is bought one at a time, far below the count's limit.
    static_cast<void>(level.add(1));
    // The level is settled before dragon_relics looks up its reward. Dragon 1 at its cap falls
    // back to the cap and is paid for that level again.
    if (good.dragon == 1) level.set(std::min(level.get(), player::dragon_cap(1)));
    Relics relics = dragon_relics(good.dragon, level.get());
    relics.full_at = good.full_at;
    if (good.dragon == 1) return give(relics);
    // The other dragons' relics never mark their grade as full.
    if (relics.each > 0) player::add_relics_past_cap(relics.grade, relics.each);
}

void give(const TowerReset& good) {
    const TowerBand& band = tower_band(good.band);
    for (int floor = band.first_floor; floor <= band.last_floor; ++floor) keys::get_boss_reward(floor).set(0);
    for (int bonus = 1; bonus <= band.bonuses; ++bonus) keys::stg_isGetReward(good.band, bonus).set(0);
}

void give(const EquipmentLevel&) {
    for (int piece = player::piece::armour; piece <= player::piece::bow; ++piece) {
        const int level = std::min(player::equipment_level(piece) + 1, player::top_equipment_level);
        player::set_equipment_level(piece, level, /*hp_on_top=*/0);
    }
}

void give(const TopEquipment& good) {
    // While the armour's keys are missing, the equipment tab takes the save for a new one and zeroes all six pieces.
    for (int piece = player::piece::armour; piece <= player::piece::bow; ++piece) {
        // init writes missing keys only, so levels already reached stay.
        keys::pvp_intNowLv(piece).init();
        keys::pvp_intNowRevLv(piece).init();
    }
    player::set_equipment_level(good.piece, player::top_equipment_level);
}

void grant_into(Shortfalls& cut, const Goods& goods);

// A condition grants its goods into the same list.
void give(const IfAbsent& good, Shortfalls& cut) {
    // The key is read when its turn comes, so an earlier good of the same list that creates it
    // turns this condition off. Counter reads the key from the unchanged store.
    if (!good.key.exists()) grant_into(cut, good.goods);
}

void give(const OnePlusOne& good, Shortfalls& cut) {
    grant_into(cut, good.goods);
    if (keys::isEvent_1p1.get() != 0) grant_into(cut, good.goods);
}

void grant_into(Shortfalls& cut, const Goods& goods) {
    for (const Good& good : goods) {
        std::visit(
            [&](const auto& kind) {
                // Only the conditions have a give that takes the shortfall list. For the rest the
                // return type decides: a give that returns player::Granted has its shortfall
                // recorded without further wiring, and a void one has nothing to report.
                if constexpr (requires { give(kind, cut); }) {
                    give(kind, cut);
                } else if constexpr (std::is_same_v<decltype(give(kind)), player::Granted>) {
                    const player::Granted given = give(kind);
                    if (given.cut_short()) cut.push_back({good, given});
                } else {
                    give(kind);
                }
            },
            good.what);
    }
}

// What the goods bring to each count, with the gold and the job steps that earlier goods of the list already brought.
struct Counter {
    std::vector<player::Counted> counted;
    wallet::WideGold gold = wallet::money();
    std::int64_t steps = keys::quorvel_step.get();

    void operator()(const Gold& good) {
        // Only the difference is counted, so bars that earlier gold spilled into are not counted
        // twice: if the running gold went from 2 bars beyond to 5, this good brings 3.
        const std::int64_t before = wallet::bars_beyond(gold);
        gold += good.amount;
        count(keys::gold_money, wallet::bars_beyond(gold) - before);
    }
    void operator()(const Bars& good) { count(keys::gold_money, good.amount); }
    void operator()(const Rubies& good) { count(keys::ruby, good.amount); }
    void operator()(const Diamonds& good) { count(keys::diamond, good.amount); }
    void operator()(const Add& good) { count(good.key, good.amount); }
    void operator()(const Potions& good) { count(keys::water_cnt(good.kind), good.amount); }
    void operator()(const JobSteps& good) {
        const auto beyond = [](std::int64_t step) { return std::max<std::int64_t>(0, step - player::top_job_step); };
        // Two steps below the top, a good of 5 steps brings 3 tickets. A second good of 4 steps
        // then starts 3 beyond the top and brings 4 more.
        const std::int64_t before = beyond(steps);
        steps += good.steps;
        count(keys::quorvel_incre_ticket, beyond(steps) - before);
    }
    void operator()(const IfAbsent& good) {
        if (!good.key.exists()) all(good.goods);
    }
    void operator()(const OnePlusOne& good) {
        all(good.goods);
        if (keys::isEvent_1p1.get() != 0) all(good.goods);
    }
    // The other goods bring nothing to a count: a new good that tells what fitted under a limit needs its own case.
    void operator()(const auto& good) { static_assert(!std::is_same_v<decltype(give(good)), player::Granted>); }

    void count(engine::Key<int> key, std::int64_t amount) {
        // Several goods for one key leave several entries; they are not merged here.
        if (amount > 0) counted.push_back({key, amount});
    }
    void all(const Goods& goods) {
        // The visitor is passed by reference, so the running gold and steps carry through nested
        // lists too.
        for (const Good& good : goods) std::visit(*this, good.what);
    }
};

}  // namespace

std::vector<player::Counted> counted(const Goods& goods) {
    Counter counter;
    counter.all(goods);
    return std::move(counter.counted);
}

Shortfalls grant(const Goods& goods) {
    Shortfalls cut;
    grant_into(cut, goods);
    return cut;
}

void getDragon(int levels) {
    const int count = static_cast<int>(player::dragons.size());
    // Once the levels add up to all the caps there is nothing to deal out, and the store stays as
    // it is.
    if (missing_dragon_levels(count) <= 0) return;
    std::int64_t left = levels;
    // If the caps were 100, levels of 40 and 10 with 70 more would give a sum of 120, dealt out as
    // 100 and 20. The loop then stops with nothing left.
    for (int dragon = 1; dragon <= count; ++dragon) left += keys::pet1_cnt(dragon).get();
    for (int dragon = 1; dragon <= count && left > 0; ++dragon) {
        const int level = static_cast<int>(std::min<std::int64_t>(left, player::dragon_cap(dragon)));
        keys::pet1_cnt(dragon).set(level);
        left -= level;
    }
}

bool isDraMax() {
    return missing_dragon_levels(dragons_on_sale) <= 0;
}

Relics dragon_relics(int dragon, int level) {
    // The last three dragons pay nothing beyond their cap.
    if (dragon > 3 && (level < 1 || level > player::dragon_cap(dragon))) return {player::relic::SS, 0};
    const menu::Goods offered = menu::dragon_goods(dragon, level);
    return {offered.relic_grade, offered.relics_of_each_kind};
}

const TowerBand& tower_band(int band) {
    static constexpr std::array<TowerBand, 4> bands = {{{1, 9, 3}, {10, 99, 18}, {100, 199, 20}, {200, 299, 20}}};
    // Bands count from 1. Any other number than 1 to 4 makes at() throw std::out_of_range. The
    // array is static, so the returned reference stays valid.
    return bands.at(band - 1);
}

}  // namespace shop
