/*
 * Shows a 28-day attendance calendar and pays the reward that the server says is due. Opening it
 * needs the network: the cells are made once from the rewards table, the marks are cleared and the
 * server is asked for the day. Its reply, a flag and a day number, decides whether getHowItem pays
 * that day or the player is told the reward was already taken. The rewards, cells and marks share
 * one index, the day less one.
 */
#include "menu/attendance.h"

#include <fmt/core.h>

#include <array>

#include "base/text.h"
#include "core/request.h"
#include "core/sound_manager.h"
#include "core/window_buttons.h"
#include "engine/scene.h"
#include "player/keys.h"
#include "player/relics.h"
#include "player/wallet.h"

namespace menu {
namespace {

namespace relic = player::relic;

struct Reward {
    enum Kind { diamonds, relic_sets, fire_tickets } kind;
    int amount;
    // Only relic sets use the grade; gems and tickets leave it 0.
    int grade = 0;
};

constexpr Reward gems(int count) {
    return {Reward::diamonds, count};
}

constexpr Reward relics(int grade) {
    return {Reward::relic_sets, 9, grade};
}

constexpr int calendar_days = 28;

// clang-format off
constexpr std::array<Reward, calendar_days> rewards = {
    gems(45'000), gems(45'000), gems(45'000), relics(relic::C), gems(45'000), gems(45'000), gems(180'000),
    gems(72'000), gems(72'000), gems(72'000), relics(relic::B), gems(72'000), gems(72'000), relics(relic::A),
    gems(90'000), gems(90'000), gems(90'000), {Reward::fire_tickets, 900}, gems(90'000), gems(90'000), relics(relic::S),
    gems(135'000), gems(135'000), relics(relic::SS), gems(225'000), gems(225'000), gems(450'000), gems(900'000),
};
// clang-format on

struct Look {
    std::string_view picture;
    std::string caption;  // in its cell
    std::string name;     // in the alert
};

Look look_of(const Reward& reward) {
    const std::string amount = base::with_commas(reward.amount);
    if (reward.kind == Reward::diamonds) return {"emoji/gem-stone", amount, fmt::format("보석 {}개", amount)};
    if (reward.kind == Reward::fire_tickets) {
        return {"emoji/volcano", fmt::format("티켓 {}장", amount), fmt::format("불의던전 티켓 {}장", amount)};
    }
    const std::string_view letter = player::relic_grade(reward.grade).letter;
    return {"emoji/amphora", fmt::format("{}급 {}SET", letter, amount),
            fmt::format("{}급 아티펙트 {}SET", letter, amount)};
}

// Pays the day's reward and returns what to tell the player.
std::string getHowItem(int day) {
    // A copy, since the amount may be lowered below to what was really added. The day must be 1 to
    // 28, or at throws; getAttdItem checks this first.
    Reward paid = rewards.at(day - 1);
    player::Granted granted{};
    switch (paid.kind) {
        case Reward::diamonds: granted = wallet::add_diamonds(paid.amount); break;
        case Reward::fire_tickets: granted = player::add(keys::dungeon_ticket(1), paid.amount); break;
        case Reward::relic_sets:
            // Only this grade's flag is ever taken back; the grant sets it again if the grade is full.
            if (paid.grade == relic::SS) keys::artifact_isMax(paid.grade).set(0);
            player::add_relic_set(paid.grade, paid.amount);
            break;
    }
    // The message names what was added, not what was offered: if only 400 of 900 tickets fitted,
    // look_of is given 400. Relic sets leave granted empty.
    if (granted.cut_short()) paid.amount = static_cast<int>(granted.added);
    const std::string_view counted = paid.kind == Reward::diamonds ? "보석" : "불의던전 티켓";
    return player::told(fmt::format("{}일차 출석보상 획득!\n", day), fmt::format("({})", look_of(paid).name),
                        {{counted, granted}});
}

}  // namespace

attendChkControler::attendChkControler(engine::Widget root, engine::Widget win_reward)
    : Controller(root), bt_attdChk(scene().widget("bt_attdChk")) {
    bt_attdChk.show();
    on_click(bt_attdChk, &attendChkControler::open_calendar);
    core::closes(widget("attendBtCon(1)"), win_attend);
    core::closes(widget("attendBtCon(2)"), win_alert_nowifi);

    const engine::Widget reward_button = scene().widget("videoBtCon(1)");
    reward_button.show();
    on_click(reward_button, [this, win_reward] {
        if (!require_network()) return;
        core::play_button_sound();
        win_reward.show();
    });
    core::closes(win_reward.child("videoBtCon(2)"), win_reward);
}

bool attendChkControler::require_network() {
    if (core::online()) return true;
    core::play_alert_sound();
    alert("인터넷 연결을 확인하세요.\n(인터넷 연결이 되어있지 않으면 출석보상수령 불가)");
    return false;
}

void attendChkControler::open_calendar() {
    if (!require_network()) return;
    keys::getAteend.init(1);
    // Only the first opening makes the cells; a second run would append another 28 to
    // daily_complete.
    if (daily_complete.empty()) make_cells();
    // Clears the marks of an earlier opening until the reply sets them anew. It indexes all 28
    // cells, so it must follow make_cells.
    mark_days(0);
    win_attend.show();
    core::play_button_sound();
    getAttdItem();
}

void attendChkControler::make_cells() {
    for (const engine::Widget& cell : widget("day_cells").repeat(calendar_days)) {
        // daily_complete grows by one with each cell, so its size is the current index: the first
        // cell takes rewards[0], which is day 1, and the child daily_complete[0].
        const Look look = look_of(rewards[daily_complete.size()]);
        cell.set_image(look.picture);
        cell.set_text(look.caption);
        daily_complete.push_back(cell.child(fmt::format("daily_complete[{}]", daily_complete.size())));
    }
}

engine::Routine attendChkControler::getAttdItem() {
    // Read once, so that the field and the key carry the same count.
    const int diamonds = wallet::diamonds();
    const auto reply =
        co_await core::Request("quorvel_attend_chk_get.php").id().add("ticket_cnt", diamonds).key(diamonds).send();
    // A failed request becomes empty text, and the resize makes sure that both fields exist.
    // Neither flag then matches, so nothing is paid.
    auto fields = base::split(reply.value_or(""));
    fields.resize(2);
    const bool due = fields[0] == "true";
    const bool answered = due || fields[0] == "false";
    const auto day = base::parse<std::int64_t>(fields[1]);

    // A due day starts at 1, because getHowItem looks up day - 1. A day that is not due may be 0,
    // which leaves every cell unmarked. For example, true with day 5 marks five cells and pays
    // rewards[4], 45,000 gems; true with day 0 or 29 pays nothing.
    if (answered && day && *day >= (due ? 1 : 0) && *day <= calendar_days) {
        mark_days(static_cast<int>(*day));
        alert(due ? getHowItem(static_cast<int>(*day)) : "이미 보상을 수령하였습니다.");
    } else {
        alert("보상을 수령할 수 없습니다.");
    }
    // An answer without a day may be asked for again.
    if (!answered || day) bt_attdChk.hide();
}

void attendChkControler::mark_days(int days) const {
    for (int mark = 0; mark < calendar_days; ++mark) daily_complete[mark].set_visible(mark < days);
}

void attendChkControler::alert(std::string_view text) const {
    win_alert_nowifi.set_text(text);
    win_alert_nowifi.show();
}

}  // namespace menu
