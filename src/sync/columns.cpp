/*
 * Holds the table that ties each backup column to its save keys and to the way they are written as
 * text. The table stores keys, not values: Column::value reads the store when it is called. The
 * restore looks up the same entries by name through column, to learn which keys a received field
 * belongs to. A change to an entry's keys or separator therefore alters both what is written and
 * how a reply is taken apart.
 */
#include "sync/columns.h"

#include <algorithm>
#include <stdexcept>

#include "base/text.h"
#include "player/keys.h"
#include "player/relics.h"

namespace backup {
namespace {

using namespace keys;
using namespace player::relic;
using enum Column::Form;

// Numbers start at 1 and the order is kept, since a value's place in the joined text is all that
// tells which key it belongs to.
std::vector<Key<int>> numbered(const KeyFamily<int>& family, int count) {
    std::vector<Key<int>> all;
    for (int number = 1; number <= count; ++number) all.push_back(family(number));
    return all;
}

}  // namespace

// The forms other than numbers look at the first key alone, so an entry that uses them needs at
// least one key.
std::string Column::value() const {
    switch (form) {
        // Existence and value are different tests: a key that exists and holds 0 gives "true" here
        // but "false" under exactly_one.
        case present: return keys.front().exists() ? "true" : "false";
        case exactly_one: return keys.front().get() == 1 ? "true" : "false";
        // Same test as present but written as a digit, the spelling that the restore's
        // support_units accepts for a flag, while its packages reader accepts only the words.
        case owned: return keys.front().exists() ? "1" : "0";
        // The condition is the angel's own key, not the column's, so a level still in the store
        // isn't sent once the angel is gone.
        case angel_level: return isBuyed_engel.exists() ? std::to_string(keys.front().get()) : "1";
        case numbers: break;
    }
    // One key gives its bare number and the separator never appears. Three keys holding 4, 0 and 2
    // give "4,0,2".
    std::vector<std::string> values;
    for (const Key<int>& key : keys) values.push_back(std::to_string(key.get()));
    return base::join(values, separator);
}

std::span<const Column> columns() {
    // Built on the first call and kept for the rest of the run, so the span and the references
    // from column stay valid. A separator inside a column must differ from the one between the
    // fields of the reply that restores it. That is why dun3_itemlist uses a point: the reply read
    // by dungeons is split at commas. The relic and pvp_stone lists can keep commas because their
    // replies are split at points. dun3_itemlist covers grades 1 to 51 only, and the restore fills
    // in grade 52 itself.
    static const Column all[] = {
        {"dia", {diamond}},
        {"ruby", {ruby}},
        {"version_code_now", {nowStoreVer}},
        {"inapp", {isInapp}},
        {"orvidads_shown_cnt", {orvidShownCnt}},
        {"item1_lv", {pvp_intNowLv(1)}},
        {"item2_lv", {pvp_intNowLv(2)}},
        {"item3_lv", {pvp_intNowLv(3)}},
        {"item4_lv", {pvp_intNowLv(4)}},
        {"item5_lv", {pvp_intNowLv(5)}},
        {"item6_lv", {pvp_intNowLv(6)}},
        {"item7_lv", {pvp_intNowLv(7)}},
        {"item8_lv", {pvp_intNowLv(8)}},
        {"art_c", player::relic_keys(C)},
        {"art_b", player::relic_keys(B)},
        {"art_a", player::relic_keys(A)},
        {"art_s", player::relic_keys(S)},
        {"art_ss", player::relic_keys(SS)},
        {"art_u", player::relic_keys(U)},
        {"art_sss", player::relic_keys(SSS)},
        {"art_L", player::relic_keys(L)},
        {"art_m", player::relic_keys(M)},
        {"girl1", {isBuyed_girl(1)}, owned},
        {"girl2", {isBuyed_girl(2)}, owned},
        {"tank", {isBuyed_tank}, owned},
        {"fly", {isBuyed_fly}, owned},
        {"girl1_lv", {tab2_intNowLv(3)}},
        {"girl2_lv", {tab2_intNowLv(4)}},
        {"tank_lv", {tab2_intNowLv(1)}},
        {"fly_lv", {tab2_intNowLv(2)}},
        {"intNowLv3", {intNowLv(3)}},
        {"intNowLv4", {intNowLv(4)}},
        {"intNowLv5", {intNowLv(5)}},
        {"intNowLv6", {intNowLv(6)}},
        {"intNowLv7", {intNowLv(7)}},
        {"pvp_key", {pvp_key}},
        {"pvp_stone1", numbered(enhence_dia_cnt, 3)},
        {"pvp_stone2", numbered(rev_dia_cnt, 3)},
        {"autoclick1", {isBuyed_autoAllow}, present},
        {"autoclick2", {isBuyed_autoAllow2}, present},
        {"autoclick3", {isBuyed_autoAllow3}, present},
        {"speedenhence", {isBuyed_spdEnhence}, present},
        {"noads1", {isBuyed_noads(1)}, present},
        {"noads2", {isBuyed_noads(2)}, present},
        {"noads3", {isBuyed_noads(3)}, present},
        {"pvp1", {isBuyed_pvp(1)}, present},
        {"pvp2", {isBuyed_pvp(2)}, present},
        {"pvp2_1", {arena_package(2)}, present},
        {"pvp2_2", {arena_package(3)}, present},
        {"pvp3_1", {arena_package(4)}, present},
        {"pvp3_2", {arena_package(5)}, present},
        {"pvp4", {arena_package(6)}, present},
        {"pvp5", {arena_package(7)}, present},
        {"gold2", {isBuyed_pack_gold2}, present},
        {"angel", {isBuyed_engel}, owned},
        {"angel_colltime", {engel_cooltime}, angel_level},
        {"angel_power", {engel_power}, angel_level},
        {"chowor1_lv", {chowor_num(1)}},
        {"chowor2_lv", {chowor_num(2)}},
        {"chowor3_lv", {chowor_num(3)}},
        {"chowor4_lv", {chowor_num(4)}},
        {"chowor6_lv", {chowor_num(6)}},
        {"event1_ticket_cnt", {lotto_cnt}},
        {"event2_ticket_cnt", {event2_ticket_cnt}},
        {"event3_ticket_cnt", {event3_ticket_cnt}},
        {"pvp_rwd_step", {pvp_rwd_step}},
        {"dun1_ticket", {dungeon_ticket(1)}},
        {"dun1_stone", {dungeon_stone(1)}},
        {"dun1_effect", {dungeon_effect(1)}},
        {"dun1_stage", {dungeon_max_stage(1)}},
        {"gold_money", {gold_money}},
        {"dun1_dragon", {dungeon_dragon_step(1)}},
        {"dun1_piece", {dungeon_piece(1)}},
        {"dun1_package", {dungeon_skill_auto(1)}, exactly_one},
        {"dun2_ticket", {dungeon_ticket(2)}},
        {"dun2_stone", {dungeon_stone(2)}},
        {"dun2_effect", {dungeon_effect(2)}},
        {"dun2_stage", {dungeon_max_stage(2)}},
        {"dun2_dragon", {dungeon_dragon_step(2)}},
        {"dun2_piece", {dungeon_piece(2)}},
        {"choDun1_ticket_cnt", {cho_dungeon_ticket(1)}},
        {"choDun2_ticket_cnt", {cho_dungeon_ticket(2)}},
        {"quorvel_incre_ticket_cnt", {quorvel_incre_ticket}},
        {"cho_dun4_ticket", {cho_dungeon_ticket(4)}},
        {"cho_dun4_stone", {cho_dungeon4_stone}},
        {"cho_dun4_piece", {cho_dungeon4_piece}},
        {"cho_dun4_step", {cho_dungeon4_try_cnt}},
        {"cho_dun4_package", {cho_dun_package(4)}},
        {"dun1_dragon2", {dungeon1_dragon2_step}},
        {"dun2_package", {dungeon_skill_auto(2)}, exactly_one},
        {"cho_dun1_package", {cho_dun_package(1)}, exactly_one},
        {"chowor6_iap_step", {chowor6_iap_step}},
        {"gold_step", {money_step}},
        {"chowor_num6_ticket", {chowor_num6_ticket}},
        {"cho_dun1_auto_cnt", {cho_dun1_autoChk}},
        {"dun3_ticket", {dungeon_ticket(3)}},
        {"dun3_stone", {dungeon_stone(3)}},
        {"dun3_effect", {dungeon3_effect_step}},
        {"dun3_piece", {dungeon_piece(3)}},
        {"dun3_package", {dungeon3_package}, present},
        {"dun3_garchar_grade", {dungeon3_garchar_degree}},
        {"dun3_garchar_cnt", {dungeon3_garchar_cnt}},
        {"dun3_garchar_ticket", {dungeon3_gquorvel_ticket}},
        {"dun3_itemlist", numbered(dungeon3_effect, 51), numbers, "."},
        {"guide_num", {guide_num}},
        {"quorvel_incre_step", {quorvel_incre_step}},
        {"quorvel_step", {quorvel_step}},
        {"pvp_dia_step", {pvp_dia_step}},
        {"pvp_point_chck", {pvp_point_chck}},
    };
    return all;
}

// Searches from the front, so with two entries of one name the second would never be found.
const Column& column(std::string_view name) {
    // The span is a temporary, but its iterators point into the static array and outlive it.
    const auto found = std::ranges::find(columns(), name, &Column::name);
    // A wrong name is a mistake in the program, not in a reply: apply_restore_step catches only
    // BadReply, so this exception passes through it.
    if (found == columns().end()) throw std::logic_error("the backup has no column " + std::string(name));
    return *found;
}

}  // namespace backup
