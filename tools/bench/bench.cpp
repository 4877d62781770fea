// Measures the heaviest play of the main play scene. docs/performance.md has the targets and the last figures.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <fstream>

#include "core/scenes.h"
#include "engine/detail/world.h"
#include "engine/stage.h"
#include "player/keys.h"
#include "player/mode.h"
#include "playtest/driver.h"

namespace {

// Rapid fire at its top step, all four support units, unlimited fever, effects on, and ten taps a second.
class HeaviestPlay {
public:
    // The member `game` is built before this body runs, so the driver's save store already exists
    // when the keys are set. They are set before start() and load(), so the scene begins with them
    // in place.
    HeaviestPlay() {
        for (const auto& flag :
             {keys::isBuyed_autoAllow, keys::isBuyed_fly, keys::isBuyed_tank, keys::isBuyed_girl(1),
              keys::isBuyed_girl(2), keys::isBuyed_engel, keys::isBuyed_noads(3), keys::fever_auto}) {
            flag.set(1);
        }
        keys::autoAllow_step.set(3);
        keys::allow_Lv.set(20'000);
        keys::allow_equip.set(215);
        keys::quorvelPassive_Lv.set(68);
        keys::quorvelPassive_equip.set(67);
        keys::critical_prob.set(50);
        keys::quorvel_step.set(140);
        game.start();
        game.load(core::scenes::play);
        // Warm-up runs inside the constructor, and the benchmarks construct the play before their
        // timing loop, so none of it is timed. 300 steps hold 50 taps, each step followed by a
        // drawing.
        for (int warm_up = 0; warm_up < 300; ++warm_up) {
            step();
            game.draw();
        }
    }

    // Counts steps across the warm-up and the measured loop, so the rhythm of the taps goes on
    // unbroken. Press and release both come before game.step(), so one step sees the whole tap.
    void step() {
        if (++steps_ % 6 == 0) {
            game.press({0, -200});
            game.release();
        }
        game.step();
    }

    playtest::Driver game{{}};

private:
    int steps_ = 0;
};

// The first number in statm is the total size and the second the resident size, both in pages;
// reading twice into the same variable keeps the second. Pages are taken as 4096 bytes and a
// megabyte as a million, so 25,000 pages give 102.4. If the file cannot be opened, the result is
// 0.
double resident_megabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * 4096 / 1e6;
}

template <class Work>
double milliseconds(const Work& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Sorts its own copy, so the caller's order stays. The index is rounded down: of 1,800 times,
// percent 50 takes index 899 and percent 99 takes index 1781. An empty list ends in the exception
// that at() throws.
double percentile(std::vector<double> times, int percent) {
    std::ranges::sort(times);
    return times.at((times.size() - 1) * percent / 100);
}

void step_without_drawing(benchmark::State& state) {
    HeaviestPlay play;
    for ([[maybe_unused]] auto _ : state) play.step();
}

// Times step and drawing by hand, so that the comparison painting in the same loop stays out of
// the reported time.
void whole_frame(benchmark::State& state) {
    HeaviestPlay play;
    QImage screen(1280, 720, QImage::Format_RGB32);
    std::vector<double> frames;
    std::vector<double> bare;
    for ([[maybe_unused]] auto _ : state) {
        frames.push_back(milliseconds([&] {
            play.step();
            play.game.draw();
        }));
        // The library wants seconds here, and heeds them because the benchmark is registered with
        // UseManualTime().
        state.SetIterationTime(frames.back() / 1000);

        const auto blits = play.game.runtime().scene()->world().blits(1);
        state.counters["sprites"] = static_cast<double>(blits.size());
        // Paints the same images at the same places with a plain QPainter, as a yardstick for the
        // drawing. A median frame of 6 ms against 2 ms here makes times_bare 3.
        bare.push_back(milliseconds([&] {
            QPainter painter(&screen);
            for (const auto& blit : blits) painter.drawImage(blit.place.map(QPoint()), *blit.image);
        }));
    }
    state.counters["median_ms"] = percentile(frames, 50);
    state.counters["p99_ms"] = percentile(frames, 99);
    state.counters["times_bare"] = percentile(frames, 50) / percentile(bare, 50);
    state.counters["resident_MB"] = resident_megabytes();
}

// Driver::load() also runs a step, so one iteration is the load, its first step and the first
// drawing.
void load_play_scene(benchmark::State& state) {
    HeaviestPlay play;
    for ([[maybe_unused]] auto _ : state) {
        play.game.load(core::scenes::play);
        play.game.draw();
    }
}

// Each button of the scene once, from a fresh scene: the tap, its step and the frame after it.
void open_windows(benchmark::State& state) {
    HeaviestPlay play;
    double slowest = 0;
    for ([[maybe_unused]] auto _ : state) {
        // The names are listed once, before the first reload below, so a name may be missing from
        // the fresh scene.
        for (const std::string& button : play.game.buttons()) {
            // Set again for each button, so that a mode chosen by an earlier tap does not carry
            // over.
            player::set_mode(player::Mode::gold_target);
            play.game.load(core::scenes::play);
            play.game.wait(1);
            // An earlier tap may have put it away for good.
            if (std::ranges::count(play.game.buttons(), button) == 0) continue;
            // Draws the fresh scene outside the timing, so that its first drawing is not charged
            // to the tap.
            play.game.draw();
            const double time = milliseconds([&] {
                play.game.tap(button);
                play.game.draw();
            });
            // A tap that leads to another scene is left out, since its time would include that
            // scene. The label changes together with `slowest`, so it names the button behind
            // slowest_ms.
            if (time < slowest || play.game.scene() != core::scenes::play) continue;
            slowest = time;
            state.SetLabel(button);
        }
    }
    state.counters["slowest_ms"] = slowest;
}

// The driver keeps the sounds and requests for whoever asks, so they are taken off it before memory is read.
void long_play(benchmark::State& state) {
    HeaviestPlay play;
    const auto run = [&](std::int64_t minutes, const std::string& when) {
        double objects = 0;
        for (std::int64_t second = 1; second <= minutes * 60; ++second) {
            for (int step = 0; step < engine::steps_per_second; ++step) play.step();
            play.game.draw();
            play.game.sounds();
            play.game.requests();
            // Averages over the last minute of the run: each of its 60 seconds adds a sixtieth of
            // the count. With 59 minutes those are seconds 3,481 to 3,540.
            if (second > (minutes - 1) * 60) objects += play.game.objects() / 60.0;
        }
        state.counters["objects_" + when] = objects;
        state.counters["MB_" + when] = resident_megabytes();
    };
    for ([[maybe_unused]] auto _ : state) {
        run(1, "first");
        // The first minute is already played, so an argument of 60 runs 59 more.
        run(state.range(0) - 1, "last");
    }
}

BENCHMARK(step_without_drawing)->Unit(benchmark::kMillisecond)->Iterations(6000);
BENCHMARK(whole_frame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1800);
BENCHMARK(load_play_scene)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(open_windows)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(long_play)->ArgName("minutes")->Arg(60)->Arg(480)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // Initialize() takes the benchmark options out of argv before Qt sees it. The headless
    // preparation must come before the application, because Qt chooses its platform plugin in that
    // constructor.
    benchmark::Initialize(&argc, argv);
    engine::Stage::prepare_process(engine::Stage::Mode::headless);
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
