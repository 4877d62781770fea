/*
 * Runs coupon gifts against a fresh save and compares all that is left there with what is
 * expected, so a gift that touches one key too many fails just like one that misses a key. The
 * expected keys are written in a short notation that expand unfolds; expect_changes seeds the
 * counts, runs the grant and compares. A lookup in options returns a grant that does its writing
 * when it is called, or an empty result when the amount or code is refused.
 */
#include "settings/coupon_gifts.h"

#include <fmt/format.h>

#include <map>

#include "base/text.h"
#include "shop/goods_text.h"
#include "support/scene_test.h"

namespace {

using Texts = std::map<std::string, std::string>;

// The keys that a gift changes, with their new values. Every count among them held 2 before, which tells adding from
// setting; flags and the gold were absent. "a{1-3}=5" stands for a1, a2 and a3.
struct Case {
    // The name is matched with its case: dia adds diamonds, while Dia changes nothing.
    std::string contents;
    // Left empty for a name that yields a grant without effect.
    std::string changes;
    // With this default a seeded 2 ends at 9 where the gift adds the amount and at 7 where it sets
    // it.
    std::string amount = "7";
};

// Unfolds a change list into a map of keys and values. The text around the braces is kept, so
// "cho_dungeon{1-2}_ticket=9" gives cho_dungeon1_ticket and cho_dungeon2_ticket, both with 9. A
// key can hold one range, and its ends cannot be negative because the dash separates them.
Texts expand(const std::string& changes) {
    Texts values;
    for (const std::string& change : base::split(changes, " ")) {
        // A list joined from pieces may begin with a blank, and a gift without effect has an empty
        // list; neither may become a key.
        if (change.empty()) continue;
        const auto pair = base::split(change, "=");
        const auto open = pair[0].find('{');
        if (open == std::string::npos) values[pair[0]] = pair[1];
        if (open == std::string::npos) continue;
        const auto close = pair[0].find('}');
        const auto range = base::split(pair[0].substr(open + 1, close - open - 1), "-");
        // Both ends are included, so {0-8} makes nine keys.
        for (int n = std::stoi(range[0]); n <= std::stoi(range[1]); ++n) {
            values[pair[0].substr(0, open) + std::to_string(n) + pair[0].substr(close + 1)] = pair[1];
        }
    }
    return values;
}

// Runs one grant and compares the whole save. The caller has already looked the grant up before
// the store here exists, so the writing must happen in the call of the grant, not in the lookup.
void expect_changes(const std::optional<options::Grant>& grant, const Case& gift) {
    SCOPED_TRACE(gift.contents);
    // The grant is handed no store, so this one has to be the store that the keys write to while
    // the function runs. A new one for each case keeps results from carrying over.
    engine::SaveStore store;
    const Texts expected = expand(gift.changes);
    for (const auto& [key, value] : expected) {
        // Only expected keys are seeded. One that the gift fails to change stays at 2 and differs,
        // and one that it writes without being listed turns up as an extra entry.
        if (!key.starts_with("isBuyed") && key != "LongMoney") store.set(key, 2);
    }
    // An empty result ends the check here, before the call below would dereference it.
    ASSERT_TRUE(grant);
    (*grant)();
    // The store mixes types, so values are compared as text: 0.8 and 5000000000 appear just as the
    // cases write them.
    Texts found;
    for (const auto& [key, value] : store.values())
        found[key] = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    EXPECT_EQ(found, expected);
}

// The leading blank lets this be joined to a purchase flag. Adding 3,000 diamonds to the seeded 2
// makes 3002. These strings must stay above the tables, since objects in a namespace are built in
// the order they are written.
const std::string package = " LongMoney=200000000 diamond=3002";
const std::string auto_arena = "isBuyed_pvp2=1 LongMoney=2000000000 diamond=10002 pvp_key=100000002";
// The reset puts 120 keys to 0, 100 in the first range and 20 in the second.
const std::string tower_reset = "get_boss_reward{200-299}=0 stg4_isGetReward{1-20}=0";

// Gifts that both lookups must grant alike. The pvprREC amount is six levels of two digits:
// 010610111625 reads 1, 6, 10, 11, 16 and 25. Each pvp_intNowRevLv is the level's group of five,
// so 10 gives 2 and 11 gives 3. Amounts may carry blanks and a line break, as the money row shows,
// and package_draon stops at 10 although 2 + 15 is 17.
const Case in_both[] = {
    {"dia", "diamond=9"},
    {"money", "LongMoney=5000000000", " 5000000000\n"},
    {"fly", "isBuyed_fly=1"},
    {"tank", "isBuyed_tank=1"},
    {"girl1", "isBuyed_girl1=1"},
    {"girl2", "isBuyed_girl2=1"},
    {"art_s", "artifact4_cnt[{0-8}]=35 artifact4_isMax=1", "33"},
    {"art_a", "artifact3_cnt[{0-8}]=19", "17"},
    {"art_b", "artifact2_cnt[{0-8}]=22 artifact2_isMax=1", "20"},
    {"art_c", "artifact1_cnt[{0-8}]=9"},
    {"pvprREC",
     "pvp_intNowLv1=1 pvp_intNowLv2=6 pvp_intNowLv3=10 pvp_intNowLv4=11 pvp_intNowLv5=16 pvp_intNowLv6=25 "
     "pvp_intNowRevLv1=1 "
     "pvp_intNowRevLv{2-3}=2 pvp_intNowRevLv4=3 pvp_intNowRevLv5=4 pvp_intNowRevLv6=5 quorvel_HP_max=1000 "
     "quorvel_def_max=1000 "
     "quorvel_atk_apeed=0.8 quorvel_atk_avoid=30 quorvel_pass=4100 quorvel_attack=12000",
     "010610111625"},
    {"package_speacial1", "isBuyed_autoAllow=1" + package},
    {"package_speacial2", "isBuyed_spdEnhence=1" + package},
    {"package_noads1", "isBuyed_noads1=1" + package},
    {"package_noads2", "isBuyed_noads2=1" + package},
    {"package_draon", "pet1_cnt=10", "15"},
    {"Dia", ""},
};

// Results that are checked through numbered_gift alone. Some of these names also stand in
// personal_only with another outcome, so rows must not be moved between the tables without
// checking both lookups.
const Case numbered_only[] = {
    {"art_ss", "artifact5_cnt[{0-8}]=99", "97"},
    {"package_pvp2", auto_arena + " pvp_point_chck=1 pvp_rwd_step=2"},
    {"pvpr135",
     "pvp_intNowLv{1-3}=10 pvp_intNowLv4=5 pvp_intNowLv5=10 pvp_intNowLv6=14 pvp_intNowRevLv{1-3}=2 pvp_intNowRevLv4=1 "
     "pvp_intNowRevLv5=2 pvp_intNowRevLv6=3 quorvel_HP_max=21500 quorvel_def_max=2100 quorvel_atk_apeed=0.8 "
     "quorvel_atk_avoid=18 quorvel_pass=2100 quorvel_attack=4650"},
    {"pvpr000",
     "pvp_intNowLv{1-6}=25 pvp_intNowRevLv{1-6}=5 quorvel_HP_max=80500 quorvel_def_max=8000 quorvel_atk_apeed=0.6 "
     "quorvel_atk_avoid=60 quorvel_pass=8000 quorvel_attack=12000"},
    {"ruby", ""},
};

// Cases for personal_gift, built in a function because many rows are generated. Compared with
// numbered_only, package_pvp2 leaves pvp_rwd_step alone here and pvpr135 does nothing.
std::vector<Case> personal_only() {
    // Some amounts have a form of their own. For dungeon3_effect, 07/3 adds three to number 7,
    // whose key drops the leading zero and goes from 2 to 5. An amount may be negative, as -5
    // takes pet1_4_cnt from 2 to -3. Too large ones are cut: 99 leaves pet1_3_cnt at 10 and
    // pet1_5_cnt at 20. The gameID text loses its line break and its trailing blank.
    std::vector<Case> cases = {
        {"dungeon1_package", "dungeon1_skill_auto=1 dungeon1_skill_time=1 dungeon1_skill_stone=1"},
        {"dungeon2_package", "dungeon2_skill_auto=1 dungeon2_skill_time=1 dungeon2_skill_stone=1"},
        {"dungeon3_package", "dungeon3_package=1"},
        {"cho_dungeon1_package", "cho_dun1_package=1"},
        {"dun1_piece", "dungeon1_piece=9"},
        {"dun2_piece", "dungeon2_piece=9"},
        {"dun3_piece", "dungeon3_piece=9"},
        {"dungeon3_effect", "dungeon3_effect7=5", "07/3"},
        {"cho_dun4_package_plus", "cho_dun4_package=9"},
        {"art_sss", "artifact5_2_cnt[{0-8}]=1500 artifact5_2_isMax=1", "1498"},
        {"art_L", "artifact7_cnt[{0-5}]=1600 artifact7_isMax=1", "1598"},
        {"art_m", "artifact8_cnt[{0-3}]=9"},
        {"art_u", "artifact6_cnt[{0-8}]=119", "117"},
        {"art_ss", "artifact5_cnt[{0-8}]=50 artifact5_isMax=1", "48"},
        {"package_draon2", "pet1_2_cnt=9"},
        {"package_draon3", "pet1_3_cnt=10", "99"},
        {"package_draon4", "pet1_4_cnt=-3", "-5"},
        {"package_draon5", "pet1_5_cnt=20", "99"},
        {"package_pvp2", auto_arena},
        {"quorvel_grade1", "quorvel_step=1 LongMoney=500000000 diamond=30002 pvp_key=100000002"},
        {"quorvel_grade2", "quorvel_step=2 LongMoney=1000000000 diamond=40002 pvp_key=100000002"},
        {"quorvel_grade3", "quorvel_step=3 LongMoney=2000000000 diamond=50002 pvp_key=100000002"},
        {"quorvel_grade4", "quorvel_step=4 LongMoney=10000000000 diamond=100002 pvp_key=100000002"},
        {"quorvel_grade5", "quorvel_step=5 LongMoney=10000000000 diamond=100002"},
        {"quorvel_grade6", "quorvel_step=6 LongMoney=10000000000 diamond=100002"},
        {"quorvel_grade7", "quorvel_step=7 LongMoney=1000000000000 diamond=100002"},
        {"quorvel_grade8", "quorvel_step=8 LongMoney=100000000000000 diamond=100002"},
        {"quorvel_grade_chg", "quorvel_step=140", "140"},
        {"package_speacial1_2", "isBuyed_autoAllow=1 isBuyed_autoAllow2=1 autoAllow_step=2" + package},
        {"package_speacial1_3", "isBuyed_autoAllow=1 isBuyed_autoAllow{2-3}=1 autoAllow_step=3" + package},
        {"chowor6_ticket", "chowor6_iap_step=12", "12"},
        {"plus_chowor_ticket", "chowor6_iap_step=7", "6"},
        {"event1_ticket", "lotto_cnt=9"},
        {"event2_ticket", "event2_ticket_cnt=9"},
        {"pvp_rwd_item1", "pvp_rwd_step=3 isInapp=55002 diamond=100002 LongMoney=2000000000000000000", "x"},
        {"pvp_rwd_item2", "pvp_rwd_step=4 isInapp=110002 diamond=150002 LongMoney=100000000000000000"},
        {"pvp_rwd_item3", "pvp_rwd_step=5 isInapp=209002 diamond=250002 LongMoney=1000000000000000000"},
        {"pvp_rwd_step_chg", "pvp_rwd_step=7"},
        {"quorvel_incre_step_up", "quorvel_incre_step=9"},
        {"inapp", "isInapp=9"},
        {"pvp_dia_step_plus", "pvp_dia_step=9"},
        {"package_5m5d", "lotto_cnt=57 event2_ticket_cnt=57 diamond=550002 LongMoney=50000000000000000"},
        {"package_5m8d", "lotto_cnt=77 event2_ticket_cnt=77 diamond=750002 LongMoney=100000000000000000"},
        {"package_5m15d",
         "lotto_cnt=87 event2_ticket_cnt=87 diamond=850002 LongMoney=200000000000000000 artifact5_cnt[{0-8}]=12"},
        {"package_5m20d",
         "lotto_cnt=122 event2_ticket_cnt=122 diamond=1500002 LongMoney=400000000000000000 artifact5_cnt[{0-8}]=17"},
        {"dun1_dragon", "dungeon1_dragon_step=7"},
        {"dun1_dragon2", "dungeon1_dragon2_step=7"},
        {"dun2_dragon", "dungeon2_dragon_step=7"},
        {"pack_back", "summer3_cnt=7"},
        {"package_noads3", "isBuyed_noads3=1"},
        {"top_init4", tower_reset},
        {"quorvel_grade_up", "quorvel_step=140", "200"},
        {"dargon_grade_up", "pet1_cnt=9"},
        {"summer7_event30", "quorvel_step=3 pet1_cnt=3 diamond=7770002"},
        {"spl_event1", "quorvel_step=3 pet1_cnt=3 ruby=5002"},
        {"cho_dun1_ticket", "cho_dungeon1_ticket=9"},
        {"cho_dun2_ticket", "cho_dungeon2_ticket=9"},
        {"cho_dun12_ticket", "cho_dungeon{1-2}_ticket=9"},
        {"install", "cho_dungeon{1-2}_ticket=9"},
        {"gameID", "gameID=새이름", "새\n이름 "},
        {"pvpr135", ""},
    };
    // Lists nine keys for each of six families, all with the same value. The doubled braces come
    // out of fmt as single ones, which expand then reads as a range.
    const auto relic_sets = [](int each) {
        std::string sets;
        for (const char* family : {"1", "2", "3", "4", "5", "5_2"})
            sets += fmt::format(" artifact{}_cnt[{{0-8}}]={}", family, each);
        return sets;
    };
    // From the seeded 2, five bars make 7, one step makes 3 and 25 of each relic make 27.
    cases.push_back({"summer4",
                     "diamond=3000002 gold_money=7 quorvel_step=3 dungeon1_ticket=502 dungeon1_stone=500002 "
                     "artifact{1-3}_isMax=1 " +
                         tower_reset + relic_sets(27)});
    // At 17 only families 1 and 2 are marked as full, while the 27 of summer4 marks family 3 too.
    cases.push_back({"summer7",
                     "diamond=500002 isInapp=66002 dungeon1_piece=5002 dungeon1_ticket=502 dungeon1_stone=200002 "
                     "quorvel_step=3 pet1_cnt=3 artifact{1-2}_isMax=1" +
                         relic_sets(17)});

    // For these gifts the name is the saved key itself, so one list gives both. A 9 marks a key
    // that the amount is added to, a 7 one that is set to it.
    for (const auto& [key, added] :
         expand("dungeon{1-3}_ticket=9 dungeon{1-3}_stone=9 ruby=9 mile_ticket=9 cho_dungeon4_ticket=9 "
                "cho_dungeon4_piece=9 cho_dungeon4_stone=9 cho_dungeon4_try_cnt=9 chowor_num6_ticket=9 "
                "chowor_num6_ticket2=9 "
                "gold_money=9 quorvel_incre_ticket=9 cho_dun1_autoChk=9 dungeon{1-2}_effect=7 dungeon3_effect_step=7 "
                "dungeon3_garchar_degree=7 dungeon3_garchar_cnt=7 dungeon3_gquorvel_ticket=7 cho_dun4_package=7 "
                "money_step=7 "
                "orvid_cntDate=7 orvid_cntDate2=7 cho_dun1_cntDate=7 orvid_cntShow=7 orvid_cntShow2=7 "
                "cho_dungeon1_video_cnt=7 "
                "pvp_dia_step=7 guide_num=7 mode1_stage=7")) {
        cases.push_back({key, key + "=" + added});
    }
    // The number in the name decides the step, not the amount.
    for (int step = 1; step <= 4; ++step)
        cases.push_back({fmt::format("money_step{}", step), fmt::format("money_step={}", step)});
    // Unlike grades 1 to 8, these change the step and bring no gold or diamonds.
    for (int step = 9; step <= 20; ++step)
        cases.push_back({fmt::format("quorvel_grade{}", step), fmt::format("quorvel_step={}", step)});

    // The order matters: a package's place in the list, counted from 1, is the score it sets. A
    // null flag marks a package that sets no purchase flags at all.
    const std::pair<const char*, const char*> arena[] = {
        {"package_2pvp1", "2pvp1"}, {"package_2pvp2", "2pvp2"}, {"package3_pvp1", "3pvp1"},
        {"package3_pvp2", "3pvp2"}, {"package4_pvp", "4pvp"},   {"package5_pvp", "5pvp"},
        {"package6_pvp", nullptr},  {"package7_pvp", nullptr},  {"package8_pvp", nullptr}};
    std::string flags = "isBuyed_pvp2=1";
    int step = 0;
    for (const auto& [name, flag] : arena) {
        ++step;
        // Flags pile up, so package_2pvp2 expects its own, that of package_2pvp1 and isBuyed_pvp2.
        // From package6_pvp on the list is empty; that package is seventh, so it expects
        // pvp_point_chck=8 and both scores at 7.
        flags = flag ? fmt::format("{} isBuyed_{}=1", flags, flag) : "";
        cases.push_back(
            {name, fmt::format("{} pvp_point_chck={} nowPvpScore={} seltedPvpScore={}", flags, step + 1, step, step)});
    }
    return cases;
}

using CouponGifts = SceneTest;

TEST_F(CouponGifts, EachNameChangesItsKeysAndNoOthers) {
    for (const Case& gift : in_both) {
        expect_changes(options::numbered_gift(gift.contents, gift.amount), gift);
        expect_changes(options::personal_gift(gift.contents, gift.amount), gift);
    }
    for (const Case& gift : numbered_only) expect_changes(options::numbered_gift(gift.contents, gift.amount), gift);
    for (const Case& gift : personal_only()) expect_changes(options::personal_gift(gift.contents, gift.amount), gift);
    // The VIP lookup also returns a grant for ruby, and running it must leave the save empty.
    expect_changes(options::vip_gift("ruby", "7"), {"ruby", ""});
}

TEST_F(CouponGifts, EachEventCodeHasItsReward) {
    // Window, code and changes. The same code can pay differently by window: b10 adds 9 of each
    // relic in window 2 and 3 in window 3.
    const std::tuple<int, const char*, const char*> cases[] = {
        {2, "b1", "diamond=12002"},
        {3, "b1", "diamond=15002"},
        {2, "b2", "diamond=502"},
        {3, "b3", "diamond=20002"},
        {2, "b4", "diamond=20002"},
        {3, "b5", "diamond=1002"},
        {2, "b6", "diamond=1002"},
        {3, "b7", "diamond=1002"},
        {2, "b8", "artifact2_cnt[{0-8}]=3"},
        {3, "b9", "artifact1_cnt[{0-8}]=3"},
        {2, "b10", "artifact5_cnt[{0-8}]=11"},
        {3, "b10", "artifact5_cnt[{0-8}]=5"},
        {2, "b11", "artifact5_cnt[{0-8}]=20 diamond=500002 lotto_cnt=7 event2_ticket_cnt=7 cho_dungeon1_ticket=17"}};
    for (const auto& [window, code, changes] : cases) {
        // An unknown code makes value() throw, which fails the test. The grant is copied out
        // because the result it comes from is gone after this statement.
        const auto grant = options::event_gift(window, code).value().grant;
        // The wrapper gives an event grant the return type that expect_changes asks for, with no
        // shortfalls to report.
        expect_changes(
            [grant] {
                grant();
                return shop::Shortfalls{};
            },
            {code, changes});
    }
    // The same code is valid in window 2 above, so the window takes part in the match.
    EXPECT_FALSE(options::event_gift(3, "b11"));
}

TEST_F(CouponGifts, ABadAmountIsRefusedAndSumsDoNotWrap) {
    // Each pair breaks one rule: 5000000000 is too large for diamonds though not for gold, and 7
    // lacks the slash and count. The pvprREC texts are too short, hold a level 26, or hold a level
    // 0. 141 is past the top step of 140, and a gameID may be neither blank nor contain an
    // ampersand.
    const std::pair<const char*, const char*> bad[] = {
        {"dia", "5000000000"},        {"package7_pvp", "x"},       {"dungeon3_effect", "7"},
        {"pvprREC", "0101"},          {"pvprREC", "010101010126"}, {"pvprREC", "000101010101"},
        {"quorvel_grade_chg", "141"}, {"gameID", " \n"},           {"gameID", "a&b"}};
    for (const auto& [contents, amount] : bad)
        EXPECT_FALSE(options::personal_gift(contents, amount)) << contents << amount;

    // The row in the table starts summer4 at step 2 and expects 3,000,000 more diamonds; this
    // covers a start at step 40, where the balance comes to 13,000,000.
    keys::quorvel_step.set(40);
    (*options::personal_gift("summer4", "1"))();
    EXPECT_EQ(wallet::diamonds(), 13'000'000);
    // At the bars' limit it tells the bars that fitted.
    keys::gold_money.set(INT32_MAX - 2);
    // The gift holds five bars but there is room for two, so the text names two and says that the
    // limit was reached.
    EXPECT_EQ(shop::what_fitted((*options::personal_gift("summer4", "1"))()),
              "금괴 2개 획득!\n(금괴 보유 한도에 도달해 일부만 받았습니다)");
    EXPECT_EQ(wallet::bars(), INT32_MAX);
    // 25 rounds add 2.5 billion to pvp_key, past INT32_MAX. The gold passes the 64-bit limit as
    // well, at 2e18 a round, and with the bars full it cannot move into them.
    for (int i = 0; i < 25; ++i) {
        for (const char* contents : {"package_pvp2", "pvp_rwd_item1"}) (*options::personal_gift(contents, "1"))();
    }
    EXPECT_EQ(keys::pvp_key.get(), INT32_MAX);
    // A sum that wrapped could turn negative.
    EXPECT_GT(wallet::money(), 0);
}

}  // namespace
