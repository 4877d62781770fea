/*
 * Runs the built programs as separate processes and judges them from outside, by exit code, output
 * lines and the database files left in a temporary folder. The plain fixture serves the tests of
 * refused settings, of the playtest driver's line protocol and of what a kill leaves in the save.
 * The derived one adds a virtual display, a message bus and an input method, drives the game by
 * mouse and keys, and follows its progress by polling the save.
 */
#include <QThread>
#include <fstream>

#include "base/database.h"
#include "support/process.h"
#include "support/scene_test.h"

namespace {

using testing::HasSubstr;

class Programs : public testing::Test {
protected:
    TemporaryFolder folder;
    // Initialised from `folder`, so it must stay declared after it. The folder belongs to the base
    // class and thus outlives the daemons that RealWindow keeps in its own members.
    QString data = QString::fromStdString(folder.path());
};

TEST_F(Programs, ABadOptionOrSettingGetsOneClearLine) {
    std::ofstream(folder.path() + "/link.ini") << "[links]\nforum_page = file:///etc/passwd\n";
    std::ofstream(folder.path() + "/typo.ini") << "[server]\nadress = http://example.invalid\n";
    const std::pair<QStringList, const char*> cases[] = {{{"--fast"}, "fast"},
                                                         {{"--server", "ftp://x"}, "--server"},
                                                         {{"--config", data + "/none.ini"}, "none.ini"},
                                                         {{"--config", data + "/link.ini"}, "link.ini:2"},
                                                         {{"--config", data + "/typo.ini"}, "adress"},
                                                         {{"--data", "/proc/self"}, "cannot write"}};
    for (const auto& [arguments, mention] : cases) {
        Process game(program("quorvel"), arguments);
        ASSERT_TRUE(game.waitForFinished());
        const QByteArray complaint = game.readAllStandardError();
        EXPECT_EQ(game.exitCode(), 1);
        EXPECT_EQ(complaint.count('\n'), 1) << complaint.toStdString();
        EXPECT_THAT(complaint.toStdString(), HasSubstr(mention));
    }
}

TEST_F(Programs, ThePlaytestDriverAnswersEachLineAndSurvivesBadOnes) {
    Process driver(program("playtest"), {});
    // One process hears these lines in this order, so get sees what set stored, and the tap needs
    // the start before it. 18446744073709551615 is 2^64 - 1, which a double cannot hold exactly;
    // it goes in as text and must come back digit for digit. 3000000000 is past the int limit of
    // 2147483647 and must be refused.
    const std::pair<const char*, const char*> dialogue[] = {
        {R"(["set","big","ulong","18446744073709551615"])", R"({"ok":true,"value":null})"},
        {R"(["get","big"])", R"({"ok":true,"value":18446744073709551615})"},
        {R"(["set","big","int",3000000000])", R"("ok":false)"},
        {"not json", R"("ok":false)"},
        {R"(["start"])", R"("ok":true)"},
        {R"(["tap","inter_update_okBt"])", "is hidden"},
        {R"(["text","txt_title"])", "벨코르 키우기"},
        {R"(["requests"])", R"(["quorvel_chk_store_version.php","quorvel_chk_event.php"])"}};
    for (const auto& [command, answer] : dialogue) {
        driver.write(QByteArray(command) + "\n");
        EXPECT_THAT(driver.next_line(), HasSubstr(answer)) << command;
    }
}

// A tap raises two counters, each a row of its own in the file: they can differ only if half a step was saved.
TEST_F(Programs, AKillLeavesTheStateOfAWholeStep) {
    int shots = 0;
    for (int round = 0; round < 8; ++round) {
        Process driver(program("playtest"), {"--data", data});
        // About 60,000 commands are queued at once to keep the driver busy when it is killed. The
        // 30 answers read below are those to start and load and 28 more: nine whole taps and the
        // press of a tenth.
        driver.write("[\"start\"]\n[\"load\",3]\n" +
                     QByteArray("[\"press\",0,0,0]\n[\"release\",0]\n[\"wait\",0.01]\n").repeated(20'000));
        for (int answer = 0; answer < 30; ++answer) ASSERT_THAT(driver.next_line(), HasSubstr("true"));
        // From 0 to 11.9 ms over the eight rounds, so that the kill falls at different points of a
        // step.
        QThread::usleep(1700 * round);
        driver.kill();
        driver.waitForFinished();

        const engine::SaveStore store(folder.path());
        EXPECT_EQ(store.recovery(), engine::SaveStore::Recovery::not_needed);
        EXPECT_EQ(keys::mission_cnt_now(1).get(), keys::mission_cnt_now(2).get());
        // The rounds share one save, so the count must rise above that of the round before. Equal
        // counters alone would also pass if nothing had been saved.
        EXPECT_GT(keys::mission_cnt_now(1).get(), shots);
        shots = keys::mission_cnt_now(1).get();
    }
}

// The shipped program in a real window, with a real mouse, keyboard and Korean input method, against its own server
// over HTTP.
class RealWindow : public Programs {
protected:
    RealWindow() {
        // Xvfb picks a free display and prints its number, and the bus prints its address. Both
        // must be read before the input method starts, as it finds them through the environment it
        // is given.
        environment.insert("DISPLAY", ":" + QString::fromStdString(display.next_line()));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("LC_ALL", "C.UTF-8");
        environment.insert("ALSOFT_DRIVERS", "null");
        environment.insert("XDG_CONFIG_HOME", data);
        environment.insert("XDG_CACHE_HOME", data);
        bus = std::make_unique<Process>("dbus-daemon", QStringList{"--session", "--nofork", "--print-address=1"},
                                        environment);
        environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromStdString(bus->next_line()));
        input_method = std::make_unique<Process>("ibus-daemon", QStringList{"--panel=disable"}, environment);
        environment.insert("QT_IM_MODULE", "ibus");
    }

    // Splits at each blank, so no argument may contain one. It returns when xdotool has ended, so
    // a sleep among the words holds up the test too.
    void xdotool(const QString& words) { Process("xdotool", words.split(' '), environment).waitForFinished(); }
    void click(int x, int y) { xdotool(QString("mousemove %1 %2 sleep 0.05 click 1 sleep 0.1").arg(x).arg(y)); }

    // Hangul through the input method, once its daemon has started.
    bool choose_hangul() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            Process choice("ibus", {"engine", "hangul"}, environment);
            if (choice.waitForFinished() && choice.exitCode() == 0) return true;
            QThread::msleep(100);
        }
        return false;
    }

