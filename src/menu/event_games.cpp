/*
 * Runs the event menu: a scratch lottery, rock-paper-scissors with a growing streak, and the entry
 * to darts. The first two games check the ticket count, take a ticket, draw at random, then show
 * and log the result. In rock-paper-scissors control passes from play to challenge to the choice
 * of a hand, then back to challenge or on to stop, which pays the streak. The playing flag and the
 * streak are the state those handlers share, and reset puts both back.
 */
#include "menu/event_games.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "core/announce.h"
#include "core/request.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "core/window_buttons.h"
#include "engine/random.h"
#include "menu/event_rules.h"
#include "player/keys.h"
#include "player/wallet.h"

namespace menu {
namespace {

constexpr std::array bootResultTxt = {"가위", "바위", "보"};
// The first three match bootResultTxt, indexed by hand minus one. The fourth is the idle face that
// reset shows; the cycling in update stops short of it.
constexpr std::array bot_img = {"emoji/victory-hand", "emoji/raised-fist", "emoji/raised-hand", "emoji/robot"};
constexpr std::string_view hidden_hand = "???";
constexpr std::string_view idle_prompt = "시작 하시려면 플레이를 누르세요!";

void show_tickets(engine::Controller& window, std::string_view label, engine::Key<int> tickets,
                  std::string_view pattern) {
    // The watcher keeps the pattern as a view, so callers must pass text that outlives the window,
    // as the literals here do.
    window.watch(tickets, [=, line = window.widget(label)] {
        line.set_text(fmt::format(fmt::runtime(pattern), tickets.get()));
    });
}

void send_log(std::string_view path, engine::Key<int> tickets, std::string_view result) {
    // Both games take the ticket before they log, so the count sent is what is left afterwards.
    core::Request(path).id().add("ticket_now_cnt", tickets.get()).add("result", result).key(tickets.get()).send();
}

void insert_event1_log(int prize) {
    send_log("quorvel_event1_lotto_trk.php", keys::lotto_cnt, std::to_string(prize));
}

void insert_event2_log(std::string_view result) {
    send_log("quorvel_event2_game_trk.php", keys::event2_ticket_cnt, result);
}

struct RoundTexts {
    std::string popup;
    std::string_view prompt;
    std::string log;
};

// `wins` is the streak before the round.
RoundTexts round_texts(Outcome outcome, int wins) {
    const std::string go_on = " 더 많은 보상에 도전하시려면\n연승도전을 해보세요 :D";
    constexpr std::string_view go_on_prompt = "더 많은 보상에 도전하려면 도전하세요!";
    if (outcome == Outcome::loss) {
        // A loss names the streak that was tried for: with 2 wins behind it, the log says 3.
        return {"패배! 다음도전은 꼭 승리하십시오 :( ", idle_prompt, fmt::format("패: {}연승 도전실패", wins + 1)};
    }
    if (outcome == Outcome::draw) {
        if (wins > 0) return {"비김!" + go_on, go_on_prompt, "무"};
        return {"비김! 재시도 하시려면 도전을 누르세요!", "재시도 하시려면 도전을 누르세요!", "무"};
    }
    const std::string log = fmt::format("승: {}연승", wins + 1);
    if (wins + 1 < longest_streak) return {"승리!" + go_on, go_on_prompt, log};
    return {"승리! 5연승에 성공! 축하드립니다 :D", idle_prompt, log};
}

}  // namespace

eventMenuControler::eventMenuControler(engine::Widget windows, engine::Widget eventOpenBt,
                                       engine::Widget eventMenuGroup)
    : Controller(windows) {
    eventOpenBt.show();
    on_click(eventOpenBt, [eventMenuGroup] {
        core::play_button_sound();
        eventMenuGroup.set_visible(!eventMenuGroup.visible());
    });
    for (const auto& [opener, window, closer] : {std::array{"event1Bt", "event1Window", "event1closeBt"},
                                                 {"event2Bt", "event2Window", "event2closeBt"},
                                                 {"event3Bt", "win_event3", "clickGame3CloseBt"}}) {
        core::opens(eventMenuGroup.child(opener), widget(window));
        core::closes(widget(closer), widget(window));
    }
}

eventMenu1_init::eventMenu1_init(engine::Widget window) : Controller(window) {
    on_click("event1garcharBt", &eventMenu1_init::event1garcharBtClick);
}

void eventMenu1_init::awake() {
    show_tickets(*this, "event1_ticket_cnt", keys::lotto_cnt, "남은복권 개수 : {}개");
    const auto rows = widget("prize_rows").repeat(lottery_prizes.size());
    int rolls_below = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LotteryPrize& prize = lottery_prizes[i];
        // Prizes run from the commonest up but rows from the top down, so the first prize goes to
        // the bottom row as place 5.
        const engine::Widget& row = rows[rows.size() - 1 - i];
        // The chance is the gap to the limit of the prize before: 40 - 0 = 40%, 80 - 40 = 40%,
        // then 15%, 4% and 1%.
        const int percent = prize.highest_roll - std::exchange(rolls_below, prize.highest_roll);
        row.set("caption", fmt::format("{}등 ({}%)", rows.size() - i, percent));
        row.set_text(base::with_commas(prize.diamonds));
    }
}

