// Lets the monkey play for long, and can keep a picture of every screen that it finds. See docs/playtest.md.

#include <fmt/format.h>

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include "engine/stage.h"
#include "playtest/monkey.h"

// Exits with 0 when the monkey has no complaints, and with 1 when it has some or an exception ends
// the run. The headless preparation has to come before the application is built.
int main(int argc, char** argv) try {
    engine::Stage::prepare_process(engine::Stage::Mode::headless);
    const QGuiApplication application(argc, argv);
    QCommandLineParser options;
    options.addOptions({{"seed", "The seed of the game and of the monkey.", "N", "1"},
                        {"actions", "How many times it acts.", "N", "10000"},
                        {"save", "Where it begins: none, middle or maxed.", "PROGRESS", "none"},
                        {"hostile", "The server answers nonsense half of the time."},
                        {"shots", "Writes a picture of each new screen into that folder.", "DIR"}});
    options.addHelpOption();
    options.process(application);
    // The position in this list is cast to playtest::Progress below, so the order must match that
    // enumeration. An unknown word gives -1 and is refused.
    const qsizetype progress = QStringList{"none", "middle", "maxed"}.indexOf(options.value("save"));
    if (progress < 0) throw std::runtime_error("--save is none, middle or maxed");
    if (options.isSet("shots")) QDir().mkpath(options.value("shots"));

    const unsigned seed = options.value("seed").toUInt();
    // The driver comes first because it opens the save store that prepare_save() writes into.
    // Without a data folder in its options it uses a temporary one.
    playtest::Driver game({.seed = seed});
    playtest::prepare_save(static_cast<playtest::Progress>(progress));
    // One seed serves both the game and the monkey, so a run can be asked for again. Without
    // --shots the folder is empty.
    playtest::Monkey monkey(game, {seed, options.isSet("hostile"), options.value("shots").toStdString()});
    monkey.play(options.value("actions").toInt());

    fmt::print("{} buttons, scenes {}\n", monkey.buttons_tapped(), fmt::join(monkey.scenes_seen(), " "));
    // A time of 0 means that there is no slowest tap to report.
    if (const auto [time, button] = monkey.slowest_tap(); time > 0)
        fmt::print("slowest tap: {:.0f} ms, {}\n", time, button);
    for (const auto& [what, where] : monkey.complaints()) fmt::print("{}: {}\n", what, where);
    return monkey.complaints().empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "monkey: {}\n", error.what());
    return 1;
}
