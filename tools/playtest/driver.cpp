/*
 * Runs the whole game headless, with its save, clock, server and input in the caller's hands.
 * Driver owns a Parts, which holds the pieces from the save folder to the game, and turns calls
 * into mouse, keyboard and engine input. Taps, keys and typed text run a step before they return,
 * while press(), move() and release() wait for the caller's next step. Requests pass through
 * ScriptedTransport, which answers from a script, a network or a local server in the same process.
 * Sounds, requests, links and faults gather in Records; the faults are thrown as an exception
 * after the steps or the drawing that raised them.
 */
#include "playtest/driver.h"

#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>
#include <cmath>

#include "app/game.h"
#include "base/text.h"
#include "engine/audio.h"
#include "engine/detail/items.h"
#include "engine/detail/world.h"
#include "engine/log.h"
#include "engine/network.h"
#include "engine/save_store.h"
#include "local_server/server.h"
#include "playtest/keyboard.h"
#include "playtest/screen.h"
#include "services/platform.h"

namespace playtest {
namespace {

// A fixed Monday noon, so that the same commands give the same run on any day.
const base::DateTime first_date = *base::DateTime::parse("2027-01-04 12:00:00");
// The longest wait for replies from a server elsewhere, before each step and when the driver ends.
constexpr int reply_wait_ms = 15'000;

// What a long run has to tell: the newest entries, since last asked.
class Record {
public:
    // Lets the list grow to 10,000 entries and then drops the older half, so old entries are moved
    // out rarely and at least the newest 5,000 remain.
    void add(std::string_view entry) {
        constexpr std::ptrdiff_t kept = 5000;
        if (entries_.size() >= 2 * kept) entries_.erase(entries_.begin(), entries_.end() - kept);
        entries_.emplace_back(entry);
    }
    std::vector<std::string> take() { return std::exchange(entries_, {}); }

private:
    std::vector<std::string> entries_;
};

// Answers from the script where there is one, and otherwise from the server.
class ScriptedTransport : public engine::Transport {
public:
    ScriptedTransport(local_server::Server* server, engine::Network* network) : server_(server), network_(network) {}

    // Notes the request even when the device is offline, which itself comes before the script.
    // Except over a network, `done` is called before this returns.
    void get(const std::string& url, std::function<void(engine::Reply)> done) override {
        const std::string target = url.substr(url.find('/', url.find("//") + 2) + 1);
        sent.add(target);
        if (!services::device().reachable()) return done(std::nullopt);
        // The script goes by the path without its query, so one entry answers that path whatever
        // the parameters.
        if (const auto line = script.find(target.substr(0, target.find('?'))); line != script.end())
            return done(line->second);
        if (network_) return network_->get(url, std::move(done));
        auto answer = server_->answer(target);
        // A failure inside the server is also reported as a fault, so that it stops the run. Other
        // statuses than 200 reach the game as no reply.
        if (answer.status >= 500) engine::report_fault(fmt::format("the server failed on {}: {}", target, answer.body));
        done(answer.status == 200 ? engine::Reply(std::move(answer.body)) : std::nullopt);
    }

    Record sent;
    std::map<std::string, engine::Reply> script;

private:
    local_server::Server* server_;
    engine::Network* network_;
};

}  // namespace

// Members are built in the order of their declaration and destroyed in reverse, so that order
// matters: the folder comes before the store and the server that use it, and the game comes last
// and goes first.
struct Driver::Parts {
    // Without a data folder it makes a temporary one that is deleted with the Parts. Without a
    // server address it opens a local server on the same folder; otherwise it makes a Network, so
    // exactly one of the two exists.
    explicit Parts(const Options& options)
        : temporary(options.data.empty() ? std::make_unique<QTemporaryDir>() : nullptr),
          folder(temporary ? temporary->path().toStdString() : options.data),
          store(folder),
          server(options.server.empty() ? std::make_unique<local_server::Server>(folder, engine::now) : nullptr),
          network(server ? nullptr : std::make_unique<engine::Network>()),
          transport(server.get(), network.get()),
          game(stage, options.seed, first_date) {}

    QQuickItem& widget(const std::string& name) const {
        if (QQuickItem* item = screen.find(name)) return *item;
        throw std::runtime_error("no widget named " + name);
    }

    // A widget wins over a sprite of the same name: the result is then empty, and callers go on to
    // widget(), which throws if there is none either.
    engine::Sprite sprite(const std::string& name) {
        const engine::Scene* scene = game.runtime().scene();
        return scene && !screen.find(name) ? scene->world().find(name) : engine::Sprite();
    }

