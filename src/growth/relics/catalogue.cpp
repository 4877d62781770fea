/*
 * Holds the names, effect texts and pictures of the relics in one flat table, and finds a relic in
 * it by grade and kind. relic_kind turns that pair into an index, and relic_image layers the
 * relic's icon on a medallion of its grade's colour. The background and the opener's frames are
 * built from image strings in the same way. create_missing_relic_keys prepares the stored counts
 * and has to run before code that expects them to exist.
 */
#include "growth/relics/catalogue.h"

#include <fmt/core.h>

#include <array>

#include "engine/images.h"
#include "player/keys.h"
#include "player/relics.h"

namespace relics {
namespace {

// Tints for the icons in the table below. They are independent of the grade, whose colour is on
// the medallion behind the icon.
constexpr std::string_view red = "#ff6b6b";
constexpr std::string_view sky = "#7fdcff";
constexpr std::string_view sand = "#f0cf94";
constexpr std::string_view green = "#86ea8c";
constexpr std::string_view gold = "#ffd54a";
constexpr std::string_view bone = "#fff6e0";
constexpr std::string_view violet = "#d29bff";
constexpr std::string_view pink = "#ff9ccf";
constexpr std::string_view steel = "#cfdbee";
constexpr std::string_view orange = "#ffa552";

// The order carries meaning: grades follow each other from C to M, and the place within a grade is
// the kind. There are nine kinds in each grade from C to SSS, six in L and four in M, which makes
// 73. The group sizes must agree with player::relic_grade, or relic_kind lands in the wrong group.
// Names are not unique, since SS and L share one, so a relic is identified by grade and kind. The
// effect is display text only.
constexpr std::array<RelicKind, 73> kinds = {{
    // C
    {"용의 눈알", "공격력 +2%", "beast-eye", red},
    {"별빛 구슬", "방어력 +2%", "crystal-ball", sky},
    {"사라진 고대문서", "관통 +2%", "tied-scroll", sand},
    {"봉인된 불사생물", "체력 +2%", "gold-scarab", green},
    {"황금오리 깃털", "회피 +2%", "feather", gold},
    {"신비의 샘물", "체력 +100", "fountain", sky},
    {"용의 뼈가루", "방어력 +100", "powder", bone},
    {"썩지않는 독버섯", "공격력 +100", "spotted-mushroom", violet},
    {"고대 사라진보석", "관통 +100", "emerald", green},
    // B
    {"여의 눈물주", "공격력 +8%", "sake-bottle", sky},
    {"영생수", "방어력 +8%", "water-flask", green},
    {"고대 복자주", "관통 +8%", "wine-bottle", violet},
    {"멸종된 미생물", "체력 +8%", "virus", green},
    {"용의 피", "회피무시 +2%", "drop", red},
    {"용의 심장수", "체력 +500", "heart-bottle", pink},
    {"신비의 가루", "방어력 +500", "powder-bag", violet},
    {"사스 발톱가루", "공격력 +500", "claws", bone},
    {"용의 식수", "관통 +500", "jug", sky},
    // A
    {"도르칸의 동상", "방무 +10%", "stone-bust", steel},
    {"파라오의 영혼", "막기 +10%", "egyptian-profile", gold},
    {"도르칸의 옥좌", "관통 +10%", "stone-throne", sand},
    {"도르칸의 애완견", "체력 +10%", "hound", orange},
    {"사탄의 피아노", "회피무시 +4%", "grand-piano", red},
    {"미이라의 신발", "체력 +700", "sandal", sand},
    {"파라오의 육체", "막기 +700", "sarcophagus", gold},
    {"영혼이 깃든 미이라", "방무 +700", "mummy-head", bone},
    {"깨지지 않는 바위", "관통 +700", "rock", steel},
    // S
    {"도르칸의 검", "공격력 +15%", "broadsword", steel},
    {"고대 제련도구", "방어력 +15%", "anvil-impact", orange},
    {"도르칸의 해머", "관통 +15%", "warhammer", sky},
    {"여행자의 가방", "체력 +15%", "backpack", green},
    {"신비의 상자", "회피무시 +8%", "locked-chest", violet},
    {"오래된 등잔", "체력 +1200", "lantern", gold},
    {"낡은 주머니", "방어력 +1200", "swap-bag", sand},
    {"연습용 과녁", "공격력 +1200", "archery-target", red},
    {"숨겨진 보물상자", "관통 +1200", "open-treasure-chest", gold},
    // SS
    {"전설의 단검", "공격력 +20%", "broad-dagger", steel},
    {"전설의 반지", "방어력 +20%", "big-diamond-ring", sky},
    {"전설의 물약", "관통 +20%", "round-potion", pink},
    {"전설의 돌", "체력 +20%", "rune-stone", green},
    {"전설의 꾸러미", "회피무시 +10%", "knapsack", sand},
    {"전설의 등잔", "체력 +1700", "lantern-flame", orange},
    {"전설의 항아리", "방어력 +1700", "amphora", orange},
    {"신의 단검", "공격력 +1700", "sacrificial-dagger", gold},
    {"신의 물약", "관통 +1700", "standing-potion", sky},
    // U
    {"전설의 도끼", "적방어력감소 +0.5%", "sharp-axe", steel},
    {"신의 양날도끼", "공격력무시 +0.3%", "battle-axe", gold},
    {"용사의 방패", "막기 +100%", "viking-shield", orange},
    {"신의 팔찌", "헤드샷확률 +0.1%", "bracer", gold},
    {"전설의 가면", "체력 +1만", "tribal-mask", green},
    {"신의 왕관", "체력 +100%", "imperial-crown", gold},
    {"전설의 방패", "방어력 +1만", "griffin-shield", sky},
    {"신의 방패", "방어력 +100%", "winged-shield", bone},
    {"신의 반지", "방어,체력 +50%", "power-ring", pink},
    // SSS
    {"축복의 도끼", "공격력 +100%", "magic-axe", sky},
    {"축복의 방패", "방어력 +100%", "healing-shield", green},
    {"축복의 단검", "관통 +100%", "plain-dagger", bone},
    {"축복의 모자", "체력 +100%", "pointy-hat", violet},
    {"축복의 독버섯", "공격,방어 +50%", "mushroom-gills", pink},
    {"축복의 황금물약", "체력 +2만", "potion-ball", gold},
    {"용의 방패", "방어력 +2만", "dragon-shield", red},
    {"축복의 등잔", "공격력 +2만", "magic-lamp", gold},
    {"축복의 왕관", "관통 +2만", "jewel-crown", gold},
    // L
    {"공격의 칼날", "공격력 +1,000%", "crescent-blade", red},
    {"관통의 칼날", "관통 +1,000%", "piercing-sword", sky},
    {"전설의 칼날", "공격,관통 +500%", "relic-blade", gold},
    {"공격의 물약", "공격,관통 +10만", "fire-bottle", orange},
    {"관통의 물약", "공격력 +20만", "bottled-bolt", sky},
    {"전설의 물약", "관통 +20만", "magic-potion", violet},
    // M
    {"마왕의 칼날", "공격력 +7,500%", "bat-blade", red},
    {"마왕의 단검", "관통 +7,500%", "curvy-knife", violet},
    {"마왕의 물약", "공격 +150만", "potion-of-madness", green},
    {"마왕의 생명수", "관통 +150만", "jeweled-chalice", pink},
}};

// One colour for each grade from C to M, found at grade - 1.
constexpr std::array grade_colors = {"#9aa5b8", "#58c777", "#4aa8f0", "#a56ef0", "#ffb52e",
                                     "#35d6cb", "#ff6fb0", "#ff7a35", "#ee3b4b"};

}  // namespace

// Adds the sizes of the lower grades to the kind. For grade A and kind 2, C and B add nine each,
// so the index is 20, the third relic of A. A kind too large for its grade runs on into the next
// grade, and at throws only past the end of the whole table.
const RelicKind& relic_kind(int grade, int kind) {
    for (int lower = player::relic::C; lower < grade; ++lower) kind += player::relic_grade(lower).kinds;
    return kinds.at(kind);
}

std::string relic_image(int grade, int kind) {
    // The name contains both grade and kind, so no two relics share an image name. The function
    // captures copies, so it does not depend on this call's parameters still existing.
    return engine::define_image(fmt::format("relic {} {}", grade, kind), [=] {
        const RelicKind& relic = relic_kind(grade, kind);
        // The icon is drawn twice at the same size: first a dark copy moved by (2, -3), then the
        // coloured one in the centre, so the dark edge looks like a shadow.
        return engine::Collage{{128, 128},
                               {{.image = fmt::format("relics/medallion?color={}", grade_colors.at(grade - 1))},
                                {fmt::format("icon/{}?color=#140f24", relic.icon), {2, -3}, 78},
                                {fmt::format("icon/{}?color={}", relic.icon, relic.color), {}, 78}}};
    });
}

std::string spr_artifact_bg(int grade) {
    return fmt::format("relics/hall?color={}", grade_colors.at(grade - 1));
}

std::string spr_artifact(int frame) {
    return engine::define_image(fmt::format("relic opener {}", frame), [frame] {
        // The sparkles change in opposite directions. Over frames 0, 1 and 2 the left one measures
        // 12, 16 and 20 and the right one 20, 16 and 12. A frame of 5 or more would bring the
        // right one to zero or below.
        const float grown = static_cast<float>(frame) * 4;
        return engine::Collage{
            {80, 48},
            {{"emoji/amphora", {}, 44}, {"fx/sparkle", {-26, 8}, 12 + grown}, {"fx/sparkle", {26, -4}, 20 - grown}}};
    });
}

void create_missing_relic_keys() {
    // The loop stops before M, so M's keys are not created here.
    for (int grade = player::relic::C; grade < player::relic::M; ++grade) {
        keys::artifact_isMax(grade).init();
        // Kind 0 answers for its whole grade: if its count exists, the grade's other counts are
        // left alone. The full flag comes before this test, so it is initialised for grades that
        // already have counts too.
        if (keys::artifact_cnt(grade, 0).exists()) continue;
        for (int kind = 0; kind < player::relic_grade(grade).kinds; ++kind) keys::artifact_cnt(grade, kind).init();
    }
}

}  // namespace relics
