/*
 * Lets the player spend a ticket on a random prize of promotion steps or rubies. Accepting the
 * pop-up's question runs try_bt, which checks the connection, the tickets and the job step, takes
 * a ticket and rolls; getResult then credits the prize, reports it and writes the answer into the
 * same pop-up. Tickets and steps live in stored keys that the window's labels watch, so the draw
 * never writes those labels itself. One table yields both the prizes and the odds on display.
 */
#include "growth/upgrades/promotion.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "base/text.h"
#include "core/hero_look.h"
#include "core/request.h"
#include "core/selling.h"
#include "core/small_objects.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "player/keys.h"
#include "player/wallet.h"

namespace growth {
namespace {

constexpr int first_rank_steps = 100;

// The upper ends must rise and finish at 100, since both the draw and the displayed odds are
// worked out from them. Rolls 2 to 5, for example, bring 6,000 rubies.
constexpr std::array<PromotionPrize, 5> prizes = {{
    {1, 4, 0, "축하드립니다.\n<color=#00FF41FF>승급 대성공</color> +4단계 상승", "승급 +4단계"},
    {5, 0, 6000, "<color=#00FF41FF>루비</color> 6,000개 획득", "루비 +6,000개"},
    {10, 2, 0, "축하드립니다.\n<color=#00FF41FF>승급 성공</color> +2단계 상승", "승급 +2단계"},
    {50, 1, 0, "축하드립니다.\n<color=#00FF41FF>승급 성공</color> +1단계 상승", "승급 +1단계"},
    {100, 0, 3000, "<color=#00FF41FF>루비</color> 3,000개 획득", "루비 +3,000개"},
}};

std::string odds_text() {
    std::string text;
    int before = 0;
    for (const PromotionPrize& prize : prizes) {
        // The width of a band is its chance: the ends 1, 5, 10, 50 and 100 give 1, 4, 5, 40 and
        // 50%. The exchange also moves `before` on to this band's end for the next round.
        const int chance = prize.last_roll - std::exchange(before, prize.last_roll);
        text += fmt::format("{}{} : <color=#00FF41FF>{}%</color>", text.empty() ? "" : "\n", prize.report_text, chance);
    }
    return text;
}

// Reads tickets and step from the store, so it reports them as they stand after the draw, with the
// ticket gone and the steps added.
void garchar_result(int ran, std::string_view result) {
    core::Request("quorvel_incre_garchar_insert.php")
        .id()
        .add("rannum", ran)
        .add("garchar_result", result)
        .add("ticket", fmt::format("{}, {}", keys::quorvel_incre_ticket.get(), keys::quorvel_incre_step.get()))
        .key(ran)
        .send();
}

}  // namespace

// The search stops short of the last prize, so a roll that fits no earlier band, even one above
// 100, gets the last prize and the end is never dereferenced.
const PromotionPrize& promotion_prize(int roll) {
    return *std::find_if(prizes.begin(), prizes.end() - 1,
                         [roll](const PromotionPrize& prize) { return roll <= prize.last_roll; });
}

// Step 100 is still the last of the first rank; 101 reads as step 1 of the second.
std::string promotion_step_text(int step) {
    if (step <= 0) return "0단계";
    if (step <= first_rank_steps) return fmt::format("(1차 승급) {}단계", step);
    return fmt::format("(2차 승급) {}단계", step - first_rank_steps);
}

quorvel_incre::quorvel_incre(engine::Widget root) : Controller(root) {
    core::bt_open_close(widget("win_incre"), scene().widget("incre1_Bt"), widget("close_win_incre"));
    core::bt_open_close(widget("win_help"), widget("open_win_help"), widget("close_win_help"));
    on_click("open_win_try", &quorvel_incre::open_win_try);
    core::sell(widget("buyBt_package10_incre_bt"), "package_quorvel_incre");
    // OK leaves the pop-up open, because try_bt writes its answer there.
    on_click(bt_try_ok, &quorvel_incre::try_bt);
    for (const engine::Widget& button : {bt_try_cancle, bt_try_chk}) on_click(button, [this] { win_try.hide(); });

    widget("txt_odds").set_text(odds_text());
    widget("promoted_hero").set_image(core::promoted_hero_image());
    watch(keys::quorvel_incre_step,
          [now_step = widget("now_step")] { now_step.set_text(promotion_step_text(keys::quorvel_incre_step.get())); });
    watch(keys::quorvel_incre_ticket, [now_ticket = widget("now_ticket")] {
        now_ticket.set_text(fmt::format("승급권 보유 현황 : x{}개", keys::quorvel_incre_ticket.get()));
    });
}

void quorvel_incre::open_win_try() {
    win_try.show();
    say("<color=#00FF41FF>승급권 1개</color>를 사용하시어 <color=#00FF41FF>승급 시도</color>를 하시겠습니까?", true);
}

void quorvel_incre::try_bt() {
    if (!core::online()) return say(core::no_network_text, false);
    if (keys::quorvel_incre_ticket.get() < 1) return say("<color=#00FF41FF>승급권</color>이 부족합니다.", false);
    if (keys::quorvel_step.get() != player::top_job_step) {
        return say("<color=#00FF41FF>전직 </color>140단계부터 도전이 가능합니다.", true);
    }
    // The ticket goes only after every check has passed, and before the roll, so a refusal costs
    // nothing.
    keys::quorvel_incre_ticket.take(1);
    getResult(engine::random_int(1, 101));
}

void quorvel_incre::getResult(int ran) {
    const PromotionPrize& prize = promotion_prize(ran);
    // A level that rises a few steps a try.
    static_cast<void>(keys::quorvel_incre_step.add(prize.steps));
    const player::Granted rubies = wallet::add_rubies(prize.rubies);
    garchar_result(ran, prize.report_text);
    // When not all the rubies could be added, the prize's fixed text would name too many, so the
    // text is built from the number really added.
    const std::string text =
        rubies.cut_short() ? fmt::format("<color=#00FF41FF>루비</color> {}개 획득", base::with_commas(rubies.added))
                           : std::string(prize.result_text);
    say(player::told(text, "루비", rubies), false);
}

void quorvel_incre::say(std::string_view text, bool question) {
    txt_sts_rst.set_text(text);
    bt_try_ok.set_visible(question);
    bt_try_cancle.set_visible(question);
    bt_try_chk.set_visible(!question);
}

}  // namespace growth
