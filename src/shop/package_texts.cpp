/*
 * Supplies the Korean wording of the package shop, tab by tab, with each package's purchase limit
 * and picture. The shop page fetches a tab by its number and draws names, explanations, refusal
 * messages and package rows from it. The goods themselves are granted from package_products.cpp,
 * and nothing but position links the two tables. Tabs and rows must therefore keep the same order
 * in both, and an amount changed there must be changed in the wording here by hand.
 */
#include "shop/packages.h"

namespace shop {
namespace {

// clang-format off
constexpr auto about_events =
    "메뉴 화면 → 좌측 이벤트 버튼 → 복권 및 묵찌빠 이벤트를 통해 보석을 획득할 수 있음.";
// Shared by the packages that raise both job and dragon: the third weekly one and the first three
// monthly ones. It tells the player that a promotion ticket is given once the job is at its
// maximum, and points to the help pages.
constexpr auto about_growth =
    "◈ 전직 MAX시 승급권 지급\n◈ 도움말 → 전직, 드래곤 참조";
// Serves the four final-gold packages. It says that the increase applies to gold after the other
// buffs, and names no multiplier, so one text fits all four; the multiplier stands in each row's
// contents.
constexpr auto about_gold =
    "◈ 효과 : 전직, 벨코르 여친, 천사 등의 버프 효과를 포함하여 최종 획득 골드량을 증가시킵니다.";

// Tells the player to buy again after midnight, which agrees with the reset time in the daily
// tab's explanation. If the reset moves, both texts have to change.
constexpr auto daily_limit = "해당 상품의 일일 구매 제한을 초과하였습니다.\n밤 12시 이후 다시 구매해 주십시오.";
// Says to come back next week; the reset day itself, Friday, is named in the weekly tab's
// explanation.
constexpr auto weekly_limit = "해당 상품의 주간 구매 제한을 초과하였습니다.\n다음 주에 다시 구매해 주십시오.";
// Says to come back next month, in line with the reset on the first that the monthly tab's
// explanation gives.
constexpr auto monthly_limit = "해당 상품의 월간 구매 제한을 초과하였습니다.\n다음 달에 다시 구매해 주십시오.";
// Sends the player to the next event instead of naming a reset time, as the event tab's limit is
// counted per account.
constexpr auto event_limit = "구매 제한을 초과하였습니다.\n다음 이벤트를 기다려 주십시오.";
// Says that the player already owns the product. It serves as all three refusals of the companion
// and growth tabs, and as one of the three for boxes and main mode.
constexpr auto owned = "이미 소장하고 있는 상품입니다.";
// Speaks of a past purchase where the text above speaks of possession; the box and main mode tabs
// use it.
constexpr auto bought = "이미 구매한 상품입니다.";
// Adds to the text above that no further purchase is possible, which fits tabs whose rows have a
// limit of 1 per account.
constexpr auto bought_for_good = "이미 구매한 상품입니다.\n더 이상 구매할 수 없습니다.";
// Used by the event tab alone, beside two uses of the text about the next event.
constexpr auto no_more = "더 이상 구매할 수 없습니다.";

// The order is that of the tab list in package_products: daily first, the 2021 event ninth. After
// the limit prefix come three refusal texts: for a tap on a sold-out cover, for a refused
// selection and for a refused confirmation. A row starts with its purchase limit; the first daily
// row allows 2 purchases, and its one lottery ticket and two game tickets correspond to the
// amounts 1 and 2 in the goods. The last tab has limit 0 and blank limit texts, matching the
// packages that get no counter.
const PackageTab tabs[package_tab_count] = {
    {"일간", "일간 패키지는 일일 구매제한이 있는 상품입니다.\n(밤 12시 이후 재구매가 가능합니다.)",
     "일일 구매제한 ", daily_limit, daily_limit, daily_limit, {
        {2, "emoji/four-leaf-clover", "벨또복권 x1장, 묵찌빠 이용권 x2장",
         about_events},
        {1, "emoji/victory-hand", "벨또복권 x5장, 묵찌빠 이용권 x10장",
         about_events},
        {1, "emoji/slot-machine", "벨또복권 x10장, 묵찌빠 이용권 x20장\n보석 x20만개, 루비x100개",
         about_events},
        {1, "emoji/money-bag", "골드 던전 입장권 x3장",
         "메뉴 화면 → 던전 → 초보자 던전\n→ 골드 던전에서 많은 양의 골드 획득 가능."},
        {3, "emoji/fire", "불의 던전 입장권 x10장, 불의 제련석 1500개",
         "메뉴 화면 → 던전 → 용의 던전\n→ 불의 던전에서 체력을 크게 올릴 수 있음."},
        {3, "emoji/rock", "땅의 던전 입장권 x10장, 땅의 제련석 1500개",
         "메뉴 화면 → 던전 → 용의 던전\n→ 땅의 던전에서 방어를 크게 올릴 수 있음."},
    }},
    {"주간", "주간 패키지는 주간 구매제한이 있는 상품입니다.\n(매주 금요일 초기화 됩니다.)",
     "주간 구매제한 ", weekly_limit, weekly_limit, weekly_limit, {
        {2, "emoji/sports-medal", "벨코르 전직 +1단계 상승 (전직 MAX시 승급권 지급)\n루비 1,000개, 보석 50만개",
         "벨코르는 전직할 때마다 매우 강해집니다.\n◈ 도움말 → 전직 참조"},
        {2, "emoji/dragon", "드래곤 +1단계 상승\n루비 1,000개, 보석 50만개",
         "드래곤은 단계가 높아질 때마다 능력치를 부여받습니다.\n◈ 도움말 → 드래곤 참조"},
        {1, "emoji/dragon-face", "벨코르 전직 +2단계 상승, 드래곤 +2단계 상승\n루비 2,000개, 보석 100만개",
         about_growth},
        {5, "emoji/amphora", "C, B, A, S, SS, SSS 아티펙트 2SET\n루비 100개",
         "◈ 강해려면 아티펙트를 많이 모아야 합니다."},
        {1, "emoji/crystal-ball", "초보자의 길 영혼석 제작 단계 초기화권",
         "◈ 효과 : 초보자의 길 영혼석 제작 단계를 초기화하여\n전직/승급 단계를 빠르게 다시 올릴 수 있습니다."},
        {1, "emoji/droplet", "물의 정령 뽑기권 x3,000장",
         "◈ 던전 → 용의 던전 → 물의 던전\n◈ 물의 정령을 뽑으면 공격력이 매우 강력해집니다."},
    }},
    {"월간", "월간 패키지는 월간 구매제한이 있는 상품입니다.\n(매달 1일 초기화됩니다.)",
     "월간 구매제한 ", monthly_limit, monthly_limit, monthly_limit, {
        {3, "emoji/seedling", "벨코르 전직 +3단계 상승, 드래곤 +3단계 상승\n루비 1,000개",
         about_growth},
        {3, "emoji/rocket", "벨코르 전직 +6단계 상승, 드래곤 +6단계 상승\n루비 2,000개",
         about_growth},
        {1, "emoji/tornado", "벨코르 전직 +18단계 상승, 드래곤 +18단계 상승\n루비 3,000개, 보석 500만개",
         about_growth},
        {3, "emoji/sports-medal", "벨코르 전직 +2단계 상승\n보석 300만개",
         "◈ 전직 MAX시 승급권 지급\n◈ 도움말 → 전직 참조"},
        {3, "emoji/dragon", "드래곤 +2단계 상승\n보석 300만개",
         "◈ 도움말 → 드래곤 참조"},
        {1, "emoji/ring", "반지 초월 보장권 +1단계\n반지 초월/ 각성권 + 7,000장",
         "◈ 극악의 확률, 반지 초월에 도전하세요!"},
    }},
    {"동료", "동료 패키지는 성장에 매우 도움이 되는 상품입니다.",
     "계정 구매제한 ", owned, owned, owned, {
        {1, "support/girl", "벨코르여친1 + 벨코르여친2 세트\n골드 200경, 보석 500만개",
         "◈ 벨코르 여친1 버프 : 초당 자동 골드 획득\n◈ 벨코르 여친2 버프: 골드 획득량 x100배\n(강화 및 전직 단계에 따라 벨코르 여친의 버프가 올라감)"},
        {1, "support/tank?turn=0", "보조 벨코르 (화살탱크 + 화살곱터) 세트\n골드 200경, 보석 500만개",
         "◈ 보조 벨코르 버프 : 초당 자동 골드 획득\n(강화 단계에 따라 보조 벨코르의 버프가 올라감)"},
        {1, "emoji/baby-angel", "천사펫\n골드 200경, 보석 500만개",
         "◈ 효과1 : 벨코르 여친2의 효과 x2배\n◈ 효과2: 전투 모드에서 벨코르의 체력을 올려줌(힐러)\n(강화 단계에 따라 천사의 버프 효과가 올라감)"},
    }},
    {"성장", "성장 패키지로 남들 보다 빠르게 벨코르를 키워보세요!",
     "계정 구매제한 ", owned, owned, owned, {
        {1, "emoji/bow-and-arrow", "골드 200억 , 보석 50만\n(화살 초당 8발 자동발사)",
         "◈ 초당 8발의 화살이 자동으로 발사됩니다."},
        {1, "emoji/bow-and-arrow", "금괴 2개, 보석 100만\n(화살 초당 12발 자동발사)",
         "◈ 초당 12발의 화살이 자동으로 발사됩니다."},
        {1, "emoji/bow-and-arrow", "금괴 10개, 보석 300만\n(화살 초당 20발 자동발사)",
         "◈ 초당 20발의 화살이 자동으로 발사됩니다."},
        {1, "emoji/hammer-and-pick", "골드 200억 , 보석 100만\n(장비 강화 / 진화 확률 +10 %)",
         "◈ PVP 6종 장비 강화/진화 시 성공 확률이 +10% 증가"},
        {1, "emoji/prohibited", "좌측 상단 배너광고 제거 + 피버 타임 후 영상 시청 스킵\n골드 300조, 보석 100만개",
         "◈ 효과1 : 좌측 상단 배너광고 제거\n◈ 효과2: 피버 타임 후 보너스 골드 영상 시청 스킵"},
        {1, "emoji/crossed-swords", "PVP 보석 획득 x2배, PVP 자동 모드, PVP열쇠 x10만\n골드 100억, 보석 300만",
         "◈ 효과 : PVP 모드 자동 + (승리 보상)보석 x2배"},
        {1, "emoji/crossed-swords", "PVP 점수 획득 x2배, PVP열쇠 x10만\n골드 100억, 보석 100만",
         "◈ 효과 : PVP 점수 획득량 x2배"},
        {1, "emoji/crossed-swords", "PVP 점수 획득 x4배, PVP열쇠 x10만\n골드 100억, 보석 100만",
         "◈ 효과 : PVP 점수 획득량 x4배"},
        {1, "emoji/crossed-swords", "PVP 점수 획득 x6배, PVP열쇠 x10만\n골드 100억, 보석 100만",
         "◈ 효과 : PVP 점수 획득량 x6배"},
        {1, "emoji/crossed-swords", "PVP 점수 획득 x10배, PVP열쇠 x10만\n골드 100억, 보석 100만",
         "◈ 효과 : PVP 점수 획득량 x10배"},
        {1, "emoji/crossed-swords", "PVP 점수 획득 x20배\n골드 100억, 보석 100만",
         "◈ 효과 : PVP 점수 획득량 x20배"},
        {1, "emoji/crossed-swords", "PVP 점수 획득 x30배\n골드 100억, 보석 100만",
         "◈ 효과 : PVP 점수 획득량 x30배"},
        {1, "emoji/crossed-swords", "PVP 점수 획득 x40배\n골드 100억, 보석 100만",
         "◈ 효과 : PVP 점수 획득량 x40배"},
        {1, "emoji/crossed-swords", "PVP 점수 획득 x60배\n골드 100억, 보석 100만",
         "◈ 효과 : PVP 점수 획득량 x60배"},
        {1, "emoji/crossed-swords", "PVP 점수 획득 x80배\n골드 100억, 보석 100만",
         "◈ 효과 : PVP 점수 획득량 x80배"},
        {1, "emoji/coin", "최종 골드 획득량 x2배\n금괴 5개, 보석 500만개",
         about_gold},
        {1, "emoji/coin", "최종 골드 획득량 x4배\n금괴 20개, 보석 1,000만개",
         about_gold},
        {1, "emoji/coin", "최종 골드 획득량 x8배\n금괴 40개, 보석 2,000만개",
         about_gold},
        {1, "emoji/coin", "최종 골드 획득량 x20배\n금괴 200개, 보석 4,000만개",
         about_gold},
        {1, "emoji/gem-stone", "PVP 승리 보상 보석 x4배\n골드 10경, 보석 50만개",
         "◈ 효과 : PVP 승리 시 획득하는 보석이\nx4배로 증가됩니다."},
        {1, "emoji/gem-stone", "PVP 승리 보상 보석 x8배\n골드 10경, 보석 50만개",
         "◈ 효과 : PVP 승리 시 획득하는 보석이\nx8배로 증가됩니다."},
        {1, "emoji/gem-stone", "PVP 승리 보상 보석 x12배\n금괴 2개, 보석 200만개",
         "◈ 효과 : PVP 승리 시 획득하는 보석이\nx12배로 증가됩니다."},
        {1, "emoji/gem-stone", "PVP 승리 보상 보석 x16배\n금괴 2개, 보석 200만개",
         "◈ 효과 : PVP 승리 시 획득하는 보석이\nx16배로 증가됩니다."},
        {1, "emoji/gem-stone", "PVP 승리 보상 보석 x20배\n금괴 3개, 보석 300만개",
         "◈ 효과 : PVP 승리 시 획득하는 보석이\nx20배로 증가됩니다."},
        {1, "emoji/gem-stone", "PVP 승리 보상 보석 x25배\n금괴 3개, 보석 300만개",
         "◈ 효과 : PVP 승리 시 획득하는 보석이\nx25배로 증가됩니다."},
        {1, "emoji/gem-stone", "PVP 승리 보상 보석 x40배\n금괴 3개, 보석 300만개",
         "◈ 효과 : PVP 승리 시 획득하는 보석이\nx40배로 증가됩니다."},
        {1, "emoji/gem-stone", "PVP 승리 보상 보석 x60배\n금괴 50개, 보석 1,000만개",
         "◈ 효과 : PVP 승리 시 획득하는 보석이\nx60배로 증가됩니다."},
        {1, "emoji/gem-stone", "PVP 승리 보상 보석 x80배\n금괴 50개, 보석 1,000만개",
         "◈ 효과 : PVP 승리 시 획득하는 보석이\nx80배로 증가됩니다."},
        {1, "emoji/gem-stone", "PVP 승리 보상 보석 x100배\n금괴 50개, 보석 1,000만개",
         "◈ 효과 : PVP 승리 시 획득하는 보석이\nx100배로 증가됩니다."},
        {1, "emoji/gem-stone", "PVP 승리 보상 보석 x120배\n금괴 50개, 보석 1,000만개",
         "◈ 효과 : PVP 승리 시 획득하는 보석이\nx120배로 증가됩니다."},
    }},
    {"꾸러미", "꾸러미 상자는 가성비가 높은 1회 제한 상품입니다.",
     "계정 구매제한 ", bought, owned, bought_for_good, {
        {1, "emoji/package", "보석 1,000만 + 루비 5,000개\n복권 50장 + 묵찌빠 이용권 50장",
         "◈ 가성비 높은 1회 구매제한 꾸러미 상자"},
        {1, "emoji/castle", "불, 땅의 던전 입장권 x500장\n불, 땅의 제련석 x10만개\n물의 정령 뽑기권 x500장",
         "◈ 가성비 높은 1회 구매제한 꾸러미 상자"},
    }},
    {"메인모드", "메인 모드 패키지로 남들보다 수월하게 높은 스테이지를 달성하세요!",
     "계정 구매제한 ", bought, owned, bought_for_good, {
        {1, "emoji/broken-heart", "몬스터 체력 50% 감소",
         "◈ 메인 모드에서 몬스터의 체력이 50% 감소합니다."},
        {1, "emoji/shield", "몬스터 방어력 50% 감소",
         "◈ 메인 모드에서 몬스터의 방어력이 50% 감소합니다."},
        {1, "emoji/hourglass-not-done", "제한 시간 10초 증가",
         "◈ 메인 모드에서 게임 제한 시간이 10초 증가합니다.\n(총 20초)"},
    }},
    {"이벤트", "미리 맛보는 크리스마스 이벤트!\n12월 이벤트 혜택!!(20.12.01 ~ )",
     "계정 구매제한 ", event_limit, event_limit, no_more, {
        {5, "emoji/wrapped-gift", "벨또복권 x150장 + 묵찌빠 이용권 x150장 + \n보석 1500만 + 루비 5,000개",
         "◈ 이벤트 패키지 : 작은 선물"},
        {5, "emoji/christmas-tree", "벨또복권 x300장 + 묵찌빠 이용권 x300장 + 보석 3,000만 + 루비 9,000개 + 전직 or 승급권 3단계 상승",
         "◈ 이벤트 패키지 : 커다란 선물"},
        {5, "emoji/santa-claus", "보석 1억 + 루비 2만개 + 물의 정령 뽑기권 1,000장\n전직 or 승급권 16단계 상승 + 드래곤 16단계 상승",
         "◈ 이벤트 패키지 : 선물 다발"},
    }},
    {"2021", "2021년 맞이 역대급 혜자 이벤트",
     "", "", "", "", {
        {0, "emoji/party-popper", "보석 5000만 + 루비 5,000개\n전직(or승급) + 2, 드래곤 + 2단계 상승",
         "◈ 2021년 맞이 혜자 패키지"},
        {0, "emoji/confetti-ball", "보석 1억 5000만개 + 루비 2만개\n전직(or승급) + 5, 드래곤 + 5단계 상승",
         "◈ 2021년 맞이 갓혜자 패키지"},
    }},
};
// clang-format on

}  // namespace

// Tab numbers start at 1 and the array at 0, so tab 8 reads tabs[7], the event tab. The number
// must lie between 1 and package_tab_count; tab_click turns others away before it asks. The
// reference points into a constant table that lasts as long as the program, so callers may keep
// it.
const PackageTab& package_tab(int tab) {
    return tabs[tab - 1];
}

}  // namespace shop
