/*
 * Runs the gold dungeon's window and two ways of getting its tickets. The entry trades one ticket
 * for loading the dungeon scene. The pass takes two steps instead: the first checks the package
 * and previews the best run, the second checks the tickets and the record, takes a ticket and
 * pays. Entry and pass draw on the same saved count, `gold_tickets`, and each finishes its checks
 * before taking from it.
 */
#include "modes/dungeons/beginner/gold_window.h"

#include <fmt/core.h>

#include "ads/limits.h"
#include "core/scenes.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "engine/runtime.h"
#include "modes/dungeons/beginner/gold_rules.h"
#include "modes/dungeons/beginner/screen.h"
#include "modes/dungeons/daily_tickets.h"
#include "stats/number_text.h"

namespace beginner {
namespace {

constexpr int most_auto_clicks = 500;
constexpr std::string_view tickets_text = "골드던전 입장티켓 : {}장";

}  // namespace

GoldWindow::GoldWindow(engine::Widget root) : Controller(root) {
    core::bt_open_close(win_dun1_gold, {}, widget("bt_win_close(0)"));
    core::bt_open_close(widget("win_automouse_ban"), {}, widget("closeAutoMouseBan_cho_dun1_Win"));
    wire_window(*this, "win_dun1_ques1", "bt_dun1(0)", "bt_dun1(2)");
    wire_window(*this, "win_dun1_ques2", "bt_dun1(1)", "bt_dun1(3)");
    wire_window(*this, "win_dun1_pass", "gamePass", "gamePassCancleBt");
    wire_window(*this, "win_dun1_pass_get", {}, "gamePass_getCancleBt");
    on_click("bt_dun1(4)", &GoldWindow::enter);
    on_click("gamePassOkBt", &GoldWindow::gamePassOkBt);
    on_click("gamePass_getOkBt", &GoldWindow::gamePass_getOkBt);
    show_count(*this, "txt_dun1_ticket", tickets_text, gold_tickets);
    show_count(*this, "txt_dun1_pass_ticket", tickets_text, gold_tickets);
}

void GoldWindow::open() {
    core::play_button_sound();
    // Exactly one of the two ticket panels shows: a package value of 0 picks the first, any other
    // value the second.
    widget("win_dun1_ticket_get").set_visible(gold_package.get() == 0);
    widget("win_dun1_ticket_get2").set_visible(gold_package.get() != 0);
    txt_win_dun1_explain.set_text("골드던전에 입장하여 골드를 획득하세요.");
    win_dun1_gold.show();
}

void GoldWindow::enter() {
    // 500 still enters and 501 gets the ban window. This comes before the ticket is taken, so a
    // banned player keeps it.
    if (keys::cho_dun1_autoChk.get() > most_auto_clicks) return widget("win_automouse_ban").show();
    if (gold_tickets.get() < 1) {
        return core::refuse(txt_win_dun1_explain,
                            "골드던전 입장권이 부족합니다.\n 동영상광고를 시청하여 티켓을 수령하세요.");
    }
    gold_tickets.take(1);
    core::play_button_sound();
    engine::load_scene(core::scenes::gold_dungeon);
}

void GoldWindow::gamePassOkBt() {
    if (gold_package.get() != 1) return core::play_alert_sound();
    core::play_button_sound();
    // Only a preview: no ticket is needed or taken here, and nothing is paid until the next window
    // is confirmed.
    const Haul best = best_run();
    widget("txt_dun1_pass_money").set_text(stats::long2ustrD(best.money));
    widget("txt_dun1_pass_gold").set_text(stats::long2ustrD(best.bars));
    txt_dun1_pass_result.set_text("골드 던전을 패스하여 보상을 즉시 수령하세요.");
    widget("win_dun1_pass_get").show();
}

void GoldWindow::gamePass_getOkBt() {
    if (gold_tickets.get() < 1) return core::refuse(txt_dun1_pass_result, "골드던전 입장권이 부족합니다.");
    const Haul best = best_run();
    // An empty record has to be refused before the ticket is taken, or the player would pay a
    // ticket for nothing.
    if (best == Haul{}) return core::refuse(txt_dun1_pass_result, "기록이 없습니다. 골드 던전을 먼저 플레이하세요.");
    gold_tickets.take(1);
    core::play_button_sound();
    const player::Granted bars = pay(best);
    // Replaces the previewed amount with what was really added, which can be less when the bars
    // reach their limit.
    widget("txt_dun1_pass_gold").set_text(stats::long2ustrD(bars.added));
    txt_dun1_pass_result.set_text(
        player::with_limit_note("골드 던전 패스 및 보상수령이 완료되었습니다.", "금괴", bars));
}

get_ticket_2::get_ticket_2(engine::Widget root) : Controller(root) {
    const dungeons::TicketDesk desk{widget("bt_get_ticket"), widget("win_ticket"), widget("txt_ticket")};
    // `desk` is a local of the constructor, so the handler keeps its own copy; a reference would
    // dangle by the first click.
    on_click(desk.button, [this, desk] { dungeons::getTicket(*this, dungeons::gold_dungeon_tickets(), desk); });
    core::bt_open_close(desk.popup, {}, widget("close_win"));
}

bt_get_ticket::bt_get_ticket(engine::Widget root) : VideoOffer(root, ads::Placement::dungeon_ticket) {
    on_click("openWin1", [this] {
        core::play_button_sound();
        win_alert_message1.show();
    });
    // The text is filled in twice. The doubled braces come out of this pass as `{}`, where the
    // count of views goes later: with a cap of 5, the first pass leaves `{}/5`.
    show_count(*this, "txt_dun1_video_cnt", fmt::format("(오늘 수령횟수 {{}}/{})", ads::dungeon_tickets.cap),
               ads::dungeon_tickets.views);
}

}  // namespace beginner
