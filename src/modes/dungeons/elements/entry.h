#pragma once

#include <optional>
#include <vector>

#include "modes/dungeons/elements/element.h"

// Who may start a run, and what it costs. Each refusal is the text for the player; none means yes.
namespace elements {

using Refusal = std::optional<std::string>;

inline constexpr std::string_view not_a_number_text = "숫자를 입력하세요!";

// One condition of a dungeon's normal runs.
struct Gate {
    std::string_view text;
    bool passed;
};
std::vector<Gate> gates(const Element& element);
// Those of the fire dungeon, with another mark for the HP.
std::vector<Gate> fire_gates(int least_hp);

// The gates, then the level as it was typed, then the ticket.
Refusal level_refusal(const Element& element, std::optional<int> level);
Refusal ticket_refusal(const Element& element);

// The menu and the result window word the lack of both differently.
enum class Asker { menu, result_window };
Refusal boss_refusal(const Element& element, Asker asker);

void pay_for_run(const Element& element, bool with_boss_stones);

}  // namespace elements
