/*
 * Switches the two tabs of the equipment window and works out the figures of the statistics grid.
 * A function per statistic returns a StatRow of finished texts; attack, defence, HP and
 * penetration build the third column on the second. getStatBasic puts the rows in a fixed order,
 * and myinfo_total writes them out by index when it is enabled.
 */
#include "growth/equipment/myinfo.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/button_click.h"
#include "core/sound_manager.h"
#include "player/dragons.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "stats/number_text.h"
#include "stats/spec_attack.h"

namespace equipment {
namespace {

using namespace player;
using namespace stats;

int own_effect(int piece) {
    return equipment_effect(piece, equipment_level(piece));
}

StatRow amounts(const BigInt& basic, const BigInt& raised, const BigInt& total) {
    return {Bigint2str_rd(basic), Bigint2str_rd(raised), Bigint2str_rd(total)};
}

StatRow attack() {
    const BigInt basic = spec_attack1() + own_effect(piece::bow);
    const BigInt raised = quorvel_stepUp(basic) + quorvel_stepUp(spec_attack2());
    return amounts(basic, raised, dra6_damaage(spec_attack3(raised)));
}

StatRow defence() {
    const BigInt raised = spec_def2(spec_def1());
    return amounts(own_effect(piece::helmet), raised, spec_def3(raised));
}

StatRow hp() {
    const BigInt raised = spec_hp2(spec_hp1());
    // The first column never falls below base_hp, so armour with a small effect or none still
    // shows that much.
    return amounts(std::max(own_effect(piece::armour), base_hp), raised, spec_hp3(raised));
}

StatRow penetration() {
    const BigInt raised = quorvel_stepUp(spec_pass2());
    return amounts(own_effect(piece::arrow), raised, dra6_damaage(spec_pass3(raised)));
}

StatRow attack_period() {
    const auto dragon = [](int number) { return static_cast<float>(keys::pet1_cnt(number).get()); };
    const auto text = [](float seconds) { return base::fixed(seconds, 2) + "/sec"; };
    const float basic = gloves_period(equipment_level(piece::gloves));
    // The flat cut comes before the percentage below, which then works on the shortened period. A
    // basic 1.00 with a count of 5 for number 1 and none for number 2 gives 0.80.
    float period = basic - (dragon(1) * 0.04f + dragon(2) * 0.01f);
    if (const int step = keys::quorvel_step.get(); step >= 1) {
        // Dividing by -100 makes this a cut: 20% at step 1, 30% at step 2, and 50% from step 4 on,
        // where min caps it. At step 1, 0.80 becomes 0.64.
        period += static_cast<float>(10 * std::min(step, 4) + 10) * (period / -100);
    }
    return {text(basic), text(period), text(period)};
}

std::string percent(std::int64_t value, std::int64_t extra = 0) {
    // The extra is shown beside the value, not summed into it: 100 and 30 read as 100%(+30%), with
    // the bracket in colour.
    return extra > 0 ? fmt::format("{}%<color=#FFC300FF>(+{}%)</color>", value, extra) : fmt::format("{}%", value);
}

StatRow critical_chance() {
    const int basic = accessory_effect(equipment_level(piece::necklace));
    const std::string raised = percent(basic, is_full_dragon(8, keys::pet1_cnt(8).get()) ? 15 : 0);
    return {percent(basic), raised, raised};
}

StatRow critical_damage() {
    const int basic = accessory_effect(equipment_level(piece::ring));
    const std::int64_t dragon = keys::pet1_cnt(8).get();
    // A full dragon gives 400 in place of the 10 per count; a count of 3 that is not full gives
    // 30.
    const std::int64_t extra = is_full_dragon(8, dragon) ? 400 : dragon * 10;
    // The ring's rolled value is left out while there is neither a ring effect nor a dragon bonus
    // to go with it.
    const std::int64_t transcended = basic > 0 || extra > 0 ? keys::chowor_num(transcendence::ring).get() : 0;
    return {percent(basic), percent(basic, extra), percent(basic + transcended, extra)};
}

}  // namespace

myinfoControler::myinfoControler(engine::Widget window) : Controller(window) {
    on_click("tabBt1", &myinfoControler::myinfoTabClick, 1);
    on_click("tabBt2", &myinfoControler::myinfoTabClick, 2);
    on_click("closeBt", &myinfoControler::closeWin);
    // Goes through select_tab, not the click handler, so that no tab sound plays at construction.
    select_tab(1);
}

void myinfoControler::myinfoTabClick(int idx) {
    core::play_tab_sound();
    select_tab(idx);
}

void myinfoControler::select_tab(int idx) {
    for (const int tab : {1, 2}) {
        widget(fmt::format("tabBt{}", tab)).set("chosen", tab == idx);
        widget(fmt::format("tabSub_win{}", tab)).set_visible(tab == idx);
    }
}

void myinfoControler::closeWin() {
    core::play_button_sound();
    core::buttonClick::bc->close_window(root());
}

// The place in this array becomes the number in widget names such as txt_basic[3], so the order
// must match the rows of the grid.
std::array<StatRow, 9> getStatBasic() {
    const StatRow spare{"0%", "0%", "0%"};
    return {attack(),          defence(),         hp(), attack_period(), penetration(), spare,
            critical_damage(), critical_chance(), spare};
}

void myinfo_total::on_enable() {
    const auto values = getStatBasic();
    const auto rows = widget("stat_rows").repeat(static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        rows[i].child(fmt::format("txt_basic[{}]", i)).set_text(values[i].txt_basic);
        rows[i].child(fmt::format("txt_art_gra[{}]", i)).set_text(values[i].txt_art_gra);
        rows[i].child(fmt::format("txt_jr[{}]", i)).set_text(values[i].txt_jr);
    }
}

}  // namespace equipment
