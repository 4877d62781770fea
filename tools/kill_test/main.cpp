// Kills the game again and again while it plays and buys, and audits the save after each. See docs/playtest.md.

#include <fmt/format.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <random>

#include "engine/save_store.h"
#include "player/keys.h"
#include "player/relics.h"
#include "player/wallet.h"

namespace {

using player::relic::C;

// The prices, written out so that the audit does not lean on the code that it audits.
constexpr int potion_price = 10;
// One tap thus costs 1,000 diamonds, the same as a relic draw.
constexpr int potions_per_purchase = 100;
constexpr int relic_price = 1'000;
constexpr int pack_won = 1'100;
constexpr int pack_diamonds = 5'000;

// A lap spends 3,000 diamonds on potions and 1,000 on a draw, and its store pack brings 5,000, so
// the purse does not run dry.
constexpr int purse = 10'000'000;
constexpr engine::Key<int> draw_owed{"artifact_draw_owed"};

// Has a name of its own because the audit counts how often it was answered.
const QByteArray buy_potions = R"(["tap","window_tab1_2_bt1"])";
const QByteArrayList way_in = {R"(["start"])", R"(["load",3])", R"(["wait",0.1])"};
// Shooting, a trade that is done in one step, a purchase in the store, and a draw that is paid long before it is won.
const QByteArrayList lap = {
    R"(["press",0,-100,0])",
    R"(["release",0])",
    R"(["wait",0.3])",
    R"(["tap","bt_game7"])",
    R"(["tap","window1Bt1"])",
    R"(["tap","window1Bt1_2"])",
    buy_potions,
    buy_potions,
    buy_potions,
    R"(["tap","window1Bt2"])",
    R"(["tap","window1Bt2_1"])",
    R"(["tap","buyBt_tab2_1_button1"])",
    R"(["wait",0.05])",
    R"(["tap","store_buy"])",
    R"(["wait",0.05])",
    R"(["tap","closeBt"])",
    R"(["tap","bt_package5"])",
    R"(["tap","package_win5_garcharBt"])",
    R"(["tap","package_win5_sub1_gacharBt"])",
    R"(["wait",1.8])",
    R"(["tap","alertMessage_okBt3"])",
    R"(["tap","package_win5_sub1_closeBt"])",
    R"(["tap","bt_package_close5"])",
};

// The complaint is put together by the caller before the check, even when the condition holds, so
// it must be possible to build it then too.
void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// A snapshot of the save, read through the keys as the object is built, so a SaveStore must be
// open at that moment. Copies keep the numbers and do not read again.
struct Books {
    std::int64_t diamonds = wallet::diamonds();
    std::int64_t gold = wallet::money();
    int potions = keys::water_cnt(1).get();
    // The key holds the total won paid, so dividing by the price gives the number of packs.
    int packs = keys::isInapp.get() / pack_won;
    // The key's existence is what counts, not its value: 1 while a draw is paid for but not yet
    // won, otherwise 0.
    int owed = draw_owed.exists();
    int relics = 0;

    Books() {
        for (const auto& count : player::relic_keys(C)) relics += count.get();
    }

    // No purchase changes this, unless its price and its goods were parted.
    std::int64_t worth() const {
        // Every trade cancels out. 100 potions take 1,000 diamonds and add 100 * 10; a pack adds
        // 5,000 and takes 5,000 off again; a draw takes 1,000 and adds it back as owed, then as a
        // relic once it is won.
        return diamonds + potions * potion_price + (relics + owed) * relic_price - packs * pack_diamonds;
    }
};

class KillTest {
public:
    // Writes the commands once for all kills: 3 to get in and 1,000 laps of 23. A kill waits for
    // at most 71 answers, so the script does not run out first.
    explicit KillTest(unsigned seed) : random_(seed) {
        script_ = way_in;
        for (int laps = 0; laps < 1000; ++laps) script_ += lap;
        QFile file(commands_);
        require(file.open(QIODevice::WriteOnly) && file.write(script_.join('\n')) > 0, "cannot write the commands");
    }

    // The count goes up after the audit has passed, so main() can name a failing kill as kills() +
    // 1.
    void kill_once() {
        const Books before = prepare_save();
        audit(before, play_until_killed());
        ++kills_;
    }

    int kills() const { return kills_; }

    std::string summary() const {
        return fmt::format(
            "{} kills ({} while starting, {} with a draw owed) over {} potion purchases, {} store "
            "purchases and {} draws: every save opened, and no price was paid without its goods",
            kills_, while_starting_, with_draw_owed_, potion_purchases_, packs_, draws_);
    }

private:
    // A payer sees no ads, and with the fever off no offer covers the buttons. The relics must not fill up.
    Books prepare_save() const {
        engine::SaveStore store(data_);
        keys::isLogined.set(1);
        keys::gameID.set("궁수");
        keys::fever_on.set(0);
        keys::isInapp.init(pack_won);
        keys::diamond.init(purse);
        keys::water_cnt(1).init();
        // Starting from zero makes the relics found afterwards the draws won in this round. A draw
        // still owed from the last kill is left alone and counts in both snapshots.
        for (const auto& count : player::relic_keys(C)) count.set(0);
        store.commit();
        // Builds the Books while `store` is still open. The store closes on return, before the
        // game opens the same folder.
        return {};
    }

