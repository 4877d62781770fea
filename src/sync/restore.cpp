/*
 * Asks the server whether a restore is due and, if so, fetches and applies its steps one at a
 * time. isLoad starts load_data, which shows the window, and finish reveals the button that closes
 * it on success and failure alike.
 */
#include "sync/restore.h"

#include "base/text.h"
#include "core/request.h"
#include "engine/log.h"
#include "player/keys.h"
#include "player/wallet.h"
#include "stats/spec_attack.h"
#include "sync/restore_steps.h"

namespace backup {

Restore::Restore(engine::Widget root) : Controller(root) {
    on_click(bt_dataLoading, &Restore::loadOkbt);
}

engine::Routine Restore::isLoad() {
    const int diamonds = wallet::diamonds();
    const auto reply = co_await core::Request("quorvel_isLoad.php").id().add("dia", diamonds).key(diamonds).send();
    const auto fields = base::split(reply.value_or(""));
    engine::log("restore due: {}", fields[0]);
    if (fields[0] == "true" && fields.size() >= 2) load_data(fields[1]);
}

// Taken by value: isLoad doesn't wait for this routine, so its fields may be gone while the
// requests still run.
engine::Routine Restore::load_data(std::string loadID) {
    win_dataLoading.show();
    for (int step = 1; step <= restore_step_count; ++step) {
        txt_dataLoading.set_text(
            fmt::format("데이터 복구중입니다...\n잠시만 기다려주세요.({}/{})", step - 1, restore_step_count));
        // The second step changes them.
        const int diamonds = wallet::diamonds();
        core::Request request(restore_endpoint(step));
        const auto reply =
            co_await request.id().add("dia", diamonds).add("loadID", loadID).add("kind", step).key(diamonds).send();
        // Stops at the first failure; the steps before it are already written and stay.
        if (!reply || !apply_restore_step(step, *reply)) co_return finish("데이터 복구에 실패하였습니다.");
    }
    // The restored levels change the totals that decide the flag, so it is set anew before success
    // is reported.
    stats::isReDataType();
    finish("데이터 복구가 완료되었습니다.");
}

void Restore::finish(std::string_view message) {
    txt_dataLoading.set_text(message);
    bt_dataLoading.show();
}

void Restore::loadOkbt() {
    bt_dataLoading.hide();
    win_dataLoading.hide();
}

void Alert_message_con::call_chkDailyRwd_set() {
    const int tickets = keys::cho_dungeon_ticket(1).get();
    core::Request("quorvel_daily_reward_set.php").id().add("ticket_cnt", tickets).key(tickets).send();
}

}  // namespace backup
