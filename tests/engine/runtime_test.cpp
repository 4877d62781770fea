/*
 * Tests the engine through a simulated game: controllers, timers, routines, sprites, contacts,
 * layers, input, text and drawing. The Engine fixture loads a bench scene with three probes on it,
 * one of them on a hidden window, and the probes write their life-cycle calls into the fixture's
 * log. A test arranges widgets or sprites, drives the game by taps, steps or waits, and compares
 * the log or what is in sight. Loading already writes to the log, so a test that is to see only
 * its own entries empties it first with taken().
 */
#include "support/scene_test.h"

#include <fmt/core.h>
#include <QImage>
#include <QQmlComponent>

#include "engine/detail/widget_tree.h"
#include "engine/http.h"
#include "engine/images.h"

namespace {

using engine::Ease;
using engine::Routine;
using engine::Sprite;
using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// Writes its life-cycle calls under its name into a log that it only refers to, so the log must
// outlive it. Its destruction also adds 1 to a saved key, which lets a test count the destroyed
// probes from the store.
class Probe : public engine::Controller {
public:
    static inline engine::Published<Probe> newest;

    Probe(engine::Object root, std::string name, Log& log) : Controller(root), name_(std::move(name)), log_(log) {}

    // Writes once during the call itself, before the first wait, and has no end of its own: it
    // runs until something outside stops it, such as the hiding of its widget.
    Routine tick(double period) {
        for (;;) {
            log_.push_back("tick");
            co_await engine::seconds(period);
        }
    }

    // The address is taken by value: the coroutine keeps its own copy, which is still there after
    // the caller's string is gone.
    Routine fetch(std::string url) {
        const engine::Reply reply = co_await engine::get_text(url);
        log_.push_back(reply ? "got " + *reply : "failed");
    }

private:
    void awake() override {
        newest.publish(*this);
        note("awake");
    }
    void on_enable() override { note("enable"); }
    void start() override { note("start"); }
    void on_destroy() override {
        note("destroy");
        keys::ruby.tally(1);
    }
    void note(const std::string& what) { log_.push_back(name_ + " " + what); }

    std::string name_;
    Log& log_;
};

class Engine : public SceneTest {
protected:
    static constexpr int number = 100;

    Engine() {
        // Runs at every load, so probe and hidden point into the newest scene, and a pointer
        // copied before a load goes stale.
        game->runtime().add_to_scene(number, [this](engine::Scene& scene) {
            ++builds;
            scene.mount("tests/Bench.qml");
            probe = &scene.add<Probe>(scene.root(), "a", log);
            scene.add<Probe>(scene.widget("label"), "b", log);
            hidden = &scene.add<Probe>(scene.widget("window"), "w", log);
        });
        game->load(number);
    }
    // The game goes first, while the log still exists. Left to the base class, it would go after
    // this class's members, and the probes would write their "destroy" into a dead log.
    ~Engine() override { game.reset(); }

    engine::Scene& scene() { return *game->runtime().scene(); }
    // Where a widget's middle lies on the canvas.
    engine::Vec2 centre_of(const std::string& name) {
        const auto* node = dynamic_cast<engine::detail::WidgetNode*>(scene().widget(name).node());
        const auto* root = dynamic_cast<engine::detail::WidgetNode*>(scene().root().node());
        const QPointF at = node->item->mapToItem(root->item, {node->item->width() / 2, node->item->height() / 2});
        // Items count from the top left with y downwards, the canvas from its middle with y
        // upwards. An item's middle at the top left corner thus becomes minus half the width and
        // plus half the height.
        return {static_cast<float>(at.x()) - engine::canvas_size.x / 2,
                engine::canvas_size.y / 2 - static_cast<float>(at.y())};
    }
    // Hands out the entries and leaves the log empty, so each comparison sees only what came since
    // the last one.
    Log taken() { return std::exchange(log, {}); }
    std::function<void()> note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }

    Log log;
    int builds = 0;
    Probe* probe = nullptr;
    Probe* hidden = nullptr;
};

