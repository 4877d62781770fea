/*
 * Builds the offers of free dungeon tickets and runs a claim on one. An offer is plain data: the
 * server path, the count to report, the key to fill and the words to show. getTicket sends the
 * claim and turns the reply into a refusal or a grant, and both end in the desk's pop-up.
 */
#include "modes/dungeons/daily_tickets.h"

#include <fmt/core.h>

#include <array>

#include "core/request.h"
#include "core/sound_manager.h"
#include "player/granted.h"
#include "player/keys.h"

namespace dungeons {
namespace {

void tell(const TicketDesk& desk, std::string_view text) {
    desk.message.set("align", align_centre);
    desk.message.set_text(text);
    desk.popup.show();
}

void refuse(const TicketDesk& desk, std::string_view text) {
    core::play_alert_sound();
    tell(desk, text);
}

}  // namespace

DailyTickets element_tickets(int element) {
    const bool water = element == 3;
    // at() throws for an element outside 1 to 3.
    const char* name = std::array{"불의던전", "땅의던전", "물의던전"}.at(element - 1);
    const bool package = (water ? keys::dungeon3_package : keys::dungeon_skill_time(element)).get() == 1;
    // Water gives 5 and the others 10, times ten with the package: 50 for water, 100 for fire.
    const int amount = (water ? 5 : 10) * (package ? 10 : 1);
    return {.path = fmt::format("quorvel_chk_dun{}_ticket_get.php", element),
            .reported = water ? keys::dungeon_ticket(element) : keys::dungeon_stone(element),
            .tickets = keys::dungeon_ticket(element),
            .amount = amount,
            .name = fmt::format("{} 티켓", name),
            .ending = package ? fmt::format("\n({} 패키지 구매효과 적용)", name) : "."};
}

DailyTickets gold_dungeon_tickets() {
    return {.path = "quorvel_chk_cho_dun1_ticket_get2.php",
            .reported = keys::dungeon_stone(1),
            .tickets = keys::cho_dungeon_ticket(1),
            .amount = 10,
            .name = "골드던전 입장권",
            .offline_text = core::no_network_text,
            .hides_button_when_taken = true};
}

engine::Routine getTicket(engine::Controller&, DailyTickets offer, TicketDesk desk) {
    if (!core::online()) co_return refuse(desk, offer.offline_text);
    // Read once, so that the count and the request's key agree.
    const int count = offer.reported.get();
    const auto reply = co_await core::Request(offer.path).id().add("ticket_cnt", count).key(count).send();

    // For such an offer only "false" hides the button here; after a failed or unknown reply it
    // stays for another try.
    if (offer.hides_button_when_taken) desk.button.set_visible(reply != "false");
    if (reply == "false") co_return refuse(desk, "오늘의 티켓은 이미 수령하였습니다.");
    if (reply != "true") co_return refuse(desk, "티켓을 수령할 수 없습니다.");
    core::play_button_sound();
    desk.button.hide();
    const player::Granted paid = player::add(offer.tickets, offer.amount);
    tell(desk, player::told(fmt::format("{} {}장 수령완료{}", offer.name, paid.added, offer.ending), offer.name, paid));
}

}  // namespace dungeons
