#pragma once

#include "modes/dungeons/elements/entry.h"
#include "player/room.h"

// What stones and pieces are spent on: spirits, dragon gear, and each other.
namespace elements {

inline constexpr int most_stones_a_make = 3000;
// A draw above this is halved nine times in ten.
inline constexpr int highest_sure_draw = 2000;

Refusal make_refusal(const Element& element, std::optional<int> stones);
// The three draws whose sum is the new spirit's option.
std::array<int, 3> draw_spirit(int stones);

inline constexpr int top_gear_step = 5;

struct Forge {
    struct Chance {
        int wins;
        int out_of;
    };

    Element element;
    std::string_view gear;
    bool awakens;
    int pieces;
    int stones;
    std::array<Chance, top_gear_step> chances;  // by the step that the gear has

    engine::Key<int> step() const {
        return awakens ? keys::dungeon1_dragon2_step : keys::dungeon_dragon_step(element.number);
    }
};

// clang-format off
inline constexpr Forge helmet_forge   {fire,  "용의투구", false, 100,  0,      {{{5, 100}, {1, 100}, {1, 200},  {1, 1000}, {1, 2000}}}};
inline constexpr Forge awakening_forge{fire,  "용의투구", true,  1500, 50'000, {{{1, 100}, {1, 200}, {1, 1000}, {1, 2000}, {1, 4000}}}};
inline constexpr Forge armour_forge   {earth, "용의갑옷", false, 100,  0,      {{{3, 100}, {1, 200}, {1, 1000}, {1, 2000}, {1, 2500}}}};
// clang-format on

Refusal forge_refusal(const Forge& forge);
// Takes the price, rolls, and returns what to tell the player. Ask forge_refusal first.
std::string attempt(const Forge& forge);
// "용의투구 +3강" or "용의투구 각성+3".
std::string step_name(const Forge& forge, int step);

// The element's dragon gear as it stands, or nothing if its step is outside the table.
struct GearTexts {
    std::string name;
    std::string bonus;
};
std::optional<GearTexts> gear_texts(const Element& element);

// Tells the server of a make (its stones and its sum) or of an attempt (its step, and 1 or 0).
void make_log(const Element& element, int stoneCnt, int result);

struct Exchange {
    int pieces;
    bool buys_pieces;

    int stones() const { return pieces * 100; }
};
inline constexpr std::array<Exchange, 6> exchanges = {
    {{1, true}, {10, true}, {100, true}, {1, false}, {10, false}, {100, false}}};

// Refused, with nothing changed, if the player lacks the one or has no room for all of the other.
player::Deal trade(const Element& element, Exchange exchange);

}  // namespace elements