void eventMenu1_init::on_enable() {
    event1resultTxt.set_text("복권을 긁어주세요 :D");
}

void eventMenu1_init::event1garcharBtClick() {
    if (keys::lotto_cnt.get() < 1) return core::refuse(event1resultTxt, "복권이 부족합니다.");
    keys::getEvent(1).set(1);
    core::play_button_sound();
    keys::lotto_cnt.take(1);
    event1process(engine::random_int(1, 101));
}

void eventMenu1_init::event1process(int ranNum) {
    // Finds the first prize whose limit is not below the roll: 40 gives 1,000 diamonds, 41 gives
    // 5,000 and 100 the jackpot. A roll above 100 would find no prize and read past the table.
    const LotteryPrize& prize = *std::ranges::lower_bound(lottery_prizes, ranNum, {}, &LotteryPrize::highest_roll);
    const player::Granted won = wallet::add_diamonds(prize.diamonds);
    // The prepared text names the full prize, so a grant that was cut short needs a text built
    // from what was added. The log below still carries the full prize.
    const std::string text = won.cut_short()
                                 ? fmt::format("축하드립니다. \n보석 {}개 획득!!", base::with_commas(won.added))
                                 : std::string(prize.text);
    event1resultTxt.set_text(player::told(text, "보석", won));
    // The same prize twice in a row must still look like a new scratch.
    event1resultTxt.set_scale(0.6f);
    event1resultTxt.scale_to({1, 1}, {.time = 0.3f, .ease = engine::Ease::out_back});
    insert_event1_log(prize.diamonds);
    if (&prize == &lottery_prizes.back()) {
        core::announce(keys::gameID.get() + "님께서 벨또복권 1등(100만 보석)에 당첨되셨습니다.");
    }
}

eventMenu2_init::eventMenu2_init(engine::Widget window) : Controller(window) {
    on_click("event2playBt", &eventMenu2_init::event2playBtClick);
    on_click("event2ChallengeBt", &eventMenu2_init::event2ChallengeBtClick);
    on_click("event2StopBt", &eventMenu2_init::event2StopBtClick);
    for (int hand = 1; hand <= 3; ++hand) {
        const engine::Widget button = widget(fmt::format("event2_bt{}", hand));
        button.set_text(bootResultTxt[hand - 1]);
        button.set_image(bot_img[hand - 1]);
        on_click(button, &eventMenu2_init::event2_game_buttonClick, hand);
    }
    core::bt_open_close(event2_resut_popup_win, {}, widget("event2_resut_popup_bt"));
}

void eventMenu2_init::awake() {
    show_tickets(*this, "event2_ticket_cnt", keys::event2_ticket_cnt, "남은 횟수 : {}회");
    watch([this] { return event2_is_now_playing; }, [this] { root().set("playing", event2_is_now_playing); });
    prizes_ = widget("prize_rows").repeat(longest_streak);
    // Reversed so that prizes_[0] is the bottom row and the longest streak stands on top.
    // set_streak indexes this list, so it must be filled before on_enable first calls reset.
    std::ranges::reverse(prizes_);
    for (int wins = 1; wins <= longest_streak; ++wins) {
        prizes_[wins - 1].set("caption", fmt::format("{}연승", wins));
        prizes_[wins - 1].set_text(base::with_commas(streak_prizes[wins - 1]));
    }
}

void eventMenu2_init::on_enable() {
    event2_resut_popup_win.hide();
    reset();
}

void eventMenu2_init::update() {
    if (event2_is_now_playing) event2_bot_image.set_image(bot_img[std::exchange(bot_img_num, (bot_img_num + 1) % 3)]);
}

void eventMenu2_init::event2playBtClick() {
    if (keys::event2_ticket_cnt.get() < 1) return core::refuse(event2_botMessage_Txt, "참여권이 부족합니다.");
    keys::getEvent(2).set(1);
    // This is the one place that takes an entry ticket; after a draw or a win the player goes on
    // through the challenge button, which costs nothing.
    keys::event2_ticket_cnt.take(1);
    show_buttons(false, false, false);
    event2ChallengeBtClick();
}

