/*
 * Turns the text of server replies into typed records for a duel, and holds the helpers for dragon
 * counts and for the unit of big numbers. A reply is split into fields, which a reader takes by
 * position; a bad field does not stop the reading but is remembered. The parsers ask for that
 * verdict only after the last read, and return nothing if a single field failed. An opponent's
 * totals are also fitted to the hero here: the HP is cut by the hero's dragon 5, and all four are
 * brought to the hero's unit.
 */
#include "modes/arena/records.h"

#include <algorithm>
#include <numeric>

#include "base/text.h"
#include "modes/combat/hit.h"
#include "player/keys.h"
#include "stats/number_text.h"

namespace arena {
namespace {

// Reads fields by position, and remembers whether each was there and of its type.
class Fields {
public:
    explicit Fields(std::vector<std::string> fields) : fields_(std::move(fields)) {}

    bool good() const { return good_; }
    // A place past the end reads as empty text and spoils the record, so the parsers need no check
    // of the reply's length.
    std::string text(std::size_t at) {
        return checked(at < fields_.size() ? std::optional(fields_[at]) : std::nullopt);
    }
    int whole(std::size_t at) { return checked(base::parse<int>(text(at))); }
    // A degree past the marks is a degree all the same; one below 0 is no reply that a server means.
    int degree(std::size_t at) {
        const int value = whole(at);
        return checked(value >= 0 ? std::optional(value) : std::nullopt);
    }
    BigInt big(std::size_t at) { return checked(engine::parse_big(text(at))); }
    // For what the rules add and multiply in 32 bits.
    int level(std::size_t at) { return std::clamp(whole(at), -limit, limit); }
    float real(std::size_t at) { return std::clamp<float>(checked(base::parse<float>(text(at))), -limit, limit); }

private:
    static constexpr int limit = 1'000'000;

    template <class T>
    T checked(std::optional<T> value) {
        // One miss keeps this false for good, whatever is read later. The caller gets a zero or an
        // empty text instead, so nothing may be handed on before good() has been asked.
        good_ = good_ && value;
        return value.value_or(T{});
    }

    std::vector<std::string> fields_;
    bool good_ = true;
};

}  // namespace

Dragons Dragons::of_hero() {
    Dragons dragons;
    for (int kind = 1; kind <= std::ssize(dragons.counts); ++kind)
        dragons.counts[kind - 1] = keys::pet1_cnt(kind).get();
    return dragons;
}

int Dragons::getDraStep() const {
    constexpr std::array last_totals = {0, 10, 20, 30, 50, 70, 90, 120, 150};
    // Finds the first entry that is not below the sum: 10 gives 1, 11 gives 2 and 150 gives 8. A
    // sum of 151 runs off the end and gives 0, as a sum of 0 does.
    const auto band = std::ranges::lower_bound(last_totals, std::reduce(counts.begin(), counts.end(), std::int64_t{0}));
    return band == last_totals.end() ? 0 : static_cast<int>(band - last_totals.begin());
}

int Dragons::highest_kind() const {
    for (int kind = static_cast<int>(counts.size()); kind >= 2; --kind) {
        if ((*this)(kind) >= 1) return kind;
    }
    return 0;
}

std::optional<PlayerRecord> parse_player_record(std::string_view reply) {
    const auto rows = reply_rows(reply);
    // front() below needs a row, and an empty reply has none.
    if (rows.empty()) return std::nullopt;
    Fields fields(rows.front());
    const PlayerRecord record{fields.degree(0), fields.whole(1), fields.text(2), fields.whole(3)};
    return fields.good() ? std::optional(record) : std::nullopt;
}

stats::HitBonuses EnemyInfo::bonuses() const {
    return {.ring_level = ring_level,
            .ring_transcendence = ring_transcendence,
            .dragon6 = dragons(6),
            .dragon7 = dragons(7),
            .dragon8 = dragons(8),
            .water_grade = dun3_effect};
}

std::optional<EnemyInfo> parse_enemy_info(std::string_view reply) {
    Fields fields(base::split(reply));
    EnemyInfo enemy{.id = fields.text(0),
                    .degree = fields.degree(1),
                    .point = fields.whole(2),
                    .hp = combat::hp_after_dragon5(fields.big(4), keys::pet1_cnt(5).get()),
                    .def = fields.big(7),
                    .pass = fields.big(10),
                    .attack = fields.big(11),
                    .quorvelLv = fields.whole(5),
                    .allowLv = fields.whole(6),
                    .spdAk = fields.real(8),
                    .avoid = fields.level(9),
                    .ignore_avoid = fields.level(24),
                    .def_dcre = fields.real(19),
                    .attack_dcre = fields.real(20),
                    .headShot = fields.real(21),
                    .necklace_level = fields.whole(16),
                    .ring_level = fields.whole(17),
                    .ring_transcendence = fields.whole(18),
                    .bow_transcendence = fields.whole(31),
                    .dun3_effect = fields.level(32),
                    .job = {fields.level(15), fields.whole(35)},
                    .dragons = {{fields.level(12), fields.level(13), fields.level(14), fields.level(22),
                                 fields.level(23), fields.level(27), fields.level(33), fields.level(34)}}};
    // The rank and three transcendences are of no use to a duel, but a bad one still spoils the reply.
    for (const std::size_t unused : {3, 28, 29, 30}) fields.whole(unused);
    // Field 25 is read only when the hero counts in ten thousands; otherwise its absence spoils
    // nothing. With "false" there, the totals are divided and the remainder is dropped: against 15
    // of the hero's dragon 5, an HP of 1,000,000 is first cut by 25% to 750,000 and then becomes
    // 75.
    if (counts_in_ten_thousands() && fields.text(25) == "false") {
        for (BigInt* total : {&enemy.hp, &enemy.def, &enemy.pass, &enemy.attack}) *total /= 10'000;
    }
    return fields.good() ? std::optional(enemy) : std::nullopt;
}

std::vector<std::vector<std::string>> reply_rows(std::string_view reply) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : base::split(reply, "\n")) {
        // A newline at the end of a reply would otherwise add a row without content.
        if (!line.empty()) rows.push_back(base::split(line));
    }
    return rows;
}

bool counts_in_ten_thousands() {
    return keys::ReDataType.get() == 1;
}

std::string amount_text(const BigInt& amount) {
    return counts_in_ten_thousands() ? stats::Bigint2str(amount) : amount.get_str();
}

}  // namespace arena