TEST_F(Engine, AllAreAwakeBeforeAnyStartsAndAHiddenOneWaitsForItsShowing) {
    // Awake and enable run for each probe as it is added, while the starts wait until all are
    // there. "w" sits on a hidden window and has written nothing yet.
    EXPECT_THAT(taken(), ElementsAre("a awake", "a enable", "b awake", "b enable", "a start", "b start"));
    scene().widget("under").on_click([this] {
        scene().widget("window").show();
        log.push_back("handler ends");
    });
    game->tap("under");
    // Showing the window wakes and enables its probe inside the show call, but the start waits
    // until the handler is over. At the second showing only the enable comes again.
    EXPECT_THAT(taken(), ElementsAre("w awake", "w enable", "handler ends", "w start"));
    scene().widget("window").hide();
    game->tap("under");
    EXPECT_THAT(taken(), ElementsAre("w enable", "handler ends"));
}

TEST_F(Engine, ALoadWaitsForTheHandlerHappensOnceAndLetsNoClickIn) {
    const engine::Widget button = scene().widget("under");
    button.on_click([this] {
        engine::load_scene(number);
        engine::load_scene(number);
        log.push_back("clicked");
    });
    taken();
    // Both clicks are made before a single step. The first one's handler asks for two loads, and
    // the second click must reach neither the old button nor the new one.
    for (int click = 0; click < 2; ++click) {
        game->press({0, 0});
        game->release();
    }
    game->step();
    // One build by the fixture and one for both requests together.
    EXPECT_EQ(builds, 2);
    // Only the first four entries are compared; the rest belongs to the new scene. The hidden
    // probe never woke, so it has no "destroy".
    EXPECT_THAT(Log(log.begin(), log.begin() + 4), ElementsAre("clicked", "a destroy", "b destroy", "a awake"));
    EXPECT_FALSE(button);

    game->runtime().shut_down();
    EXPECT_FALSE(Probe::newest);
    // Two awake probes in each of two scenes make 4; the hidden ones do not count.
    EXPECT_EQ(keys::ruby.get(), 4);
}

