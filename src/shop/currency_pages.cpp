// What stands on each page of the currency shop.

#include <fmt/core.h>

#include <array>
#include <span>

#include "base/text.h"
#include "core/refusal_notice.h"
#include "core/sound_manager.h"
#include "engine/scene.h"
#include "player/keys.h"
#include "player/road_package.h"
#include "shop/currency_shop.h"
#include "shop/goods_text.h"
#include "shop/trades.h"

namespace shop {
namespace {

using Cards = std::vector<Card>;

constexpr auto instant_potion_text = "▶ 효과: 피버 즉시 시전후 5초 증가\n\n▶ 사용: 피버 시전중이 아닐때 사용";
// The text at i belongs to the card at i, on the potion page and on the store's potion page alike.
// The latter has three products and a closing card, which uses the fourth text.
constexpr std::array potion_texts = {"▶ 효과: 피버게이지바 50% 증가\n\n▶ 사용: 피버 시전중이 아닐때 사용",
                                     "▶ 효과: 피버타임 5초 증가\n\n▶ 사용: 피버 시전중일때 사용", instant_potion_text,
                                     instant_potion_text};
// Shared in the same way by both assistant pages; the store page sells four, so it leaves the last
// text unused.
constexpr std::array assistant_texts = {
    "▶ 화살탱크(일반/노가다모드 전용)\n\n▶ 효과: 1초에 한번 자동으로 화살을 발사(벨코르+크리티컬100%+500)",
    "▶ 화살곱터(일반/노가다모드 전용)\n\n▶ 효과: 0.5초에 한번 자동으로 화살을 발사(벨코르+크리티컬100%+1000)",
    "▶ 벨코르여친1(일반/노가다모드 전용)\n\n▶ 버프효과: 초당 일정량의 돈을 획득.",
    "▶ 벨코르여친2(일반/노가다모드 전용)\n\n▶ 버프효과: 벨코르 공격력 x100배 상승. ",
    "▶ 천사(일반/전투모드)\n\n▶ 버프효과: 5초에 체력10% 회복.\n▶ 벨코르여친1,2 능력치 2배 상승!"};

// The left cards keep their places and `more` follows, which matters where a card is later found
// by its index.
Cards operator+(Cards cards, const Cards& more) {
    cards.insert(cards.end(), more.begin(), more.end());
    return cards;
}

// `buttons` is the pattern of the buttons' names, which count from 1.
Cards traded(const std::string& buttons, const Trades& trades) {
    // Indexed by the number of trade.currency, so the order must follow that enumeration.
    constexpr std::array currencies = {"emoji/gem-stone", "goods/ruby", "emoji/admission-tickets"};
    Cards cards;
    for (const Trade& trade : trades) {
        // The size is read before the push, so the first card is number 1: "window_tab1_1_bt{}"
        // becomes "window_tab1_1_bt1". The click keeps its own copy of the trade and so does not
        // need the list any more.
        cards.push_back({.title = summary(trade.goods),
                         .picture = picture_of(trade.goods),
                         .button = fmt::format(fmt::runtime(buttons), cards.size() + 1),
                         .caption = base::with_commas(trade.price),
                         .currency = currencies[static_cast<int>(trade.currency)],
                         .click = [trade] { core::answer(carry_out(trade)); }});
    }
    return cards;
}

// Like traded(), but for product ids. It dereferences the published purchaser, so that must exist
// when a page of products is first built.
Cards sold(const std::string& buttons, const std::vector<std::string>& ids) {
    Cards cards;
    for (const std::string& id : ids) {
        cards.push_back(
            product_card(*InAppPurchaser::i_Instance.get(), id, fmt::format(fmt::runtime(buttons), cards.size() + 1)));
    }
    return cards;
}

// A stem of "portion_" with 3 gives portion_1, portion_2 and portion_3; a count of 0 gives an
// empty list.
std::vector<std::string> numbered(std::string_view stem, int count) {
    std::vector<std::string> ids;
    for (int number = 1; number <= count; ++number) ids.push_back(fmt::format("{}{}", stem, number));
    return ids;
}

// For dungeon 1: dun1_ticket1, dun1_ticket2, dun1_ticket3 and dun1_ticket_set.
std::vector<std::string> dungeon_products(int dungeon) {
    std::vector<std::string> ids = numbered(fmt::format("dun{}_ticket", dungeon), 3);
    ids.push_back(fmt::format("dun{}_ticket_set", dungeon));
    return ids;
}

// One card for each level that the player can be at.
Cards road_packages() {
    // Products count from 1 and levels from 0: the card of level 0 sells package_cho_dun4_1 and
    // shows road_factors[0].
    Cards cards = sold("bt_cho_dun4_package{}", numbered("package_cho_dun4_", player::road_factors.size()));
    for (std::size_t level = 0; level < cards.size(); ++level) {
        cards[level].picture = "emoji/hiking-boot";
        cards[level].detail = fmt::format("초보자의 길 보상 {}배", player::road_factors[level]);
    }
    // One card more than there are factors: with n factors, level n has nothing left to buy and
    // gets this card, whose click only plays a sound.
    return cards + Cards{{.title = "초보자의 길 패키지",
                          .picture = "emoji/trophy",
                          .detail = fmt::format("모든 단계를 구매했습니다.\n초보자의 길 보상 {}배",
                                                player::road_factors.back()),
                          .button = "cho_dun4_complete",
                          .caption = "구매 완료",
                          .click = core::play_alert_sound}};
}

}  // namespace

Cards shopControler::cards_of(Page page) {
    const std::string name = fmt::format("tab{}_{}", page.tab, page.sub);
    // Joined rather than formatted, so that {} survives for the card's number. Page 2_1 gives
    // "window_tab2_1_bt{}".
    const std::string trade_buttons = "window_" + name + "_bt{}";
    const std::string buy_buttons = "buyBt_" + name + "_button{}";
    // Gives card i the text i without a bounds check, so there must be at least as many texts as
    // cards.
    const auto explained = [&](Cards cards, std::span<const char* const> texts) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            cards[i].icon = fmt::format("window_{}_icon{}", name, i + 1);
            cards[i].icon_click = [this, text = texts[i]] { free_rewards.explain(text); };
        }
        return cards;
    };
    const auto notUpdated = [this] { free_rewards.alertAdmob(not_updated_text); };

    using namespace pages;
    if (page == gold) return traded(trade_buttons, trades::gold());
    // The free potions are added outside explained(), so they take no text from the list.
    if (page == potions)
        return explained(traded(trade_buttons, trades::potions()), potion_texts) + free_rewards.potion_cards();
    if (page == assistants) return explained(traded(trade_buttons, trades::assistants()), assistant_texts);
    if (page == diamonds) {
        return sold(buy_buttons, {"diamond_1000", "diamond_2300", "diamond_5000", "diamond_10000", "diamond_20000",
                                  "diamond_50000", "diamond_100000", "diamond_250000"});
    }
    if (page == store_potions) {
        return explained(
            sold(buy_buttons, numbered("portion_", 3)) + Cards{not_updated_card("buyBt_tab2_2_button4", notUpdated)},
            potion_texts);
    }
    if (page == store_assistants)
        return explained(sold(buy_buttons, {"assistant_tank", "assistant_fly", "girl1", "girl2"}), assistant_texts);
    if (page == bundles) return sold(buy_buttons, {"package_119000", "package_cs_event1_2", "package_cs_event2"});
    if (page == rubies) return sold("bt_ruby{}", {"ruby_100", "ruby_500", "ruby_1000", "ruby_5000", "ruby_10000"});
    if (page == free_diamonds) return free_rewards.diamond_cards();
    if (page == recommended_games) return free_rewards.game_cards();
    // The two lists number their buttons separately, each from 1; their name patterns differ, so
    // the names do not clash.
    if (page == arena_keys)
        return traded(trade_buttons, trades::arena_keys()) + sold(buy_buttons, {"key_650", "key_4200"});
    if (page == enhancement_stones)
        return traded(trade_buttons, trades::enhancement_stones()) + sold(buy_buttons, numbered("enhence_dia_", 3));
    if (page == revive_stones)
        return traded(trade_buttons, trades::revive_stones()) + sold(buy_buttons, numbered("rev_dia_", 3));
    if (page == tower) return sold(buy_buttons, numbered("top_init", 4));
    if (page == fire) return sold(buy_buttons, dungeon_products(1));
    if (page == earth) return sold(buy_buttons, dungeon_products(2));
    // Water is dungeon 3 but the fourth page of its tab, the beginners' page being the third.
    if (page == water) return sold(buy_buttons, dungeon_products(3));
    if (page == beginner) return sold(buy_buttons, {"cho_dun1_package"}) + road_packages();
    // Reached by the mileage page, and by any page not named above.
    return traded("tab5_1_Click({})", trades::mileage());
}

