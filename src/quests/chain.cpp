/*
 * Defines the fixed, ordered chain of quests as a table that is built on the first call of chain()
 * and then lives until the program ends, so the returned span stays valid. Each row joins its
 * title and task text to a goal, a reward, the message for that reward and an explanation. The
 * helpers above the table turn a level, a floor, a number of wins or a set of relics into a Goal,
 * which holds store keys and a needed number. They neither read nor write a count, so the table
 * describes conditions and leaves testing them to its users.
 */
#include "player/equipment.h"
#include "player/keys.h"
#include "player/missions.h"
#include "player/relics.h"
#include "quests/explanations.h"
#include "quests/quest.h"

namespace quests {
namespace {

using namespace keys;
using namespace player;
using Kind = Goal::Kind;

// The Korean unit 만, ten thousand. Rewards are written in the units their messages use, so 20 *
// man is 200,000 and stands beside "+20만". Nothing derives the message from the number, so a
// changed reward needs both edited. Products with man alone are computed in int, which holds up to
// 214,748 * man; the largest here, 5000 * man, is 50,000,000 and well inside.
constexpr int man = 10'000;
// The unit 억, 10,000 * 10,000 = 100,000,000. That would still fit an int, but the multiples used
// below would not: 5000 * eok is 500,000,000,000. The cast on the first factor makes this constant
// 64 bits wide, and with it every product it enters, jo and gyeong included. Without the cast
// those would be int multiplications that overflow.
constexpr std::int64_t eok = std::int64_t{man} * man;
// The unit 조, 10^12. It takes its 64-bit width from eok, so no cast is needed here. Quest 39 is
// the first to pay in it: 50 * jo is 50,000,000,000,000, shown as "+50조골드".
constexpr std::int64_t jo = eok * man;
// The unit 경, 10^16. The largest gold reward in the table, 100 * gyeong, is 10^18. A signed 64-bit
// number ends near 9.22 * 10^18, so 922 * gyeong still fits and 923 * gyeong overflows. Larger
// rewards are therefore given as bars: at wallet::bar_value, the 10 bars of quest 105 are worth 3
// * 10^19 gold, which the gold field could not state in 64 bits.
constexpr std::int64_t gyeong = jo * man;

// Takes the number as the store holds it, which is not always the one in the quest's text. For
// bow, arrow, helmet and armour, +200%, +400%, +600%, +800% and +1150% are stored as the same
// numbers, and a first try at the next stage asks for one more, such as 201 or 401. The ring's
// stored number is 85 below its text: +86% is 1, +400% is 315 and +499% is 414. Floors of 마왕의 탑
// continue after 4,000 and need one more, so its floor 100 is 4101.
Goal reaches(Key<int> key, int needed) {
    // The inner braces make a list of one key, so a single key goes through the same kind of goal
    // as a set of pieces or relics. The values are matched to Goal's members by position: kind,
    // keys, needed number, progress. Reordering those members would change what each helper here
    // builds. The progress is left out and keeps Goal's default, which is the only difference from
    // counted.
    return {Kind::all_reach, {key}, needed};
}

// The same, with the progress shown.
Goal counted(Key<int> key, int needed) {
    // Fits goals whose stored number is the very number the player reads: quest 1 says 5LV and
    // asks for 5 in allow_Lv, and quest 49 says 10LV and asks for 10 at the necklace. It also
    // serves the two advertisement quests, 14 and 44, which need a count of 1. A goal whose stored
    // number is shifted against its text, such as the ring's, uses reaches instead, as the shown
    // number would not match the text.
    return {Kind::all_reach, {key}, needed, Goal::Progress::level};
}

// Takes the floor as the quest's text gives it, not as the store holds it. Quest 25 speaks of
// floor 9 and passes 9; quest 83 speaks of floor 950 and passes 950. From quest 96 on, the tower
// goals call reaches with the shifted number written out, so 1,500 floors appear there as 1501.
// Moving a row from one helper to the other means adding or removing that 1 by hand, and it also
// changes the goal's progress setting.
Goal floors_cleared(int floors) {
    // max_stage has to stand one past the floor that was cleared, so clearing floor 9 needs a
    // stored 10 and clearing floor 99 needs 100. Without the + 1, a quest would be met on arriving
    // at its floor instead of on clearing it. Progress::floors keeps these goals apart from those
    // marked Progress::level, whose needed number carries no such shift.
    return {Kind::all_reach, {max_stage}, floors + 1, Goal::Progress::floors};
}

// For things that are done rather than counted up: collecting the attendance reward, entering the
// second friendly mode, taking a daily reward, using an event, opening the equipment help or
// greeting in the chat. The key has to be set where the action happens, since nothing in this
// table sets it. Quests 23 and 31 also wait for an action but have kinds of their own,
// dungeon_gold and contest_damage, and name no key.
Goal flag(Key<int> key) {
    // Only the kind and the key are given, so the needed number and the progress keep Goal's
    // defaults. A change to those defaults reaches these goals without any edit here.
    return {Kind::flag, {key}};
}

// Each claim of a mission lowers one of the two counts, so either may be the higher.
Goal arena_wins(int wins) {
    // The two counts are missions 9 and 10, and mission_cnt_now takes those numbers unshifted,
    // unlike the flags, which start at 0. The goal needs the keys themselves, so it does not go
    // through mission_progress, which would give only the value of the moment. With 20 in one
    // count and 120 in the other, a goal of 101 is met through the second. Asking both to reach it
    // would let a claimed mission reward undo the quest's progress. Quests 38, 42 and 43 pass 31,
    // 51 and 101.
    return {Kind::any_reaches,
            {mission_cnt_now(static_cast<int>(Mission::arena_wins_100)),
             mission_cnt_now(static_cast<int>(Mission::arena_wins_500))},
            wins};
}

// Asks for the same level from each of the first pieces in the numbering of pvp_intNowLv. The
// quests pass 6 for armour, helmet, gloves, shoes, arrow and bow, and 8 to take in the necklace
// and the ring. The texts therefore hold only while those two are numbered after the other six;
// renumbering the pieces would quietly change what quests 17, 26, 39 and 53 demand.
Goal all_pieces(int pieces, int level) {
    // Starts with no keys, since their number depends on the argument, and the loop below fills
    // the list. The level is the mark for each piece and not a sum: for quest 17, five pieces at
    // level 9 and one at level 4 are not enough. The progress stays at Goal's default, as several
    // pieces have no single level to show.
    Goal goal{Kind::all_reach, {}, level};
    // Pieces count from 1 and the last one is included, unlike relic kinds, which count from 0 and
    // stop before their number. With < in place of <=, the goal for 8 pieces would leave out the
    // eighth, and quest 53 could be met without it.
    for (int piece = 1; piece <= pieces; ++piece) goal.keys.push_back(pvp_intNowLv(piece));
    // The goal owns its list of keys, so nothing in it refers back to this function. Once in the
    // static table, the list lasts as long as the table does.
    return goal;
}

// A set is one relic of each kind of the grade.
Goal articount(int grade, int sets) {
    // Gives the same condition as relics_reach, but as data that can be tested later. The grade's
    // row decides how many keys there are: 9 up to SSS, 6 for L and 4 for M, which is why 10 sets
    // are 90 relics of grade C but 40 of grade M. Those totals stand in the texts and must follow
    // a change of kinds. Ninety C relics with eight kinds at 11 and one at 2 do not make 10 sets.
    // For C, B, A, S, SS and U, the highest goal equals the grade's cap, so a changed cap should
    // be compared with this table.
    return {Kind::all_reach, relic_keys(grade), sets};
}

}  // namespace

// A few goals ask for a little more or less than their texts say; players' chains rest on these numbers.
std::span<const Quest> chain() {
    // clang-format off
    static const Quest quests[] = {
    // 1
    {"화살 패시브 강화(1)", "화살 패시브 5LV 달성", counted(allow_Lv, 5),
     {.gold = 20 * man}, "+20만 골드를 획득하였습니다.", about_1},
    // 2
    {"화살 패시브 강화(2)", "화살 패시브 15LV 달성", counted(allow_Lv, 15),
     {.gold = 20 * man}, "+20만 골드를 획득하였습니다.", about_1},
    // 3
    {"화살 패시브 강화(3)", "화살 패시브 30LV 달성", counted(allow_Lv, 30),
     {.gold = 30 * man}, "+30만 골드를 획득하였습니다.", about_1},
    // 4
    {"벨코르 패시브 강화(1)", "벨코르 패시브 2LV 달성", counted(quorvelPassive_Lv, 2),
     {.gold = 50 * man}, "+50만 골드를 획득하였습니다.", about_4},
    // 5
    {"벨코르 패시브 강화(2)", "벨코르 패시브 5LV 달성", counted(quorvelPassive_Lv, 5),
     {.gold = 100 * man}, "+100만 골드를 획득하였습니다.", about_4},
    // 6
    {"화살 패시브 강화(4)", "화살 패시브 50LV 달성", counted(allow_Lv, 50),
     {.gold = 1000 * man}, "+1000만 골드를 획득하였습니다.", about_1},
    // 7
    {"벨코르 패시브 강화(3)", "벨코르 패시브 10LV 달성", counted(quorvelPassive_Lv, 10),
     {.gold = 1000 * man}, "+1000만 골드를 획득하였습니다.", about_4},
    // 8
    {"장비 강화(1) → 활 강화", "활 장비 1LV 달성", counted(pvp_intNowLv(piece::bow), 1),
     {.gold = 3000 * man}, "+3000만 골드를 획득하였습니다.", about_8},
    // 9
    {"장비 강화(2) → 화살 강화", "화살 장비 1LV 달성", counted(pvp_intNowLv(piece::arrow), 1),
     {.gold = 3000 * man}, "+3000만 골드를 획득하였습니다.", about_9},
    // 10
    {"장비 강화(3) → 갑옷 강화", "갑옷 장비 1LV 달성", counted(pvp_intNowLv(piece::armour), 1),
     {.gold = 3000 * man}, "+3000만 골드를 획득하였습니다.", about_10},
    // 11
    {"장비 강화(4) → 투구 강화", "투구 장비 1LV 달성", counted(pvp_intNowLv(piece::helmet), 1),
     {.gold = 3000 * man}, "+3000만 골드를 획득하였습니다.", about_11},
    // 12
    {"장비 강화(5) → 장갑 강화", "장갑 장비 1LV 달성", counted(pvp_intNowLv(piece::gloves), 1),
     {.gold = 3000 * man}, "+3000만 골드를 획득하였습니다.", about_12},
    // 13
    {"장비 강화(6) → 신발 강화", "신발 장비 1LV 달성", counted(pvp_intNowLv(piece::shoes), 1),
     {.gold = 3000 * man}, "+3000만 골드를 획득하였습니다.", about_13},
    // 14
    {"광고 시청(1) → 무료보석1", "무료 보석1 광고 시청하고 보석 받기", counted(orvid_cntShow, 1),
     {.gold = 3000 * man, .diamonds = 1 * man}, "+3000만 골드, +1만 보석을 획득하였습니다.", about_14},
    // 15
    {"아티팩트 뽑기(1) → C등급 아티팩트", "C등급 아티팩트 1SET(총 9개) 뽑기", articount(relic::C, 1),
     {.gold = 1 * eok, .diamonds = 1 * man}, "+1억골드, +1만 보석을 획득하였습니다.", about_15},
    // 16
    {"아티팩트 뽑기(2) → C등급 아티팩트", "C등급 아티팩트 10SET(총 90개) 뽑기", articount(relic::C, 10),
     {.gold = 1 * eok, .diamonds = 1 * man}, "+1억골드, +1만 보석을 획득하였습니다.", about_15},
    // 17
    {"장비 강화(7) → 6종 장비 강화", "(6종 장비) 갑옷, 투구, 장갑, 신발, 화살, 활 5LV까지 강화하기", all_pieces(6, 5),
     {.gold = 1 * eok, .diamonds = 1 * man}, "+1억골드, +1만 보석을 획득하였습니다.", about_17},
    // 18
    {"아티팩트 뽑기(3) → B등급 아티팩트", "B등급 아티팩트 1SET(총 9개) 뽑기", articount(relic::B, 1),
     {.gold = 1 * eok, .diamonds = 1 * man}, "+1억골드, +1만 보석을 획득하였습니다.", about_18},
    // 19
    {"아티팩트 뽑기(4) → B등급 아티팩트", "B등급 아티팩트 15SET(총 135개) 뽑기", articount(relic::B, 15),
     {.gold = 1 * eok, .diamonds = 1 * man}, "+1억골드, +1만 보석을 획득하였습니다.", about_18},
    // 20
    {"PVP 모드 → PVP 1승", "PVP 모드에서 1승하기", arena_wins(1),
     {.gold = 1 * eok, .diamonds = 3 * man}, "+1억골드, +3만 보석을 획득하였습니다.", about_20},
    // 21
    {"PVP 모드 → PVP 10승", "PVP 모드에서 10승하기", arena_wins(10),
     {.gold = 1 * eok, .diamonds = 3 * man}, "+1억골드, +3만 보석을 획득하였습니다.", about_20},
    // 22
    {"화살 패시브 강화(5)", "화살 패시브 100LV 달성", counted(allow_Lv, 100),
     {.gold = 1 * eok, .diamonds = 3 * man}, "+1억골드, +3만 보석을 획득하였습니다.", about_22},
    // 23
    {"골드 던전 입장", "골드 던전 입장하기", {Kind::dungeon_gold},
     {.gold = 1 * eok, .diamonds = 3 * man}, "+1억골드, +3만 보석을 획득하였습니다.", about_23},
    // 24
    {"화살 패시브 강화(6)", "화살 패시브 200LV 달성", counted(allow_Lv, 200),
     {.gold = 1 * eok, .diamonds = 3 * man}, "+1억골드, +3만 보석을 획득하였습니다.\n<color=#FF6F00FF>왕초보 튜토리얼 완료!</color>", about_1},
    // 25
    {"벨코르의 탑(1)", "벨코르의 탑 9층 돌파", floors_cleared(9),
     {.gold = 2000 * eok, .diamonds = 5 * man}, "+2000억골드, +5만 보석을 획득하였습니다.", about_25},
    // 26
    {"장비 강화(8) → 6종 장비 강화", "(6종 장비) 갑옷, 투구, 장갑, 신발, 화살, 활 10LV까지 강화하기", all_pieces(6, 10),
     {.gold = 2000 * eok, .diamonds = 5 * man}, "+2000억골드, +5만 보석을 획득하였습니다.", about_26},
    // 27
    {"아티팩트 뽑기(5) → A등급 아티팩트", "A등급 아티팩트 1SET(총 9개) 뽑기", articount(relic::A, 1),
     {.gold = 2000 * eok, .diamonds = 5 * man}, "+2000억골드, +5만 보석을 획득하였습니다.", about_27},
    // 28
    {"아티팩트 뽑기(6) → A등급 아티팩트", "A등급 아티팩트 10SET(총 90개) 뽑기", articount(relic::A, 10),
     {.gold = 2000 * eok, .diamonds = 5 * man}, "+2000억골드, +5만 보석을 획득하였습니다.", about_27},
    // 29
    {"아티팩트 뽑기(7) → A등급 아티팩트", "A등급 아티팩트 20SET(총 180개) 뽑기", articount(relic::A, 20),
     {.gold = 2000 * eok, .diamonds = 5 * man}, "+2000억골드, +5만 보석을 획득하였습니다.", about_27},
    // 30
    {"출석 보상받기", "출석 보상받기", flag(getAteend),
     {.gold = 2000 * eok, .diamonds = 5 * man}, "+2000억골드, +5만 보석을 획득하였습니다.", about_30},
    // 31
    {"친선 모드 입장 → 최고의 딜러", "친선 모드 입장하기 - 최고의 딜러", {Kind::contest_damage},
     {.gold = 2000 * eok, .diamonds = 5 * man}, "+2000억골드, +5만 보석을 획득하였습니다.", about_31},
    // 32
    {"친선 모드 입장 → 최고의 탱커", "친선 모드 입장하기 - 최고의 탱커", flag(getFrimode2),
     {.gold = 2000 * eok, .diamonds = 5 * man}, "+2000억골드, +5만 보석을 획득하였습니다.", about_32},
    // 33
    {"아티팩트 뽑기(8) → S등급 아티팩트", "S등급 아티팩트 1SET(총 9개) 뽑기", articount(relic::S, 1),
     {.gold = 5000 * eok, .diamonds = 5 * man}, "+5000억골드, +5만 보석을 획득하였습니다.", about_33},
    // 34
    {"아티팩트 뽑기(9) → S등급 아티팩트", "S등급 아티팩트 10SET(총 90개) 뽑기", articount(relic::S, 10),
     {.gold = 5000 * eok, .diamonds = 5 * man}, "+5000억골드, +5만 보석을 획득하였습니다.", about_33},
    // 35
    {"아티팩트 뽑기(10) → S등급 아티팩트", "S등급 아티팩트 35SET(총 315개) 뽑기", articount(relic::S, 35),
     {.gold = 5000 * eok, .diamonds = 5 * man}, "+5000억골드, +5만 보석을 획득하였습니다.", about_33},
    // 36
    {"벨코르의 탑(2)", "벨코르의 탑 99층 돌파", floors_cleared(99),
     {.gold = 5000 * eok, .diamonds = 5 * man}, "+5000억골드, +5만 보석을 획득하였습니다.", about_36},
    // 37
    {"벨코르 패시브 강화(4)", "벨코르 패시브 20LV 달성", counted(quorvelPassive_Lv, 20),
     {.gold = 5000 * eok, .diamonds = 5 * man}, "+5000억골드, +5만 보석을 획득하였습니다.", about_4},
    // 38
    {"PVP 모드 → PVP 30승", "PVP 모드에서 30승하기", arena_wins(31),
     {.gold = 5000 * eok, .diamonds = 5 * man}, "+5000억골드, +5만 보석을 획득하였습니다.\n<color=#FF6F00FF>초보 튜토리얼 완료!</color>", about_20},
    // 39
    {"장비 강화(9) → 6종 장비 강화", "(6종 장비) 갑옷, 투구, 장갑, 신발, 화살, 활 20LV까지 강화하기", all_pieces(6, 20),
     {.gold = 50 * jo, .diamonds = 5 * man}, "+50조골드, +5만 보석을 획득하였습니다.", about_39},
    // 40
    {"벨코르 패시브 강화(5)", "벨코르 패시브 30LV 달성", counted(quorvelPassive_Lv, 30),
     {.gold = 50 * jo, .diamonds = 5 * man}, "+50조골드, +5만 보석을 획득하였습니다.", about_4},
    // 41
    {"화살 패시브 강화(7)", "화살 패시브 300LV 달성", counted(allow_Lv, 300),
     {.gold = 50 * jo, .diamonds = 5 * man}, "+50조골드, +5만 보석을 획득하였습니다.", about_1},
    // 42
    {"PVP 모드 → PVP 50승", "PVP 모드에서 50승하기", arena_wins(51),
     {.gold = 50 * jo, .diamonds = 5 * man}, "+50조골드, +5만 보석을 획득하였습니다.", about_20},
    // 43
    {"PVP 모드 → PVP 100승", "PVP 모드에서 100승하기", arena_wins(101),
     {.gold = 50 * jo, .diamonds = 5 * man}, "+50조골드, +5만 보석을 획득하였습니다.", about_20},
    // 44
    {"광고 시청(2) → 무료보석2", "무료 보석2 광고 시청하고 보석 받기", counted(orvid_cntShow2, 1),
     {.gold = 50 * jo, .diamonds = 5 * man}, "+50조골드, +5만 보석을 획득하였습니다.", about_44},
    // 45
    {"광고 시청(3) → 일일보상1", "일일 보상1 광고 시청하고 보상 받기", flag(getDaily(1)),
     {.gold = 50 * jo, .diamonds = 5 * man}, "+50조골드, +5만 보석을 획득하였습니다.", about_45},
    // 46
    {"광고 시청(4) → 일일보상2", "일일 보상2 광고 시청하고 보상 받기", flag(getDaily(2)),
     {.gold = 50 * jo, .diamonds = 5 * man}, "+50조골드, +5만 보석을 획득하였습니다.", about_46},
    // 47
    {"벨또 복권 사용하기", "벨또 복권 사용하기", flag(getEvent(1)),
     {.gold = 50 * jo, .diamonds = 5 * man}, "+50조골드, +5만 보석을 획득하였습니다.", about_47},
    // 48
    {"묵찌빠 도전하기", "묵찌빠 도전하기", flag(getEvent(2)),
     {.gold = 50 * jo, .diamonds = 5 * man}, "+50조골드, +5만 보석을 획득하였습니다.", about_48},
    // 49
    {"목걸이 +10강", "목걸이 10LV까지 강화하기", counted(pvp_intNowLv(piece::necklace), 10),
     {.gold = 50 * jo, .diamonds = 5 * man}, "+50조골드, +5만 보석을 획득하였습니다.", about_49},
    // 50
    {"반지 +10강", "반지 10LV까지 강화하기", counted(pvp_intNowLv(piece::ring), 10),
     {.gold = 50 * jo, .diamonds = 5 * man}, "+50조골드, +5만 보석을 획득하였습니다.", about_50},
    // 51
    {"목걸이 +25강", "목걸이 25LV까지 강화하기", counted(pvp_intNowLv(piece::necklace), 25),
     {.gold = 50 * jo, .diamonds = 5 * man}, "+50조골드, +5만 보석을 획득하였습니다.", about_49},
    // 52
    {"반지 +25강", "반지 25LV까지 강화하기", counted(pvp_intNowLv(piece::ring), 25),
     {.gold = 50 * jo, .diamonds = 5 * man}, "+50조골드, +5만 보석을 획득하였습니다.", about_50},
    // 53
    {"장비 강화(10) → 8종 장비 강화", "(8종 장비) 갑옷, 투구, 장갑, 신발, 화살, 활, 목걸이, 반지 25LV까지 강화하기", all_pieces(8, 25),
     {.gold = 100 * jo, .diamonds = 10 * man}, "+100조골드, +10만 보석을 획득하였습니다.", about_53},
    // 54
    {"화살 패시브 강화(8)", "화살 패시브 500LV 달성", counted(allow_Lv, 500),
     {.gold = 100 * jo, .diamonds = 10 * man}, "+100조골드, +10만 보석을 획득하였습니다.", about_1},
    // 55
    {"아티팩트 뽑기(11) → SS등급 아티팩트", "SS등급 아티팩트 2SET(총 18개) 뽑기", articount(relic::SS, 2),
     {.gold = 100 * jo, .diamonds = 10 * man}, "+100조골드, +10만 보석을 획득하였습니다.", about_55},
    // 56
    {"아티팩트 뽑기(12) → SS등급 아티팩트", "SS등급 아티팩트 10SET(총 90개) 뽑기", articount(relic::SS, 10),
     {.gold = 100 * jo, .diamonds = 10 * man}, "+100조골드, +10만 보석을 획득하였습니다.", about_55},
    // 57
    {"장비 도움말 보기", "장비 도움말 확인하기", flag(getHelp_equip),
     {.gold = 100 * jo, .diamonds = 10 * man}, "+100조골드, +10만 보석을 획득하였습니다.", about_57},
    // 58
    {"장비 초월(1) → 활", "활 장비 초월 시도하기", reaches(chowor_num(transcendence::bow), 1),
     {.gold = 1 * gyeong, .diamonds = 10 * man}, "+1경골드, +10만 보석을 획득하였습니다.", about_58},
    // 59
    {"장비 초월(2) → 화살", "화살 장비 초월 시도하기", reaches(chowor_num(transcendence::arrow), 1),
     {.gold = 1 * gyeong, .diamonds = 10 * man}, "+1경골드, +10만 보석을 획득하였습니다.", about_59},
    // 60
    {"장비 초월(3) → 투구", "투구 장비 초월 시도하기", reaches(chowor_num(transcendence::helmet), 1),
     {.gold = 1 * gyeong, .diamonds = 10 * man}, "+1경골드, +10만 보석을 획득하였습니다.", about_60},
    // 61
    {"장비 초월(4) → 갑옷", "갑옷 장비 초월 시도하기", reaches(chowor_num(transcendence::armour), 1),
     {.gold = 1 * gyeong, .diamonds = 10 * man}, "+1경골드, +10만 보석을 획득하였습니다.", about_61},
    // 62
    {"장비 초월(5) → 활", "활 장비 초월 +200% 달성", reaches(chowor_num(transcendence::bow), 200),
     {.gold = 1 * gyeong, .diamonds = 100 * man}, "+1경골드, +100만 보석을 획득하였습니다.", about_62},
    // 63
    {"아티팩트 뽑기(13) → SS등급 아티팩트", "SS등급 아티팩트 50SET(총 450개) 뽑기", articount(relic::SS, 50),
     {.gold = 1 * gyeong, .diamonds = 50 * man}, "+1경골드, +50만 보석을 획득하였습니다.", about_55},
    // 64
    {"아티팩트 뽑기(14) → SS등급 아티팩트", "SS등급 아티팩트 100SET(총 900개) 뽑기", articount(relic::SS, 100),
     {.gold = 1 * gyeong, .diamonds = 50 * man}, "+1경골드, +50만 보석을 획득하였습니다.", about_55},
    // 65
    {"장비 초월(6) → 화살", "화살 장비 초월 +200% 달성", reaches(chowor_num(transcendence::arrow), 200),
     {.gold = 1 * gyeong, .diamonds = 100 * man}, "+1경골드, +100만 보석을 획득하였습니다.", about_65},
    // 66
    {"화살 패시브 강화(9)", "화살 패시브 1,000LV 달성", counted(allow_Lv, 1000),
     {.gold = 1 * gyeong, .diamonds = 50 * man}, "+1경골드, +50만 보석을 획득하였습니다.", about_1},
    // 67
    {"장비 초월(7) → 투구", "투구 장비 초월 +200% 달성", reaches(chowor_num(transcendence::helmet), 200),
     {.gold = 1 * gyeong, .diamonds = 100 * man}, "+1경골드, +100만 보석을 획득하였습니다.", about_67},
    // 68
    {"벨코르 패시브 강화(6)", "벨코르 패시브 40LV 달성", counted(quorvelPassive_Lv, 40),
     {.gold = 10 * gyeong, .diamonds = 50 * man}, "+10경골드, +50만 보석을 획득하였습니다.", about_4},
    // 69
    {"장비 초월(8) → 갑옷", "갑옷 장비 초월 +200% 달성", reaches(chowor_num(transcendence::armour), 200),
     {.gold = 1 * gyeong, .diamonds = 100 * man}, "+1경골드, +100만 보석을 획득하였습니다.", about_69},
    // 70
    {"벨코르의 탑(3)", "벨코르의 탑 199층 돌파", floors_cleared(199),
     {.gold = 10 * gyeong, .diamonds = 100 * man}, "+10경골드, +100만 보석을 획득하였습니다.", about_70},
    // 71
    {"화살 패시브 강화(10)", "화살 패시브 1,500LV 달성", counted(allow_Lv, 1500),
     {.gold = 10 * gyeong, .diamonds = 50 * man}, "+10경골드, +50만 보석을 획득하였습니다.", about_1},
    // 72
    {"아티팩트 뽑기(15) → SSS등급 아티팩트", "SSS등급 아티팩트 1SET(총 9개) 뽑기", articount(relic::SSS, 1),
     {.gold = 10 * gyeong, .diamonds = 50 * man}, "+10경골드, +50만 보석을 획득하였습니다.", about_72},
    // 73
    {"아티팩트 뽑기(16) → SSS등급 아티팩트", "SSS등급 아티팩트 10SET(총 90개) 뽑기", articount(relic::SSS, 10),
     {.gold = 10 * gyeong, .diamonds = 50 * man}, "+10경골드, +50만 보석을 획득하였습니다.", about_72},
    // 74
    {"벨코르의 탑(4)", "벨코르의 탑 299층 돌파", floors_cleared(299),
     {.gold = 20 * gyeong, .diamonds = 100 * man}, "+20경골드, +100만 보석을 획득하였습니다.", about_74},
    // 75
    {"아티팩트 뽑기(17) → SSS등급 아티팩트", "SSS등급 아티팩트 50SET(총 450개) 뽑기", articount(relic::SSS, 50),
     {.gold = 10 * gyeong, .diamonds = 100 * man}, "+10경골드, +100만 보석을 획득하였습니다.", about_72},
    // 76
    {"채팅창에 인사하기", "채팅창에 \"안녕하세요\" 인사하기", flag(getChatting),
     {.gold = 10 * gyeong, .diamonds = 50 * man}, "+10경골드, +50만 보석을 획득하였습니다.", about_76},
    // 77
    {"화살 패시브 강화(11)", "화살 패시브 2,500LV 달성", counted(allow_Lv, 2500),
     {.gold = 10 * gyeong, .diamonds = 50 * man}, "+10경골드, +50만 보석을 획득하였습니다.", about_1},
    // 78
    {"무한의 탑(1)", "무한의 탑 600층 돌파", floors_cleared(600),
     {.gold = 50 * gyeong, .diamonds = 200 * man}, "+50경골드, +200만 보석을 획득하였습니다.\n<color=#FF6F00FF>중수 튜토리얼 완료!</color>", about_78},
    // 79
    {"장비 각성(1) → 활", "활 장비 각성 시도하기", reaches(chowor_num(transcendence::bow), 201),
     {.gold = 20 * gyeong, .diamonds = 100 * man}, "+20경골드, +100만 보석을 획득하였습니다.", about_79},
    // 80
    {"장비 각성(2) → 화살", "화살 장비 각성 시도하기", reaches(chowor_num(transcendence::arrow), 201),
     {.gold = 20 * gyeong, .diamonds = 100 * man}, "+20경골드, +100만 보석을 획득하였습니다.", about_80},
    // 81
    {"장비 각성(3) → 투구", "투구 장비 각성 시도하기", reaches(chowor_num(transcendence::helmet), 201),
     {.gold = 20 * gyeong, .diamonds = 100 * man}, "+20경골드, +100만 보석을 획득하였습니다.", about_81},
    // 82
    {"장비 각성(4) → 갑옷", "갑옷 장비 각성 시도하기", reaches(chowor_num(transcendence::armour), 201),
     {.gold = 20 * gyeong, .diamonds = 100 * man}, "+20경골드, +100만 보석을 획득하였습니다.", about_82},
    // 83
    {"무한의 탑(2)", "무한의 탑 950층 돌파", floors_cleared(950),
     {.gold = 50 * gyeong, .diamonds = 300 * man}, "+50경골드, +300만 보석을 획득하였습니다.", about_78},
    // 84
    {"화살 패시브 강화(12)", "화살 패시브 3,500LV 달성", counted(allow_Lv, 3500),
     {.gold = 20 * gyeong, .diamonds = 100 * man}, "+20경골드, +100만 보석을 획득하였습니다.", about_1},
    // 85
    {"장비 각성(5) → 활", "활 장비 각성 +400% 달성", reaches(chowor_num(transcendence::bow), 400),
     {.gold = 20 * gyeong, .diamonds = 200 * man}, "+20경골드, +200만 보석을 획득하였습니다.", about_79},
    // 86
    {"장비 각성(6) → 화살", "화살 장비 각성 +400% 달성", reaches(chowor_num(transcendence::arrow), 400),
     {.gold = 20 * gyeong, .diamonds = 200 * man}, "+20경골드, +200만 보석을 획득하였습니다.", about_80},
    // 87
    {"장비 각성(7) → 투구", "투구 장비 각성 +400% 달성", reaches(chowor_num(transcendence::helmet), 400),
     {.gold = 20 * gyeong, .diamonds = 200 * man}, "+20경골드, +200만 보석을 획득하였습니다.", about_81},
    // 88
    {"장비 각성(8) → 갑옷", "갑옷 장비 각성 +400% 달성", reaches(chowor_num(transcendence::armour), 400),
     {.gold = 20 * gyeong, .diamonds = 200 * man}, "+20경골드, +200만 보석을 획득하였습니다.", about_82},
    // 89
    {"멀티샷 배우기(1) → 더블샷", "<color=#87FFF0FF>[더블샷 배우기]</color>\n화살 패시브 4,000LV 달성", counted(allow_Lv, 4000),
     {.gold = 50 * gyeong, .diamonds = 200 * man}, "+50경골드, +200만 보석을 획득하였습니다.", about_89},
    // 90
    {"아티팩트 뽑기(18) → SSS등급 아티팩트", "SSS등급 아티팩트 200SET(총 1800개) 뽑기", articount(relic::SSS, 100),
     {.gold = 50 * gyeong, .diamonds = 200 * man}, "+50경골드, +200만 보석을 획득하였습니다.", about_72},
    // 91
    {"아티팩트 뽑기(19) → U등급 아티팩트", "U등급 아티팩트 120SET(총 1080개) 뽑기", articount(relic::U, 120),
     {.gold = 50 * gyeong, .diamonds = 300 * man}, "+50경골드, +300만 보석을 획득하였습니다.", about_91},
    // 92
    {"아티팩트 뽑기(20) → L등급 아티팩트", "L등급 아티팩트 20SET(총 120개) 뽑기", articount(relic::L, 20),
     {.gold = 100 * gyeong, .diamonds = 500 * man}, "+100경골드, +500만 보석을 획득하였습니다.", about_92},
    // 93
    {"아티팩트 뽑기(21) → L등급 아티팩트", "L등급 아티팩트 50SET(총 300개) 뽑기", articount(relic::L, 50),
     {.gold = 100 * gyeong, .diamonds = 500 * man}, "+100경골드, +500만 보석을 획득하였습니다.", about_92},
    // 94
    {"불의 던전 → 불의 정령 제작(1)", "불의 정령 제작 시도하기", reaches(dungeon_effect(1), 1),
     {.gold = 100 * gyeong, .diamonds = 500 * man}, "+100경골드, +500만 보석을 획득하였습니다.", about_94},
    // 95
    {"땅의 던전 → 땅의 정령 제작(2)", "땅의 정령 제작 시도하기", reaches(dungeon_effect(2), 1),
     {.gold = 100 * gyeong, .diamonds = 500 * man}, "+100경골드, +500만 보석을 획득하였습니다.", about_95},
    // 96
    {"무한의 탑(3)", "무한의 탑 1,500층 돌파", reaches(max_stage, 1501),
     {.gold = 100 * gyeong, .diamonds = 1000 * man}, "+100경골드, +1,000만 보석을 획득하였습니다.", about_78},
    // 97
    {"아티팩트 뽑기(22) → M등급 아티팩트", "M등급 아티팩트 10SET(총 40개) 뽑기", articount(relic::M, 10),
     {.gold = 100 * gyeong, .diamonds = 2000 * man}, "+100경골드, +2,000만 보석을 획득하였습니다.", about_97},
    // 98
    {"아티팩트 뽑기(23) → M등급 아티팩트", "M등급 아티팩트 20SET(총 80개) 뽑기", articount(relic::M, 20),
     {.gold = 100 * gyeong, .diamonds = 1 * eok}, "+100경골드, +1억 보석을 획득하였습니다.", about_97},
    // 99
    {"멀티샷 배우기(2) → 트리플샷", "<color=#87FFF0FF>[트리플샷 배우기]</color>\n화살 패시브 8,000LV 달성", counted(allow_Lv, 8000),
     {.gold = 100 * gyeong, .diamonds = 2000 * man}, "+100경골드, +2,000만 보석을 획득하였습니다.", about_99},
    // 100
    {"무한의 탑(4)", "무한의 탑 2,000층 돌파", reaches(max_stage, 2001),
     {.gold = 100 * gyeong, .diamonds = 2000 * man}, "+100경골드, +2000만 보석을 획득하였습니다.", about_78},
    // 101
    {"장비 신화 각성(1) → 활", "활 장비 신화 각성 시도하기", reaches(chowor_num(transcendence::bow), 401),
     {.gold = 100 * gyeong, .diamonds = 1000 * man}, "+100경골드, +1,000만 보석을 획득하였습니다.", about_101},
    // 102
    {"장비 신화 각성(2) → 화살", "화살 장비 신화 각성 시도하기", reaches(chowor_num(transcendence::arrow), 401),
     {.gold = 100 * gyeong, .diamonds = 1000 * man}, "+100경골드, +1,000만 보석을 획득하였습니다.", about_102},
    // 103
    {"장비 신화 각성(3) → 투구", "투구 장비 신화 각성 시도하기", reaches(chowor_num(transcendence::helmet), 401),
     {.gold = 100 * gyeong, .diamonds = 1000 * man}, "+100경골드, +1,000만 보석을 획득하였습니다.", about_103},
    // 104
    {"장비 신화 각성(4) → 갑옷", "갑옷 장비 신화 각성 시도하기", reaches(chowor_num(transcendence::armour), 401),
     {.gold = 100 * gyeong, .diamonds = 1000 * man}, "+100경골드, +1,000만 보석을 획득하였습니다.\n<color=#FF6F00FF>고수 튜토리얼 완료!</color>", about_104},
    // 105
    {"무한의 탑(5)", "무한의 탑 2,500층 돌파", reaches(max_stage, 2501),
     {.bars = 10, .diamonds = 5000 * man, .rubies = 1 * man}, "+10 금괴, +5,000만 보석, +1만 루비를 획득하였습니다.\n<color=#FF6F00FF>고수 튜토리얼 완료!</color>", about_78},
    // 106
    {"장비 신화 각성(5) → 활", "활 장비 신화 각성 +500% 달성", reaches(chowor_num(transcendence::bow), 501),
     {.gold = 100 * gyeong, .diamonds = 1000 * man}, "+100경골드, +1,000만 보석을 획득하였습니다.", about_101},
    // 107
    {"장비 신화 각성(6) → 화살", "화살 장비 신화 각성 +500% 달성", reaches(chowor_num(transcendence::arrow), 501),
     {.gold = 100 * gyeong, .diamonds = 1000 * man}, "+100경골드, +1,000만 보석을 획득하였습니다.", about_102},
    // 108
    {"장비 신화 각성(7) → 투구", "투구 장비 신화 각성 +500% 달성", reaches(chowor_num(transcendence::helmet), 501),
     {.gold = 100 * gyeong, .diamonds = 1000 * man}, "+100경골드, +1,000만 보석을 획득하였습니다.", about_103},
    // 109
    {"장비 신화 각성(8) → 갑옷", "갑옷 장비 신화 각성 +500% 달성", reaches(chowor_num(transcendence::armour), 501),
     {.gold = 100 * gyeong, .diamonds = 1000 * man}, "+100경골드, +1,000만 보석을 획득하였습니다.", about_104},
    // 110
    {"장비 신화 각성(9) → 활", "활 장비 신화 각성 +600% 달성", reaches(chowor_num(transcendence::bow), 600),
     {.gold = 100 * gyeong, .diamonds = 3000 * man}, "+100경골드, +3,000만 보석을 획득하였습니다.", about_101},
    // 111
    {"장비 신화 각성(10) → 화살", "화살 장비 신화 각성 +600% 달성", reaches(chowor_num(transcendence::arrow), 600),
     {.gold = 100 * gyeong, .diamonds = 3000 * man}, "+100경골드, +3,000만 보석을 획득하였습니다.", about_102},
    // 112
    {"장비 신화 각성(11) → 투구", "투구 장비 신화 각성 +600% 달성", reaches(chowor_num(transcendence::helmet), 600),
     {.gold = 100 * gyeong, .diamonds = 3000 * man}, "+100경골드, +3,000만 보석을 획득하였습니다.", about_103},
    // 113
    {"장비 신화 각성(12) → 갑옷", "갑옷 장비 신화 각성 +600% 달성", reaches(chowor_num(transcendence::armour), 600),
     {.gold = 100 * gyeong, .diamonds = 3000 * man}, "+100경골드, +3,000만 보석을 획득하였습니다.", about_104},
    // 114
    {"무한의 탑(6)", "무한의 탑 4,000층 돌파", reaches(max_stage, 4001),
     {.gold = 100 * gyeong, .diamonds = 5000 * man}, "+100경골드, +5,000만 보석을 획득하였습니다.", about_78},
    // 115
    {"불의 던전 → 불의 정령 제작(2)", "불의 정령 +5,000% 달성하기", reaches(dungeon_effect(1), 5000),
     {.gold = 100 * gyeong, .diamonds = 3000 * man}, "+100경골드, +3,000만 보석을 획득하였습니다.", about_94},
    // 116
    {"땅의 던전 → 땅의 정령 제작(2)", "땅의 정령 +5,000% 달성하기", reaches(dungeon_effect(2), 5000),
     {.gold = 100 * gyeong, .diamonds = 3000 * man}, "+100경골드, +3,000만 보석을 획득하였습니다.", about_95},
    // 117
    {"장비 전설 각성(1) → 활", "활 장비 전설 각성 시도하기", reaches(chowor_num(transcendence::bow), 601),
     {.gold = 100 * gyeong, .diamonds = 3000 * man}, "+100경골드, +3,000만 보석을 획득하였습니다.", about_117},
    // 118
    {"장비 전설 각성(2) → 화살", "화살 장비 전설 각성 시도하기", reaches(chowor_num(transcendence::arrow), 601),
     {.gold = 100 * gyeong, .diamonds = 3000 * man}, "+100경골드, +3,000만 보석을 획득하였습니다.", about_118},
    // 119
    {"장비 전설 각성(3) → 투구", "투구 장비 전설 각성 시도하기", reaches(chowor_num(transcendence::helmet), 601),
     {.gold = 100 * gyeong, .diamonds = 3000 * man}, "+100경골드, +3,000만 보석을 획득하였습니다.", about_119},
    // 120
    {"장비 전설 각성(4) → 갑옷", "갑옷 장비 전설 각성 시도하기", reaches(chowor_num(transcendence::armour), 601),
     {.gold = 100 * gyeong, .diamonds = 3000 * man}, "+100경골드, +3,000만 보석을 획득하였습니다.", about_120},
    // 121
    {"물의 정령 뽑기(1)", "물의 정령 뽑기 시도하기", reaches(dungeon3_effect_step, 1),
     {.bars = 10, .diamonds = 5000 * man, .rubies = 5000}, "+10 금괴, +5,000만 보석, +5,000 루비를 획득하였습니다.", about_121},
    // 122
    {"반지 초월하기(1)", "반지 초월 +86% 달성", reaches(chowor_num(transcendence::ring), 1),
     {.bars = 10, .diamonds = 3000 * man}, "+10 금괴, +3,000만 보석을 획득하였습니다.", about_122},
    // 123
    {"불의 던전 → 불의 정령 제작(3)", "불의 정령 +6,000% 달성하기", reaches(dungeon_effect(1), 6000),
     {.bars = 10, .diamonds = 3000 * man}, "+10 금괴, +3,000만 보석을 획득하였습니다.", about_94},
    // 124
    {"땅의 던전 → 땅의 정령 제작(3)", "땅의 정령 +6,000% 달성하기", reaches(dungeon_effect(2), 6000),
     {.bars = 10, .diamonds = 3000 * man}, "+10 금괴, +3,000만 보석을 획득하였습니다.", about_95},
    // 125
    {"물의 정령 뽑기(2)", "물의 정령 41등급 뽑기", reaches(dungeon3_effect_step, 41),
     {.bars = 10, .diamonds = 3000 * man, .rubies = 5000}, "+10 금괴, +3,000만 보석, +5,000 루비를 획득하였습니다.", about_121},
    // 126
    {"장비 전설 각성(5) → 활", "활 장비 전설 각성 +800% 달성", reaches(chowor_num(transcendence::bow), 800),
     {.bars = 10, .diamonds = 5000 * man}, "+10 금괴, +5,000만 보석을 획득하였습니다.", about_117},
    // 127
    {"장비 전설 각성(6) → 화살", "화살 장비 전설 각성 +800% 달성", reaches(chowor_num(transcendence::arrow), 800),
     {.bars = 10, .diamonds = 5000 * man}, "+10 금괴, +5,000만 보석을 획득하였습니다.", about_118},
    // 128
    {"장비 전설 각성(7) → 투구", "투구 장비 전설 각성 +800% 달성", reaches(chowor_num(transcendence::helmet), 800),
     {.bars = 10, .diamonds = 5000 * man}, "+10 금괴, +5,000만 보석을 획득하였습니다.", about_119},
    // 129
    {"장비 전설 각성(8) → 갑옷", "갑옷 장비 전설 각성 +800% 달성", reaches(chowor_num(transcendence::armour), 800),
     {.bars = 10, .diamonds = 5000 * man}, "+10 금괴, +5,000만 보석을 획득하였습니다.", about_120},
    // 130
    {"반지 초월하기(2)", "반지 초월 +400% 달성", reaches(chowor_num(transcendence::ring), 315),
     {.bars = 10, .diamonds = 5000 * man, .rubies = 5000}, "+10 금괴, +5,000만 보석, +5,000 루비를 획득하였습니다.", about_122},
    // 131
    {"장비 에픽 각성(1) → 활", "활 장비 에픽 각성 +1150% 달성", reaches(chowor_num(transcendence::bow), 1150),
     {.bars = 100, .diamonds = 5000 * man}, "+100 금괴, +5,000만 보석을 획득하였습니다.", about_131},
    // 132
    {"장비 에픽 각성(2) → 화살", "화살 장비 에픽 각성 +1150% 달성", reaches(chowor_num(transcendence::arrow), 1150),
     {.bars = 100, .diamonds = 5000 * man}, "+100 금괴, +5,000만 보석을 획득하였습니다.", about_132},
    // 133
    {"장비 에픽 각성(3) → 투구", "투구 장비 에픽 각성 +1150% 달성", reaches(chowor_num(transcendence::helmet), 1150),
     {.bars = 100, .diamonds = 5000 * man}, "+100 금괴, +5,000만 보석을 획득하였습니다.", about_133},
    // 134
    {"장비 에픽 각성(4) → 갑옷", "갑옷 장비 에픽 각성 +1150% 달성", reaches(chowor_num(transcendence::armour), 1150),
     {.bars = 100, .diamonds = 5000 * man}, "+100 금괴, +5,000만 보석을 획득하였습니다.", about_134},
    // 135
    {"반지 초월하기(3)", "반지 초월 +460% 달성", reaches(chowor_num(transcendence::ring), 375),
     {.bars = 100, .diamonds = 5000 * man, .rubies = 5000}, "+100 금괴, +5,000만 보석, +5,000 루비를 획득하였습니다.", about_122},
    // 136
    {"물의 정령 뽑기(3)", "물의 정령 46등급 뽑기", reaches(dungeon3_effect_step, 46),
     {.bars = 100, .diamonds = 5000 * man, .rubies = 2 * man}, "+100 금괴, +5,000만 보석, +2만 루비를 획득하였습니다.", about_121},
    // 137
    {"불의 던전 → 용의 투구 제작(1)", "용의 투구 +3강 제작하기", reaches(dungeon_dragon_step(1), 3),
     {.bars = 100, .diamonds = 5000 * man}, "+100 금괴, +5,000만 보석을 획득하였습니다.", about_137},
    // 138
    {"땅의 던전 → 용의 갑옷 제작(1)", "용의 갑옷 +3강 제작하기", reaches(dungeon_dragon_step(2), 3),
     {.bars = 100, .diamonds = 5000 * man}, "+100 금괴, +5,000만 보석을 획득하였습니다.", about_138},
    // 139
    {"멀티샷 배우기(3) → 쿼드로플샷", "<color=#87FFF0FF>[쿼드로플샷 배우기]</color>\n화살 패시브 13,000LV 달성", counted(allow_Lv, 13000),
     {.bars = 100, .diamonds = 5000 * man}, "+100 금괴, +5,000만 보석을 획득하였습니다.", about_139},
    // 140
    {"불의 던전 → 용의 투구 제작(2)", "용의 투구 +5강 제작하기", reaches(dungeon_dragon_step(1), 5),
     {.bars = 100, .diamonds = 5000 * man}, "+100 금괴, +5,000만 보석을 획득하였습니다.", about_137},
    // 141
    {"땅의 던전 → 용의 갑옷 제작(2)", "용의 갑옷 +5강 제작하기", reaches(dungeon_dragon_step(2), 5),
     {.bars = 100, .diamonds = 5000 * man}, "+100 금괴, +5,000만 보석을 획득하였습니다.", about_138},
    // 142
    {"화살 패시브 강화(13)", "화살 패시브 15,000LV 달성", counted(allow_Lv, 15000),
     {.bars = 100, .diamonds = 5000 * man}, "+100 금괴, +5,000만 보석을 획득하였습니다.", about_1},
    // 143
    {"불의 던전 → 용의 투구 각성(1)", "용의 투구 각성 +3강 달성하기", reaches(dungeon1_dragon2_step, 3),
     {.bars = 100, .diamonds = 5000 * man}, "+100 금괴, +5,000만 보석을 획득하였습니다.", about_143},
    // 144
    {"불의 던전 → 용의 투구 각성(2)", "용의 투구 각성 +5강 달성하기", reaches(dungeon1_dragon2_step, 5),
     {.bars = 100, .diamonds = 5000 * man}, "+100 금괴, +5,000만 보석을 획득하였습니다.", about_143},
    // 145
    {"물의 정령 뽑기(4)", "물의 정령 47등급 뽑기", reaches(dungeon3_effect_step, 47),
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "+100 금괴, +2,000만 보석, +1만 루비를 획득하였습니다.", about_121},
    // 146
    {"마왕의 탑(1)", "마왕의 탑 100층 돌파", reaches(max_stage, 4101),
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "+100 금괴, +2,000만 보석, +1만 루비를 획득하였습니다.", about_146},
    // 147
    {"PVP 21등급 달성", "PVP 21등급 달성", reaches(myInfo_PVPdegree, 21),
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "+100 금괴, +2,000만 보석, +1만 루비를 획득하였습니다.", about_147},
    // 148
    {"마왕의 탑(2)", "마왕의 탑 300층 돌파", reaches(max_stage, 4301),
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "+100 금괴, +2,000만 보석, +1만 루비를 획득하였습니다.", about_146},
    // 149
    {"반지 초월하기(4)", "반지 초월 +490% 달성", reaches(chowor_num(transcendence::ring), 405),
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "+100 금괴, +2,000만 보석, +1만 루비를 획득하였습니다.", about_122},
    // 150
    {"물의 정령 뽑기(5)", "물의 정령 48등급 뽑기", reaches(dungeon3_effect_step, 48),
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "+100 금괴, +2,000만 보석, +1만 루비를 획득하였습니다.", about_121},
    // 151
    {"마왕의 탑(3)", "마왕의 탑 500층 돌파", reaches(max_stage, 4501),
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "+100 금괴, +2,000만 보석, +1만 루비를 획득하였습니다.", about_146},
    // 152
    {"반지 초월하기(5)", "반지 초월 +499% 달성", reaches(chowor_num(transcendence::ring), 414),
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "+100 금괴, +2,000만 보석, +1만 루비를 획득하였습니다.", about_122},
    // 153
    {"장비 에픽 신화(1) → 활", "활 장비 에픽 신화 시도하기", reaches(chowor_num(transcendence::bow), 1201),
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "+100 금괴, +2,000만 보석, +1만 루비를 획득하였습니다.", ""},
    // 154
    {"장비 에픽 신화(2) → 화살", "화살 장비 에픽 신화 시도하기", reaches(chowor_num(transcendence::arrow), 1201),
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "+100 금괴, +2,000만 보석, +1만 루비를 획득하였습니다.", ""},
    // 155
    {"장비 에픽 신화(3) → 투구", "투구 장비 에픽 신화 시도하기", reaches(chowor_num(transcendence::helmet), 1201),
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "+100 금괴, +2,000만 보석, +1만 루비를 획득하였습니다.", ""},
    // 156
    {"장비 에픽 신화(4) → 갑옷", "갑옷 장비 에픽 신화 시도하기", reaches(chowor_num(transcendence::armour), 1201),
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "+100 금괴, +2,000만 보석, +1만 루비를 획득하였습니다.", ""},
    // 157
    {"마왕의 탑(4)", "마왕의 탑 1,000층 돌파", {},
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "", ""},
    // 158
    {"장비 에픽 신화(5) → 활", "활 장비 에픽 신화 +1550% 달성", {},
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "", ""},
    // 159
    {"장비 에픽 신화(6) → 화살", "화살 장비 에픽 신화 +1550% 달성", {},
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "", ""},
    // 160
    {"장비 에픽 신화(7) → 투구", "투구 장비 에픽 신화 +1550% 달성", {},
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "", ""},
    // 161
    {"장비 에픽 신화(8) → 갑옷", "갑옷 장비 에픽 신화 +1550% 달성", {},
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "", ""},
    // 162
    {"반지 초월하기(6)", "반지 초월 +500% 달성", {},
     {.bars = 100, .diamonds = 2000 * man, .rubies = 1 * man}, "", ""},
    };
    // clang-format on
    return quests;
}

}  // namespace quests