    std::string saved(const std::string& key) const {
        if (!std::filesystem::exists(folder.path() + "/save.db")) return {};
        return base::Database(folder.path() + "/save.db").text("SELECT value FROM save WHERE name = ?", {key});
    }

    std::string server(const std::string& query) const {
        return base::Database(folder.path() + "/server.db").text(query, {});
    }

    // Repeats the action until the key is saved with a value other than `before`.
    bool until_changed(const std::string& key, const std::string& before, const std::function<void()>& action) {
        // The key is checked before each action, so an action is not repeated once its result is
        // saved. With a 200 ms idle as the action, 150 attempts give about 30 seconds.
        for (int attempt = 0; attempt < 150 && saved(key) == before; ++attempt) action();
        return saved(key) != before;
    }

    // Declared before the bus and the input method, and so destroyed after them.
    Process display{"Xvfb", {"-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"}};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::unique_ptr<Process> bus;
    std::unique_ptr<Process> input_method;
};

TEST_F(RealWindow, ANewcomerRegistersShootsQuitsAndFindsTheGoldAgain) {
    const auto idle = [] { QThread::msleep(200); };
    ASSERT_TRUE(choose_hangul());
    {
        Process game(program("quorvel"), {"--data", data}, environment);
        ASSERT_TRUE(until_changed("isGetRewarded523", "", idle));
        ASSERT_TRUE(until_changed("isGetRewarded523", "0", [&] { click(640, 660); })) << "the title";
        // Latin keys and a Backspace; then, in Hangul, 가 나다 라마바사 with 사 still open: one letter too many, and
        // the spaces that the cleaning takes out. Three Backspaces after the refusal, 궁수 with 수 open, and 로그인.
        click(640, 338);
        xdotool("key --delay 100 q w 1 2 BackSpace shift+space r k space s k e k space f k a k q k t k sleep 1");
        click(640, 502);
        xdotool("sleep 1 key --delay 100 BackSpace BackSpace BackSpace r n d t n sleep 1");
        click(640, 502);
        ASSERT_TRUE(until_changed("pvp_key", "", idle)) << "registration";
        // qw1 and seven syllables made ten letters, which were refused. Three Backspaces leave
        // seven, and 궁수 brings the name to nine, which is taken.
        EXPECT_EQ(saved("gameID"), "qw1가나다라궁수");
        // A greeting in the chat; then keys while 던전 covers it, which reach no field, and a second line.
        QThread::msleep(1000);
        click(205, 498);
        xdotool("key --delay 100 d k s s u d g k t p d y");
        const std::string greeted = saved("getChatting");
        click(340, 497);
        ASSERT_TRUE(until_changed("getChatting", greeted, idle)) << "the greeting";
        click(515, 400);
        xdotool("sleep 1 key --delay 100 r n d t n a sleep 0.5");
        click(1030, 198);
        click(205, 498);
        xdotool("key --delay 100 r k s k");
        click(340, 497);
        const auto last_line = [&] { return server("SELECT message FROM chat_lines ORDER BY idx DESC LIMIT 1"); };
        for (int attempt = 0; attempt < 50 && last_line() != "가나"; ++attempt) idle();
        // The keys typed under the cover would have made this line longer had they reached the
        // field.
        EXPECT_EQ(last_line(), "가나");
        ASSERT_TRUE(until_changed("water1_cnt", "", [&] { click(440, 116); })) << "the hub";
        ASSERT_TRUE(until_changed("LongMoney", "0", [&] { click(640, 560); })) << "the board";
        click(503, 167);
        ASSERT_TRUE(until_changed("mission_cnt_now4", "0", idle)) << "fever time";
        xdotool("key Escape sleep 0.5");
        for (int attempt = 0; attempt < 50 && !game.waitForFinished(200); ++attempt) click(528, 442);
        ASSERT_EQ(game.state(), QProcess::NotRunning);
        EXPECT_EQ(game.exitCode(), 0);
        EXPECT_THAT(game.readAllStandardError().toStdString(), testing::Not(HasSubstr("fault: ")));
    }
    const std::string gold = saved("LongMoney");
    // With the key still there, until_changed would return at once without a click. Once it is
    // removed, its return proves that the second run reached the hub.
    base::Database(folder.path() + "/save.db").run("DELETE FROM save WHERE name = 'water1_cnt'");
    Process game(program("quorvel"), {"--data", data}, environment);
    ASSERT_TRUE(until_changed("water1_cnt", "", [&] { click(440, 116); })) << "straight through the hub";
    // The second run may already have earned more, so the gold must merely not be less.
    EXPECT_GE(std::stoll(saved("LongMoney")), std::stoll(gold));
}

}  // namespace
