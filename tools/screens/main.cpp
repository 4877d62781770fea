// Walks every scene and window and keeps a picture of each, with the early and the late game's numbers.
// See docs/playtest.md.

#include <fmt/format.h>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <algorithm>

#include "engine/stage.h"
#include "playtest/walker.h"

namespace {

using playtest::Walker;

// What a person needs to go through the pictures: where they are, what was slow, what did not fit.
void report(const std::string& save, const Walker& walker) {
    int total = 0;
    for (const auto& [scene, count] : walker.screens()) total += count;
    fmt::print("{}: {} screens\n", save, total);
    for (const auto& [scene, name] : Walker::scenes()) {
        // A scene without a picture has no entry, as when only one scene was asked for, and at()
        // would throw for it.
        if (walker.screens().contains(scene)) fmt::print("  {:2} {:<22} {}\n", scene, name, walker.screens().at(scene));
    }

    // Sorted in a copy, since the walker hands out its own list. Openings that took equally long
    // stay in the order of the walk.
    std::vector<Walker::Opening> slowest = walker.openings();
    std::ranges::stable_sort(slowest, std::ranges::greater{}, &Walker::Opening::milliseconds);
    // Cuts the list to ten and leaves a shorter one as it is: 3 openings stay 3.
    slowest.resize(std::min<std::size_t>(slowest.size(), 10));
    fmt::print("slowest windows of {} openings:\n", walker.openings().size());
    for (const auto& opening : slowest)
        fmt::print("  {:5.1f} ms {} {}\n", opening.milliseconds, opening.from, opening.button);

    if (!walker.cut_labels().empty()) fmt::print("cut labels:\n");
    for (const auto& label : walker.cut_labels()) fmt::print("  {} {}: {}\n", label.shot, label.name, label.text);
    if (!walker.faults().empty()) fmt::print("faults:\n");
    for (const std::string& fault : walker.faults()) fmt::print("  {}\n", fault);
}

}  // namespace

int main(int argc, char** argv) try {
    // Comes before the application object, because Qt settles on its platform while that is being
    // made.
    engine::Stage::prepare_process(engine::Stage::Mode::headless);
    const QGuiApplication application(argc, argv);
    QCommandLineParser options;
    options.addOptions(
        {{"out", "The folder of the pictures.", "DIR"},
         {"save", "early (a new player), late (a maxed one) or both, each in a folder of its own.", "SAVE", "both"},
         {"seed", "The seed of the game.", "N", "1"},
         {"depth", "How many taps deep it goes in each scene.", "N", "4"},
         {"scene", "Only that scene.", "N"}});
    options.addHelpOption();
    // Prints the help or an error and ends the program by itself for --help or an unknown option.
    options.process(application);
    if (!options.isSet("out")) throw std::runtime_error("--out is needed");
    const QString save = options.value("save");
    if (!QStringList{"early", "late", "both"}.contains(save)) throw std::runtime_error("--save is early, late or both");

    bool faultless = true;
    for (const auto& [name, progress] :
         {std::pair("early", playtest::Progress::none), {"late", playtest::Progress::maxed}}) {
        if (save != "both" && save != name) continue;
        // With --out pics, both saves give pics/early and pics/late, while a single save writes
        // straight into pics.
        const std::string folder = options.value("out").toStdString() + (save == "both" ? "/" + std::string(name) : "");
        // Each save gets a walker of its own, so the screens seen with one do not hide those of
        // the other.
        Walker walker({.shots = folder,
                       .progress = progress,
                       .seed = options.value("seed").toULongLong(),
                       .depth = options.value("depth").toInt(),
                       .scene = options.isSet("scene") ? std::optional(options.value("scene").toInt()) : std::nullopt});
        walker.walk();
        report(name, walker);
        // Faults in the early save do not keep the late one from being walked; they only turn the
        // exit code to 1.
        faultless = faultless && walker.faults().empty();
    }
    return faultless ? 0 : 1;
} catch (const std::exception& error) {
    // Reached by bad options and by whatever ends a walk early, in which case that walk's report
    // is not printed.
    fmt::print(stderr, "screens: {}\n", error.what());
    return 1;
}
