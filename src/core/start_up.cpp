/*
 * Prepares the stored keys at launch in a fixed order: conversions of old records, defaults,
 * values reset for this launch, and keys derived from others. The steps share nothing but the
 * store. Most conversions use a key of their own as a guard, whose init succeeds only while it is
 * missing, so the work is done once. Defaults never replace a stored value, whereas the last two
 * steps overwrite theirs at every launch.
 */
#include "core/start_up.h"

#include <map>

#include "engine/clock.h"
#include "player/equipment.h"
#include "player/levels.h"
#include "player/mode.h"
#include "player/relics.h"
#include "player/wallet.h"

namespace core {
namespace {

using namespace keys;

// Keys of older versions, and the guards that make a conversion run once.
constexpr Key<int> negative_gold_repaired{"0701bug_chk2"};
constexpr Key<std::string> firchkmode1{"firchkmode1"};
constexpr Key<int> chkMoney{"chkMoney"};
constexpr Key<int> old_money{"money"};
constexpr Key<int> skil_multi{"skil_multi"};

// A changed default reaches only stores that still lack the key; the others keep what they have.
void init_all(std::initializer_list<Key<int>> all, int value) {
    for (const Key<int>& key : all) key.init(value);
}

void write_defaults() {
    init_all(
        {cho_dun4_time, chatting_black, ruby, mile_ticket, cho_dun1_autoChk, getDailyRwd, ReDataType, fever_auto,
         now_scene_num, now_dun, skil_multi, gold_money, isvip, pvp_status, isInapp, isGetRewarded523, isEvent_1p1},
        0);
    init_all({quorvel_step, quorvel_pvp_step, quorvel_incre_ticket, quorvel_incre_step, quorvel_incre_pvp_step,
              quorvel_def_max, quorvel_atk_avoid, quorvel_pass, quorvel_attack, pvp_intNowLv(player::piece::necklace),
              pvp_intNowLv(player::piece::ring), chowor_num6_ticket, chowor_num6_ticket2, chowor6_iap_step},
             0);
    init_all({lotto_cnt, event2_ticket_cnt, event3_ticket_cnt, is_event_pack(1), is_event_pack(2), orvid_cntShow,
              orvidShownCnt, getOrvRrdCnt},
             0);
    init_all({mode1_stage, pet_on, fever_on, fever_go_on, chowor_num6_safe_on, allow_Lv, quorvelPassive_Lv, tank_Lv,
              fly_Lv, is_now_bossKind, daily_clk_now_stage, weekly_clk_now_stage, monthly_clk_now_stage},
             1);
    for (int dragon = 3; dragon <= 8; ++dragon) pet1_cnt(dragon).init();
    for (const int piece : player::transcendence::all) {
        // Where the count was missing, the passive step is written with set, so that no step left
        // from before survives without its count.
        if (chowor_num(piece).init()) chowor_passive_step(piece).set(0);
        chowor_num_on(piece).init(1);
    }
    quorvel_HP_max.init(500);
    quorvel_atk_apeed.init(1);
    orvid_cntDate.init("0");
    // Only the first launch leaves its time here; later ones find the key and keep it.
    install_time.init(engine::now().format());
    isBgmOn.init("true");
    isOptimizeOn.init("false");
}

void dunItemChk() {
    total_getMoney.init();
    total_getGold.init();
    init_all(
        {cho_dungeon1_video_cnt, cho_dungeon2_video_cnt, cho_dungeon_ticket(4), cho_dungeon4_stone, cho_dungeon4_piece,
         cho_dungeon4_try_cnt, cho_dun_package(4), dungeon1_dragon2_step, dungeon3_garchar_cnt, dungeon3_effect_step},
        0);
    init_all({cho_dungeon_ticket(1), dungeon3_garchar_degree}, 1);
    cho_dungeon_ticket(2).init(15);
    for (int dungeon = 1; dungeon <= 3; ++dungeon) {
        init_all(
            {dungeon_stone(dungeon), dungeon_piece(dungeon), dungeon_effect(dungeon), dungeon_dragon_step(dungeon)}, 0);
        dungeon_ticket(dungeon).init(100);
        dungeon_nowDun(dungeon).init(1);
    }
}

void convert_arena_packages() {
    if (pvp_package_renewal.init(1)) {
        // Counts an unbroken chain of packages. With a first purchase and packages 2 and 3 present
        // but 4 missing, links goes 1, 2, 3 and stops. A gap hides whatever lies behind it,
        // without a first purchase the result is 0, and 10 is the most.
        int links = isBuyed_pvp(2).exists() || isBuyed_pvp(1).exists() ? 1 : 0;
        while (links >= 1 && links < 10 && arena_package(links + 1).exists()) ++links;
        pvp_point_chck.set(links);
    }
    if (!nowPvpScore.exists()) player::pvpPointStep();

    // Here the result itself is the guard: once a diamond step is stored, the reward step is left
    // alone too.
    if (pvp_dia_step.exists()) return;
    pvp_rwd_step.init(isBuyed_pvp(2).exists() ? 2 : 1);
    const std::map<int, int> diamond_steps = {{3, 2}, {4, 4}, {5, 7}, {6, 11}};
    // A reward step of 5 gives a diamond step of 7. A step outside the table, such as 1 or 2,
    // writes nothing, so this part is tried again at the next launch until a diamond step exists.
    if (diamond_steps.contains(pvp_rwd_step.get())) pvp_dia_step.set(diamond_steps.at(pvp_rwd_step.get()));
}

// An old version let gold wrap around. Those whom it hit, and those far enough to have been hit, get ten bars.
void repair_negative_gold() {
    // The order of the tests matters: a store without guide_num returns before the guard is
    // written, so the check stays open for a later launch.
    if (!guide_num.exists() || !negative_gold_repaired.init(1)) return;
    // Taken before the balance is replaced, since the last test needs it too. A balance of -5
    // becomes one bar's value and earns the ten bars; a balance of 5 with guide_num at 97 is kept
    // and earns them as well.
    const bool wrapped = wallet::money() < 0;
    if (wrapped) wallet::set_money(wallet::bar_value);
    // A repair once at the start, before any screen, of gold that was lost; bars already at their limit need none.
    if (wrapped || guide_num.get() >= 97) static_cast<void>(wallet::add_bars(10));
}

void convert_old_records() {
    if (event_package_clear_2.init()) {
        for (int item = 1; item <= 3; ++item) package_buy_cnt(8, item).set(0);
    }
    convert_arena_packages();
    repair_negative_gold();
    if (!autoAllow_step.exists()) {
        int step = 0;
        // Later packages overwrite earlier ones, so the highest one bought decides: owning the
        // first and third gives step 3. Owning none leaves the key missing, and the next launch
        // looks again.
        for (const Key<int>& package : {isBuyed_autoAllow, isBuyed_autoAllow2, isBuyed_autoAllow3}) {
            ++step;
            if (package.get() == 1) autoAllow_step.set(step);
        }
    }
    if (firchkmode1.init("0")) fri_mode1.set("0");
    // The guard is written even when there is no old balance, so this happens at one launch only.
    // Widening comes before abs because the lowest int, -2147483648, has no positive counterpart
    // in an int.
    if (chkMoney.init(1) && old_money.exists()) wallet::set_money(std::abs(std::int64_t{old_money.get()}));
}

// Uses set and not init, so that nothing of these keys carries over from the previous launch.
void reset_for_this_launch() {
    player::set_mode(player::Mode::gold_target);
    // The qualifiers tell the stored key from the constant of the same name.
    keys::nowStoreVer.set(core::nowStoreVer);
    chatting_avtive.set(true);
    chatting_idx.set(0);
    saved_chat_mess.set("");
}

void derive_keys() {
    // While engel_cooltime or engel_power exists, it is the master of its slot: a level written
    // straight into slot 5 or 6 is replaced at the next launch.
    if (engel_cooltime.exists()) tab2_intNowLv(5).set(engel_cooltime.get());
    if (engel_power.exists()) tab2_intNowLv(6).set(engel_power.get());
    for (int unit = 1; unit <= 4; ++unit) {
        if (tab2_intNowLv(unit).find() == 0) tab2_intNowLv(unit).set(1);
    }
    player::derive_growth_values();
    // One piece at the top level is enough, and nothing here takes the flag back. The loop relies
    // on the piece constants from armour to bow being consecutive.
    for (int piece = player::piece::armour; piece <= player::piece::bow; ++piece) {
        if (pvp_intNowLv(piece).get() == player::top_equipment_level) isBuyed_spdEnhence.set(1);
    }
    // Both conditions must hold: six showings with isInapp at 0 give 1, while five showings, or
    // any other isInapp, give 0. write_defaults has already created both keys.
    orvid_reward.set(isInapp.get() == 0 && orvidShownCnt.get() >= 6 ? 1 : 0);
    for (const int grade : {player::relic::SS, player::relic::SSS}) {
        // An empty list means that no kind of this grade can still grow. The flag is written both
        // ways, so it falls back to 0 if one can.
        artifact_isMax(grade).set(player::relic_kinds_below_cap(grade).empty() ? 1 : 0);
    }
}

}  // namespace

void run_start_up() {
    // Comes first, while a missing key still means that it was never written. A default for any
    // key tested in there has to stay behind this call.
    convert_old_records();
    write_defaults();
    dunItemChk();
    reset_for_this_launch();
    derive_keys();
}

}  // namespace core
