/*
 * Supplies the fixed Korean help texts that tell a player what a feature gives and where to find
 * it. Each text is one string: a highlighted sentence about the benefit, a blank line, often a
 * second highlighted line urging an action, then a menu path joined by arrows. The colour tags are
 * ordinary characters inside the literal, so whatever draws the text must understand them. The
 * constants are inline, so source files that include the header share one pointer per text, aimed
 * at static storage that must not be written or freed. The number suffixes have gaps, so quests
 * need an explicit mapping to these names rather than arithmetic on the quest number.
 */
#pragma once

// What the guide says about each feature, named for the first quest that shows it.
namespace quests {

// clang-format off
inline constexpr const char* about_1 =
    "<color=#87FFF0FF>화살 패시브는 벨코르의 공격력과 획득 골드량을 증가시킵니다.</color>\n\n일반 모드 → 강화 → 벨코르 → 화살 패시브 강화";
// Unlike the arrow passive in about_1, this bonus is described as a percentage. Both texts go
// straight from the highlighted sentence to the path, so code that splits a text into parts cannot
// count on a second highlighted line.
inline constexpr const char* about_4 =
    "<color=#87FFF0FF>벨코르 패시브는 벨코르의 공격력과 획득 골드량을 퍼센트로 증가시킵니다.</color>\n\n일반 모드 → 강화 → 벨코르 → 벨코르 패시브 강화";
// First of six texts, about_8 to about_13, that pair one piece of gear with one stat: bow with
// attack, arrow with penetration, armour with health, helmet with defence, gloves with attack
// speed, shoes with evasion. Their opening sentence is written out in full each time and again in
// about_17, about_26, about_39 and about_53, so rewording it means editing ten literals.
inline constexpr const char* about_8 =
    "<color=#87FFF0FF>장비 강화는 벨코르의 가장 기본적인 능력치입니다.</color>\n\n<color=#FFAE00FF>활은 벨코르의 공격력을 올려줍니다.</color>\n일반 모드 → 강화 → 장비강화 → 활 강화";
inline constexpr const char* about_9 =
    "<color=#87FFF0FF>장비 강화는 벨코르의 가장 기본적인 능력치입니다.</color>\n\n<color=#FFAE00FF>화살은 벨코르의 관통을 올려줍니다.</color>\n일반 모드 → 강화 → 장비강화 → 화살 강화";
// Armour comes before the helmet here, while the later transcendence and awakening groups run bow,
// arrow, helmet, armour. Match entries by the item named in the text, not by position in the
// group.
inline constexpr const char* about_10 =
    "<color=#87FFF0FF>장비 강화는 벨코르의 가장 기본적인 능력치입니다.</color>\n\n<color=#FFAE00FF>갑옷은 벨코르의 체력을 올려줍니다.</color>\n일반 모드 → 강화 → 장비강화 → 갑옷 강화";
inline constexpr const char* about_11 =
    "<color=#87FFF0FF>장비 강화는 벨코르의 가장 기본적인 능력치입니다.</color>\n\n<color=#FFAE00FF>투구는 벨코르의 방어력을 올려줍니다.</color>\n일반 모드 → 강화 → 장비강화 → 투구 강화";
inline constexpr const char* about_12 =
    "<color=#87FFF0FF>장비 강화는 벨코르의 가장 기본적인 능력치입니다.</color>\n\n<color=#FFAE00FF>장갑은 벨코르의 공격 속도를 올려줍니다.</color>\n일반 모드 → 강화 → 장비강화 → 장갑 강화";
inline constexpr const char* about_13 =
    "<color=#87FFF0FF>장비 강화는 벨코르의 가장 기본적인 능력치입니다.</color>\n\n<color=#FFAE00FF>신발은 벨코르의 회피 확률을 올려줍니다.</color>\n일반 모드 → 강화 → 장비강화 → 신발 강화";
// The reward of 3,000 gems is typed into the text, as is the 10,000 in about_44. Nothing here
// reads the real payout, so a changed reward needs a matching edit. The line break inside the
// second highlighted span is deliberate layout within one colour, not the end of the span.
inline constexpr const char* about_14 =
    "<color=#87FFF0FF>광고 시청을 통해 많은 보상을 받을 수 있습니다.</color>\n\n<color=#FFAE00FF>무료 보석1 광고 시청을 하시고\n3,000 보석을 획득해보세요!</color>\n메뉴 모드(현재 화면) → 우측 하단 → 무료 보상 → 무료 보석1";
// The artifact texts share one path and differ in the grade step before the draw: C here, then B,
// A, S, SS, SSS, U, L and M in later entries. When adding a grade, change it in both the
// highlighted line and the path.
inline constexpr const char* about_15 =
    "<color=#87FFF0FF>아티팩트로 능력치를 올릴 수 있습니다.</color>\n\n<color=#FFAE00FF>C등급 아티팩트를 모아보세요!!</color>\n일반 모드 → 우측 하단 → 아티팩트 → C등급 → 뽑기";
// States the gear level that opens a grade of artifact draws. The steps given this way are level 5
// for B here, 10 for A in about_26, 20 for SS in about_39 and 25 for SSS in about_53. About_18
// then covers drawing the grade that this one opens.
inline constexpr const char* about_17 =
    "<color=#87FFF0FF>장비 강화는 벨코르의 가장 기본적인 능력치입니다.</color>\n\n<color=#FFAE00FF>(6종 장비) 5LV까지 강화시 B급 아티팩트를 뽑을 수 있습니다.</color>\n일반 모드 → 강화 → 장비강화";
inline constexpr const char* about_18 =
    "<color=#87FFF0FF>아티팩트로 능력치를 올릴 수 있습니다.</color>\n\n<color=#FFAE00FF>B등급 아티팩트를 모아보세요!!</color>\n일반 모드 → 우측 하단 → 아티팩트 → B등급 → 뽑기";
// The path marks the menu as the current screen, so the wording is accurate only when the text is
// shown from there. The same marker appears in many other entries, while paths that begin in
// normal mode leave it out.
inline constexpr const char* about_20 =
    "<color=#87FFF0FF>PVP 모드에서 승리시 보석을 획득합니다.</color>\n\n<color=#FFAE00FF>PVP에서 승리해보세요!!</color>\n메뉴 모드(현재 화면) → PVP 모드";
// Explains the entry condition for the gold dungeon, so its path leads to the arrow passive
// upgrade, as in about_1, and not to the dungeon. About_23 gives the way in. Both quote the 1000
// to 5000 times gold range, which has to stay the same in the two.
inline constexpr const char* about_22 =
    "<color=#87FFF0FF>화살 패시브 100LV 달성시 골드 던전 입장이 가능합니다.</color>\n\n<color=#FFAE00FF>골드 던전에서는 일반 모드의 1000~5000배 이상의 골드를 획득할 수 있습니다.</color>\n일반 모드 → 강화 → 벨코르 → 화살 패시브 강화";
inline constexpr const char* about_23 =
    "<color=#87FFF0FF>골드 던전에 입장하세요.</color>\n\n<color=#FFAE00FF>골드 던전에서는 일반 모드의 1000~5000배 이상의 골드를 획득할 수 있습니다.</color>\n메뉴 모드(현재 화면) → 던전 → 초보자 던전 → 골드 던전";
// Starts the tower series by way of the entrance. Later entries replace that step with a floor
// range: 10 to 99 in about_36, 100 to 199 in about_70 and 200 to 299 in about_74. The ranges meet
// without overlapping, so floor 99 belongs to the first and floor 100 to the next.
inline constexpr const char* about_25 =
    "<color=#87FFF0FF>벨코르의 탑에 도전하세요. 무시무시한 보스들이 기다리고 있습니다.</color>\n\n메뉴 모드(현재 화면) → 벨코르의 탑 → 탑 입구 → 스테이지 선택";
inline constexpr const char* about_26 =
    "<color=#87FFF0FF>장비 강화는 벨코르의 가장 기본적인 능력치입니다.</color>\n\n<color=#FFAE00FF>(6종 장비) 10LV까지 강화시 A급 아티팩트를 뽑을 수 있습니다.</color>\n일반 모드 → 강화 → 장비강화";
inline constexpr const char* about_27 =
    "<color=#87FFF0FF>아티팩트로 능력치를 올릴 수 있습니다.</color>\n\n<color=#FFAE00FF>A등급 아티팩트를 모아보세요!!</color>\n일반 모드 → 우측 하단 → 아티팩트 → A등급 → 뽑기";
inline constexpr const char* about_30 =
    "<color=#87FFF0FF>매일 출석 보상을 받으면 선물이 지급됩니다.</color>\n\n<color=#FFAE00FF>출석 보상을 받아보세요!!</color>\n메뉴 모드(현재 화면) → 우측 하단 → 도장 버튼";
// Shares its opening sentence with about_32; this one sends the player to the damage ranking and
// the other to the tank challenge. It also tells the player that the rank shown in chat comes from
// this ranking.
inline constexpr const char* about_31 =
    "<color=#87FFF0FF>친선 모드에서 자신의 능력치를 체크할 수 있습니다.</color>\n\n<color=#FFAE00FF>채팅 랭킹 순위는 최고의 딜러 순위입니다.</color>\n메뉴 모드(현재 화면) → 친선 모드 → 최고의 딜러";
inline constexpr const char* about_32 =
    "<color=#87FFF0FF>친선 모드에서 자신의 능력치를 체크할 수 있습니다.</color>\n\n<color=#FFAE00FF>최고의 탱커에 입장하세요!!</color>\n메뉴 모드(현재 화면) → 친선 모드 → 최고의 탱커";
inline constexpr const char* about_33 =
    "<color=#87FFF0FF>아티팩트로 능력치를 올릴 수 있습니다.</color>\n\n<color=#FFAE00FF>S등급 아티팩트를 모아보세요!!</color>\n일반 모드 → 우측 하단 → 아티팩트 → S등급 → 뽑기";
inline constexpr const char* about_36 =
    "<color=#87FFF0FF>벨코르의 탑에 도전하세요. 무시무시한 보스들이 기다리고 있습니다.</color>\n\n메뉴 모드 → 벨코르의 탑 → 10F-99F → 스테이지 선택";
inline constexpr const char* about_39 =
    "<color=#87FFF0FF>장비 강화는 벨코르의 가장 기본적인 능력치입니다.</color>\n\n<color=#FFAE00FF>(6종 장비) 20LV까지 강화시 SS급 아티팩트를 뽑을 수 있습니다.</color>\n일반 모드 → 강화 → 장비강화";
inline constexpr const char* about_44 =
    "<color=#87FFF0FF>광고 시청을 통해 많은 보상을 받을 수 있습니다.</color>\n\n<color=#FFAE00FF>무료 보석2 광고 시청을 하시고\n10,000 보석을 획득해보세요!</color>\n메뉴 모드(현재 화면) → 우측 하단 → 무료 보상 → 무료 보석2";
// The once a day limit is stated separately for this reward and for the second one in about_46, so
// the two texts differ only in the reward number, which appears in the opening, the action line
// and the path.
inline constexpr const char* about_45 =
    "<color=#87FFF0FF>일일 보상1은 하루 한 번 받으실 수 있습니다.</color>\n\n<color=#FFAE00FF>일일 보상1 광고 시청을 하시고\n보상을 획득해보세요!</color>\n메뉴 모드(현재 화면) → 우측 하단 → 무료 보상 → 일일 보상1";
inline constexpr const char* about_46 =
    "<color=#87FFF0FF>일일 보상2은 하루 한 번 받으실 수 있습니다.</color>\n\n<color=#FFAE00FF>일일 보상2 광고 시청을 하시고\n보상을 획득해보세요!</color>\n메뉴 모드(현재 화면) → 우측 하단 → 무료 보상 → 일일 보상2";
// This and about_48 are reached through the event button on the left, not the free reward menu at
// the lower right that the advertisement texts use.
inline constexpr const char* about_47 =
    "<color=#87FFF0FF>벨또 복권으로 랜덤한 보석을 얻으실 수 있습니다.</color>\n\n<color=#FFAE00FF>벨또 복권을 사용 해보세요!</color>\n메뉴 모드(현재 화면) → 좌측 → 이벤트 → 벨또 복권";
inline constexpr const char* about_48 =
    "<color=#87FFF0FF>묵찌빠로 연승에 따라 많은 보석을 얻으실 수 있습니다.</color>\n\n<color=#FFAE00FF>묵찌빠에 도전해보세요!</color>\n메뉴 모드(현재 화면) → 좌측 → 이벤트 → 묵찌빠";
// The necklace raises critical chance and the ring in about_50 raises critical damage. Both are
// upgraded from the equipment screen at the upper right, not from the upgrade menu that about_8 to
// about_13 point to.
inline constexpr const char* about_49 =
    "<color=#87FFF0FF>목걸이를 강화하면 전투 모드에서 크리티컬 확률이 올라갑니다.</color>\n\n<color=#FFAE00FF>목걸이를 강화하세요!</color>\n일반 모드 → 우측 상단 → 장비 → 목걸이 강화";
inline constexpr const char* about_50 =
    "<color=#87FFF0FF>반지를 강화하면 전투 모드에서 크리티컬 데미지가 올라갑니다.</color>\n\n<color=#FFAE00FF>반지를 강화하세요!</color>\n일반 모드 → 우측 상단 → 장비 → 반지 강화";
// The gear count is eight here, where the earlier level goals say six; the necklace and ring are
// introduced in between, by about_49 and about_50.
inline constexpr const char* about_53 =
    "<color=#87FFF0FF>장비 강화는 벨코르의 가장 기본적인 능력치입니다.</color>\n\n<color=#FFAE00FF>(8종 장비) 25LV까지 강화시 SSS급 아티팩트를 뽑을 수 있습니다.</color>\n일반 모드 → 강화 → 장비강화";
inline constexpr const char* about_55 =
    "<color=#87FFF0FF>아티팩트로 능력치를 올릴 수 있습니다.</color>\n\n<color=#FFAE00FF>SS등급 아티팩트를 모아보세요!!</color>\n일반 모드 → 우측 하단 → 아티팩트 → SS등급 → 뽑기";
inline constexpr const char* about_57 =
    "<color=#87FFF0FF>장비 도움말을 보시면 장비 등급별 능력치를 보실 수 있습니다.</color>\n\n<color=#FFAE00FF>장비 도움말을 확인해보세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 도움말";
// Opens the four transcendence texts, about_58 to about_61. The item name occurs in the action
// line and in the last path step, and both must change together.
inline constexpr const char* about_58 =
    "<color=#87FFF0FF>장비를 초월하면 매우 강해집니다.</color>\n\n<color=#FFAE00FF>활 장비 초월을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 활 초월";
inline constexpr const char* about_59 =
    "<color=#87FFF0FF>장비를 초월하면 매우 강해집니다.</color>\n\n<color=#FFAE00FF>화살 장비 초월을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 화살 초월";
inline constexpr const char* about_60 =
    "<color=#87FFF0FF>장비를 초월하면 매우 강해집니다.</color>\n\n<color=#FFAE00FF>투구 장비 초월을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 투구 초월";
inline constexpr const char* about_61 =
    "<color=#87FFF0FF>장비를 초월하면 매우 강해집니다.</color>\n\n<color=#FFAE00FF>갑옷 장비 초월을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 갑옷 초월";
// Transcendence of +200% is the condition for awakening, so these goals, continued in about_65,
// about_67 and about_69, come ahead of the awakening attempts that start at about_79. Each text
// quotes the figure twice, once as the rule and once as the goal.
inline constexpr const char* about_62 =
    "<color=#87FFF0FF>각 장비는 초월 +200% 달성시 각성이 가능합니다.</color>\n\n<color=#FFAE00FF>활 장비 초월 +200%를 달성하세요.</color>\n일반 모드 → 우측 상단 → 장비 → 활 초월";
inline constexpr const char* about_65 =
    "<color=#87FFF0FF>각 장비는 초월 +200% 달성시 각성이 가능합니다.</color>\n\n<color=#FFAE00FF>화살 장비 초월 +200%를 달성하세요.</color>\n일반 모드 → 우측 상단 → 장비 → 화살 초월";
inline constexpr const char* about_67 =
    "<color=#87FFF0FF>각 장비는 초월 +200% 달성시 각성이 가능합니다.</color>\n\n<color=#FFAE00FF>투구 장비 초월 +200%를 달성하세요.</color>\n일반 모드 → 우측 상단 → 장비 → 투구 초월";
inline constexpr const char* about_69 =
    "<color=#87FFF0FF>각 장비는 초월 +200% 달성시 각성이 가능합니다.</color>\n\n<color=#FFAE00FF>갑옷 장비 초월 +200%를 달성하세요.</color>\n일반 모드 → 우측 상단 → 장비 → 갑옷 초월";
inline constexpr const char* about_70 =
    "<color=#87FFF0FF>벨코르의 탑에 도전하세요. 무시무시한 보스들이 기다리고 있습니다.</color>\n\n메뉴 모드 → 벨코르의 탑 → 100F-199F → 스테이지 선택";
inline constexpr const char* about_72 =
    "<color=#87FFF0FF>아티팩트로 능력치를 올릴 수 있습니다.</color>\n\n<color=#FFAE00FF>SSS등급 아티팩트를 모아보세요!!</color>\n일반 모드 → 우측 하단 → 아티팩트 → SSS등급 → 뽑기";
inline constexpr const char* about_74 =
    "<color=#87FFF0FF>벨코르의 탑에 도전하세요. 무시무시한 보스들이 기다리고 있습니다.</color>\n\n메뉴 모드 → 벨코르의 탑 → 200F-299F → 스테이지 선택";
// The path starts at the lower left of the screen and names no mode, unlike the paths that first
// send the player to the menu or normal mode.
inline constexpr const char* about_76 =
    "<color=#87FFF0FF>채팅은 유저분들 간의 소통과 유저분들의 아이템 획득/강화 정보를 볼 수 있습니다.</color>\n\n<color=#FFAE00FF>채팅창에 유저분들께 인사를 해보세요!!</color>\n좌측 하단 → 채팅창 활성화 버튼(...)";
// The endless tower sits inside the same tower menu as the numbered floors, so the path ends at
// its name with no stage selection. About_146 follows the same shape for the demon king's tower.
inline constexpr const char* about_78 =
    "<color=#87FFF0FF>무한의 탑에 도전하세요. 강한 보스들이 기다리고 있습니다.</color>\n\n메뉴 모드 → 벨코르의 탑 → 무한의 탑";
inline constexpr const char* about_79 =
    "<color=#87FFF0FF>장비를 각성하면 매우 강해집니다.</color>\n\n<color=#FFAE00FF>활 장비 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 활 각성";
inline constexpr const char* about_80 =
    "<color=#87FFF0FF>장비를 각성하면 매우 강해집니다.</color>\n\n<color=#FFAE00FF>화살 장비 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 화살 각성";
inline constexpr const char* about_81 =
    "<color=#87FFF0FF>장비를 각성하면 매우 강해집니다.</color>\n\n<color=#FFAE00FF>투구 장비 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 투구 각성";
inline constexpr const char* about_82 =
    "<color=#87FFF0FF>장비를 각성하면 매우 강해집니다.</color>\n\n<color=#FFAE00FF>갑옷 장비 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 갑옷 각성";
// Arrow passive levels unlock extra shots: level 4000 at +5% here, 8000 at +5% in about_99 and
// 13,000 at +10% in about_139. All three send the player to the same help page for the chances
// tied to class advancement, so a renamed menu affects all of them.
inline constexpr const char* about_89 =
    "<color=#87FFF0FF>화살 패시브 LV4000이 되면 더블샷 스킬을 획득합니다. (발동 확률 +5%)</color>\n\n<color=#FFAE00FF>전직 단계에 따라 멀티샷 확률이 증가됩니다.(도움말 전직 참조)</color>\n나의 전투력 → 전직/각성 정보 → 도움말 참조";
inline constexpr const char* about_91 =
    "<color=#87FFF0FF>U급 아티팩트는 특별한 능력치를 가지고 있습니다.</color>\n\n<color=#FFAE00FF>U등급 아티팩트를 모아보세요!!</color>\n일반 모드 → 우측 하단 → 아티팩트 → U등급 → 뽑기";
inline constexpr const char* about_92 =
    "<color=#87FFF0FF>아티팩트로 능력치를 올릴 수 있습니다.</color>\n\n<color=#FFAE00FF>L등급 아티팩트를 모아보세요!!</color>\n일반 모드 → 우측 하단 → 아티팩트 → L등급 → 뽑기";
// Normal mode in this path is a choice inside the fire dungeon, not the top-level mode where other
// paths begin. Fire entries go with health, here and in about_137 and about_143, while earth
// entries go with defence in about_95 and about_138.
inline constexpr const char* about_94 =
    "<color=#87FFF0FF>불의 정령은 체력을 매우 크게 올려줍니다.</color>\n\n<color=#FFAE00FF>불의 정령을 제작해보세요!!</color>\n메뉴 모드(현재 화면) → 던전 → 용의 던전 → 불의 던전 → 일반 모드 → 불의 정령 제작";
inline constexpr const char* about_95 =
    "<color=#87FFF0FF>땅의 정령은 방어력을 매우 크게 올려줍니다.</color>\n\n<color=#FFAE00FF>땅의 정령을 제작해보세요!!</color>\n메뉴 모드(현재 화면) → 던전 → 용의 던전 → 땅의 던전 → 일반 모드 → 땅의 정령 제작";
inline constexpr const char* about_97 =
    "<color=#87FFF0FF>M급 아티팩트는 능력치가 아주 강력하게 상승됩니다.</color>\n\n<color=#FFAE00FF>M등급 아티팩트를 모아보세요!!</color>\n일반 모드 → 우측 하단 → 아티팩트 → M등급 → 뽑기";
inline constexpr const char* about_99 =
    "<color=#87FFF0FF>화살 패시브 LV8000이 되면 트리플샷 스킬을 획득합니다. (발동 확률 +5%)</color>\n\n<color=#FFAE00FF>전직 단계에 따라 트리플샷 확률이 증가됩니다.(도움말 전직 참조)</color>\n나의 전투력 → 전직/각성 정보 → 도움말 참조";
// Mythic awakening repeats the bow, arrow, helmet, armour sequence, as do the legendary set from
// about_117 and the epic set from about_131. In these sets the path ends with the tier name alone,
// without the word for awakening.
inline constexpr const char* about_101 =
    "<color=#87FFF0FF>장비를 신화 각성하면 매우 강해집니다.</color>\n\n<color=#FFAE00FF>활 장비 신화 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 활 신화";
inline constexpr const char* about_102 =
    "<color=#87FFF0FF>장비를 신화 각성하면 매우 강해집니다.</color>\n\n<color=#FFAE00FF>화살 장비 신화 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 화살 신화";
inline constexpr const char* about_103 =
    "<color=#87FFF0FF>장비를 신화 각성하면 매우 강해집니다.</color>\n\n<color=#FFAE00FF>투구 장비 신화 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 투구 신화";
inline constexpr const char* about_104 =
    "<color=#87FFF0FF>장비를 신화 각성하면 매우 강해집니다.</color>\n\n<color=#FFAE00FF>갑옷 장비 신화 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 갑옷 신화";
inline constexpr const char* about_117 =
    "<color=#87FFF0FF>장비를 전설 각성하면 극도로 강해집니다.</color>\n\n<color=#FFAE00FF>활 장비 전설 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 활 전설";
inline constexpr const char* about_118 =
    "<color=#87FFF0FF>장비를 전설 각성하면 극도로 강해집니다.</color>\n\n<color=#FFAE00FF>화살 장비 전설 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 화살 전설";
inline constexpr const char* about_119 =
    "<color=#87FFF0FF>장비를 전설 각성하면 극도로 강해집니다.</color>\n\n<color=#FFAE00FF>투구 장비 전설 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 투구 전설";
inline constexpr const char* about_120 =
    "<color=#87FFF0FF>장비를 전설 각성하면 극도로 강해집니다.</color>\n\n<color=#FFAE00FF>갑옷 장비 전설 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 갑옷 전설";
// The water spirit is drawn rather than crafted, so the path ends in a draw and has no mode step,
// unlike the fire and earth spirits.
inline constexpr const char* about_121 =
    "<color=#87FFF0FF>물의 정령은 공격력이 가장 많이 올라가는 부분입니다.</color>\n\n<color=#FFAE00FF>물의 정령을 뽑아보세요!!</color>\n메뉴 모드(현재 화면) → 던전 → 용의 던전 → 물의 던전 → 물의 정령 뽑기";
inline constexpr const char* about_122 =
    "<color=#87FFF0FF>반지 초월은 잠재된 힘을 끌어올립니다.</color>\n\n<color=#FFAE00FF>반지 초월을 시도해보세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 반지 초월";
inline constexpr const char* about_131 =
    "<color=#87FFF0FF>장비를 에픽 각성하면 상상을 초월합니다.</color>\n\n<color=#FFAE00FF>활 장비 에픽 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 활 에픽";
inline constexpr const char* about_132 =
    "<color=#87FFF0FF>장비를 에픽 각성하면 상상을 초월합니다.</color>\n\n<color=#FFAE00FF>화살 장비 에픽 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 화살 에픽";
inline constexpr const char* about_133 =
    "<color=#87FFF0FF>장비를 에픽 각성하면 상상을 초월합니다.</color>\n\n<color=#FFAE00FF>투구 장비 에픽 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 투구 에픽";
inline constexpr const char* about_134 =
    "<color=#87FFF0FF>장비를 에픽 각성하면 상상을 초월합니다.</color>\n\n<color=#FFAE00FF>갑옷 장비 에픽 각성을 시도하세요!!</color>\n일반 모드 → 우측 상단 → 장비 → 갑옷 에픽";
// Dragon gear is made in the boss mode of a dungeon, whereas the spirits of about_94 and about_95
// come from its normal mode. The path starts at the dungeon step, without the menu prefix.
inline constexpr const char* about_137 =
    "<color=#87FFF0FF>용의 투구는 체력이 많이 올라가는 부분입니다.</color>\n\n<color=#FFAE00FF>용의 투구를 제작해보세요!!</color>\n던전 → 용의 던전 → 불의 던전 → 보스 모드 → 용의 투구 제작";
inline constexpr const char* about_138 =
    "<color=#87FFF0FF>용의 갑옷은 방어력이 많이 올라가는 부분입니다.</color>\n\n<color=#FFAE00FF>용의 갑옷을 제작해보세요!!</color>\n던전 → 용의 던전 → 땅의 던전 → 보스 모드 → 용의 갑옷 제작";
inline constexpr const char* about_139 =
    "<color=#87FFF0FF>화살 패시브 LV13,000이 되면 쿼드로플샷 스킬을 획득합니다.\n(발동 확률 +10%)</color>\n\n<color=#FFAE00FF>전직 단계에 따라 쿼드로플샷 확률이 증가됩니다.(도움말 전직 참조)</color>\n나의 전투력 → 전직/각성 정보 → 도움말 참조";
inline constexpr const char* about_143 =
    "<color=#87FFF0FF>용의 투구 각성은 체력이 가장 많이 올라가는 부분입니다.</color>\n\n<color=#FFAE00FF>용의 투구를 각성해보세요!!</color>\n던전 → 용의 던전 → 불의 던전 → 보스 모드 → 용의 투구 각성";
inline constexpr const char* about_146 =
    "<color=#87FFF0FF>마왕의 탑에 도전하세요. 상상을 초월하는 보스들이 기다리고 있습니다.</color>\n\n메뉴 모드 → 벨코르의 탑 → 마왕의 탑";
// The highlighted sentence is itself the goal, rank 21, so no separate action line follows. That
// number is fixed text and must agree with whatever rank the quest checks.
inline constexpr const char* about_147 =
    "<color=#87FFF0FF>PVP 21등급을 달성하세요.</color>\n\n메뉴 모드 → PVP 모드";
// clang-format on

}  // namespace quests
