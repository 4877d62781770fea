/*
 * Turns each restore reply into writes to the save store. apply_restore_step splits the reply,
 * lets that step's reader take the fields in order, and runs the noted writes only when the reader
 * has finished without a BadReply. A reply that is cut short or malformed thus changes nothing,
 * though earlier steps stay applied. Fields have no names, so the order of calls in a reader is
 * the format of the reply. Work that depends on restored values is queued with later, after the
 * writes it needs.
 */
#include "sync/restore_steps.h"

#include <algorithm>
#include <array>
#include <functional>

#include "base/text.h"
#include "core/events.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "player/levels.h"
#include "player/relics.h"
#include "player/wallet.h"
#include "sync/columns.h"

namespace backup {
namespace {

using namespace keys;

// Thrown when a field is absent, isn't a number or is out of range, and caught only in
// apply_restore_step.
struct BadReply {};

// A reply's fields, read in order. What they say is only noted, until `write` is called.
class Reading {
public:
    Reading(std::string_view reply, std::string_view separator) : fields_(base::split(reply, separator)) {}

    const std::string& text() {
        // Too few fields fail the reply; surplus ones at the end are ignored.
        if (next_ == fields_.size()) throw BadReply();
        return fields_[next_++];
    }

    template <class T = int>
    static T number(std::string_view field) {
        if (const auto value = base::parse<T>(field)) return *value;
        throw BadReply();
    }

    // The next field is a number for all of these keys.
    void one(std::vector<Key<int>> keys) { set(std::move(keys), number(text())); }

    // The next field is a list of numbers, one for each key.
    void list(const std::vector<Key<int>>& keys, std::string_view separator = ",") {
        // The inner Reading only splits and counts the values; the writes are noted in this one,
        // since the inner one is never written.
        Reading values(text(), separator);
        for (const Key<int>& key : keys) set({key}, number(values.text()));
    }

    // The next fields are those columns of the backup, one each.
    void columns(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            const Column& entry = column(name);
            // A column with several keys arrives as a single field, split again at the column's
            // own separator.
            entry.keys.size() == 1 ? one(entry.keys) : list(entry.keys, entry.separator);
        }
    }

    // The next field is a list of those columns.
    void group(std::initializer_list<std::string_view> names) {
        std::vector<Key<int>> keys;
        // Takes only the first key, so this suits columns with a single key.
        for (const std::string_view name : names) keys.push_back(column(name).keys.front());
        list(keys);
    }