TEST_F(Engine, WaitsAreExactAndRatesDoNotDrift) {
    taken();
    probe->after(0.1f, note("tenth"));
    // Even a wait of zero comes at a later step and never inside the call, as the empty log shows.
    probe->after(0, note("next"));
    EXPECT_THAT(log, IsEmpty());
    // 0.1 s is six steps of a sixtieth, so five steps must not be enough for "tenth".
    game->step(5);
    EXPECT_THAT(taken(), ElementsAre("next"));
    game->step();
    EXPECT_THAT(taken(), ElementsAre("tenth"));

    int shots = 0;
    std::function<void()> shoot = [&] {
        ++shots;
        // Armed anew from inside its own call. 0.06 s is 3.6 steps: rounded up to 4 each time, a
        // minute would bring only 900 shots. The 1000 expected below hold only if each wait counts
        // from the moment the last one was due.
        probe->after("shoot", 0.06, shoot);
    };
    probe->after("shoot", 0.06, shoot);
    engine::Stopwatch watch;
    watch.start();
    game->wait(60);
    EXPECT_EQ(shots, 1000);
    EXPECT_EQ(watch.milliseconds(), 60'000);
    // The game's date moves with its steps; the six steps before the minute add only 0.1 s, which
    // the format does not show.
    EXPECT_EQ(engine::now().format(), "2027-01-04 12:01:00");
}

TEST_F(Engine, TimersStackAndCanBeCancelledFromInside) {
    taken();
    probe->after("twice", 0.1, note("one"));
    // Arming a name again does not replace the first timer: both run, in the order in which they
    // were armed.
    probe->after("twice", 0.1, note("two"));
    // Cancelled during its own first call, the repeating timer must not come a second time in the
    // whole second that follows.
    probe->every("once", 0, 0, [this] {
        log.push_back("repeat");
        probe->cancel("once");
    });
    EXPECT_TRUE(probe->is_pending("once"));
    game->wait(1);
    EXPECT_THAT(log, ElementsAre("repeat", "one", "two"));
    EXPECT_FALSE(probe->is_pending("once"));
}

TEST(Pacer, MakesUpForASlowFrameButNotForAStall) {
    engine::Pacer pacer;
    EXPECT_EQ(pacer.steps_for(0.01), 0);
    // 0.01 s is less than a step of a sixtieth, but the rest is kept: 0.02 s makes one step and
    // leaves 0.0033 s. With 0.2 s more that gives 12.2 steps, so 12.
    EXPECT_EQ(pacer.steps_for(0.01), 1);
    EXPECT_EQ(pacer.steps_for(0.2), 12);
    // Ten minutes would be 36,000 steps; a stall that long is dropped and counts as one.
    EXPECT_EQ(pacer.steps_for(600), 1);
}

TEST_F(Engine, HidingEndsRoutinesButNotTimers) {
    scene().widget("window").show();
    game->step();
    taken();
    const Routine routine = hidden->tick(0.1);
    hidden->after(0.5, note("timer"));
    EXPECT_THAT(taken(), ElementsAre("tick"));
    game->step(6);
    // Hidden and shown again without a step between, which is still enough to end the routine.
    scene().widget("window").hide();
    scene().widget("window").show();
    game->wait(1);
    // The tick is the second one, due after six steps. No third follows, though the second of
    // waiting has room for it, while the timer armed on the same controller still rings.
    EXPECT_THAT(log, ElementsAre("tick", "w enable", "timer"));
    EXPECT_FALSE(routine.running());
}

TEST_F(Engine, AReplyComesLaterAndTellsFailureFromEmpty) {
    taken();
    game->reply("empty", "");
    game->reply("down", std::nullopt);
    // These bytes are not valid UTF-8, so the reply counts as a failure and not as text.
    game->reply("garbage", "\xff\xfe");
    for (const char* path : {"empty", "down", "garbage"}) probe->fetch(std::string("http://local/") + path);
    // The replies are ready beforehand, yet none is delivered inside the call that asks for it.
    EXPECT_THAT(log, IsEmpty());
    game->step();
    EXPECT_THAT(log, ElementsAre("got ", "failed", "failed"));
}

TEST_F(Engine, ANewMoveReplacesTheMoveButNotTheFade) {
    taken();
    const Sprite sprite = scene().add_sprite({});
    sprite.fade_to(0, {.time = 1, .ease = Ease::linear});
    sprite.move_to({10, 0}, {.time = 1, .done = note("first")});
    game->step(6);
    // After a tenth of its time the move is already half way, where a linear one would be at 1.
    // This fits an exponential ease-out: 1 - 2^(-10 * 0.1) = 0.5.
    EXPECT_NEAR(sprite.position().x, 5, 1e-4);
    // Takes the place of the running move, whose "first" is then never called. Delay and time make
    // 0.4 s, just the 24 steps below.
    sprite.move_to({-3, 2}, {.time = 0.3f, .delay = 0.1f, .done = note("second")});
    sprite.shake({1, 1}, {.time = 0.2f});
    game->step(24);
    // The shake is over after 0.2 s and must leave no offset behind.
    EXPECT_EQ(sprite.position(), (engine::Vec2{-3, 2}));
    // 30 steps have passed in all, half of the linear fade's second, so the new move has not
    // disturbed the fade.
    EXPECT_NEAR(sprite.alpha(), 0.5, 1e-4);

    sprite.destroy_after(0.1f);
    game->wait(1);
    EXPECT_FALSE(sprite);
    // Calls on a sprite that is gone do nothing, and "gone" is never written.
    sprite.move_to({}, {.done = note("gone")});
    sprite.destroy();
    game->wait(2);
    EXPECT_THAT(log, ElementsAre("second"));
}

TEST_F(Engine, ContactsFollowTheSweptPathOnceForEachEntry) {
    int hits = 0;
    scene().add_sprite({.box = {1, 1}}).on_contact({"arrow"}, [&](Sprite) { ++hits; });
    const Sprite arrow = scene().add_sprite({.at = {-5, 0}, .tag = "arrow"});
    // Stands right on the target, but its tag is not listened for, so it must add no hit.
    scene().add_sprite({.tag = "other"});
    // Returns the hits since the last call and sets the count back to zero.
    const auto hits_after = [&](int steps) {
        game->step(steps);
        return std::exchange(hits, 0);
    };

    // Crosses ten units in one step. Both ends lie outside the box, so only the path between them
    // can give the hit.
    arrow.move_to({5, 0}, {.time = 0});
    EXPECT_EQ(hits_after(2), 1) << "right through in one step";
    arrow.set_position({-5, 0});
    EXPECT_EQ(hits_after(2), 0) << "a jump";
    // One second of moving and half a second of standing inside: the entry counts, the stay does
    // not.
    arrow.move_to({0, 0}, {.time = 1});
    EXPECT_EQ(hits_after(90), 1) << "staying inside";
    // The arrow has not moved, but going out of sight ended the contact, so its return is a new
    // entry.
    arrow.hide();
    arrow.show();
    EXPECT_EQ(hits_after(2), 1) << "shown again";

    scene().add_sprite({.at = {0, 5}, .tag = "arrow", .gravity = 10});
    // With gravity 10, 50 steps (0.83 s) bring a fall of about 3.5, from 5 to 1.5 and still above
    // the box. After 70 steps the fall is about 6.8, right through it.
    EXPECT_EQ(hits_after(50), 0);
    EXPECT_EQ(hits_after(20), 1) << "falling";
}

TEST_F(Engine, AModalWindowSwallowsTapsButTheyStayTouches) {
    taken();
    scene().widget("under").on_click(note("click"));
    scene().widget("window").show();
    // A tap by name is refused for a button that the window covers, and the list of buttons holds
    // only the window's own.
    EXPECT_THROW(game->tap("under"), std::runtime_error);
    EXPECT_THAT(game->buttons(), ElementsAre("close", "open_dialog", "open_later", "way_on"));
    game->press({0, 0});
    game->release();
    game->step();
    // Press and release came before a single step, yet the touch is spread over two: it begins in
    // the first and ends in the second, so code that looks once a step sees both.
    EXPECT_TRUE(engine::input().touch_began());
    game->step();
    ASSERT_EQ(engine::input().touches().size(), 1);
    EXPECT_EQ(engine::input().touches()[0].phase, engine::Touch::Phase::ended);
    EXPECT_THAT(log, testing::Not(testing::Contains("click")));
}

// A layer belongs to the layer whose button's handler showed it, and goes when that one is hidden,
// by its own close handler if it has one. The parts of this test build on each other: each starts
// with the layers that the part before left in sight, so a change to one part can upset those
// after it.
TEST_F(Engine, ALayerClosesWithTheLayerWhoseButtonOpenedIt) {
    const engine::Widget window = scene().widget("window");
    const engine::Widget fold = window.child("fold");
    const engine::Widget dialog = scene().widget("dialog");
    const engine::Widget backdrop = scene().widget("backdrop");
    // The layers in sight, so that a failure names the one that stayed or went.
    const auto shown = [&] {
        std::vector<std::string> names;
        // A fixed order, so the names do not depend on which layer came first.
        for (const engine::Widget& layer : {backdrop, window, fold, dialog}) {
            if (layer.visible()) names.push_back(layer.name());
        }
        return names;
    };
    dialog.set_close_handler(probe->lifetime(), [this, dialog] {
        log.push_back("closed");
        dialog.hide();
    });
    scene().widget("under").on_click([window] { window.show(); });
    scene().widget("close").on_click([window] { window.hide(); });
    scene().widget("open_dialog").on_click([dialog] { dialog.show(); });
    scene().widget("open_later").on_click([this, dialog] { probe->after(0.5, [dialog] { dialog.show(); }); });
    // The handler refers to this variable, so the loop further down can switch between the two
    // orders without a new handler.
    bool show_first = false;
    scene().widget("way_on").on_click([window, dialog, &show_first] {
        if (show_first) dialog.show();
        window.hide();
        if (!show_first) dialog.show();
    });
    scene().widget("backdrop_open").on_click([window] { window.show(); });

    // A layer that comes by itself belongs to none, and owns nothing that was opened from the scene, whatever the
    // order in which they came.
    game->tap("under");
    fold.show();
    game->tap("open_dialog");
    taken();
    backdrop.show();
    game->step();
    window.hide();
    EXPECT_THAT(shown(), ElementsAre("backdrop")) << "the dialog closes with the window, the backdrop came by itself";
    EXPECT_THAT(taken(), ElementsAre("closed")) << "the dialog closes as its own close button would";
    game->tap("under");
    game->tap("open_dialog");
    backdrop.hide();
    EXPECT_THAT(shown(), ElementsAre("window", "fold", "dialog"))
        << "the window only lay under the backdrop, and its fold keeps its own state";
    fold.hide();

    // Also after a wait that the press began, so long as the window stays open meanwhile.
    for (const bool stays_open : {true, false}) {
        SCOPED_TRACE(stays_open ? "the window stays open while the dialog waits" : "the window closes meanwhile");
        dialog.hide();
        game->tap("open_later");
        // A short closing is enough to break the bond. The window is in sight again when the timer
        // rings, but the dialog then belongs to none and stays when the window is hidden.
        if (!stays_open) {
            window.hide();
            game->step();
            window.show();
        }
        game->wait(0.6);
        ASSERT_THAT(shown(), ElementsAre("window", "dialog"));
        window.hide();
        const std::vector<std::string> left = stays_open ? Log{} : Log{"dialog"};
        EXPECT_EQ(shown(), left);
        window.show();
    }

    // What a window's handler opens as it closes the window, in either order, is the way on from it: it belongs to
    // what the window belonged to.
    window.hide();
    backdrop.show();
    game->step();
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the dialog opens, then the window closes" : "the window closes, then the dialog opens");
        show_first = first;
        dialog.hide();
        // Gives the window to the backdrop, which is what the dialog should inherit when the
        // window makes way for it.
        game->tap("backdrop_open");
        game->tap("way_on");
        game->step();
        EXPECT_THAT(shown(), ElementsAre("backdrop", "dialog"));
        backdrop.hide();
        EXPECT_THAT(shown(), ElementsAre()) << "the dialog came from the backdrop by way of the window";
        backdrop.show();
        game->step();
    }

    // What another handler of the same step opened is no way on: two quick taps, on the window's button and on its
    // close.
    dialog.hide();
    game->tap("backdrop_open");
    // Pressed by position and without a step between, so that both handlers run in the one step
    // below. The window closes in the same step as the dialog opens, but by another handler, so
    // the dialog keeps the window as its owner.
    for (const char* name : {"open_dialog", "close"}) {
        game->press(centre_of(name));
        game->release();
    }
    game->step();
    EXPECT_THAT(shown(), ElementsAre("backdrop")) << "the dialog closes with the window whose button opened it";

    // A part of a window comes into sight with it, and belongs to nothing outside it.
    fold.show();
    game->tap("backdrop_open");
    game->step();
    backdrop.hide();
    EXPECT_THAT(shown(), ElementsAre()) << "the window came from the backdrop";
    window.show();
    EXPECT_THAT(shown(), ElementsAre("window", "fold")) << "the fold keeps its own state";
}

