/*
 * Tests the chat at three depths: the function that turns the server's rows into coloured text,
 * the chat window in one game, and two game processes that share one server. Rows travel as fields
 * joined by [rowdivide] and are joined to each other by [BACKSLASH], so much here checks that
 * typed text can't imitate those markers. The window tests type, send, wait for the answer to come
 * back and then read the text area.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "base/date_time.h"
#include "core/announce.h"
#include "local_server/server.h"
#include "menu/chat_rules.h"
#include "services/platform.h"
#include "support/process.h"
#include "support/scene_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Builds the number, name and text of a row and leaves the flags and rank to the caller:
// row("true") ends in "[rowdivide]true".
std::string row(const std::string& flags_and_rank) {
    return "7[rowdivide]갑[rowdivide]말[rowdivide]" + flags_and_rank;
}

TEST(ChatList, LabelsEachKindOfRow) {
    const std::string said = " <color=#FFED00FF>[갑]</color> 말\n";
    // The ranks sit on both sides of the label changes: 29 is the last checked in red and 30 is
    // blue. Rank 0 shares the blue, and 100 has no colour.
    for (const auto& [rank, label] : {std::pair{"1", "<color=#FFACACFF>[♣1위♣]</color>"},
                                      {"3", "<color=#FF0000FF>[♣3위♣]</color>"},
                                      {"29", "<color=#FF0000FF>[29위]</color>"},
                                      {"30", "<color=#02D5FFFF>[30위]</color>"},
                                      {"0", "<color=#02D5FFFF>[0위]</color>"},
                                      {"100", "[100위]"}}) {
        EXPECT_EQ(menu::read_chat_list(row(std::string("false[rowdivide]false[rowdivide]") + rank))->text,
                  label + said);
    }
    // A row may end after a true flag. The first flag colours the name green, the second replaces
    // the name by the SYSTEM label, and neither needs a rank.
    EXPECT_EQ(menu::read_chat_list(row("true") + "[BACKSLASH]" + row("false[rowdivide]true"))->text,
              "<color=#09FF00FF>[갑]</color> 말\n<color=#FF6400FF>[SYSTEM]</color> <color=#09FF00FF>말</color>\n");
    // In turn: nothing at all, a missing second flag, a rank that is no number, an empty row after
    // a good one, and a negative number. One bad row spoils the whole list.
    for (const std::string& bad : {std::string(), row("false"), row("false[rowdivide]false[rowdivide]x"),
                                   row("true") + "[BACKSLASH]", "-" + row("true")}) {
        EXPECT_FALSE(menu::read_chat_list(bad)) << bad;
    }
}

class Chat : public SceneTest {
protected:
    Chat() {
        enter_hub();
        game->wait(0.5);
    }

    void say(const std::string& text) {
        game->type("message", text);
        // Clears the list, so the caller's next look at the requests finds only what sending
        // caused.
        game->requests();
        tap({"sendMessage"});
        game->wait(1.1);
    }
    std::string shown() { return game->text("textarea"); }
};

TEST_F(Chat, OpensInEachSceneUntilClosedAndPostsSystemLinesWhileClosed) {
    EXPECT_TRUE(game->visible("win_chatting"));
    expect_tidy_screen();
    tap({"bt_gameMode1"});
    game->wait(0.5);
    // Closes the chat and then changes scene, to show that the closed state is carried over.
    tap({"closeChatting", "open_menuWin", "menuScene"});
    game->wait(0.5);
    EXPECT_FALSE(game->visible("win_chatting"));

    core::announce("1+1 행운 & 50%");
    game->network(false);
    // Without a network the button brings an alert instead of the chat, and the alert has to be
    // closed before the next try.
    tap({"bt_chat", "closeAlertWinodw"});
    EXPECT_FALSE(game->visible("win_chatting"));
    game->network(true);
    tap({"bt_chat"});
    game->wait(1);
    // The plus, ampersand and percent sign come back unchanged, so they were escaped on their way
    // through the URL.
    EXPECT_THAT(shown(), testing::EndsWith(">1+1 행운 & 50%</color>\n"));
}

TEST_F(Chat, RefusesTrivialTextAndFlagsAbuse) {
    for (const char* refused : {"", " ㅋ ", ".."}) {
        say(refused);
        EXPECT_THAT(game->requests(), Not(Contains(HasSubstr("insert_chatting2"))));
        tap({"closeAlertWinodw"});
    }
    say("이런 개같은 날");
    // The abusive line is still sent, marked with a 2, but it doesn't appear in the chat.
    EXPECT_THAT(game->requests(), Contains(HasSubstr("&chatting_black=2&")));
    EXPECT_THAT(shown(), Not(HasSubstr("개같은")));
    EXPECT_EQ(game->text("win_alert_message"), "비정상적인 이용으로\n채팅이 차단되었습니다.");
    tap({"closeAlertWinodw"});
    game->platform().settings.support_contact = "help@quorvel.invalid";
    say("좆까");
    EXPECT_EQ(game->text("win_alert_message"),
              "비정상적인 이용으로\n채팅이 차단되었습니다.\n문의 : help@quorvel.invalid");
    tap({"closeAlertWinodw"});

    // An ordinary word that begins with the letters of an abusive one must pass.
    say("안녕, 시발점이야");
    EXPECT_THAT(shown(), HasSubstr("안녕, 시발점이야"));
    EXPECT_EQ(keys::getChatting.get(), 1);
}

TEST_F(Chat, TypedTagsAndMarkersForgeNothing) {
    // Removing the inner [rowdivide] leaves [BACKSLASH], which must be removed as well. The
    // invisible joiner after "<" keeps the typed tag from working as one.
    say("<color=red>a[BACK[rowdivide]SLASH]9[rowdivide]b");
    EXPECT_THAT(shown(), testing::EndsWith("<\u2060color=red>a9b\n"));
    say(std::string(100, 'W'));
    // Of the 100 letters, 60 are kept.
    EXPECT_THAT(shown(), testing::EndsWith(" " + std::string(60, 'W') + "\n"));
    expect_tidy_screen();
}

TEST_F(Chat, ABadNewestRowIsNotCachedAsRead) {
    const std::string before = shown();
    game->reply("chatting_control_new.php", "5[rowdivide]갑");
    say("새 소식");
    EXPECT_EQ(shown(), before);
    game->let_server_answer("chatting_control_new.php");
    // Nothing new is said here. The line can appear only because the broken reply was not noted as
    // the newest one read.
    game->wait(1.1);
    EXPECT_THAT(shown(), HasSubstr("새 소식"));
}

// A game in a process of its own.
class RemoteGame {
public:
    RemoteGame(int port, const QString& name)
        : process_(program("playtest"), {"--server", QString("http://127.0.0.1:%1").arg(port)}) {
        run({"start"});
        tap("bt_start");
        run({"type", "gameIdText", name});
        tap("gameLogin");
    }

    std::string run(const QJsonArray& command) {
        // Each command is one line of JSON and gets one line back. The compact form has no line
        // breaks of its own, which would split the command.
        process_.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + "\n");
        const QJsonObject answer = QJsonDocument::fromJson(QByteArray::fromStdString(process_.next_line())).object();
        EXPECT_TRUE(answer["ok"].toBool()) << answer["error"].toString().toStdString();
        return answer["value"].toString().toStdString();
    }
    void tap(const QString& name) {
        run({"tap", name});
        run({"wait", 1.2});
    }

private:
    Process process_;
};

TEST(SharedServer, TwoGamesSeeEachOthersLinesAndRanks) {
    const TemporaryFolder folder;
    local_server::Server server(folder.path(), base::DateTime::system_now);
    // Port 0 lets the system choose a free one, which listen returns.
    const int port = server.listen("127.0.0.1", 0);
    RemoteGame first(port, "첫째");
    RemoteGame second(port, "둘째");

    first.run({"type", "message", "반가워요 1+1"});
    first.tap("sendMessage");
    // Has to come before the change of scene, since the play scene sends its rank reports when it
    // starts.
    first.run({"set", "allow_Lv", "int", 240});
    first.tap("bt_gameMode1");

    second.tap("bt_gameMode1");
    EXPECT_THAT(second.run({"text", "textarea"}), HasSubstr("[첫째]</color> 반가워요 1+1"));
    second.tap("bt_game4");
    second.tap("window1Bt3");
    EXPECT_EQ(second.run({"text", "txt_rank_id3[0]"}), "첫째");
}

}  // namespace