    // No value means the key is erased rather than set to 0, because ownership is tested by
    // whether a key exists.
    void set(std::vector<Key<int>> keys, std::optional<int> value) {
        // Captures by value, as it runs after the reader's local variables are gone.
        later([keys = std::move(keys), value] {
            for (const Key<int>& key : keys) value ? key.set(*value) : key.erase();
        });
    }
    void later(std::function<void()> write) { writes_.push_back(std::move(write)); }
    void write() const {
        // Runs in the order noted, so a later write can read what an earlier one stored.
        for (const auto& write : writes_) write();
    }

private:
    std::vector<std::string> fields_;
    std::size_t next_ = 0;
    std::vector<std::function<void()>> writes_;
};

void support_units(Reading& reply) {
    bool is_record = false;
    const auto flag = [&](Key<int> bought) {
        const std::string& field = reply.text();
        const bool owned = field == "1";
        // One flag of "1", "0" or nothing at all is enough to accept the reply as a record.
        is_record |= owned || field == "0" || field.empty();
        reply.set({bought}, owned ? std::optional(1) : std::nullopt);
        return owned;
    };
    // The level of a unit that is not owned is not read.
    const auto level = [&reply](bool owned, std::vector<Key<int>> keys) {
        // The field is consumed even for a unit that isn't owned, or every field after it would
        // shift by one. Such a unit gets level 1 whatever the field says.
        const std::string& field = reply.text();
        reply.set(std::move(keys), owned ? Reading::number(field) : 1);
    };
    // A braced list is evaluated from left to right, which these calls rely on: all four flags
    // come before the four levels.
    const std::array owned = {flag(isBuyed_girl(1)), flag(isBuyed_girl(2)), flag(isBuyed_tank), flag(isBuyed_fly)};
    level(owned[0], {tab2_intNowLv(3)});
    level(owned[1], {tab2_intNowLv(4)});
    level(owned[2], {tab2_intNowLv(1), tank_Lv});
    level(owned[3], {tab2_intNowLv(2), fly_Lv});
    const bool angel = flag(isBuyed_engel);
    level(angel, {tab2_intNowLv(5), engel_cooltime});
    level(angel, {tab2_intNowLv(6), engel_power});
    // An odd flag means "not owned", but a reply with nothing else would take every unit away.
    if (!is_record) throw BadReply();
}

void pvpRec(Reading& reply) {
    for (int piece = player::piece::armour; piece <= player::piece::bow; ++piece) {
        const int level = Reading::number(reply.text());
        // Checked while reading, so one level out of range rejects the whole reply before a single
        // piece is changed.
        if (level < 0 || level > player::top_equipment_level) throw BadReply();
        // A restored armour has the bare table value, and any other piece at level 0 keeps the statistic it had.
        if (level > 0 || piece == player::piece::armour) {
            reply.later([=] { player::set_equipment_level(piece, level, level > 0 ? 0 : player::base_hp); });
        } else {
            reply.set({pvp_intNowLv(piece), pvp_intNowRevLv(piece)}, 0);
        }
    }
    reply.columns({"item7_lv", "item8_lv"});
}

void currencies_and_levels(Reading& reply) {
    reply.columns({"inapp"});
    // The number is parsed now, when the capture is made, and only the store is put off; a
    // malformed amount still fails the reply in time.
    reply.later([gold = Reading::number<std::int64_t>(reply.text())] { wallet::set_money(gold); });
    reply.columns({"dia"});
    // One field fills both keys, which keeps the two copies of the level equal. The arrow's level
    // below works the same way.
    reply.one({quorvelPassive_Lv, intNowLv(player::growth_item::passive)});
    reply.one({allow_Lv, intNowLv(player::growth_item::arrow)});
    for (const auto& key : {quorvel_step, pet1_cnt(1), pet1_cnt(2)}) reply.one({key});
    pvpRec(reply);
    for (const auto& key : {max_stage, pet1_cnt(3), pet1_cnt(4), gold_money, pet1_cnt(5), pet1_cnt(6), ruby,
                            pet1_cnt(7), pet1_cnt(8), mode1_stage, quorvel_incre_step}) {
        reply.one({key});
    }
    reply.later([] {
        // Reads the max_stage noted above, already written by the time this runs. A value of 5
        // marks floors 1 to 4, and floor 299 is the last that can be marked.
        for (int floor = 1; floor < std::min(max_stage.get(), 300); ++floor) get_boss_reward(floor).set(1);
    });
}

// Its caps for the upper grades are lower than the draw's, and it clears no flag.
void artMaxCheck() {
    constexpr std::array caps = {10, 15, 20, 35, 50, 100, 500};
    for (int grade = player::relic::C; grade <= player::relic::SSS; ++grade) {
        // A grade is marked only when each of its relics has reached the cap; one short relic
        // leaves the mark as it was.
        const auto full = [&](const Key<int>& count) { return count.get() >= caps[grade - 1]; };
        if (std::ranges::all_of(player::relic_keys(grade), full)) artifact_isMax(grade).set(1);
    }
}

void artRec(Reading& reply) {
    reply.columns({"art_c", "art_b", "art_a", "art_s", "art_ss", "art_u", "art_sss", "art_L", "art_m"});
    // Must follow the columns, because the check reads the restored counts from the store.
    reply.later(artMaxCheck);
}

void packages(Reading& reply) {
    // Any word but "true" and "false" changes nothing.
    const auto flag = [&reply](std::vector<Key<int>> keys) -> std::optional<bool> {
        const std::string& word = reply.text();
        // Three outcomes: true, false, or none for an unknown word. The callers below tell the
        // last two apart.
        if (word != "true" && word != "false") return std::nullopt;
        reply.set(std::move(keys), word == "true" ? std::optional(1) : std::nullopt);
        return word == "true";
    };
    flag({isBuyed_autoAllow});
    const auto second = flag({isBuyed_autoAllow2});
    const auto third = flag({isBuyed_autoAllow3});
    // The third package outranks the second: with both, the step is 3.
    if (third == true || second == true) {
        reply.set({autoAllow_step}, third == true ? 3 : 2);
    } else if (second || third) {
        reply.set({autoAllow_step}, std::nullopt);
    }
    flag({isBuyed_spdEnhence});
    // Put off like the writes, so a reply that fails further on doesn't hide the banner.
    if (flag({isBuyed_noads(1)}) == true) reply.later([] { core::events().hide_banner(); });
    flag({isBuyed_noads(2)});
    flag({isBuyed_pvp(1)});
    if (flag({isBuyed_pvp(2)}) == true) {
        // The next step's reply carries both of these values too and overwrites them.
        reply.set({pvp_point_chck}, 1);
        reply.set({pvp_rwd_step}, 2);
    }
    for (int link = 2; link <= 7; ++link) flag({arena_package(link)});
    flag({isBuyed_pack_gold2});
    flag({isBuyed_noads(3)});
    for (const int dungeon : {1, 2})
        flag({dungeon_skill_auto(dungeon), dungeon_skill_time(dungeon), dungeon_skill_stone(dungeon)});
    flag({cho_dun_package(1)});
}

void growth_and_tickets(Reading& reply) {
    // A group is one field holding a comma list, while columns takes one field for each name; the
    // two calls aren't interchangeable.
    reply.group({"intNowLv3", "intNowLv4", "intNowLv5", "intNowLv6", "intNowLv7"});
    reply.columns({"pvp_key", "pvp_stone1", "pvp_stone2"});
    reply.group({"chowor1_lv", "chowor2_lv", "chowor3_lv", "chowor4_lv", "chowor6_lv"});
    reply.group({"event1_ticket_cnt", "event2_ticket_cnt", "event3_ticket_cnt", "pvp_rwd_step", "chowor6_iap_step",
                 "gold_step", "guide_num", "pvp_dia_step", "pvp_point_chck"});
    // Queued last because all of it works from the levels and steps noted above.
    reply.later([] {
        // The first level's values too, which a title scene leaves alone.
        critical_prob.set(intNowLv(player::growth_item::critical_chance).get());
        critical_damage.set(intNowLv(player::growth_item::critical_damage).get());
        critical_damage.tally(99);
        player::derive_growth_values();
        // The reply may have just put 0 here; the package restored in the step before brings it
        // back to 1.
        if (pvp_point_chck.get() == 0 && isBuyed_pvp(2).get() == 1) pvp_point_chck.set(1);
        player::pvpPointStep();
    });
}

void dungeons(Reading& reply) {
    reply.columns({"dun1_ticket",        "dun1_stone",          "dun1_effect",   "dun1_stage",
                   "dun1_dragon",        "dun1_piece",          "dun2_ticket",   "dun2_stone",
                   "dun2_effect",        "dun2_stage",          "dun2_dragon",   "dun2_piece",
                   "choDun1_ticket_cnt", "choDun2_ticket_cnt",  "dun1_dragon2",  "dun3_ticket",
                   "dun3_stone",         "dun3_effect",         "dun3_piece",    "dun3_garchar_grade",
                   "dun3_garchar_cnt",   "dun3_garchar_ticket", "dun3_itemlist", "cho_dun4_ticket",
                   "cho_dun4_stone",     "cho_dun4_piece",      "cho_dun4_step", "quorvel_incre_ticket_cnt"});
    // The list of spirits stops one short of the top grade.
    reply.later([] {
        constexpr int top_grade = 52;
        // When the restored grade is 52 and its count is below 1, one is added to the collection
        // so that the two agree.
        if (dungeon3_effect_step.get() == top_grade && dungeon3_effect(top_grade).get() < 1)
            dungeon3_effect(top_grade).set(1);
    });
}

struct Step {
    std::string_view endpoint;
    std::string_view separator;
    void (*read)(Reading&);
};

// A step's number less one is its index. Packages must stay ahead of growth_and_tickets, which
// checks isBuyed_pvp(2) after it has been restored.
constexpr std::array<Step, restore_step_count> steps = {{
    {"quorvel_loadData2.php", ",", support_units},
    {"quorvel_load2Data2_9.php", ",", currencies_and_levels},
    {"quorvel_loadData_u4.php", ".", artRec},
    {"quorvel_load4Data4.php", ",", packages},
    {"quorvel_loadData_new2_8.php", ".", growth_and_tickets},
    {"quorvel_load6Data_new2_11.php", ",", dungeons},
}};

}  // namespace

std::string_view restore_endpoint(int step) {
    // Steps count from 1; at throws for 0 or for a number past the end.
    return steps.at(step - 1).endpoint;
}

bool apply_restore_step(int step, std::string_view reply) {
    Reading reading(reply, steps.at(step - 1).separator);
    try {
        steps.at(step - 1).read(reading);
    } catch (const BadReply&) {
        return false;
    }
    // Reached only when the whole reply has been read, which is what makes a step all or nothing.
    reading.write();
    return true;
}

}  // namespace backup