// A close handler goes with the controller that set it: after that the layer is merely hidden.
TEST_F(Engine, ACloseHandlerEndsWithItsController) {
    const engine::Widget window = scene().widget("window");
    const engine::Widget dialog = scene().widget("dialog");
    const engine::Widget coin = scene().widget("coin");
    // Put on the coin, so that destroying the coin ends this controller while the dialog itself
    // lives on.
    const Probe& keeper = scene().add<Probe>(coin, "keeper", log);
    dialog.set_close_handler(keeper.lifetime(), [this, dialog] {
        log.push_back("keeper's close");
        dialog.hide();
    });
    scene().widget("under").on_click([window] { window.show(); });
    scene().widget("open_dialog").on_click([dialog] { dialog.show(); });
    game->tap("under");
    game->tap("open_dialog");
    coin.destroy();
    game->step();
    // Drops what was written up to the keeper's end, so that an empty log afterwards means the
    // close handler was not called.
    taken();
    window.hide();
    EXPECT_FALSE(dialog.visible());
    EXPECT_THAT(log, IsEmpty()) << "the keeper is gone";
}

// Arms in its start what comes by itself later, as a countdown does.
class Countdown : public engine::Controller {
public:
    Countdown(engine::Object root, std::function<void()> ring) : Controller(root), ring_(std::move(ring)) {}

private:
    // The start waits until the handler that showed the widget has ended, so this timer is not
    // armed by the handler itself.
    void start() override { after(0.5, ring_); }
    std::function<void()> ring_;
};