void eventMenu2_init::event2ChallengeBtClick() {
    core::play_button_sound();
    event2_botResult_Txt.set_text(hidden_hand);
    event2_botMessage_Txt.set_text("가위 바위 보 중에서 하나 선택!");
    event2_is_now_playing = true;
}

void eventMenu2_init::event2_game_buttonClick(int myNum) {
    if (event2_is_now_playing) event2process(engine::random_int(1, 4), myNum);
}

void eventMenu2_init::event2process(int botNum, int myNum) {
    // Cleared first, or update would go on cycling images over the bot's hand and the stop handler
    // called at the end would refuse to pay.
    event2_is_now_playing = false;
    event2_bot_image.set_image(bot_img.at(botNum - 1));
    event2_botResult_Txt.set_text(bootResultTxt.at(botNum - 1));

    // Scissors against paper is (1 - 3 + 3) % 3 = 1, a win; equal hands give 0, a draw.
    const Outcome outcome = round_outcome(myNum, botNum);
    // Must come before set_streak, since the texts count from the streak as it was before the
    // round.
    const RoundTexts texts = round_texts(outcome, event2NowRwdStep);
    show_result("[가위바위보 결과]\n" + texts.popup);
    event2_botMessage_Txt.set_text(texts.prompt);
    insert_event2_log(texts.log);

    const bool lost = outcome == Outcome::loss;
    set_streak(lost ? 0 : event2NowRwdStep + (outcome == Outcome::win ? 1 : 0));
    // The streak is already updated here: after a loss only play shows, after a draw without wins
    // only challenge, and with wins in hand both challenge and stop.
    show_buttons(lost, !lost, event2NowRwdStep > 0);
    // The fifth win is collected at once, and the prize text replaces the popup text just shown.
    if (event2NowRwdStep == longest_streak) event2StopBtClick();
}

void eventMenu2_init::event2StopBtClick() {
    core::play_button_sound();
    // Starting the next round from the challenge button leaves the stop button visible, so a click
    // during a round has to be turned away.
    if (event2_is_now_playing) return event2_botMessage_Txt.set_text("게임진행중에는 포기할 수 없습니다.");

    const int wins = event2NowRwdStep;
    // Needs a streak of at least 1, and the stop button shows only then. With a streak of 0, at()
    // would throw.
    const int prize = streak_prizes.at(wins - 1);
    const player::Granted won = wallet::add_diamonds(prize);
    show_result(player::told(fmt::format("{}연승 보상획득.\n", wins),
                             fmt::format("보석 +{}개", base::with_commas(won.added)), {{"보석", won}}));
    insert_event2_log(fmt::format("{}연승 보상획득. 보석{}개", wins, base::with_commas(prize)));
    if (wins == longest_streak)
        core::announce(keys::gameID.get() + "님께서 묵찌빠 5연승(200만 보석)에 성공하셨습니다.");
    reset();
}

void eventMenu2_init::reset() {
    event2_is_now_playing = false;
    set_streak(0);
    event2_botResult_Txt.set_text(hidden_hand);
    event2_botMessage_Txt.set_text(idle_prompt);
    event2_bot_image.set_image(bot_img.back());
    show_buttons(true, false, false);
}

void eventMenu2_init::set_streak(int wins) {
    event2NowRwdStep = wins;
    widget("event2resultTxt").set_text(fmt::format("현재 {}승", wins));
    for (int row = 0; row < longest_streak; ++row) prizes_[row].set("chosen", row + 1 == wins);
}

void eventMenu2_init::show_buttons(bool play, bool challenge, bool stop) const {
    widget("event2playBt").set_visible(play);
    widget("event2ChallengeBt").set_visible(challenge);
    widget("event2StopBt").set_visible(stop);
}

void eventMenu2_init::show_result(std::string_view text) const {
    widget("event2_resut_popup_txt").set_text(text);
    event2_resut_popup_win.show();
}

eventMenu3_init::eventMenu3_init(engine::Widget window) : Controller(window) {
    on_click("startGame3", &eventMenu3_init::startGame3);
    show_tickets(*this, "event3_ticket_cnt", keys::event3_ticket_cnt, "남은 다트 : {}개");
}

// Puts the prompt back at each opening, in place of a message left from the last one.
void eventMenu3_init::on_enable() {
    event3resultTxt.set_text("게임 입장 버튼을 눌러 게임에 참여하세요.");
}

void eventMenu3_init::startGame3() {
    if (keys::event3_ticket_cnt.get() < 1) return core::refuse(event3resultTxt, "다트가 부족합니다.");
    core::play_button_sound();
    event3resultTxt.set_text("게임시작!");
}

}  // namespace menu
