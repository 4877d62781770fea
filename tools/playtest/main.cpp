// Reads one JSON command a line and answers each with one line. See docs/playtest.md.

#include <fmt/format.h>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <iostream>

#include "base/text.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/stage.h"
#include "local_server/server.h"
#include "playtest/driver.h"

namespace {

using playtest::Driver;

// A command's arguments, each checked as it is read. The first is number 1.
class Arguments {
public:
    explicit Arguments(const QJsonArray& line) : line_(line) {}

    bool has(int i) const { return i < line_.size(); }
    // An index past the end gives an undefined value rather than an error, so a missing argument
    // fails the type test in checked().
    QJsonValue any(int i) const { return line_.at(i); }
    std::string text(int i) const { return checked(i, QJsonValue::String, "a text").toString().toStdString(); }
    double number(int i) const { return checked(i, QJsonValue::Double, "a number").toDouble(); }
    bool flag(int i) const { return checked(i, QJsonValue::Bool, "true or false").toBool(); }
    QJsonArray list(int i) const { return checked(i, QJsonValue::Array, "a list").toArray(); }
    engine::Vec2 point() const { return {static_cast<float>(number(1)), static_cast<float>(number(2))}; }
    int finger(int i) const { return has(i) ? whole<int>(i) : 0; }

    // A 64-bit number may also come as a text, which no JSON reader rounds.
    template <class T>
    T whole(int i) const {
        const QJsonValue value = any(i);
        std::string digits = value.toString().toStdString();
        if (value.isDouble()) {
            // toInteger() returns its argument when the value is not a whole number in the signed
            // 64-bit range, so two different defaults agree only on a real one: 7 gives 7 and 7,
            // while 7.5 gives 1 and 2.
            const bool exact = value.toInteger(1) == value.toInteger(2);
            // Past the signed range the digits come from the double: 1e19 is printed as
            // 10000000000000000000.000000, loses the zeros after the point, and still fits an
            // unsigned 64-bit number. A fraction such as 7.5 goes to parse() as 7.500000.
            digits = exact ? std::to_string(value.toInteger()) : fmt::format("{:f}", value.toDouble());
            if (digits.ends_with(".000000")) digits.resize(digits.find('.'));
        }
        if (const auto parsed = base::parse<T>(digits)) return *parsed;
        throw std::runtime_error(fmt::format("argument {} must be a whole number in range", i));
    }

private:
    // Compares the JSON type and converts nothing, so the text "1" does not pass as a number, nor
    // null as a text.
    QJsonValue checked(int i, QJsonValue::Type type, const char* what) const {
        if (any(i).type() != type) throw std::runtime_error(fmt::format("argument {} must be {}", i, what));
        return any(i);
    }

    QJsonArray line_;
};

// Answers are put together as text, because QJsonValue cannot hold an unsigned 64-bit number.
std::string json(const std::string& text) {
    // A JSON document holds an array or an object but no bare text, so the text is wrapped in a
    // list and the brackets are cut off: ["hi"] has six characters, and the four from index 1 are
    // the quoted text.
    const QByteArray list = QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2).toStdString();
}

std::string json(const playtest::Label& label) {
    return fmt::format(R"({{"name":{},"text":{},"overflows":{}}})", json(label.name), json(label.text),
                       label.overflows);
}

std::string json(const std::optional<std::string>& text) {
    return text ? json(*text) : "null";
}

template <class T>
requires std::is_arithmetic_v<T> std::string json(T number) {
    // Integers are written without passing through a double, so 18446744073709551615 comes out
    // whole.
    return fmt::to_string(number);
}

template <class T>
std::string json(const std::vector<T>& list) {
    std::vector<std::string> elements;
    for (const T& element : list) elements.push_back(json(element));
    return "[" + base::join(elements) + "]";
}

std::string stored(const std::string& key) {
    const engine::SaveValue* value = engine::SaveStore::current().find(key);
    // An absent key answers null. Otherwise the type held in the store picks the overload: a
    // stored text comes back quoted, a stored number bare.
    return value ? std::visit([](const auto& held) { return json(held); }, *value) : "null";
}

std::string all_keys() {
    std::vector<std::string> members;
    for (const auto& [key, value] : engine::SaveStore::current().values())
        members.push_back(json(key) + ":" + stored(key));
    // Sorted so that the answer does not depend on the order in which the store hands out its
    // keys.
    std::ranges::sort(members);
    return "{" + base::join(members) + "}";
}

// JSON has one kind of number, so the command names the type, and with it the alternative that the
// save value holds: ["set", "k", "long", 5] stores a 64-bit 5, and "int" in its place a 32-bit
// one.
engine::SaveValue typed_value(const Arguments& in) {
    const std::string type = in.text(2);
    if (type == "int") return in.whole<int>(3);
    if (type == "long") return in.whole<std::int64_t>(3);
    if (type == "ulong") return in.whole<std::uint64_t>(3);
    if (type == "float") return static_cast<float>(in.number(3));
    if (type == "string") return in.text(3);
    if (type == "bool") return in.flag(3);
    throw std::runtime_error("unknown type " + type);
}