// A handler acts for its layer only while it runs: what comes by itself afterwards belongs to no window, even where a
// timer that the handler armed led to it.
TEST_F(Engine, WhatComesByItselfBelongsToNoWindow) {
    const engine::Widget window = scene().widget("window");
    const engine::Widget dialog = scene().widget("dialog");
    const engine::Widget tiles = scene().widget("tiles");
    int rang = 0;
    scene().add<Countdown>(tiles, [dialog] { dialog.show(); });
    // The condition keeps a count of 0 from showing the dialog, both at the outset and after the
    // reset for the next case.
    probe->watch([&rang] { return rang; },
                 [dialog, &rang] {
                     if (rang > 0) dialog.show();
                 });
    scene().widget("under").on_click([window] { window.show(); });
    // The timer only changes a number, and the watch shows the dialog. A timer that shows the
    // dialog itself would carry the window's ownership along.
    scene().widget("open_later").on_click([this, &rang] { probe->after(0.5, [&rang] { ++rang; }); });
    scene().widget("open_dialog").on_click([tiles] { tiles.show(); });
    const std::pair<const char*, const char*> cases[] = {
        {"open_later", "a watch that follows a timer armed in the window"},
        {"open_dialog", "a countdown that a controller brought to life from the window arms as it starts"},
    };
    for (const auto& [button, way] : cases) {
        SCOPED_TRACE(way);
        rang = 0;
        dialog.hide();
        game->tap("under");
        game->tap(button);
        // Just beyond the 0.5 s that both ways wait.
        game->wait(0.6);
        ASSERT_TRUE(dialog.visible()) << "the dialog came";
        window.hide();
        EXPECT_TRUE(dialog.visible()) << "the dialog came by itself, and stays when the window closes";
    }
}

