/*
 * Lists what the game's own currencies buy and carries such trades out. Each trades function
 * builds a table of price, currency, goods and an optional once-only key; carry_out then checks
 * that key, the balance and the room for the goods before it spends and grants.
 */
#include "shop/trades.h"

#include "player/keys.h"
#include "player/wallet.h"
#include "shop/goods_text.h"
#include "shop/products.h"

namespace shop {
namespace {

using namespace goods;
using namespace keys;

Trade for_diamonds(int price, Good good) {
    // The empty last field means no once-only key, so the trade can be repeated.
    return {Currency::diamonds, price, {std::move(good)}, {}};
}

Trade assistant(int price, Key<int> flag) {
    // The same key is granted and tested, so the purchase itself closes the trade.
    return {Currency::rubies, price, {Set{flag}}, flag};
}

Trades stones(KeyFamily<int> count, int first_price) {
    Trades table;
    // Prices rise evenly with the kind: a first price of 400 gives 400, 800 and 1'200.
    for (int kind = 1; kind <= 3; ++kind) table.push_back(for_diamonds(first_price * kind, Add{count(kind)}));
    return table;
}

Key<int> count_of(Currency currency) {
    if (currency == Currency::diamonds) return diamond;
    return currency == Currency::rubies ? ruby : mile_ticket;
}

}  // namespace

Trades trades::gold() {
    return {for_diamonds(45, Gold{100'000}),      for_diamonds(90, Gold{350'000}),
            for_diamonds(180, Gold{640'000}),     for_diamonds(350, Gold{1'620'000}),
            for_diamonds(1'000, Gold{7'780'000}), for_diamonds(2'000, Gold{27'500'000})};
}

Trades trades::potions() {
    return {for_diamonds(1'000, Potions{1, 100}), for_diamonds(1'000, Potions{2, 100}),
            for_diamonds(1'500, Potions{3, 100}), for_diamonds(15'000, Potions{3, 1'000})};
}

Trades trades::assistants() {
    return {assistant(2'500, isBuyed_tank),
            assistant(2'500, isBuyed_fly),
            assistant(3'000, isBuyed_girl(1)),
            assistant(4'000, isBuyed_girl(2)),
            {Currency::rubies, 6'500, angel(), isBuyed_engel}};
}

Trades trades::arena_keys() {
    return {for_diamonds(500, Add{pvp_key, 600}), for_diamonds(1'000, Add{pvp_key, 1'300})};
}

Trades trades::enhancement_stones() {
    return stones(enhence_dia_cnt, 400);
}

Trades trades::revive_stones() {
    return stones(rev_dia_cnt, 600);
}

Trades trades::mileage() {
    return {{Currency::mileage, 5, {Rubies{25'000}}, {}}, {Currency::mileage, 10, {Rubies{55'000}}, {}}};
}

player::Deal carry_out(const Trade& trade) {
    const Key<int> currency = count_of(trade.currency);
    if ((trade.once && trade.once->exists()) || currency.get() < trade.price) return {};
    // Asked before spending, so a refusal costs nothing. Only this refusal carries a text; the
    // others return an empty Deal.
    if (std::string refusal = full_count_refusal(trade.goods); !refusal.empty()) return {false, std::move(refusal)};
    if (!wallet::spend(currency, trade.price)) return {};
    // Refused above unless its goods fit.
    static_cast<void>(grant(trade.goods));
    return {true, {}};
}

}  // namespace shop