void script_reply(Driver& game, const Arguments& in) {
    // Three forms: no second argument gives the endpoint back to the server, null makes it fail,
    // and a text becomes its answer.
    if (!in.has(2)) return game.let_server_answer(in.text(1));
    game.reply(in.text(1), in.any(2).isNull() ? std::nullopt : std::optional(in.text(2)));
}

void script_rolls(Driver& game, const Arguments& in) {
    // Wrapping the inner list gives its numbers the same checks. It has no command name in front,
    // so counting starts at 0, and errors count that way too.
    const Arguments list(in.list(1));
    std::vector<int> rolls;
    for (int i = 0; list.has(i); ++i) rolls.push_back(list.whole<int>(i));
    game.rolls(rolls);
}

std::string operate_server(Driver& game, const Arguments& in) {
    std::vector<std::string> words{in.text(1)};
    for (int i = 2; in.has(i); ++i) words.push_back(in.text(i));
    return json(game.server().command(words));
}

std::string run(Driver& game, const Arguments& in) {
    // Commands are split by whether they have an answer; an action answers null. The lambdas hold
    // references to game and in, so the tables are built for this one call.
    const std::map<std::string, std::function<std::string()>> questions = {
        {"get", [&] { return stored(in.text(1)); }},
        {"keys", all_keys},
        {"scene", [&] { return json(game.scene()); }},
        {"text", [&] { return json(game.text(in.text(1))); }},
        {"visible", [&] { return json(game.visible(in.text(1))); }},
        {"picture", [&] { return json(game.picture(in.text(1))); }},
        {"buttons", [&] { return json(game.buttons()); }},
        {"texts", [&] { return json(game.texts()); }},
        {"sounds", [&] { return json(game.sounds()); }},
        {"requests", [&] { return json(game.requests()); }},
        {"objects", [&] { return json(game.objects()); }},
        {"links", [&] { return json(game.links()); }},
        {"server", [&] { return operate_server(game, in); }},
    };
    const std::map<std::string, std::function<void()>> actions = {
        {"set", [&] { engine::SaveStore::current().set(in.text(1), typed_value(in)); }},
        {"delete", [&] { engine::SaveStore::current().erase(in.text(1)); }},
        {"start", [&] { game.start(); }},
        {"load", [&] { game.load(in.whole<int>(1)); }},
        {"wait", [&] { game.wait(in.number(1)); }},
        {"tap", [&] { game.tap(in.text(1)); }},
        {"press", [&] { game.press(in.point(), in.finger(3)); }},
        {"move", [&] { game.move(in.point(), in.finger(3)); }},
        {"release", [&] { game.release(in.finger(1)); }},
        {"cancel", [&] { game.cancel_touches(); }},
        {"type", [&] { game.type(in.text(1), in.text(2)); }},
        {"compose", [&] { game.compose(in.text(1), in.text(2)); }},
        {"key", [&] { game.key(in.text(1)); }},
        {"back", [&] { game.back(); }},
        {"reply", [&] { script_reply(game, in); }},
        {"network", [&] { game.network(in.flag(1)); }},
        {"date", [&] { game.date(in.text(1)); }},
        {"rolls", [&] { script_rolls(game, in); }},
        {"shot", [&] { game.shot(in.text(1)); }},
    };

    const std::string name = in.text(0);
    // Checked before anything runs, so an unknown name has no effect on the game.
    if (!questions.contains(name) && !actions.contains(name)) throw std::runtime_error("unknown command " + name);
    std::string value = "null";
    questions.contains(name) ? void(value = questions.at(name)()) : actions.at(name)();
    // Also covers commands that go straight to the save store. If a fault was reported, this
    // throws and the value already found is dropped.
    game.check_faults();
    return value;
}

std::string answer(Driver& game, const std::string& line) {
    try {
        const QJsonDocument command = QJsonDocument::fromJson(QByteArray::fromStdString(line));
        // A line that is not valid JSON parses to a null document, so it ends here as well.
        if (!command.isArray()) throw std::runtime_error("a command is a JSON array");
        return fmt::format(R"({{"ok":true,"value":{}}})", run(game, Arguments(command.array())));
    } catch (const std::exception& error) {
        return fmt::format(R"({{"ok":false,"error":{}}})", json(std::string(error.what())));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    // Comes ahead of QGuiApplication, whose constructor picks the platform plugin.
    engine::Stage::prepare_process(engine::Stage::Mode::headless);
    const QGuiApplication application(argc, argv);
    QCommandLineParser options;
    options.addOptions({{"data", "The folder of the save and the local server's state.", "DIR"},
                        {"seed", "The seed of all random draws.", "N", "1"},
                        {"server", "Sends real HTTP to that address.", "URL"},
                        {"verbose", "Writes the debug log to standard error."}});
    options.addHelpOption();
    options.process(application);
    const auto seed = base::parse<std::uint64_t>(options.value("seed").toStdString());
    if (!seed) throw std::runtime_error("--seed must be a whole number");
    engine::set_verbose(options.isSet("verbose"));

    // Made after the application and so destroyed before it, which lets the game quit while Qt is
    // still up.
    Driver game({options.value("data").toStdString(), *seed, options.value("server").toStdString()});
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no answer. std::endl flushes, so that a program waiting on a pipe sees
        // the answer before it sends its next command.
        if (!base::trim(line).empty()) std::cout << answer(game, line) << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