void shopControler::build(Page page) {
    // This page gets no shelf; without the return, cards_of() would fall through to the mileage
    // trades.
    if (page == pages::offer_wall) return;
    const engine::Widget shelf =
        scene().mount("shop/Shelf.qml", widget(fmt::format("window_tab{}_{}", page.tab, page.sub)));
    const std::vector<engine::Widget> cards = stock(shelf, cards_of(page));
    if (page == pages::recommended_games) free_rewards.label_games(cards);
    if (page == pages::beginner) {
        // The first package and the one road card that shows at a time, however many cards were
        // stocked.
        shelf.set("count", 2);
        // Skips the first package, so that index 0 is the road card of level 0.
        setChoDun4Item({cards.begin() + 1, cards.end()});
    }
    if (page == pages::assistants || page == pages::store_assistants) {
        // Both pages must list the assistants in the order of these trades, as the flag of trade i
        // marks card i as owned.
        const Trades assistants = trades::assistants();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            watch(*assistants[i].once,
                  [card = cards[i], flag = *assistants[i].once] { card.set("owned", flag.exists()); });
        }
    }
}

// From now on only the item of the player's level shows, and none for a level outside the list.
void shopControler::setChoDun4Item(const std::vector<engine::Widget>& cho_dun4_package_item) {
    // The watch keeps its own copy of the list. Places count from 0 like the levels, so with n
    // factors place n is the closing card.
    watch(keys::cho_dun_package(4), [cho_dun4_package_item] {
        for (int level = 0; const engine::Widget& item : cho_dun4_package_item)
            item.set_visible(level++ == keys::cho_dun_package(4).get());
    });
}

}  // namespace shop