    QByteArrayList answers() const {
        QFile file(answers_);
        file.open(QIODevice::ReadOnly);
        QByteArrayList lines = file.readAll().split('\n');
        // The piece after the last newline is either empty or a line cut short by the kill, so it
        // is no answer. An empty file also splits into one empty piece, so there is something to
        // remove.
        lines.removeLast();
        return lines;
    }

    // Gives 0 to below - 1, so `below` must be at least 1.
    int roll(int below) { return std::uniform_int_distribution(0, below - 1)(random_); }

    // Returns how many commands the game had answered. One kill in ten comes without waiting for the play scene.
    qsizetype play_until_killed() {
        QProcess game;
        game.setStandardInputFile(commands_);
        // A file outlives the killed process and cannot fill up and block the game as a pipe
        // could. It is emptied at each start, so it holds the answers of this round alone.
        game.setStandardOutputFile(answers_);
        game.start(QCoreApplication::applicationDirPath() + "/playtest",
                   {"--data", QString::fromStdString(data_), "--seed", QString::number(roll(1'000'000))});
        require(game.waitForStarted(), "cannot start playtest");
        // Nine times in ten this lies between 3 and 71 answers: the way in, then up to three laps.
        const qsizetype awaited = roll(10) == 0 ? 0 : way_in.size() + roll(3 * lap.size());
        // Waiting 1 ms for the end of the game doubles as the pause between two looks at the file.
        while (answers().size() < awaited && !game.waitForFinished(1)) {
        }
        // Microseconds: up to 50 ms past the awaited answer, so that the kill can fall inside a
        // command, or up to 0.4 s after the launch.
        QThread::usleep(roll(awaited == 0 ? 400'000 : 50'000));
        // waitForFinished() also returns false for a process that has already ended, hence the
        // second check.
        const bool ended = game.waitForFinished(0) || game.state() == QProcess::NotRunning;
        require(!ended, "the game ended by itself: " + game.readAllStandardError().toStdString());
        game.kill();
        // The process must be gone before the answers are read for good and the audit opens the
        // save.
        game.waitForFinished();

        const QByteArrayList given = answers();
        // Answers come in the order of the commands, so the index finds the command that failed.
        for (qsizetype i = 0; i < given.size(); ++i)
            require(given[i].startsWith(R"({"ok":true)"), (script_[i] + " failed: " + given[i]).toStdString());
        return given.size();
    }

    void audit(const Books& before, qsizetype answered) {
        const engine::SaveStore store(data_);
        require(store.recovery() == engine::SaveStore::Recovery::not_needed, "the save was damaged");
        const Books after;
        require(after.worth() == before.worth(),
                fmt::format("the books are off by {} diamonds", after.worth() - before.worth()));
        require(after.gold >= before.gold, "gold was lost");
        const int saved = (after.potions - before.potions) / potions_per_purchase;
        // The kill can fall between a saved purchase and its answer, so one more than seen is
        // allowed, but not one fewer. With 30 answers, the way in, a lap and 4 commands are done:
        // 3 purchases seen, so 3 or 4 saved.
        const auto seen = script_.first(answered).count(buy_potions);
        require(saved == seen || saved == seen + 1, fmt::format("{} purchases were made and {} saved", seen, saved));

        while_starting_ += answered < way_in.size();
        with_draw_owed_ += after.owed;
        potion_purchases_ += saved;
        packs_ += after.packs - before.packs;
        draws_ += after.relics;
    }

    // Declared before the paths below, which are built from it.
    QTemporaryDir folder_;
    std::string data_ = folder_.path().toStdString();
    QString commands_ = folder_.filePath("commands");
    QString answers_ = folder_.filePath("answers");
    QByteArrayList script_;
    std::mt19937 random_;

    int kills_ = 0;
    int while_starting_ = 0;
    int with_draw_owed_ = 0;
    int potion_purchases_ = 0;
    int packs_ = 0;
    int draws_ = 0;
};

}  // namespace

int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.addOptions({{"kills", "How many times the game is killed.", "N", "200"},
                        {"seed", "The seed of the moments and of the games.", "N", "1"}});
    options.addHelpOption();
    options.process(application);

    KillTest test(options.value("seed").toUInt());
    // Errors during a kill are caught here, to report its number; the outer handler takes those
    // from the setup.
    try {
        while (test.kills() < options.value("kills").toInt()) test.kill_once();
    } catch (const std::exception& error) {
        fmt::print(stderr, "kill {}: {}\n", test.kills() + 1, error.what());
        return 1;
    }
    fmt::print("{}\n", test.summary());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "kill-test: %s\n", error.what());
    return 1;
}