// A field takes keys only in sight and under no modal layer, whether it went out of the way before it was given the
// keyboard or after.
TEST_F(Engine, AFieldTakesKeysOnlyInSightAndUncovered) {
    const engine::Widget field = scene().widget("field");
    const engine::Widget window = scene().widget("window");
    const struct {
        const char* name;
        std::function<void()> away, back;
    } ways[] = {
        {"hidden", [&] { field.hide(); }, [&] { field.show(); }},
        {"under a window", [&] { window.show(); }, [&] { window.hide(); }},
    };
    for (const auto& way : ways) {
        // Two ways out of the way and two orders give four cases, each starting from an empty
        // field.
        for (const bool focused_first : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {} it is given the keyboard", way.name, focused_first ? "after" : "before"));
            field.set_text("");
            if (focused_first) field.focus();
            way.away();
            if (!focused_first) field.focus();
            game->step();
            game->key("a");
            way.back();
            // Typed after the field is back in sight: it must have lost the keyboard for good, not
            // only for as long as it was away.
            game->key("b");
            EXPECT_EQ(field.text(), "");
        }
    }
    field.set_text("");
    field.focus();
    game->key("c");
    // This layer does not cover the field, so "d" must arrive, which shows that not just any open
    // layer shuts the keyboard out.
    scene().widget("backdrop").show();
    field.focus();
    game->key("d");
    EXPECT_EQ(field.text(), "cd") << "in sight and uncovered it takes them, also beside a small layer";
}

TEST_F(Engine, PressReleaseAndPointerEnter) {
    taken();
    scene().widget("under").on_press(note("press"));
    scene().widget("under").on_release(note("release"));
    scene().widget("under").on_click(note("click"));
    scene().widget("coin").on_pointer_enter(note("enter"));
    game->press({0, 0});
    game->step();
    game->move(scene().widget("coin").position());
    game->step(3);
    // Let go over the coin: the release still goes to the widget that was pressed, and no click
    // follows because the pointer has left it.
    game->release();
    game->step();
    EXPECT_THAT(log, ElementsAre("press", "enter", "release"));
}

TEST_F(Engine, AListScrollsByDragAndATapFindsItsRow) {
    taken();
    const auto rows = scene().widget("rows").repeat(20);
    for (const engine::Widget& row : rows) row.on_click(note(row.name()));
    game->press({-540, 90});
    // Canvas y grows upwards, so going from 90 to 200 pulls the rows up and contentY above zero.
    // The way is cut into several moves, as a finger makes it.
    for (const float y : {120.0f, 160.0f, 200.0f}) game->move({-540, y});
    game->release();
    game->step();
    EXPECT_GT(scene().widget("list").number("contentY"), 0);
    game->tap("row[19]");
    // Only the tapped row is in the log, so the drag clicked none.
    EXPECT_THAT(log, ElementsAre("row[19]"));
}

TEST_F(Engine, TextShrinksBeforeItOverflowsAndOnlyOurTagsAreMarkup) {
    const auto overflows = [this](const std::string& text) {
        scene().widget("label").set_text(text);
        return game->texts().at(0).overflows;
    };
    EXPECT_FALSE(overflows("일곱글자입니다"));
    // The tags are not drawn, so only two syllables need room. With literal, the same tags are
    // plain text and too long for the label.
    EXPECT_FALSE(overflows("<color=#FF0000FF><b>빨강</b></color>"));
    EXPECT_TRUE(overflows(engine::literal("<color=#FF0000FF><b>빨강</b></color>")));

    game->type("field", "가나다라");
    // The field holds three syllables and drops the fourth.
    EXPECT_EQ(scene().widget("field").text(), "가나다");
}

