/*
 * Drives the road's window with its ticket shop and help texts, the workshop that turns shards
 * into soul gems and gems into job steps, and the display of the package. Labels of counts follow
 * their saved keys, so the actions only change the keys. Purchases and gem making share one order:
 * check the price, check that the goods fit under their limit, pay, then add. Entering hands the
 * run over through the saved seconds, which must be set before the scene loads.
 */
#include "modes/dungeons/beginner/road_window.h"

#include <fmt/core.h>

#include <utility>

#include "base/text.h"
#include "core/refusal_notice.h"
#include "core/scenes.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "engine/runtime.h"
#include "modes/dungeons/beginner/road_rules.h"
#include "modes/dungeons/beginner/screen.h"
#include "player/job.h"
#include "player/road_package.h"
#include "player/room.h"
#include "player/wallet.h"

namespace beginner {
namespace {

// The price depends on the gems made so far: the first costs 50 shards, the second 60.
int gem_price() {
    return cho_dun4_step(keys::cho_dungeon4_try_cnt.get());
}

// Serves as the title of each bundle and as the source of the ticket's name in the refusal, so the
// two agree.
constexpr std::string_view tickets_line = "초보자의 길 입장권 {}장";

void buyDun4Ticket(int count) {
    // Widened to 64 bits before multiplying, to compare with the balance. The largest bundle costs
    // 100 * 250,000 = 25,000,000, which also fits the plain `int` used when paying.
    if (wallet::diamonds() < std::int64_t{count} * road_ticket_price) return core::play_alert_sound();
    if (!player::fits(road_tickets, count))
        return core::refuse_with_notice(player::full_count_refusal(player::name_before_amount(tickets_line), "구매"));
    wallet::spend_diamonds(count * road_ticket_price);
    core::play_button_sound();
    // A purchase, refused before paying if the tickets do not all fit.
    static_cast<void>(road_tickets.add(count));
}

}  // namespace

RoadWindow::RoadWindow(engine::Widget root) : Controller(root) {
    core::bt_open_close(win_dun3_adv, {}, widget("bt_win_close(2)"));
    wire_window(*this, "win_dun4_ques1", "bt_dun2(0)", "bt_dun2(2)");
    wire_window(*this, "win_dun4_ques2", "bt_dun2(1)", "bt_dun2(3)");
    on_click("bt_dun2(4)", &RoadWindow::enter);
    show_count(*this, "txt_dun4_ticket", "초보자의 길 입장권 x{}장", road_tickets);
    set_up_ticket_shop();
    write_help();
}

void RoadWindow::set_up_ticket_shop() {
    wire_window(*this, "win_dun3_ticket_shop", "openDun4TicketShop", "closeDun4TicketShop");
    show_count(*this, "txt_dun4_ticket_shop_ticket", "x{}장", road_tickets);
    show_count(*this, "txt_dun4_ticket_shop_dia", "x{}개", keys::diamond);
    const auto rows = widget("ticket_bundles").repeat(ticket_bundles.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int count = ticket_bundles[i];
        // The buttons are numbered from 1, the rows from 0.
        const engine::Widget buy = rows[i].child(fmt::format("buyDun4Ticket({})", i + 1));
        rows[i].set("title", fmt::format(fmt::runtime(tickets_line), count));
        buy.set_text(base::with_commas(count * road_ticket_price));
        // `count` is copied because it ends with each pass of the loop.
        on_click(buy, [count] { buyDun4Ticket(count); });
    }
}

void RoadWindow::write_help() {
    std::vector<std::string> lines;
    // Written once, at construction, so the marks show the state of that moment; `enter` checks
    // the requirements afresh.
    for (const auto& [name, met] : road_requirements()) {
        lines.push_back(name + (met ? "  <color=#7DF08AFF>충족</color>" : "  <color=#FF9A9AFF>불충족</color>"));
    }
    widget("txt_requirements").set_text(base::join(lines, "\n"));

    lines.clear();
    for (int before = 0; const auto& [last_roll, grade] : relic_prizes) {
        // The table holds running upper ends, so a grade's share is the distance from the end
        // before it. `exchange` returns that end and stores the new one: B gets (700 - 500) * 100
        // / 1000 = 20%. The last `last_roll` must stay the total of the rolls.
        const double percent = (last_roll - std::exchange(before, last_roll)) * 100.0 / relic_prizes.back().last_roll;
        lines.push_back(fmt::format("{}급  {}%", player::relic_grade(grade).letter, base::decimal(percent)));
    }
    widget("txt_relic_odds").set_text(base::join(lines, "\n"));
}

void RoadWindow::open() {
    core::play_button_sound();
    txt_win_dun4_explain.set_text("초보자의 길에 입장하여\n전직 / 승급에 도전하세요!");
    // The seconds left of an unfinished run; 0 means that entering will cost a ticket.
    widget("txt_remain_time").set_text(clock_text(keys::cho_dun4_time.get()));
    win_dun3_adv.show();
}

void RoadWindow::enter() {
    if (const auto refusal = road_refusal()) return core::refuse(txt_win_dun4_explain, *refusal);
    // The result can be ignored, as `road_refusal` has just made sure of a ticket whenever the
    // time is 0. With time left, the old run goes on for free.
    if (keys::cho_dun4_time.get() == 0) spend_road_ticket();
    core::play_button_sound();
    engine::load_scene(core::scenes::beginners_road);
}

SoulGemWorkshop::SoulGemWorkshop(engine::Widget root) : Controller(root) {
    wire_window(*this, "win_dun4_cre", "bt_dun2(5)", "bt_dun2(6)");
    wire_window(*this, "win_dun4_makeStone", "bt_dun2(7)", "bt_dun2(9)");
    wire_window(*this, "win_dun4_getGrade", "bt_dun2(8)", "bt_dun2(10)");
    on_click("bt_dun2(11)", &SoulGemWorkshop::make_gem);
    on_click("bt_dun2(12)", &SoulGemWorkshop::use_gem);
    on_click("closeSysMessage", &SoulGemWorkshop::closeSysMessage);

    show_count(*this, "txt_cre_dun4_stone", gems_text, keys::cho_dungeon4_stone);
    show_count(*this, "txt_cre_dun4_piece", shards_text, keys::cho_dungeon4_piece);
    show_count(*this, "txt_cre_dun4_cnt", "※ 총 영혼의 보석 제작 횟수 : {}회", keys::cho_dungeon4_try_cnt);
    // Watches the shards and the price together, because making a gem changes both and either one
    // alone would leave half of the text stale.
    watch([] { return std::pair(keys::cho_dungeon4_piece.get(), gem_price()); },
          [txt_cre_dun4_step = widget("txt_cre_dun4_step")] {
              txt_cre_dun4_step.set_text(
                  fmt::format("※ 보석 제작에 필요한 파편 수({}/{})", keys::cho_dungeon4_piece.get(), gem_price()));
          });
}

void SoulGemWorkshop::make_gem() {
    const int price = gem_price();
    // A price of 50 with 38 shards reports 12 missing; having exactly the price is enough.
    if (const std::int64_t missing = std::int64_t{price} - keys::cho_dungeon4_piece.get(); missing > 0) {
        core::play_alert_sound();
        return showSysMessage(fmt::format("{}개의 영혼의 파편이\n부족합니다.", missing));
    }
    if (!player::fits(keys::cho_dungeon4_stone, 1)) {
        core::play_alert_sound();
        return showSysMessage(player::full_count_refusal(player::name_before_amount(gems_text), "제작"));
    }
    core::play_button_sound();
    // Takes the price read at the start. The tally below raises `gem_price()` for the next gem, so
    // asking again after it would charge too much.
    keys::cho_dungeon4_piece.take(price);
    // An exchange, refused before paying if the gem does not fit.
    static_cast<void>(keys::cho_dungeon4_stone.add(1));
    keys::cho_dungeon4_try_cnt.tally();
    showSysMessage("영혼의 조각 1개가 성공적으로\n제작되었습니다.");
}

void SoulGemWorkshop::use_gem() {
    if (keys::cho_dungeon4_stone.get() < 1) {
        core::play_alert_sound();
        return showSysMessage("영혼의 보석이 부족합니다.\n 영혼의 보석을 제작 후 다시 시도해주세요.");
    }
    core::play_button_sound();
    // The gem is gone before the reward is given, and `isGetGrade` has no refusal of its own, so
    // the count has to be checked above.
    keys::cho_dungeon4_stone.take(1);
    isGetGrade();
}

void SoulGemWorkshop::isGetGrade() {
    // Read before the step is added. Read afterwards, the step that reaches the top would be
    // announced as a promotion ticket.
    const bool at_the_top = keys::quorvel_step.get() >= player::top_job_step;
    const player::Granted tickets = player::add_job_steps(1);
    showSysMessage(at_the_top ? player::told("축하드립니다!\n", "벨코르 승급권 1개를 획득하였습니다.",
                                             {{"벨코르 승급권", tickets}})
                              : "축하드립니다!\n전직/각성이 +1 단계 증가하였습니다.");
}

void SoulGemWorkshop::showSysMessage(std::string_view text) {
    widget("txt_dun4_alert").set_text(text);
    win_dun4_alert.show();
}

void SoulGemWorkshop::closeSysMessage() {
    win_dun4_alert.hide();
    // Closing a message also closes the gem-making window beneath it, after a refusal as well as
    // after a success.
    widget("win_dun4_makeStone").hide();
}

cho_dun4_package_effect::cho_dun4_package_effect(engine::Widget root) : Controller(root) {
    core::bt_open_close(widget("win_package_effect"), widget("openWin"), widget("closeWin"));
    widget("txt_package_effect_now").set_text(package_text(road_package.get()));
    const auto cards = widget("package_levels").repeat(player::road_factors.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i].set_text(fmt::format("{}차\nx{}배", i + 1, player::road_factors[i]));
        // Card 0 stands for level 1, so level 0 marks no card. `cmp_equal` compares the unsigned
        // index with the signed level by value, so a negative level could not match either.
        cards[i].set("chosen", std::cmp_equal(i + 1, road_package.get()));
    }
}

}  // namespace beginner
