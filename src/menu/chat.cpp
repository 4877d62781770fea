/*
 * Runs the chat window: opening and closing it, sending messages and polling for new ones. While
 * the window is open, update asks the server for its newest message index at most once per second
 * of the stopwatch, and getMessage fetches the list only when that index differs from the saved
 * one. The index and the text live in keys, so an unchanged chat is shown from there. The rank
 * read on opening is kept in keys too and goes out with each message.
 */
#include "menu/chat.h"

#include <array>

#include "base/text.h"
#include "core/request.h"
#include "core/small_objects.h"
#include "engine/random.h"
#include "menu/chat_rules.h"
#include "menu/reply_text.h"
#include "player/keys.h"
#include "player/wallet.h"
#include "services/settings.h"

namespace menu {
namespace {

using core::Request;

constexpr int longest_input = 60;
constexpr int banned = 2;
// Used when the rank is missing, unreadable or negative.
constexpr int no_rank = 999999;
constexpr int seconds_per_notice = 5;
constexpr std::array notices = {
    "※ 채팅 랭킹은 메인 모드 스테이지 달성 랭킹입니다.",
    "※ 비하, 욕설, 도배 등 사전 경고 없이 채팅이 정지될 수 있습니다.",
    "※ 건전한 사이버 문화 조성을 위해 노력해 주십시오.",
};

void sendMessageCall(std::string_view text) {
    Request("insert_chatting2.php")
        .add_form("id", keys::gameID.get())
        .add("diamond", wallet::diamonds())
        .add_form("message", text)
        .add("rank", keys::deal_rank.get())
        .add("chatting_black", keys::chatting_black.get())
        .key(wallet::diamonds())
        .send();
}

// Without a contact there is no one to ask.
std::string ban_text() {
    const std::string& contact = services::settings().support_contact;
    const std::string text = "비정상적인 이용으로\n채팅이 차단되었습니다.";
    return contact.empty() ? text : text + "\n문의 : " + contact;
}

}  // namespace

chatting_con::chatting_con(engine::Widget root, engine::Widget dialogs, engine::Widget opener)
    : Controller(root), win_alert_message(dialogs.child("win_alert_message")) {
    message.set("maximumLength", longest_input);
    opener.show();
    on_click(opener, &chatting_con::openChatting);
    on_click("closeChatting", &chatting_con::closeChatting);
    on_click("sendMessage", &chatting_con::sendMessage);
    // The window and its log.
    for (const std::string_view touch : {"touchWindow", "touchLog"}) on_click(touch, [this] { message.focus(); });
    core::bt_open_close(dialogs.child("win_help"), widget("openHelp"), dialogs.child("closeHelp"));
    core::bt_open_close(win_alert_message, {}, dialogs.child("closeAlertWinodw"));
}

void chatting_con::start() {
    if (!keys::chatting_avtive.get()) return;
    // Reopens a chat that was left open. openChatting works as a toggle, so without the check
    // inside, a window opened during this delay would be closed again.
    after(0.1, [this] {
        if (!isChatOpen) openChatting();
    });
}

void chatting_con::update() {
    const std::int64_t second = sw.milliseconds() / 1000;
    // exchange stores the new second and returns the old one, so later frames of the same second
    // stop here: 4,200 ms and 4,900 ms both give 4, and only the first goes on.
    if (!isChatOpen || std::exchange(oriTime, second) == second) return;
    if (second % seconds_per_notice == 0) {
        const auto pick = static_cast<std::size_t>(engine::random_float(0, notices.size()));
        // The cast cuts the draw down to 0, 1 or 2. Should the draw be 3 itself, the modulo turns
        // it into 0 instead of an index past the end.
        txt_explain.set_text(notices[pick % notices.size()]);
    }
    getChatRefresh();
}

void chatting_con::openChatting() {
    if (!core::online()) {
        return openAlertWinodw("인터넷 연결을 확인하세요.\n(인터넷 연결이 되어있지 않으면 채팅 불가)");
    }
    // Pressing the opener while the chat is open closes it.
    if (isChatOpen) {
        sw.reset();
        return closeChatting();
    }
    myRankSelect();
    sw.start();
    isChatOpen = true;
    win_chatting.show();
    scrollbar.set("following", true);
    scrollbar.scroll_to(1);
    keys::chatting_avtive.set(true);
}

void chatting_con::closeChatting() {
    // This flag is what stops the polling in update; the stopwatch is not touched here.
    isChatOpen = false;
    win_chatting.hide();
    keys::chatting_avtive.set(false);
}

void chatting_con::sendMessage() {
    const std::string text = message.text();
    if (text.empty()) return openAlertWinodw("내용을 입력하세요.");
    message.set_text("");
    const bool abusive = is_abusive(text);
    // Stored before the send, because sendMessageCall reads the flag from keys. In the other order
    // it would miss the message it belongs to.
    keys::chatting_black.set(abusive ? banned : 0);
    // Such text is never sent, though the box is already emptied and the flag stored.
    if (is_too_simple(text)) {
        return openAlertWinodw(
            "단순한 글자는 채팅에 전송되지 않습니다.\n또한 도배 등의 행위를 할 경우 사전 경고 없이 채팅이 정지됩니다.");
    }
    if (text.find("안녕") != std::string::npos) keys::getChatting.set(1);
    // A flagged message goes out too: the server decides what becomes of it.
    sendMessageCall(text);
    message.focus();
    if (abusive) openAlertWinodw(ban_text());
}

void chatting_con::openAlertWinodw(std::string_view text) {
    win_alert_message.set_text(text);
    win_alert_message.show();
}

engine::Routine chatting_con::myRankSelect() {
    const auto reply = co_await Request("chatting_my_rank_select2.php").id().send();
    Fields fields = base::split_dropping_empty(reply.value_or(""), "[comma**]");
    // Makes sure that fields[0] and fields[2] exist even when the request failed; the rank then
    // becomes 999999 and the flag 0.
    fields.resize(3);
    const int rank = base::parse<int>(fields[0]).value_or(no_rank);
    keys::deal_rank.set(rank < 0 ? no_rank : rank);
    keys::chatting_black.set(base::parse<int>(fields[2]).value_or(0));
}

engine::Routine chatting_con::getChatRefresh() {
    const auto reply = co_await Request("chatting_refreshChk.php").id().send();
    const auto newest = base::parse<std::uint64_t>(reply.value_or(""));
    // A reply that is not a number leaves newest empty. It then equals no saved index and fails
    // the second test as well, so the shown text stays.
    if (newest == keys::chatting_idx.get()) {
        textarea.set_text(keys::saved_chat_mess.get());
    } else if (newest) {
        getMessage();
    }
}

engine::Routine chatting_con::getMessage() {
    const int diamonds = wallet::diamonds();
    const auto reply = co_await Request("chatting_control_new.php").id().add("diamond", diamonds).key(diamonds).send();
    const auto list = read_chat_list(reply.value_or(""));
    // An unreadable list leaves the saved index as it was, so a later refresh still sees a
    // difference and fetches again.
    if (!list) co_return;
    keys::chatting_idx.set(list->newest_index);
    keys::saved_chat_mess.set(list->text);
    textarea.set_text(list->text);
}

}  // namespace menu
