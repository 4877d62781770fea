#pragma once

#include "engine/controller.h"

// The free tickets that the server grants once a day for each dungeon.
namespace dungeons {

struct DailyTickets {
    std::string path;
    // What the request sends as "ticket_cnt"; for most dungeons that is a count of stones.
    engine::Key<int> reported;
    engine::Key<int> tickets;
    int amount;
    std::string name;          // of the tickets
    std::string ending = ".";  // of the message, after the amount
    std::string_view offline_text = "인터넷 연결을 확인하세요.";
    // Whether "already claimed" hides the claim button, as a grant always does.
    bool hides_button_when_taken = false;
};

// Of element 1 (fire), 2 (earth) or 3 (water), with its package as it stands now.
DailyTickets element_tickets(int element);
DailyTickets gold_dungeon_tickets();

// Where a claim is made and answered.
struct TicketDesk {
    engine::Widget button;
    engine::Widget popup;
    engine::Widget message;  // a label in the pop-up
};

// The whole claim: the network check, the request, the sound, the message and the tickets. Count labels follow the
// store. Hiding `owner` would lose the reply, so pass a controller that stays shown.
engine::Routine getTicket(engine::Controller& owner, DailyTickets offer, TicketDesk desk);

// A label's `align`.
inline constexpr int align_left = 1;
inline constexpr int align_centre = 4;

}  // namespace dungeons
