#include <httplib.h>

#include "services/platform.h"
#include "support/process.h"
#include "support/scene_test.h"

namespace {

using testing::HasSubstr;

constexpr const char* lookup = "quorvel_coupon_n_select.php";
constexpr const char* use = "quorvel_coupon_use_n.php";

void issue(const std::string& folder, const QStringList& words) {
    Process command(program("quorvel-server"), QStringList{"--data", QString::fromStdString(folder)} + words);
    ASSERT_EQ(command.next_line(), "issued");
}

// One game against a server that runs by itself, as several games share it.
class SharedCoupon : public SceneTest {
protected:
    SharedCoupon() {
        game.reset();
        game =
            std::make_unique<playtest::Driver>(playtest::Driver::Options{.data = folder.path(), .server = server.url});
        game->platform().ad_supply.interstitials = false;
    }

    std::string redeem(const std::string& code) {
        tap({"coupon_bt"});
        game->type("txt_input", code);
        tap({"setting_coupon_box_okBt"});
        const std::string message = game->text("txt_alert_message");
        tap({"setting_coupon_box_cancleBt"});
        return message;
    }

    TemporaryFolder server_folder;
    ServerProcess server{server_folder.path()};
};

TEST_F(SharedCoupon, ACodeThatAnotherGameSpentSinceItWasLookedUpGrantsNothing) {
    struct Case {
        const char* code;
        bool spent_by_another;
        std::optional<std::string> use_reply;  // nothing: the server answers
        int diamonds;
        const char* message;
    };
    const Case cases[] = {
        {"FIRST", false, {}, 10, "쿠폰 보상이 지급되었습니다!"},
        {"LATE", true, {}, 0, "이미 사용한 쿠폰입니다!"},
        // A bad network must not cost the player the gift.
        {"LOST", false, std::string(), 10, "쿠폰 보상이 지급되었습니다!"},
        {"ERROR", true, std::string("<html>busy</html>"), 10, "쿠폰 보상이 지급되었습니다!"},
    };
    enter_play();
    tap({"bt_game5", "useCoupon"});
    for (const auto& [code, spent_by_another, use_reply, diamonds, message] : cases) {
        SCOPED_TRACE(code);
        issue(server_folder.path(), {"coupon", "1", code, "dia", "10"});
        // What the game saw when it looked the code up, before the other game spent it.
        game->reply(lookup, "-,쿠폰 보상이 지급되었습니다!,dia,10");
        if (spent_by_another) {
            const auto other =
                httplib::Client(server.url).Get(std::string("/") + use + "?couponID=" + code + "&userID=x");
            ASSERT_TRUE(other);
            ASSERT_EQ(other->body, "ok");
        }
        if (use_reply) game->reply(use, use_reply->empty() ? std::nullopt : use_reply);
        const int before = wallet::diamonds();
        EXPECT_EQ(redeem(code), message);
        EXPECT_EQ(wallet::diamonds() - before, diamonds);
        game->let_server_answer(lookup);
        game->let_server_answer(use);
        // A use that never reached the server leaves the code unspent.
        if (!use_reply) {
            EXPECT_EQ(redeem(code), "이미 사용한 쿠폰입니다!");
        }
    }
}

// Games that enter one code in the same moment: each looks it up before any has spent it.
TEST(CouponRace, OnlyOneOfTheGamesThatEnterACodeTogetherGetsIt) {
    constexpr int games = 5;
    TemporaryFolder server_folder;
    issue(server_folder.path(), {"coupon", "1", "RACE", "dia", "777"});
    ServerProcess server(server_folder.path());

    std::vector<std::unique_ptr<Process>> players;
    std::vector<TemporaryFolder> saves(games);
    for (int i = 0; i < games; ++i) {
        const QString name = QString::number(i);
        auto& player = players.emplace_back(std::make_unique<Process>(
            program("playtest"), QStringList{"--data", QString::fromStdString(saves[i].path()), "--server",
                                             QString::fromStdString(server.url)}));
        player->write(R"(["set","gameID","string","racer)" + name.toUtf8() + "\"]\n" +
                      R"(["start"]
["load",3]
["wait",0.2]
["tap","bt_game5"]
["tap","useCoupon"]
["wait",0.1]
["tap","coupon_bt"]
["wait",0.2]
["type","txt_input","RACE"]
)");
    }
    for (auto& player : players) {
        for (int answer = 0; answer < 10; ++answer) ASSERT_THAT(player->next_line(), HasSubstr("\"ok\":true"));
    }
    // A tap sends the look-up when its step ends, and the next step takes its answer and sends the use. Each step
    // goes on only when the replies sent before it have come, so every look-up is answered before any use is sent.
    const auto all_step = [&players](const char* command) {
        for (auto& player : players) player->write(QByteArray(command) + "\n");
        for (auto& player : players) ASSERT_THAT(player->next_line(), HasSubstr("\"ok\":true"));
    };
    all_step(R"(["tap","setting_coupon_box_okBt"])");
    all_step(R"(["wait",0.01])");
    all_step(R"(["wait",1])");
    int granted = 0;
    for (auto& player : players) {
        player->write(R"(["get","diamond"])"
                      "\n");
        const std::string diamonds = player->next_line();
        EXPECT_THAT(diamonds, testing::AnyOf(HasSubstr(":0}"), HasSubstr(":777}")));
        granted += diamonds.find("777") != std::string::npos;
    }
    EXPECT_EQ(granted, 1);
}

}  // namespace
