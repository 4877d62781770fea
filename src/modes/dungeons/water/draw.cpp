/*
 * Sells and carries out spirit draws. pay takes the price and records the batch in three save
 * keys; draw_owed_spirit then works it off one draw at a time, rolling a grade, booking it and
 * lowering the debt, and after the last draw erases the keys and calls setGarcharDegree.
 * roll_grade also keeps a counter for listed players, which can lift their rolls.
 */
#include "modes/dungeons/water/draw.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/announce.h"
#include "core/nickname.h"
#include "core/request.h"
#include "engine/random.h"
#include "modes/dungeons/water/bosses.h"
#include "modes/dungeons/water/odds.h"
#include "modes/dungeons/water/spirits.h"
#include "player/keys.h"
#include "player/wallet.h"
#include "services/settings.h"

namespace keys {
constexpr Key<int> dun3_grcnt{"dun3_grcnt"};
// The batch that is paid for and not yet drawn in full: the draws left, and its size and currency for the log.
constexpr Key<int> dun3_garchar_owed{"dun3_garchar_owed"};
constexpr Key<int> dun3_garchar_type{"dun3_garchar_type"};
constexpr Key<int> dun3_garchar_money{"dun3_garchar_money"};
}  // namespace keys

namespace water {
namespace {

// The order is shared with the currencies table, the logged garchar_money and the draw screen's
// tabs.
enum Kind : int { stones, rubies, draw_tickets };

constexpr int favour_begins = 500;
constexpr int favour_ends = 1000;
constexpr int favour_after_reset = 250;

int fresh_roll() {
    return engine::random_int(1, highest_roll + 1);
}

// Counts a favoured player's draw, and tells whether it is lifted.
bool count_favoured_draw() {
    if (keys::dun3_grcnt.get() >= favour_ends) return false;
    // The first draw only creates the counter, at 0, so the nth leaves it at n − 1: the 501st
    // reaches 500, and the 1001st, at 1000, is the last one counted.
    if (!keys::dun3_grcnt.init()) keys::dun3_grcnt.tally();
    return keys::dun3_grcnt.get() >= favour_begins && keys::dungeon3_effect_step.get() != top_drawn_grade;
}

// Reads the batch's size and currency from the save, so it must run before draw_owed_spirit erases
// them.
void dun3_garchar_result(int grade) {
    const int total = keys::dungeon3_garchar_cnt.get();
    core::Request("dun3_garchar_insert.php")
        .id()
        .add("dungeon3_garchar_cnt", total)
        .add("garchar_type", keys::dun3_garchar_type.get())
        .add("garchar_result", grade)
        .add("garchar_money", keys::dun3_garchar_money.get())
        .add("dun3_stone", currency(stones).stock.get())
        .add("ruby", wallet::rubies())
        .add("dun3_garchar_ticket", currency(draw_tickets).stock.get())
        .key(total)
        .send();
}

// Hands the spirit over, counts the draw, and tells the server and, for the best grades, the chat.
void book_draw(int grade) {
    add_spirits(grade, 1);
    if (grade >= announced_grade) {
        core::announce(
            fmt::format("{}님께서 물의 던전에서 {} 뽑기를 성공하였습니다.", keys::gameID.get(), spirit_name(grade)),
            core::Blanks::plus);
    }
    // Counted before the request, so that the total it sends and is keyed by includes this draw.
    keys::dungeon3_garchar_cnt.tally();
    dun3_garchar_result(grade);
}

}  // namespace

Currency currency(int kind) {
    const std::array<Currency, currency_count> currencies = {{
        {keys::dungeon_stone(element), 3000, "물의 제련석", "개", "제련석이 부족합니다."},
        {keys::ruby, 10, "루비", "개", "루비가 부족합니다."},
        {keys::dungeon3_gquorvel_ticket, 1, "물의 정령 뽑기권", "장", "뽑기권이 부족합니다."},
    }};
    return currencies.at(kind);
}

void pay(int kind, const BatchSize& size) {
    const int cost = currency(kind).cost(size);
    if (kind == rubies) {
        wallet::spend_rubies(cost);
    } else {
        currency(kind).stock.take(cost);
    }
    keys::dun3_garchar_owed.set(size.draws);
    // Keeps the full batch size for the log while the owed count falls.
    keys::dun3_garchar_type.set(size.draws);
    keys::dun3_garchar_money.set(kind);
}

int roll_grade(int degree, const Favoured& favoured) {
    int roll = fresh_roll();
    if (core::is_player_among(favoured.ids) && count_favoured_draw()) roll = threshold(top_drawn_grade, degree);
    // random_int gives 0, 1 or 2, and only 0 lets a top roll stand, lifted or not. The second roll
    // is final, even if it lands in the top band again.
    if (grade_of_roll(roll, degree) == top_drawn_grade && engine::random_int(0, 3) != 0) {
        roll = fresh_roll();
        if (core::is_player_among(favoured.counter_reset_ids)) keys::dun3_grcnt.set(favour_after_reset);
    }
    return grade_of_roll(roll, degree);
}

int draws_owed() {
    return std::min(keys::dun3_garchar_owed.get(), batch_sizes.back().draws);
}

int draw_owed_spirit() {
    const services::Settings& settings = services::settings();
    const int grade = roll_grade(draw_degree(), {settings.spirit_favoured_ids, settings.spirit_counter_reset_ids});
    book_draw(grade);
    // The debt falls only after the booking, so an interruption between the two leaves this draw
    // owed.
    keys::dun3_garchar_owed.set(draws_owed() - 1);
    if (draws_owed() > 0) return grade;
    for (const auto& key : {keys::dun3_garchar_owed, keys::dun3_garchar_type, keys::dun3_garchar_money}) key.erase();
    setGarcharDegree();
    return grade;
}

}  // namespace water
