/*
 * Names the saved values that features share and binds each to its type, so that reads and writes
 * agree on both. A Key is one fixed name; a KeyFamily gives a Key once the numbers for its braces
 * are filled in. The declarations hold no rules of their own: values that belong together are kept
 * in step by the code that writes them, such as set_equipment_level and add_job_steps, so change
 * them through that.
 */
#pragma once

#include "engine/key.h"

// The save keys that several features share. Their spellings and types are fixed: saves and backups hold them.
// A key that one feature keeps to itself is declared in that feature's folder, also in this namespace.
namespace keys {

using engine::Key;
using engine::KeyFamily;

// The player and the app.
inline constexpr Key<std::string> gameID{"gameID"};
inline constexpr Key<int> isLogined{"isLogined"};
inline constexpr Key<std::string> install_time{"install_time"};
inline constexpr Key<int> nowStoreVer{"nowStoreVer"};
inline constexpr Key<int> isGetRewarded523{"isGetRewarded523"};
inline constexpr Key<int> isvip{"isvip"};
inline constexpr Key<int> mode_now{"mode_now"};
inline constexpr Key<int> now_scene_num{"now_scene_num"};
inline constexpr Key<int> isEvent_1p1{"isEvent_1p1"};
// Text, unlike isEvent_1p1 beside it.
inline constexpr Key<std::string> isEvent_per{"isEvent_per"};
inline constexpr Key<int> guide_num{"guide_num"};

// Currencies. Gold, bars, diamonds and rubies change only through the wallet.
inline constexpr Key<std::string> LongMoney{"LongMoney"};
// An int, while LongMoney is text and so is not bound to the range of a number type.
inline constexpr Key<int> gold_money{"gold_money"};
// Grants go through wallet::add_diamonds, whose result tells how much was really added.
inline constexpr Key<int> diamond{"diamond"};
inline constexpr Key<int> ruby{"ruby"};
// Arena keys. The period towers take them too, through wallet::spend: 20 for a usual daily floor,
// 50 for the last.
inline constexpr Key<int> pvp_key{"pvp_key"};
inline constexpr Key<int> mile_ticket{"mile_ticket"};
// Lottery tickets. The period towers add them with player::add, so a grant may be cut short at the
// limit.
inline constexpr Key<int> lotto_cnt{"lotto_cnt"};
inline constexpr Key<int> event2_ticket_cnt{"event2_ticket_cnt"};
inline constexpr Key<int> event3_ticket_cnt{"event3_ticket_cnt"};
// Promotion tickets. add_job_steps puts here the steps that go beyond step 140.
inline constexpr Key<int> quorvel_incre_ticket{"quorvel_incre_ticket"};

// Stones and potions, each of kinds 1 to 3.
inline constexpr KeyFamily<int> enhence_dia_cnt{"enhence_dia{}_cnt"};
// The number goes where the braces stand: kind 2 is "rev_dia2_cnt".
inline constexpr KeyFamily<int> rev_dia_cnt{"rev_dia{}_cnt"};
inline constexpr KeyFamily<int> water_cnt{"water{}_cnt"};

// Missions: the counts are numbered from 1, the flags ("true" or "false") from 0.
inline constexpr KeyFamily<int> mission_cnt_now{"mission_cnt_now{}"};
// The square brackets are part of the stored name: the first flag is "isCompleted_Mission[0]".
inline constexpr KeyFamily<std::string> isCompleted_Mission{"isCompleted_Mission[{}]"};

// Options.
inline constexpr Key<std::string> isBgmOn{"isBgmOn"};
inline constexpr Key<std::string> isPassiveOn{"isPassiveOn"};
inline constexpr Key<std::string> isOptimizeOn{"isOptimizeOn"};
// From here on the options are ints, while the three above are text. Each must be read with its
// own type.
inline constexpr Key<int> pet_on{"pet_on"};
inline constexpr Key<int> fever_on{"fever_on"};
inline constexpr Key<int> fever_go_on{"fever_go_on"};
inline constexpr Key<int> fever_auto{"fever_auto"};

// Growth: the levels of the upgrade window's two tabs, and what follows from them.
inline constexpr KeyFamily<int> intNowLv{"intNowLv{}"};
// The prefix keeps the tabs apart: number 1 is "tab2_intNowLv1" here and "intNowLv1" in the first
// tab.
inline constexpr KeyFamily<int> tab2_intNowLv{"tab2_intNowLv{}"};
inline constexpr Key<int> allow_Lv{"allow_Lv"};
inline constexpr Key<int> quorvelPassive_Lv{"quorvelPassive_Lv"};
inline constexpr Key<int> allow_equip{"allow_equip"};
inline constexpr Key<int> quorvelPassive_equip{"quorvelPassive_equip"};
inline constexpr Key<int> allow_skill_step{"allow_skill_step"};
inline constexpr Key<int> critical_prob{"critical_prob"};
inline constexpr Key<int> critical_damage{"critical_damage"};
// A float, unlike fiverCastTime below, which holds whole numbers.
inline constexpr Key<float> fivertime{"fivertime"};
inline constexpr Key<int> fiverCastTime{"fiverCastTime"};
inline constexpr Key<float> autoAllow_time{"autoAllow_time"};
inline constexpr Key<int> tank_Lv{"tank_Lv"};
inline constexpr Key<int> fly_Lv{"fly_Lv"};
inline constexpr Key<int> engel_cooltime{"engel_cooltime"};
inline constexpr Key<int> engel_power{"engel_power"};

// Job steps and promotions, the hero's and the arena opponent's.
inline constexpr Key<int> quorvel_step{"quorvel_step"};
// The hero's promotions. They take effect only while quorvel_step is at the top, as Job::promoted
// tells.
inline constexpr Key<int> quorvel_incre_step{"quorvel_incre_step"};
// The opponent's pair has keys of its own; hero_job reads the two above.
inline constexpr Key<int> quorvel_pvp_step{"quorvel_pvp_step"};
inline constexpr Key<int> quorvel_incre_pvp_step{"quorvel_incre_pvp_step"};

// Equipment: pieces 1 to 6, then 7 the necklace and 8 the ring.
inline constexpr KeyFamily<int> pvp_intNowLv{"pvp_intNowLv{}"};
// The tier that follows from the level: level 12 gives 2 + 1 = 3. equipment_tier reads this number
// and does not work it out from the level, so a level stored alone would leave an old tier behind.
inline constexpr KeyFamily<int> pvp_intNowRevLv{"pvp_intNowRevLv{}"};
// This and the next five hold what follows from the levels of pieces 1 to 6, in that order;
// set_equipment_level fills them. Without armour this one is 500.
inline constexpr Key<float> quorvel_HP_max{"quorvel_HP_max"};
// From the helmet: 400 at level 3.
inline constexpr Key<int> quorvel_def_max{"quorvel_def_max"};
// Seconds between shots, so less is faster: 1.00 without gloves, down to 0.60 at level 25.
inline constexpr Key<float> quorvel_atk_apeed{"quorvel_atk_apeed"};
// Percent from the shoes: 0 at level 0, 10 at level 1, 60 at level 25.
inline constexpr Key<int> quorvel_atk_avoid{"quorvel_atk_avoid"};
// From the arrow, by the same table as the helmet's defence.
inline constexpr Key<int> quorvel_pass{"quorvel_pass"};
// From the bow, half as much again as the arrow's: 8000 * 3 / 2 = 12,000 at level 25.
inline constexpr Key<int> quorvel_attack{"quorvel_attack"};

// Transcendence: 1 armour, 2 helmet, 3 arrow, 4 bow, 6 ring.
inline constexpr KeyFamily<int> chowor_num{"chowor_num{}"};
// The number stands in the middle: item 3 is "chowor_num3_on", a different key from "chowor_num3".
inline constexpr KeyFamily<int> chowor_num_on{"chowor_num{}_on"};
inline constexpr KeyFamily<int> chowor_passive_step{"chowor{}_passive_step"};
// The 6 in this name and the next three is the ring's number, written out. Renumbering the items
// in code would not carry these keys along.
inline constexpr Key<int> chowor_num6_ticket{"chowor_num6_ticket"};
inline constexpr Key<int> chowor_num6_ticket2{"chowor_num6_ticket2"};
inline constexpr Key<int> chowor_num6_safe_on{"chowor_num6_safe_on"};
inline constexpr Key<int> chowor6_iap_step{"chowor6_iap_step"};

// Purchases.
inline constexpr Key<int> isInapp{"isInapp"};
inline constexpr KeyFamily<int> isBuyed_noads{"isBuyed_noads{}"};
inline constexpr Key<int> isBuyed_fly{"isBuyed_fly"};
inline constexpr Key<int> isBuyed_tank{"isBuyed_tank"};
inline constexpr KeyFamily<int> isBuyed_girl{"isBuyed_girl{}"};
inline constexpr Key<int> isBuyed_engel{"isBuyed_engel"};
inline constexpr Key<int> isBuyed_pack_gold2{"isBuyed_pack_gold2"};
inline constexpr Key<int> isBuyed_spdEnhence{"isBuyed_spdEnhence"};
inline constexpr Key<int> isBuyed_autoAllow{"isBuyed_autoAllow"};
inline constexpr Key<int> isBuyed_autoAllow2{"isBuyed_autoAllow2"};
inline constexpr Key<int> isBuyed_autoAllow3{"isBuyed_autoAllow3"};
inline constexpr Key<int> autoAllow_step{"autoAllow_step"};
inline constexpr Key<int> money_step{"money_step"};
inline constexpr KeyFamily<int> is_event_pack{"is_event_pack{}"};
inline constexpr Key<std::string> package_Date{"package_Date"};
// Takes two numbers, the tab first: 1 and 2 give "package_buy_cnt_tab1_2". Swapped numbers name
// another key without an error.
inline constexpr KeyFamily<int> package_buy_cnt{"package_buy_cnt_tab{}_{}"};
inline constexpr Key<int> event_package_clear_2{"event_package_clear_2"};

// The arena.
inline constexpr Key<int> ReDataType{"ReDataType"};
inline constexpr Key<int> nowPvpScore{"nowPvpScore"};
inline constexpr Key<int> seltedPvpScore{"seltedPvpScore"};
inline constexpr Key<int> pvp_point_chck{"pvp_point_chck"};
inline constexpr Key<int> pvp_rwd_step{"pvp_rwd_step"};
inline constexpr Key<int> pvp_dia_step{"pvp_dia_step"};
inline constexpr Key<int> pvp_status{"pvp_status"};
inline constexpr Key<int> pvp_package_renewal{"pvp_package_renewal"};
inline constexpr Key<int> myInfo_PVPdegree{"myInfo_PVPdegree"};
inline constexpr Key<int> myInfo_PVPpoint{"myInfo_PVPpoint"};
// Either of these can be the first link of the package chain; arena_package names links 2 to 10.
inline constexpr KeyFamily<int> isBuyed_pvp{"isBuyed_pvp{}"};

// Stages, contests and towers.
inline constexpr Key<int> mode1_stage{"mode1_stage"};
inline constexpr Key<std::string> fri_mode1{"fri_mode1"};
inline constexpr Key<int> deal_rank{"deal_rank"};
inline constexpr Key<int> max_stage{"max_stage"};
inline constexpr Key<int> now_stage{"now_stage"};
// The period towers have kinds 2, 3 and 4 for daily, weekly and monthly.
inline constexpr Key<int> is_now_bossKind{"is_now_bossKind"};
// The next floor to fight, 1 to 10. clear_floor stores 0 after the last one, and a reset by the
// server brings it back to 1.
inline constexpr Key<int> daily_clk_now_stage{"daily_clk_now_stage"};
// As for the daily tower, with floors 1 to 30. Entry also needs is_friday to be 1.
inline constexpr Key<int> weekly_clk_now_stage{"weekly_clk_now_stage"};
// Floors 1 to 50, with entry by is_1day.
inline constexpr Key<int> monthly_clk_now_stage{"monthly_clk_now_stage"};
inline constexpr KeyFamily<int> get_boss_reward{"get_boss_reward{}"};
inline constexpr KeyFamily<int> boss_isClear{"boss_isClear{}"};
// Takes two numbers, one before and one after the middle word: 3 and 1 give "stg3_isGetReward1".
inline constexpr KeyFamily<int> stg_isGetReward{"stg{}_isGetReward{}"};

// Element dungeons: 1 fire, 2 earth, 3 water.
inline constexpr Key<int> now_dun{"now_dun"};
// The number is the element here and in the families below with braces right after "dungeon":
// earth's is "dungeon2_ticket".
inline constexpr KeyFamily<int> dungeon_ticket{"dungeon{}_ticket"};
inline constexpr KeyFamily<int> dungeon_stone{"dungeon{}_stone"};
inline constexpr KeyFamily<int> dungeon_piece{"dungeon{}_piece"};
inline constexpr KeyFamily<int> dungeon_nowDun{"dungeon{}_nowDun"};
inline constexpr KeyFamily<int> dungeon_stage{"dungeon{}_stage"};
inline constexpr KeyFamily<int> dungeon_max_stage{"dungeon{}_max_stage"};
inline constexpr KeyFamily<int> dungeon_effect{"dungeon{}_effect"};
inline constexpr KeyFamily<int> dungeon_dragon_step{"dungeon{}_dragon_step"};
inline constexpr KeyFamily<int> dungeon_skill_auto{"dungeon{}_skill_auto"};
inline constexpr KeyFamily<int> dungeon_skill_time{"dungeon{}_skill_time"};
inline constexpr KeyFamily<int> dungeon_skill_stone{"dungeon{}_skill_stone"};
// For fire alone, and a different key from the "dungeon1_dragon_step" that the family above gives.
inline constexpr Key<int> dungeon1_dragon2_step{"dungeon1_dragon2_step"};
// Here the number comes last: 1 gives "dungeon3_effect1". The plain "dungeon3_effect" is another
// key, the one that dungeon_effect gives for water.
inline constexpr KeyFamily<int> dungeon3_effect{"dungeon3_effect{}"};
inline constexpr Key<int> dungeon3_effect_step{"dungeon3_effect_step"};
inline constexpr Key<int> dungeon3_garchar_degree{"dungeon3_garchar_degree"};
inline constexpr Key<int> dungeon3_garchar_cnt{"dungeon3_garchar_cnt"};
inline constexpr Key<int> dungeon3_gquorvel_ticket{"dungeon3_gquorvel_ticket"};
inline constexpr Key<int> dungeon3_package{"dungeon3_package"};

// Beginner dungeons: 1 the gold dungeon, 4 the beginner's road.
inline constexpr KeyFamily<int> cho_dungeon_ticket{"cho_dungeon{}_ticket"};
inline constexpr Key<int> cho_dungeon1_video_cnt{"cho_dungeon1_video_cnt"};
inline constexpr Key<int> cho_dungeon2_video_cnt{"cho_dungeon2_video_cnt"};
// Spelled "cho_dun", not "cho_dungeon" as the tickets are, so one prefix does not find all the
// keys of a beginner dungeon.
inline constexpr KeyFamily<int> cho_dun_package{"cho_dun{}_package"};
inline constexpr Key<int> cho_dun1_autoChk{"cho_dun1_autoChk"};
inline constexpr Key<std::string> cho_dun1_cntDate{"cho_dun1_cntDate"};
inline constexpr Key<int> cho_dun1_now_rwd{"cho_dun1_now_rwd"};
inline constexpr Key<int> cho_dun4_time{"cho_dun4_time"};
inline constexpr Key<int> cho_dungeon4_stone{"cho_dungeon4_stone"};
inline constexpr Key<int> cho_dungeon4_piece{"cho_dungeon4_piece"};
inline constexpr Key<int> cho_dungeon4_try_cnt{"cho_dungeon4_try_cnt"};
// The totals and their maxima are 64-bit, so reading them into an int could cut them.
inline constexpr Key<std::int64_t> total_getMoney{"total_getMoney"};
inline constexpr Key<std::int64_t> total_getGold{"total_getGold"};
inline constexpr Key<std::int64_t> max_total_getMoney{"max_total_getMoney"};
inline constexpr Key<std::int64_t> max_total_getGold{"max_total_getGold"};

// Chat.
inline constexpr Key<bool> chatting_avtive{"chatting_avtive"};
// Unsigned and 64-bit: a signed or narrower copy could change a large value.
inline constexpr Key<std::uint64_t> chatting_idx{"chatting_idx"};
inline constexpr Key<int> chatting_black{"chatting_black"};
inline constexpr Key<std::string> saved_chat_mess{"saved_chat_mess"};

// Rewarded videos.
inline constexpr Key<std::string> orvid_cntDate{"orvid_cntDate"};
inline constexpr Key<std::string> orvid_cntDate2{"orvid_cntDate2"};
inline constexpr Key<int> orvid_cntShow{"orvid_cntShow"};
inline constexpr Key<int> orvid_cntShow2{"orvid_cntShow2"};
inline constexpr Key<int> orvid_reward{"orvid_reward"};
inline constexpr Key<int> orvidShownCnt{"orvidShownCnt"};
inline constexpr Key<int> getOrvRrdCnt{"getOrvRrdCnt"};
inline constexpr Key<int> getDailyRwd{"getDailyRwd"};
inline constexpr Key<std::string> rwd_dia2_showTime{"rwd_dia2_showTime"};

// Things done once, which the guide quests ask for.
inline constexpr Key<int> getAteend{"getAteend"};
inline constexpr Key<int> getChatting{"getChatting"};
inline constexpr Key<int> getFrimode2{"getFrimode2"};
inline constexpr Key<int> getHelp_equip{"getHelp_equip"};
inline constexpr KeyFamily<int> getDaily{"getDaily{}"};
inline constexpr KeyFamily<int> getEvent{"getEvent{}"};

// Counts of the forum's two rewards, 3 and 4.
inline constexpr KeyFamily<int> forum_cnt{"6m6d{}_cnt"};

// The count of dragon 1 to 8.
Key<int> pet1_cnt(int dragon);
// Relics of grade 1 (C) to 9 (M); kinds count from 0. Grade M has no full flag.
Key<int> artifact_cnt(int grade, int kind);
// For grades 1 to 8. The name comes from the relic table's full_key, so a change there moves the
// saved flag.
Key<int> artifact_isMax(int grade);
// The arena packages 2 to 10, each a link of one chain; the first link is either of isBuyed_pvp.
Key<int> arena_package(int link);

}  // namespace keys