    std::unique_ptr<QTemporaryDir> temporary;
    std::string folder;
    // The server reads the time while it opens, before the game and its clock exist.
    engine::Clock early_clock = engine::Clock(first_date);
    engine::SaveStore store;
    services::Platform platform;
    std::unique_ptr<local_server::Server> server;
    std::unique_ptr<engine::Network> network;
    ScriptedTransport transport;
    engine::Audio audio{engine::Audio::Output::none};
    engine::Stage stage{engine::Stage::Mode::headless};
    Screen screen{stage};
    Keyboard keyboard{stage.window()};
    Record sounds;
    Record links;
    Record faults;
    // The first finger down is also the mouse, which is what presses buttons.
    std::optional<int> mouse_finger;
    // Kept because release() is given no position.
    QPointF mouse_at;
    app::Game game;
};

Driver::Driver(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    Parts& parts = *parts_;
    // The local address is a mere form, as the transport cuts the host off before the local server
    // sees the request.
    parts.platform.settings.server =
        parts.server ? "http://local" : services::checked_address(options.server, "--server");
    parts.platform.device.browser = [&parts](const std::string& url) { parts.links.add(url); };
    parts.audio.played.connect([&parts](std::string_view name) { parts.sounds.add(name); });
    engine::set_fault_handler([&parts](const std::string& fault) { parts.faults.add(fault); });
}

// The fault handler is global and refers to the parts, so it goes first. Then the game shuts down,
// and pending network replies get their time to arrive while the parts still exist.
Driver::~Driver() {
    engine::set_fault_handler({});
    runtime().shut_down();
    if (parts_->network) parts_->network->wait_until_idle(reply_wait_ms);
}

void Driver::start() {
    parts_->game.launch();
    step();
}

void Driver::load(int scene) {
    runtime().load_scene_now(scene);
    step();
}

int Driver::scene() const {
    return parts_->game.runtime().scene_number();
}

void Driver::wait(double seconds) {
    // Rounds up, so that any time above zero runs at least one step. The cap keeps the number
    // within the range of int.
    step(static_cast<int>(std::ceil(std::min(engine::to_steps(seconds), 2e9))));
}

// Waits for network replies before each step, so that the result depends less on the speed of the
// server. The loop stops once the game quits, after shutting it down. Faults are thrown after the
// last step, not in between.
void Driver::step(int count) {
    for (int i = 0; i < count && !runtime().quitting(); ++i) {
        if (parts_->network) parts_->network->wait_until_idle(reply_wait_ms);
        parts_->keyboard.settle();
        runtime().step();
        parts_->keyboard.settle();
        if (runtime().quitting()) runtime().shut_down();
    }
    check_faults();
}

// Press and release are both sent before the step, so one call is a complete tap.
void Driver::tap(const std::string& name) {
    const QPointF at = parts_->screen.reach(parts_->widget(name));
    parts_->screen.send_mouse(Screen::Mouse::press, at);
    parts_->screen.send_mouse(Screen::Mouse::release, at);
    step();
}

void Driver::press(engine::Vec2 at, int finger) {
    // With no mouse finger yet, value_or() gives this finger itself, so it becomes the mouse. With
    // finger 0 down, finger 1 goes straight to the engine's input.
    if (parts_->mouse_finger.value_or(finger) != finger) return engine::input().press(finger, at);
    // Brings the layout up to date before the point is turned into a window position.
    parts_->stage.lay_out();
    parts_->mouse_finger = finger;
    parts_->screen.send_mouse(Screen::Mouse::press, parts_->mouse_at = parts_->stage.to_window(at));
}

void Driver::move(engine::Vec2 at, int finger) {
    // An empty mouse_finger is unequal to any number, so a finger that is not the mouse goes to
    // the engine here too.
    if (parts_->mouse_finger != finger) return engine::input().move(finger, at);
    parts_->screen.send_mouse(Screen::Mouse::move, parts_->mouse_at = parts_->stage.to_window(at));
}

void Driver::release(int finger) {
    if (parts_->mouse_finger != finger) return engine::input().release(finger);
    // Frees the role, so that the next finger pressed can be the mouse.
    parts_->mouse_finger.reset();
    parts_->screen.send_mouse(Screen::Mouse::release, parts_->mouse_at);
    // A lifted finger points at nothing, whereas a mouse would still hover where it was released.
    engine::input().hover(std::nullopt);
}

void Driver::cancel_touches() {
    parts_->screen.send_touch_cancel();
}

void Driver::type(const std::string& name, const std::string& text) {
    enter(name, text, false);
}

void Driver::compose(const std::string& name, const std::string& text) {
    enter(name, text, true);
}

// As a player does: a tap on the field, all of it chosen, and typed over.
void Driver::enter(const std::string& name, const std::string& text, bool composing) {
    QQuickItem& field = parts_->widget(name);
    // The property marks the widgets that take text; typing into another one is an error.
    if (!field.property("placeholder").isValid()) throw std::runtime_error(name + " is not a text input");
    const QPointF at = parts_->screen.reach(field);
    parts_->screen.send_mouse(Screen::Mouse::press, at);
    parts_->screen.send_mouse(Screen::Mouse::release, at);
    parts_->keyboard.key("SelectAll");
    // Deletes the old text separately, so that an empty `text` leaves the field empty.
    if (!field.property("text").toString().isEmpty()) parts_->keyboard.key("Backspace");
    parts_->keyboard.write(text, composing);
    step();
}

void Driver::key(const std::string& name) {
    parts_->keyboard.key(name);
    step();
}

void Driver::back() {
    parts_->screen.send_back_key();
    step();
}

std::string Driver::text(const std::string& name) {
    if (const engine::Sprite sprite = parts_->sprite(name)) return sprite.text();
    const QVariant text = parts_->widget(name).property("text");
    if (!text.isValid()) throw std::runtime_error(name + " has no text");
    return text.toString().toStdString();
}

// Looks in the same order as text(). A name that is neither sprite nor widget throws instead of
// counting as hidden.
bool Driver::visible(const std::string& name) {
    if (const engine::Sprite sprite = parts_->sprite(name)) return sprite.visible();
    return parts_->widget(name).isVisible();
}

std::optional<std::string> Driver::picture(const std::string& name) {
    const auto* picture = qobject_cast<const engine::detail::Picture*>(&parts_->widget(name));
    if (!picture) throw std::runtime_error(name + " is no picture");
    // A picture without a source, or with a fully transparent colour, counts as showing nothing.
    if (picture->source().isEmpty() || picture->property("color").value<QColor>().alpha() == 0) return std::nullopt;
    return picture->source().toStdString();
}

std::vector<std::string> Driver::buttons() {
    return parts_->screen.buttons();
}

std::vector<Label> Driver::texts() {
    return parts_->screen.labels();
}

std::vector<std::string> Driver::sounds() {
    return parts_->sounds.take();
}

std::vector<std::string> Driver::requests() {
    return parts_->transport.sent.take();
}

std::vector<std::string> Driver::links() {
    return parts_->links.take();
}

// Adds up the scene and the overlay, either of which may be absent.
int Driver::objects() const {
    int count = 0;
    for (const engine::Scene* scene : {parts_->game.runtime().scene(), parts_->game.runtime().overlay()}) {
        if (scene) count += scene->live_objects();
    }
    return count;
}

// Checks for faults after drawing, so that one raised by the drawing is thrown here and not at a
// later step.
const QImage& Driver::draw() {
    const QImage& frame = parts_->stage.draw();
    check_faults();
    return frame;
}

void Driver::shot(const std::string& file) {
    if (!draw().save(QString::fromStdString(file), "PNG")) throw std::runtime_error("cannot write " + file);
}

// `path` has neither a leading slash nor a query, as the transport looks it up. An absent text
// makes the request fail. The entry stays until it is replaced or let_server_answer() removes it.
void Driver::reply(const std::string& path, std::optional<std::string> text) {
    parts_->transport.script[path] = std::move(text);
}

void Driver::let_server_answer(const std::string& path) {
    parts_->transport.script.erase(path);
}

void Driver::network(bool reachable) {
    parts_->platform.device.online = reachable;
}

void Driver::date(const std::string& text) {
    const auto date = base::DateTime::parse(text);
    if (!date) throw std::runtime_error("not a date: " + text);
    // The clock is set before the local server gets its command, because that server was given
    // engine::now as its source of time.
    engine::Clock::current().set_date(*date);
    if (parts_->server) parts_->server->command({"date", "now"});
}

void Driver::rolls(const std::vector<int>& results) {
    engine::Random::current().script(results);
}

engine::Runtime& Driver::runtime() {
    return parts_->game.runtime();
}

services::Platform& Driver::platform() {
    return parts_->platform;
}

// Throws when the driver was given the address of a server, as no local one is made then.
local_server::Server& Driver::server() {
    if (!parts_->server) throw std::runtime_error("the game talks to a server elsewhere");
    return *parts_->server;
}

void Driver::check_faults() {
    auto faults = parts_->faults.take();
    // Joins neighbouring repeats, so a fault raised at each of 100 steps is told once, while A, A,
    // B, A becomes A, B, A. Taking the list above also empties it, so a fault is not thrown twice.
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    if (!faults.empty()) throw std::runtime_error(base::join(faults, "; "));
}

}  // namespace playtest
