/*
 * Checks how the local server takes names, malformed requests and the operator's commands.
 * Requests are passed straight to answer(), which returns a status and a body, and command()
 * changes what later requests see. Each test starts with an empty folder, so a name counts as new
 * until a login in the same test reserves it.
 */
#include "base/text.h"
#include "engine/http.h"
#include "local_server/server.h"
#include "support/scene_test.h"

namespace {

class LocalServer : public testing::Test {
protected:
    // Takes the id twice, since the URL needs the escaped form and the Key hashes the plain one.
    std::string login(const std::string& escaped_id, const std::string& id) {
        return server
            .answer("/quorvel_allow_login.php?id=" + escaped_id +
                    "&_address=1.2.3.4&Key=" + engine::md5_hex(id + "1.2.3.4"))
            .body;
    }

    TemporaryFolder folder;
    local_server::Server server{folder.path()};
};

TEST_F(LocalServer, ANameIsReservedAtOnceAndOnlyWithTheRightKey) {
    EXPECT_EQ(login("", ""), "Input Your ID");
    // The wrong Key must not reserve the name: the next login still gets "false", the answer for a
    // new name, and only the one after it gets "true". The plus sign stays a plus and is not read
    // as a space, or the Key would not match.
    EXPECT_EQ(login("a+b", "someone else"), "hack");
    EXPECT_EQ(login("a+b", "a+b"), "false");
    EXPECT_EQ(login("a+b", "a+b"), "true");
    // A second server on the same folder knows the name, so it was already on disk.
    EXPECT_EQ(local_server::Server(folder.path()).answer("/allow_login.php?id=a+b").body, "true");
}

TEST_F(LocalServer, SqlIsPlainTextAndNonsenseIsRefused) {
    EXPECT_EQ(login("');DROP%20TABLE%20players;--", "');DROP TABLE players;--"), "false");
    // A new name can still be stored, so the previous id did not drop the table.
    EXPECT_EQ(login("next", "next"), "false");
    EXPECT_EQ(server.answer("/nothing.php").status, 404);
    // Each endpoint gets no parameters, then bytes that are not valid text with a cut-off escape,
    // then a 9000-character id. It may refuse them, but it must not fail with a server error.
    for (const local_server::Feature& feature : local_server::features()) {
        for (const local_server::Endpoint& endpoint : feature.endpoints) {
            for (const std::string& query :
                 {std::string(), std::string("id=%FF%00&Key=%"), "id=" + std::string(9000, 'x')}) {
                EXPECT_LT(server.answer("/" + endpoint.path + "?" + query).status, 500) << endpoint.path;
            }
        }
    }
    EXPECT_EQ(server.answer("/allow_login.php?id=%FF").status, 400);
}

// A name that would show as nothing on a board, in the arena or in the chat.
TEST_F(LocalServer, AnEmptyNameIsRefusedWhereverItWouldBeShown) {
    const std::string chat_line = "&diamond=5&message=hi&rank=1&chatting_black=0&Key=";
    const std::string newest = server.answer("/chatting_refreshChk.php").body;
    // The second id unescapes to a bare [comma**] marker, which must be refused just like an empty
    // name.
    for (const std::string id : {"", "%5Bcomma**%5D"}) {
        // The Key is correct for these ids, so a refusal comes from the name and not from the
        // hash.
        const std::string key = engine::md5_hex(base::unescape(id) + "5");
        for (const std::string& request : {"/insert_chatting2.php?id=" + id + chat_line + key,
                                           "/insert_system_chatting.php?id=" + id + chat_line + key,
                                           "/insert_myRank.php?id=" + id + "&mode1_stage=5&diamond=5&Key=" + key,
                                           "/quorvel_pvp_my_rank_select2.php?id=" + id}) {
            EXPECT_EQ(server.answer(request).status, 400) << request;
        }
    }
    EXPECT_EQ(server.answer("/chatting_refreshChk.php").body, newest);
}

TEST_F(LocalServer, TheOperatorSetsTheClockThatClosesTheArena) {
    // The arena closes on Friday from 23:30 and is open again at midnight. The last row is a
    // Thursday at 23:45, when it stays open.
    const std::pair<const char*, const char*> hours[] = {{"2027-01-08 23:29:00", "0"},
                                                         {"2027-01-08 23:30:00", "1"},
                                                         {"2027-01-09 00:00:00", "0"},
                                                         {"2027-01-07 23:45:00", "0"}};
    for (const auto& [date, closed] : hours) {
        server.command({"date", date});
        EXPECT_EQ(server.answer("/pvp_timeChk.php?id=a").body, closed) << date;
    }
    EXPECT_THROW(server.command({"date", "tomorrow"}), local_server::Refusal);
    EXPECT_THROW(server.command({"version", "1", "2"}), local_server::Refusal);
}

TEST_F(LocalServer, TheEventTextIsOneTheGameShows) {
    server.command({"event", "~1/31"});
    for (const char* text : {"3,000", "<b>1+1</b>", "1", "true", "a line longer than twenty"}) {
        EXPECT_THROW(server.command({"event", text}), local_server::Refusal) << text;
    }
    // The refused texts must leave the earlier one in place.
    EXPECT_EQ(server.answer("/quorvel_chk_event.php").body, "~1/31");
    server.command({"event", "0"});
    EXPECT_EQ(server.answer("/quorvel_chk_event.php").body, "0");
}

}  // namespace
