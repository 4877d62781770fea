/*
 * Puts goods into the player's words: captions for an offer, refusals when a count has no room,
 * and messages after a grant that a limit cut short. Describer turns each good into lines with a
 * picture, while CountLine finds the line of a good that can be cut short. Both draw on the table
 * in names() and on the three wallet lines, and the bare name of a count is cut out of that same
 * line, so one edit changes the wording everywhere. A key with neither a row nor a wallet line is
 * left out of captions and refusals.
 */
#include "shop/goods_text.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "modes/dungeons/pictures.h"
#include "player/keys.h"
#include "player/relics.h"
#include "player/room.h"
#include "stats/number_text.h"

namespace shop {
namespace {

using namespace goods;
using Lines = std::vector<GoodsLine>;

// The text must outlive the table, as string literals do, because only its pointer is kept. The
// picture is a string of its own, since some rows get theirs from a function.
struct Named {
    engine::Key<int> key;
    std::string picture;
    const char* text;  // {} stands for the amount
};

// Whether a row's text has a {} matters beyond the caption: counted_name takes a text with " {}"
// for a count, which full_count then checks for room, and a text without it for a flag. The table
// is built once and never changed, so pointers to its rows stay valid.
const std::vector<Named>& names() {
    using namespace keys;
    static const std::vector<Named> table = {
        {pvp_key, "emoji/old-key", "PVP 열쇠 {}개"},
        {mile_ticket, "emoji/admission-tickets", "마일리지 티켓 {}장"},
        {lotto_cnt, "emoji/slot-machine", "벨또복권 {}장"},
        {event2_ticket_cnt, "emoji/victory-hand", "묵찌빠 이용권 {}장"},
        {water_cnt(1), "emoji/test-tube", "마법의 물약 {}개"},
        {water_cnt(2), "emoji/alembic", "마법의 묘약 {}개"},
        {water_cnt(3), "emoji/sparkles", "신비의 묘약 {}개"},
        {enhence_dia_cnt(1), "equipment/enhancement_stone?color=#58c777", "1급 강화석 {}개"},
        {enhence_dia_cnt(2), "equipment/enhancement_stone?color=#4aa8f0", "2급 강화석 {}개"},
        {enhence_dia_cnt(3), "equipment/enhancement_stone?color=#c06bff", "3급 강화석 {}개"},
        {rev_dia_cnt(1), "equipment/evolution_stone?color=#58c777", "1급 진화석 {}개"},
        {rev_dia_cnt(2), "equipment/evolution_stone?color=#4aa8f0", "2급 진화석 {}개"},
        {rev_dia_cnt(3), "equipment/evolution_stone?color=#c06bff", "3급 진화석 {}개"},
        {dungeon_ticket(1), dungeons::ticket_image(1), "불의 던전 입장권 {}장"},
        {dungeon_ticket(2), dungeons::ticket_image(2), "땅의 던전 입장권 {}장"},
        {dungeon_ticket(3), dungeons::ticket_image(3), "물의 던전 입장권 {}장"},
        {dungeon_stone(1), dungeons::stone_image(1), "불의 제련석 {}개"},
        {dungeon_stone(2), dungeons::stone_image(2), "땅의 제련석 {}개"},
        {dungeon_piece(1), dungeons::piece_image(1), "불의 조각 {}개"},
        {dungeon_piece(2), dungeons::piece_image(2), "땅의 조각 {}개"},
        {dungeon3_gquorvel_ticket, "emoji/droplet", "물의 정령 뽑기권 {}장"},
        {cho_dungeon_ticket(1), "emoji/money-bag", "골드 던전 입장권 {}장"},
        {chowor_num6_ticket, "emoji/ring", "반지 초월/각성권 {}장"},
        {quorvel_incre_ticket, "emoji/crown", "승급권 {}장"},
        {isBuyed_tank, "support/tank?turn=0", "화살탱크"},
        {isBuyed_fly, "support/copter?blade=68", "화살곱터"},
        {isBuyed_girl(1), "support/girl", "벨코르여친1"},
        {isBuyed_girl(2), "support/girl?hair=#5a4a9e&dress=#4fc3e8", "벨코르여친2"},
        {isBuyed_engel, "emoji/baby-angel", "천사"},
        {isBuyed_autoAllow, "emoji/bow-and-arrow", "화살 자동 연사"},
        {isBuyed_spdEnhence, "emoji/hammer-and-pick", "강화 확률 증가"},
        {isBuyed_noads(1), "emoji/prohibited", "배너 광고 제거"},
        {isBuyed_noads(2), "emoji/prohibited", "피버 영상 스킵"},
        {dungeon_skill_auto(1), "emoji/fire", "자동 재도전, 10초 던전\n매일 입장권 100장"},
        {dungeon_skill_auto(2), "emoji/rock", "자동 재도전, 10초 던전\n매일 입장권 100장"},
        {dungeon_skill_stone(1), "emoji/fire", "제련석 보상 8배"},
        {dungeon_skill_stone(2), "emoji/rock", "제련석 보상 8배"},
        {dungeon3_package, "emoji/droplet", "매일 받는 입장권 증가\n제련석 보상 증가"},
        {cho_dun_package(1), "emoji/money-bag", "도전 시간 증가\n자동 터치"},
    };
    return table;
}

std::string amount_text(std::int64_t amount) {
    // 9,999 is written out with commas, while 10,000 and above go through the number formatter.
    // Blanks around its result are trimmed, as the line's text brings its own spacing.
    return amount < 10'000 ? base::with_commas(amount) : std::string(base::trim(stats::long2ustrD(amount)));
}

Lines line(const std::string& picture, const char* text, std::int64_t amount) {
    // The text is known only at run time, so the compiler cannot check it, and a malformed one
    // throws when its line is made. An unused amount does no harm: "천사" has no {} and comes out as
    // it is.
    return {{picture, fmt::format(fmt::runtime(text), amount_text(amount))}};
}

const Named* find_named(const engine::Key<int>& key) {
    // Keys are matched by name, because a family such as water_cnt makes its key anew at each
    // call. The first matching row wins, so a second row for the same key would have no effect.
    const auto row = std::ranges::find(names(), key.name(), [](const Named& entry) { return entry.key.name(); });
    return row == names().end() ? nullptr : &*row;
}

Lines named(const engine::Key<int>& key, int amount) {
    const Named* row = find_named(key);
    // No row means no line. This is what keeps bookkeeping keys out of the captions.
    return row ? line(row->picture, row->text, amount) : Lines{};
}

constexpr const char* bars_line = "금괴 {}개";
constexpr const char* rubies_line = "루비 {}개";
constexpr const char* diamonds_line = "보석 {}개";

// The name of a count, as its line reads without the amount: "PVP 열쇠 {}개" is "PVP 열쇠".
std::string name_in(std::string_view line) {
    return std::string(player::name_before_amount(line));
}

// The line of a count, with {} for the amount; the wallet's counts have theirs.
const char* count_line(const engine::Key<int>& key) {
    // The wallet's counts come first because they have no row in the table. The result may also be
    // a flag's text without {}, which counted_name sorts out.
    if (key.name() == keys::gold_money.name()) return bars_line;
    if (key.name() == keys::ruby.name()) return rubies_line;
    if (key.name() == keys::diamond.name()) return diamonds_line;
    const Named* row = find_named(key);
    return row ? row->text : nullptr;
}

// The name of a count as its goods line reads, or empty for a key that is no count that a player sees (a flag).
std::string counted_name(const engine::Key<int>& key) {
    const char* line = count_line(key);
    // "마일리지 티켓 {}장" passes and gives "마일리지 티켓", while "화살탱크" has no amount and gives an empty
    // name.
    return line && std::string_view(line).find(" {}") != std::string_view::npos ? name_in(line) : "";
}

// The line of a good that a count's limit can cut short; null for the others.
struct CountLine {
    // Each kind whose give returns player::Granted needs a case here. With the null of the last
    // overload, its note would have no name and what_fitted would give it no line.
    const char* operator()(const Bars&) const { return bars_line; }
    const char* operator()(const Rubies&) const { return rubies_line; }
    const char* operator()(const Diamonds&) const { return diamonds_line; }
    const char* operator()(const Add& good) const { return count_line(good.key); }
    // Steps beyond the top turn into promotion tickets, so it is the ticket count that can be
    // full.
    const char* operator()(const JobSteps&) const { return count_line(keys::quorvel_incre_ticket); }
    const char* operator()(const Potions& good) const { return count_line(keys::water_cnt(good.kind)); }
    const char* operator()(const auto&) const { return nullptr; }
};

std::string count_name(const Good& good) {
    const char* line = std::visit(CountLine{}, good.what);
    return line ? name_in(line) : "";
}

struct Describer {
    Lines operator()(const Gold& good) const { return line("emoji/coin", "골드 {}", good.amount); }
    Lines operator()(const Bars& good) const { return line("goods/gold_bar", bars_line, good.amount); }
    Lines operator()(const Rubies& good) const { return line("goods/ruby", rubies_line, good.amount); }
    Lines operator()(const Diamonds& good) const { return line("emoji/gem-stone", diamonds_line, good.amount); }
    Lines operator()(const Add& good) const { return named(good.key, good.amount); }
    Lines operator()(const Set& good) const { return named(good.key, good.value); }
    Lines operator()(const SetIfAbsent& good) const { return named(good.key, good.value); }
    Lines operator()(const Potions& good) const { return named(keys::water_cnt(good.kind), good.amount); }
    Lines operator()(const JobSteps& good) const { return line("emoji/sports-medal", "전직 +{}단계", good.steps); }
    Lines operator()(const DragonLevels& good) const { return line("emoji/dragon", "드래곤 +{}단계", good.levels); }
    // Reads as one dragon level, "드래곤 +1단계", whichever dragon it is.
    Lines operator()(const DragonStep&) const { return (*this)(DragonLevels{1}); }
    // The key is not looked at, so the caption is the same before and after the condition is used
    // up.
    Lines operator()(const IfAbsent& good) const { return describe(good.goods); }
    // The list is described once, whether or not the event is running.
    Lines operator()(const OnePlusOne& good) const { return describe(good.goods); }
    Lines operator()(const Relics& good) const {
        return {
            {"emoji/amphora", fmt::format("{} 아티팩트 {}세트", player::relic_grade(good.grade).letter, good.each)}};
    }
    Lines operator()(const TowerReset& good) const {
        // Band 2, for example, reads "10~99층" in the first of its two rows of text.
        const TowerBand& band = tower_band(good.band);
        return {{"emoji/castle",
                 fmt::format("{}~{}층의 보상을\n다시 받을 수 있습니다.", band.first_floor, band.last_floor)}};
    }
    // Four kinds end up here and have no line: AddUpTo, AtLeast, EquipmentLevel and TopEquipment.
    Lines operator()(const auto&) const { return {}; }
};

}  // namespace

Lines describe(const Goods& goods) {
    Lines lines;
    for (const Good& good : goods) std::ranges::move(std::visit(Describer{}, good.what), std::back_inserter(lines));
    return lines;
}

std::string summary(const Goods& goods, const std::string& title) {
    std::vector<std::string> texts;
    for (const GoodsLine& entry : describe(goods)) {
        // Only a line equal to the whole title is dropped. Under the title "화살탱크", a list with
        // nothing but isBuyed_tank gives an empty summary.
        if (entry.text != title) texts.push_back(entry.text);
    }
    return base::join(texts, "\n");
}

std::string with_limit_notes(std::string message, const Shortfalls& cut) {
    for (const Shortfall& each : cut)
        message = player::with_limit_note(std::move(message), count_name(each.good), each.granted);
    return message;
}

std::string full_count(const Goods& goods) {
    std::vector<player::Counted> seen;
    for (const player::Counted& each : counted(goods)) {
        // Keys without a name are dropped before the search. If one of them were found full, its
        // empty name would read as "all fit" and could hide a visible count that is full.
        if (!counted_name(each.count).empty()) seen.push_back(each);
    }
    const auto full = player::first_full(seen);
    return full ? counted_name(*full) : "";
}

std::string full_count_refusal(const Goods& goods, std::string_view deal) {
    const std::string name = full_count(goods);
    // An empty name is the sign that everything fits, and it is passed on as an empty refusal.
    return name.empty() ? "" : player::full_count_refusal(name, deal);
}

std::string what_fitted(const Shortfalls& cut) {
    std::vector<std::string> lines;
    for (const Shortfall& each : cut) {
        const char* line = std::visit(CountLine{}, each.good.what);
        // If 647 of 5,000 diamonds were added, the line is "보석 647개 획득!". The notes for all the
        // shortfalls follow below the lines.
        if (line && each.granted.added > 0)
            lines.push_back(fmt::format(fmt::runtime(line), amount_text(each.granted.added)) + " 획득!");
    }
    return with_limit_notes(base::join(lines, "\n"), cut);
}

std::string picture_of(const Goods& goods) {
    const Lines lines = describe(goods);
    // The first line need not belong to the first good: a list of AtLeast and then Diamonds shows
    // the gem. A list without any line gets the gift.
    return lines.empty() ? "emoji/wrapped-gift" : lines.front().picture;
}

}  // namespace shop
