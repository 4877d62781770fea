/*
 * Turns a gift's name and amount into a Grant that does its writing only when called, so a window
 * can refuse a bad amount, or spend the code, before anything changes. Tables map each name to a
 * Gift, which reads the amount and builds the Grant. The personal table is the largest; the
 * numbered and VIP tables copy chosen rows from it, and the numbered one adds rows of its own.
 * Event codes skip the amounts: they pick a fixed row, and granting it also words the message.
 */
#include "settings/coupon_gifts.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "base/text.h"
#include "core/events.h"
#include "core/nickname.h"
#include "modes/gold_target/fever.h"
#include "player/dragons.h"
#include "player/equipment.h"
#include "player/job.h"
#include "player/keys.h"
#include "player/relics.h"
#include "shop/goods_text.h"
#include "shop/products.h"

// The names' spellings are the server's. Packages give other goods here than in the shop.
namespace options {
namespace {

using namespace keys;
using namespace player::relic;
using namespace shop::goods;
using shop::eok;
using shop::Goods;
using shop::gyeong;
using shop::jo;

using Gift = std::function<std::optional<Grant>(const std::string& amount)>;
using Gifts = std::map<std::string, Gift>;

constexpr Key<int> summer3_cnt{"summer3_cnt"};
// Some gifts mark grade SS as full long before its cap.
constexpr int early_full_SS = 50;

// The kinds of row.

Grant granting(Goods goods) {
    return [goods = std::move(goods)] { return shop::grant(goods); };
}

// For a gift that no limit can cut short.
template <class Give>
auto uncut(Give give) {
    // The arguments are empty when the result serves as a Grant, as in equipment(), and hold the
    // parsed number when it is handed to reading(), as in sets(). The empty list returned tells
    // the window that nothing was cut.
    return [give = std::move(give)](auto... arguments) -> shop::Shortfalls {
        give(arguments...);
        return {};
    };
}

// The amount is not even parsed, so an empty or garbled one still grants.
Gift whatever_the_amount(Grant grant) {
    return [grant = std::move(grant)](const std::string&) { return grant; };
}

Gift fixed(Goods goods) {
    return whatever_the_amount(granting(std::move(goods)));
}

// Callers name Number themselves, because it cannot be deduced from a lambda. Gold needs
// std::int64_t; the other rows make do with int.
template <class Number = int>
Gift reading(std::function<shop::Shortfalls(Number)> give, std::function<bool(Number)> allowed = {}) {
    return [=](const std::string& amount) -> std::optional<Grant> {
        const auto number = base::parse<Number>(amount);
        // With no allowed function, each number that parses is accepted. Only quorvel_grade_chg
        // passes one, to keep the step it sets between 0 and the top.
        if (!number || (allowed && !allowed(*number))) return std::nullopt;
        return [=] { return give(*number); };
    };
}

// It wants a number, and then takes no notice of it.
Gift fixed_if_numbered(Goods goods) {
    // Unlike fixed(), this refuses an amount that does not parse. An amount of 1 and one of 50
    // both grant the goods once.
    return reading<int>([goods](int) { return shop::grant(goods); });
}

// Goes through shop::grant, so what a limit cuts off is reported back. sets() and adds_up_to()
// write to the key directly and report nothing.
Gift adds(Key<int> key) {
    return reading<int>([key](int amount) { return shop::grant({Add{key, amount}}); });
}

Gift adds_up_to(Key<int> key, int top) {
    return reading<int>(uncut([=](int amount) {
        // Its own top cuts it first.
        static_cast<void>(key.add(amount));
        // With a top of 7, a stored 5 and an amount of 4 end at 7, not 9. A value that was already
        // above the top is brought down to it as well.
        key.set(std::min(key.get(), top));
    }));
}

Gift sets(Key<int> key) {
    return reading<int>(uncut([key](int amount) { key.set(amount); }));
}

// The text is stored as it came: no amount is refused, not even an empty one.
Gift sets_text(Key<std::string> key) {
    return [key](const std::string& amount) -> Grant { return uncut([=] { key.set(amount); }); };
}

// The amount is the count for each relic of the grade, not a total to share out among them.
Gift relics(int grade, int full_at = 0) {
    return reading<int>([=](int each) { return shop::grant({Relics{grade, each, full_at}}); });
}

// The rows that need more than a line.

Goods package(Goods goods) {
    goods.insert(goods.end(), {Gold{2 * eok}, Diamonds{3000}});
    return goods;
}

// Both package_pvp2 rows build on this. The personal one passes nothing; the numbered one passes
// two more keys to set, which stay in front of the common goods.
Goods auto_arena(Goods goods = {}) {
    goods.insert(goods.end(),
                 {SetIfAbsent{isBuyed_pvp(2)}, Gold{20 * eok}, Diamonds{10'000}, Add{pvp_key, 100'000'000}});
    return goods;
}

Goods dungeon_package(int dungeon) {
    return {Set{dungeon_skill_auto(dungeon)}, Set{dungeon_skill_time(dungeon)}, Set{dungeon_skill_stone(dungeon)}};
}

// The step is written outright while the spending is added up: pvp_rwd_item1 leaves pvp_rwd_step
// at 3 and raises isInapp by 55,000.
Goods arena_reward(int step, int spending, int diamonds, std::int64_t gold) {
    return {Set{pvp_rwd_step, step}, Add{isInapp, spending}, Diamonds{diamonds}, Gold{gold}};
}

// The last three links of the chain have no flags.
Goods arena_points(int link) {
    // The scores trail the link by one: link 4 sets pvp_point_chck to 4 and both scores to 3.
    Goods goods = {Set{pvp_point_chck, link}, Set{nowPvpScore, link - 1}, Set{seltedPvpScore, link - 1}};
    if (link > 7) return goods;
    Goods flags = {Set{isBuyed_pvp(2)}};
    // Link 4 collects isBuyed_pvp(2) and the flags of packages 2, 3 and 4, so a player who
    // receives a later link first is marked as having the earlier ones too. All of them hang on
    // the absence of package 4's own flag.
    for (int earlier = 2; earlier <= link; ++earlier) flags.emplace_back(Set{arena_package(earlier)});
    goods.emplace_back(IfAbsent{arena_package(link), flags});
    return goods;
}

// Both ticket keys get the full count: package_5m5d adds 55 to each. Leaving relics_each at 0
// leaves the relics out altogether, as that package does.
Goods event_package(int tickets, int diamonds, std::int64_t gold, int relics_each = 0) {
    Goods goods = {Add{lotto_cnt, tickets}, Add{event2_ticket_cnt, tickets}, Diamonds{diamonds}, Gold{gold}};
    if (relics_each > 0) goods.emplace_back(Relics{SS, relics_each});
    return goods;
}

// Steps beyond the top are dropped here, where the shop turns them into tickets.
void isGetGrade(int steps) {
    static_cast<void>(quorvel_step.add(steps));  // the top step cuts it first
    // Lowers the sum to top_job_step in case the key's own top lies higher. What is dropped is not
    // reported, which is why the table wraps this in uncut().
    quorvel_step.set(std::min(quorvel_step.get(), player::top_job_step));
}

// Only the goods' shortfalls are returned. A step or a dragon that no longer fits passes without a
// note to the player.
Gift step_and_dragon(Goods goods) {
    return whatever_the_amount([goods] {
        shop::Shortfalls cut = shop::grant(goods);
        isGetGrade(1);
        shop::getDragon(1);
        return cut;
    });
}

Goods with_summer_relics(int each, Goods goods) {
    // Adds one entry for each of these six grades behind the goods passed in; U, L and M are not
    // part of it. Only SS carries the early mark.
    for (const int grade : {C, B, A, S, SS, SSS})
        goods.emplace_back(Relics{grade, each, grade == SS ? early_full_SS : 0});
    return goods;
}

shop::Shortfalls summer4() {
    shop::Shortfalls cut;
    // Read when the gift is granted, not when the table is built. A player at step 39 moves up to
    // 40 and is offered 3,000,000 diamonds; one already at 40 keeps the step and is offered
    // 10,000,000 on top, 13,000,000 in all.
    if (quorvel_step.get() >= 40) {
        cut = shop::grant({Diamonds{10'000'000}});
    } else {
        isGetGrade(1);
    }
    const shop::Shortfalls more =
        shop::grant(with_summer_relics(25, {Diamonds{3'000'000}, Bars{5}, Add{dungeon_ticket(1), 500},
                                            Add{dungeon_stone(1), 500'000}, TowerReset{4}}));
    // Both grants can run into the diamond limit, so the two lists are joined and neither cut is
    // lost.
    cut.insert(cut.end(), more.begin(), more.end());
    return cut;
}

shop::Shortfalls remove_banner() {
    // Must come before the grant, which sets this very flag. Afterwards the test would always find
    // it, and the banner would stay up until something else hid it.
    if (!isBuyed_noads(1).exists()) core::events().hide_banner();
    return shop::grant(package({SetIfAbsent{isBuyed_noads(1)}}));
}

shop::Shortfalls unlimited_fever() {
    isBuyed_noads(3).set(1);
    // The key alone would not touch a fever controller that is already running, so that one is
    // switched on here. With none alive the pointer is null, and writing the key is all that
    // happens.
    if (auto* fever = gold_target::FiverTime_controler::fiver.get()) fever->isFiverTimeNow = true;
    return {};
}

// Takes the levels as they are: pvprREC checks them beforehand, and the numbered table passes
// constants. Pieces count from 1, the array from 0.
Grant equipment(std::array<int, 6> levels, int hp_on_top) {
    return uncut([=] {
        for (int piece = 1; piece <= 6; ++piece) player::set_equipment_level(piece, levels[piece - 1], hp_on_top);
    });
}

// Two digits for each piece.
std::optional<Grant> pvprREC(const std::string& amount) {
    std::array<int, 6> levels{};
    // Six pieces need twelve characters; anything after the twelfth is ignored. "101010051014"
    // gives the levels 10, 10, 10, 5, 10 and 14.
    if (amount.size() < 2 * levels.size()) return std::nullopt;
    for (std::size_t piece = 0; piece < levels.size(); ++piece) {
        // A pair that is no number becomes 0 and fails the range test below. One bad pair refuses
        // the whole amount, before any piece has been changed.
        levels[piece] = base::parse<int>(amount.substr(2 * piece, 2)).value_or(0);
        if (levels[piece] < 1 || levels[piece] > player::top_equipment_level) return std::nullopt;
    }
    return equipment(levels, 0);
}

// "grade/count"
std::optional<Grant> water_spirits(const std::string& amount) {
    const auto parts = base::split(amount, "/");
    const auto grade = base::parse<int>(parts[0]);
    // "7/3" adds 3 to dungeon3_effect(7). Without a slash there is no second part, and the amount
    // is refused.
    const auto count = parts.size() > 1 ? base::parse<int>(parts[1]) : std::nullopt;
    if (!grade || !count) return std::nullopt;
    return granting({Add{dungeon3_effect(*grade), *count}});
}

std::optional<Grant> new_id(const std::string& amount) {
    // Line breaks go first, also from the middle, so "ab\ncd" becomes "abcd"; the trim then takes
    // the blanks at the ends.
    const std::string id(base::trim(base::replace_all(amount, "\n", "")));
    if (id.empty() || core::has_forbidden_character(id)) return std::nullopt;
    // The id changes only when the Grant runs. By then the window has sent its use request under
    // the old one.
    return uncut([id] { gameID.set(id); });
}

void add_job_grades(Gifts& gifts) {
    struct Extras {
        std::int64_t gold;
        int diamonds;
        bool arena_keys;
    };
    // Indexed by step - 1, so the order of the rows matters. quorvel_grade4, for one, sets step 4
    // and gives 100 eok of gold, 100,000 diamonds and the arena keys. A step past the eighth row
    // only sets the step.
    constexpr Extras extras[] = {{5 * eok, 30'000, true},    {10 * eok, 40'000, true},    {20 * eok, 50'000, true},
                                 {100 * eok, 100'000, true}, {100 * eok, 100'000, false}, {100 * eok, 100'000, false},
                                 {1 * jo, 100'000, false},   {100 * jo, 100'000, false}};
    for (int step = 1; step <= player::steps_per_band; ++step) {
        Goods goods = {Set{quorvel_step, step}};
        if (step <= std::ssize(extras)) {
            const Extras& extra = extras[step - 1];
            goods.insert(goods.end(), {Gold{extra.gold}, Diamonds{extra.diamonds}});
            if (extra.arena_keys) goods.emplace_back(Add{pvp_key, 100'000'000});
        }
        gifts[fmt::format("quorvel_grade{}", step)] = fixed(goods);
    }
}

Gifts make_personal_gifts() {
    // The amount is not divided: 5 adds five tickets of each kind.
    const Gift both_beginner_tickets = reading<int>([](int amount) {
        return shop::grant({Add{cho_dungeon_ticket(1), amount}, Add{cho_dungeon_ticket(2), amount}});
    });
    // The loops below assign by name, so one that produces a name already listed here replaces
    // that row without a word.
    Gifts gifts = {
        {"dia", reading<int>([](int amount) { return shop::grant({Diamonds{amount}}); })},
        {"money", reading<std::int64_t>([](std::int64_t amount) { return shop::grant({Gold{amount}}); })},
        {"fly", fixed({SetIfAbsent{isBuyed_fly}})},
        {"tank", fixed({SetIfAbsent{isBuyed_tank}})},
        {"girl1", fixed({SetIfAbsent{isBuyed_girl(1)}})},
        {"girl2", fixed({SetIfAbsent{isBuyed_girl(2)}})},

        {"dungeon1_package", fixed(dungeon_package(1))},
        {"dungeon2_package", fixed(dungeon_package(2))},
        {"dungeon3_package", fixed({Set{dungeon3_package}})},
        {"cho_dungeon1_package", fixed({Set{cho_dun_package(1)}})},
        {"dungeon3_effect", water_spirits},
        {"dun1_dragon", sets(dungeon_dragon_step(1))},
        {"dun1_dragon2", sets(dungeon1_dragon2_step)},
        {"dun2_dragon", sets(dungeon_dragon_step(2))},
        {"cho_dun4_package_plus", adds(cho_dun_package(4))},
        {"cho_dun1_ticket", adds(cho_dungeon_ticket(1))},
        {"cho_dun2_ticket", adds(cho_dungeon_ticket(2))},
        {"cho_dun12_ticket", both_beginner_tickets},
        {"install", both_beginner_tickets},

        {"art_c", relics(C)},
        {"art_b", relics(B)},
        {"art_a", relics(A)},
        {"art_s", relics(S)},
        {"art_ss", relics(SS, early_full_SS)},
        {"art_u", relics(U)},
        {"art_sss", relics(SSS)},
        {"art_L", relics(L)},
        {"art_m", relics(M)},
        {"pvprREC", pvprREC},
        {"chowor6_ticket", sets(chowor6_iap_step)},
        {"plus_chowor_ticket", adds_up_to(chowor6_iap_step, 7)},

        {"package_speacial1", fixed(package({SetIfAbsent{isBuyed_autoAllow}}))},
        {"package_speacial1_2",
         fixed(package({Set{isBuyed_autoAllow2}, Set{autoAllow_step, 2}, SetIfAbsent{isBuyed_autoAllow}}))},
        {"package_speacial1_3", fixed(package({Set{isBuyed_autoAllow2}, Set{isBuyed_autoAllow3}, Set{autoAllow_step, 3},
                                               SetIfAbsent{isBuyed_autoAllow}}))},
        {"package_speacial2", fixed(package({Set{isBuyed_spdEnhence}}))},
        {"package_noads1", whatever_the_amount(remove_banner)},
        {"package_noads2", fixed(package({SetIfAbsent{isBuyed_noads(2)}}))},
        {"package_noads3", whatever_the_amount(unlimited_fever)},

        {"package_pvp2", fixed_if_numbered(auto_arena())},
        {"pvp_rwd_item1", fixed(arena_reward(3, 55'000, 100'000, 200 * gyeong))},
        {"pvp_rwd_item2", fixed(arena_reward(4, 110'000, 150'000, 10 * gyeong))},
        {"pvp_rwd_item3", fixed(arena_reward(5, 209'000, 250'000, 100 * gyeong))},
        {"pvp_rwd_step_chg", sets(pvp_rwd_step)},
        {"pvp_dia_step_plus", adds(pvp_dia_step)},

        {"quorvel_grade_chg", reading<int>(uncut([](int step) { quorvel_step.set(step); }),
                                           [](int step) { return step >= 0 && step <= player::top_job_step; })},
        {"quorvel_grade_up", reading<int>(uncut(isGetGrade))},
        {"quorvel_incre_step_up", adds(quorvel_incre_step)},
        {"dargon_grade_up", reading<int>(uncut(shop::getDragon))},

        {"event1_ticket", adds(lotto_cnt)},
        {"event2_ticket", adds(event2_ticket_cnt)},
        {"package_5m5d", fixed(event_package(55, 550'000, 5 * gyeong))},
        {"package_5m8d", fixed(event_package(75, 750'000, 10 * gyeong))},
        {"package_5m15d", fixed(event_package(85, 850'000, 20 * gyeong, 10))},
        {"package_5m20d", fixed(event_package(120, 1'500'000, 40 * gyeong, 15))},
        {"top_init4", fixed({TowerReset{4}})},
        {"summer4", whatever_the_amount(summer4)},
        {"summer7",
         step_and_dragon(with_summer_relics(15, {Diamonds{500'000}, Add{isInapp, 66'000}, Add{dungeon_piece(1), 5000},
                                                 Add{dungeon_ticket(1), 500}, Add{dungeon_stone(1), 200'000}}))},
        {"summer7_event30", step_and_dragon({Diamonds{7'770'000}})},
        {"spl_event1", step_and_dragon({Rubies{5000}})},
        {"pack_back", sets(summer3_cnt)},

        {"inapp", adds(isInapp)},
        {"gameID", new_id},
    };

    // These are named for their keys.
    for (const Key<int>& key :
         {ruby, gold_money, mile_ticket, cho_dungeon_ticket(4), cho_dungeon4_piece, cho_dungeon4_stone,
          cho_dungeon4_try_cnt, cho_dun1_autoChk, chowor_num6_ticket, chowor_num6_ticket2, quorvel_incre_ticket}) {
        gifts[std::string(key.name())] = adds(key);
    }
    // These overwrite the stored value, where the loop above adds to it. pvp_dia_step and
    // cho_dun_package(4) can be had both ways: their adding rows are pvp_dia_step_plus and
    // cho_dun4_package_plus.
    for (const Key<int>& key :
         {dungeon_effect(1), dungeon_effect(2), dungeon3_effect_step, dungeon3_garchar_degree, dungeon3_garchar_cnt,
          dungeon3_gquorvel_ticket, cho_dun_package(4), money_step, orvid_cntShow, orvid_cntShow2,
          cho_dungeon1_video_cnt, pvp_dia_step, guide_num, mode1_stage}) {
        gifts[std::string(key.name())] = sets(key);
    }
    for (const auto& key : {orvid_cntDate, orvid_cntDate2, cho_dun1_cntDate})
        gifts[std::string(key.name())] = sets_text(key);

    for (int dungeon = 1; dungeon <= 3; ++dungeon) {
        for (const Key<int>& key : {dungeon_ticket(dungeon), dungeon_stone(dungeon)})
            gifts[std::string(key.name())] = adds(key);
        gifts[fmt::format("dun{}_piece", dungeon)] = adds(dungeon_piece(dungeon));
    }
    // The step is part of the name here, and the amount is ignored; the row named for the key
    // itself takes the step from the amount.
    for (int step = 1; step <= 4; ++step) gifts[fmt::format("money_step{}", step)] = fixed({Set{money_step, step}});
    for (int dragon = 1; dragon <= 5; ++dragon) {
        // The first dragon's row has no number; the others run from package_draon2 to
        // package_draon5. Each stops at its own dragon's cap.
        gifts[dragon == 1 ? "package_draon" : fmt::format("package_draon{}", dragon)] =
            adds_up_to(pet1_cnt(dragon), player::dragon_cap(dragon));
    }
    int link = 1;
    for (const char* name : {"package_2pvp1", "package_2pvp2", "package3_pvp1", "package3_pvp2", "package4_pvp",
                             "package5_pvp", "package6_pvp", "package7_pvp", "package8_pvp"}) {
        // Counted up before use, so package_2pvp1 is link 2 and package8_pvp is link 10. Moving a
        // name in the list changes which link it grants.
        gifts[name] = fixed_if_numbered(arena_points(++link));
    }
    add_job_grades(gifts);
    return gifts;
}

const Gifts& personal_gifts() {
    static const Gifts gifts = make_personal_gifts();
    return gifts;
}

Gifts with_personal(Gifts own, std::initializer_list<const char*> shared) {
    // A shared name overwrites an own row of the same name, so art_ss and package_pvp2 must stay
    // out of the numbered list. A name that the personal table lacks makes at() throw when the
    // table is first built.
    for (const char* name : shared) own[name] = personal_gifts().at(name);
    return own;
}

std::optional<Grant> prepare(const Gifts& gifts, const std::string& contents, const std::string& amount) {
    const auto gift = gifts.find(contents);
    // An unknown name still yields a Grant, one with no goods in it. The window therefore goes on
    // as usual and shows the server's message, whereas a bad amount for a known name makes it
    // refuse.
    return gift == gifts.end() ? granting({}) : gift->second(amount);
}

}  // namespace

std::optional<Grant> numbered_gift(const std::string& contents, const std::string& amount) {
    // art_ss and package_pvp2 differ from their personal namesakes: this art_ss has no early full
    // mark, and this package_pvp2 also sets pvp_point_chck and puts pvp_rwd_step at 2.
    static const Gifts gifts =
        with_personal({{"art_ss", relics(SS)},
                       {"pvpr135", whatever_the_amount(equipment({10, 10, 10, 5, 10, 14}, player::base_hp))},
                       {"pvpr000", whatever_the_amount(equipment({25, 25, 25, 25, 25, 25}, player::base_hp))},
                       {"package_pvp2", fixed_if_numbered(auto_arena({Set{pvp_point_chck}, Set{pvp_rwd_step, 2}}))}},
                      {"dia", "money", "fly", "tank", "girl1", "girl2", "art_s", "art_a", "art_b", "art_c", "pvprREC",
                       "package_speacial1", "package_speacial2", "package_noads1", "package_noads2", "package_draon"});
    return prepare(gifts, contents, amount);
}

std::optional<Grant> personal_gift(const std::string& contents, const std::string& amount) {
    return prepare(personal_gifts(), contents, amount);
}

std::optional<Grant> vip_gift(const std::string& contents, const std::string& amount) {
    // Any other name falls through to the empty grant in prepare().
    static const Gifts gifts = with_personal({}, {"dia", "money"});
    return prepare(gifts, contents, amount);
}

namespace {

// A message that names the diamonds of a gift of diamonds alone says how many fitted under the limit.
std::string told(std::string_view message, const Goods& goods, const shop::Shortfalls& cut) {
    // The size is tested first, since front() needs an element. A b3 cut by the limit has its
    // message replaced by what fitted; b11, with five goods, keeps its message and gets notes on
    // the limits.
    const bool diamonds_alone = goods.size() == 1 && std::holds_alternative<Diamonds>(goods.front().what);
    return diamonds_alone && !cut.empty() ? shop::what_fitted(cut) : shop::with_limit_notes(std::string(message), cut);
}

}  // namespace

std::optional<EventGift> event_gift(int window, std::string_view code) {
    struct Row {
        std::string_view code;
        int only_in;  // 0: in both windows
        std::string_view message;
        Goods goods;
    };
    // Static because the returned grant refers to its row and runs after this function has
    // returned.
    static const Row rows[] = {
        {"b1", 2, "보석 12,000개 획득!", {Diamonds{12'000}}},
        {"b1", 3, "보석 15,000개 획득!", {Diamonds{15'000}}},
        {"b2", 0, "보석 500개 획득!", {Diamonds{500}}},
        {"b3", 0, "보석 20,000개 획득!", {Diamonds{20'000}}},
        {"b4", 0, "보석 20,000개 획득!", {Diamonds{20'000}}},
        {"b5", 0, "보석 1000개 획득!", {Diamonds{1000}}},
        {"b6", 0, "보석 1000개 획득!", {Diamonds{1000}}},
        {"b7", 0, "보석 1000개 획득!", {Diamonds{1000}}},
        {"b8", 0, "B급 아이펙트 1SET 획득!", {Relics{B, 1}}},
        {"b9", 0, "C급 아이펙트 1SET 획득!", {Relics{C, 1}}},
        {"b10", 2, "SS급 아이펙트 9SET 획득!", {Relics{SS, 9}}},
        {"b10", 3, "SS급 아이펙트 3SET 획득!", {Relics{SS, 3}}},
        {"b11",
         2,
         "예탑쿠폰 사용!",
         {Relics{SS, 18}, Diamonds{500'000}, Add{lotto_cnt, 5}, Add{event2_ticket_cnt, 5},
          Add{cho_dungeon_ticket(1), 15}}},
    };
    for (const Row& row : rows) {
        // The first match wins. b1 gives 12,000 diamonds in window 2 and 15,000 in window 3, while
        // b11 matches only in window 2; elsewhere it ends as no gift.
        if (row.code == code && (row.only_in == 0 || row.only_in == window))
            return EventGift{[&row] { return told(row.message, row.goods, shop::grant(row.goods)); }};
    }
    return std::nullopt;
}

}  // namespace options