TEST_F(Engine, ACaptionThatRunsOverItsButtonCountsAsCut) {
    const engine::Widget caption = scene().widget("caption");
    // The largest 32-bit int, the widest positive count that the type can give.
    caption.set_text("x2147483647");
    const auto cut = [this] {
        std::vector<std::string> names;
        for (const playtest::Label& label : game->texts())
            if (label.overflows) names.push_back(label.name);
        return names;
    };
    // What counts is where the text is drawn, not its box; and a badge's mark may sit on the button's corner.
    caption.set("x", -20.0);
    caption.set("width", 140.0);
    EXPECT_THAT(cut(), ElementsAre("caption"));
    // The box still juts out as before; only the drawn text has become short, and that is enough.
    caption.set_text("x99");
    EXPECT_THAT(cut(), IsEmpty());
}

TEST_F(Engine, ALabelCanDrawATagsColourAsItsGroundNeeds) {
    scene().widget("night_label").set_text("<color=#FF0000FF>빨강</color>");
    // The rectangle in which the bench layout draws the label; if the label moves, this has to
    // follow.
    const QImage drawn = game->draw().copy(300, 600, 120, 30);
    // How many pixels are nearly all red, or nearly all green.
    const auto pixels = [&drawn](bool red) {
        int count = 0;
        for (int row = 0; row < drawn.height(); ++row) {
            for (int column = 0; column < drawn.width(); ++column) {
                const QColor pixel = drawn.pixelColor(column, row);
                const int strong = red ? pixel.red() : pixel.green(), weak = red ? pixel.green() : pixel.red();
                // Pixels on the edge of a stroke are blends and match neither colour, so only the
                // inside of the strokes is counted.
                count += strong > 200 && weak < 60 && pixel.blue() < 60;
            }
        }
        return count;
    };
    // The tag asks for red, but on this label it has to be drawn in green instead.
    EXPECT_EQ(pixels(true), 0);
    EXPECT_GT(pixels(false), 20);
}

TEST_F(Engine, ASyllableThatTheDisplayFontLacksIsStillDrawn) {
    // Taken while the label is empty; if the syllable were left out, the second picture would be
    // the same.
    const QImage blank = game->draw().copy(0, 0, 120, 30);
    scene().widget("label").set_text("썐");
    EXPECT_NE(game->draw().copy(0, 0, 120, 30), blank);
}

// A window's pictures and panels are rasterised side by side when it opens, and each one by one as it is shown.
TEST_F(Engine, ManyPicturesShownAtOnceLookAsWhenShownOneByOne) {
    const engine::Widget tiles = scene().widget("tiles");
    const auto list = scene().widget("tile_list").repeat(24);
    tiles.show();
    // A copy of its own, which later drawing cannot change.
    const QImage at_once = game->draw().copy();

    tiles.hide();
    for (const engine::Widget& tile : list) tile.hide();
    tiles.show();
    // Drawn once with every tile hidden, so that each then appears in a drawing of its own.
    game->draw();
    for (const engine::Widget& tile : list) {
        tile.show();
        game->draw();
    }
    EXPECT_EQ(game->draw(), at_once);
    // Two places that must differ; otherwise two equally blank pictures would pass the comparison
    // above.
    EXPECT_NE(at_once.pixel(90, 90), at_once.pixel(240, 90));
}

TEST_F(Engine, WhatIsMissingIsAFault) {
    EXPECT_THROW(scene().widget("nothing"), std::runtime_error);
    scene().add_sprite({.image = "nothing"});
    // The missing picture does not stop the call that names it; the fault comes out at the next
    // step. The spawn likewise returns an empty handle first, while a missing widget throws at
    // once.
    EXPECT_THROW(game->step(), std::runtime_error);
    EXPECT_FALSE(scene().spawn("nothing"));
    EXPECT_THROW(game->step(), std::runtime_error);
}

TEST_F(Engine, EveryLayoutCompiles) {
    // Makes sure that the list is filled, since an empty one would let the loop pass without
    // checking anything.
    ASSERT_THAT(engine::detail::qml_files(), testing::Contains("core/HubScene.qml"));
    for (const std::string& file : engine::detail::qml_files()) {
        const QQmlComponent& layout = engine::detail::qml_component(file);
        EXPECT_TRUE(layout.isReady()) << layout.errorString().toStdString();
    }
}

}  // namespace
