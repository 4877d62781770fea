#include <algorithm>

#include "base/text.h"

#include "support/scene_test.h"

namespace {

using testing::Contains;
using testing::Field;
using testing::HasSubstr;

// A text input of the game, and how what the player typed there leaves it.
struct Input {
    const char* name;
    const char* placeholder;
    const char* submit;
    const char* request;    // the request that carries the text, up to its '?'
    const char* parameter;  // the one that holds it
    bool cleared_after;     // the game empties the input once it has taken the text
    const char* empty_refusal;
    const char* message;  // where that refusal shows
};

const Input nickname{"gameIdText", "닉네임을 입력하세요...", "gameLogin",  "quorvel_allow_login.php", "id",
                     false,        "닉네임을 입력하세요.",   "txt_message"};
const Input chat{"message", "메시지 입력", "sendMessage",        "insert_chatting2.php",
                 "message", true,          "내용을 입력하세요.", "win_alert_message"};
const Input coupon{"txt_input", "쿠폰번호", "setting_coupon_box_okBt", "quorvel_coupon_n_select.php",
                   "couponID",  false,      "쿠폰번호를 입력하세요!",  "txt_alert_message"};

// One thing that the player does to the input: ["type",TEXT], ["compose",TEXT] or ["key",NAME].
using Action = std::pair<const char*, const char*>;

class TextInputs : public SceneTest {
protected:
    void open(const Input& input) {
        if (&input == &nickname) {
            game->start();
            tap({"bt_start"});
            // Taken already: the nickname stays in its field, and each try is a request of its own.
            game->reply("quorvel_allow_login.php", "true");
        } else if (&input == &chat) {
            enter_hub();
            game->wait(0.5);
        } else {
            enter_play();
            tap({"bt_game5", "useCoupon", "coupon_bt"});
        }
    }

    void act(const std::vector<Action>& actions) {
        for (const auto& [verb, argument] : actions) {
            const std::string what = verb;
            if (what == "type") game->type(input_->name, argument);
            if (what == "compose") game->compose(input_->name, argument);
            if (what == "key") game->key(argument);
        }
    }

    // Submits the input and returns what the game sent of it, if it sent anything.
    std::optional<std::string> submit() {
        game->requests();
        tap({input_->submit});
        game->wait(0.5);
        const std::string start = std::string(input_->request) + "?";
        for (const std::string& sent : game->requests()) {
            if (!sent.starts_with(start)) continue;
            for (const std::string& pair : base::split(sent.substr(start.size()), "&")) {
                const std::string name = std::string(input_->parameter) + "=";
                if (!pair.starts_with(name)) continue;
                std::string value = pair.substr(name.size());
                std::ranges::replace(value, '+', ' ');
                return base::unescape(value);
            }
        }
        return std::nullopt;
    }

    bool placeholder_shows() {
        return testing::Value(game->texts(), Contains(Field(&playtest::Label::text, input_->placeholder)));
    }

    const Input* input_ = nullptr;
};

class EachInput : public TextInputs, public testing::WithParamInterface<const Input*> {
protected:
    EachInput() {
        input_ = GetParam();
        open(*input_);
    }
};

// What the game takes is what the field shows, whatever state the keyboard and the input method leave it in.
TEST_P(EachInput, TakesExactlyWhatThePlayerSees) {
    const std::pair<std::vector<Action>, std::string> cases[] = {
        {{{"type", "abcdef"}}, "abcdef"},
        {{{"type", "2027"}}, "2027"},
        {{{"type", "궁수"}}, "궁수"},
        {{{"type", "안녕!"}}, "안녕!"},
        {{{"compose", "안녕하세요"}}, "안녕하세요"},
        {{{"compose", "궁수"}, {"key", "Backspace"}}, "궁ㅅ"},
        {{{"compose", "궁수가"}, {"key", "Backspace"}, {"key", "Backspace"}}, "궁수"},
        {{{"type", "궁수가"}, {"key", "Backspace"}}, "궁수"},
        {{{"compose", "궁수"}, {"key", "Left"}, {"type", "활잡이"}}, "활잡이"},
        {{{"compose", "궁수가"}, {"key", "Left"}, {"key", "Backspace"}}, "궁가"},
    };
    for (const auto& [actions, seen] : cases) {
        act(actions);
        const std::string shown = game->text(input_->name);
        EXPECT_EQ(submit(), seen) << "shown: " << shown;
        if (input_ == &chat && game->visible("win_alert_message")) tap({"closeAlertWinodw"});
        EXPECT_EQ(game->text(input_->name), input_->cleared_after ? "" : seen) << seen;
    }
}

TEST_P(EachInput, AnEmptiedFieldIsEmpty) {
    game->type(input_->name, "궁수");
    EXPECT_FALSE(placeholder_shows());
    act({{"key", "Backspace"}, {"key", "Backspace"}});
    EXPECT_EQ(game->text(input_->name), "");
    EXPECT_TRUE(placeholder_shows());
    const std::optional<std::string> sent = submit();
    EXPECT_EQ(sent, input_ == &nickname ? std::optional<std::string>("") : std::nullopt);
    EXPECT_THAT(game->text(input_->message), HasSubstr(input_->empty_refusal));
}

INSTANTIATE_TEST_SUITE_P(, EachInput, testing::Values(&nickname, &chat, &coupon),
                         [](const auto& input) { return std::string(input.param->submit); });

// A message sent with its last syllable still open leaves nothing behind for the next one.
TEST_F(TextInputs, AChatMessageSentWhileComposingLeavesTheFieldEmpty) {
    input_ = &chat;
    open(chat);
    act({{"compose", "안녕하세요"}});
    EXPECT_EQ(submit(), "안녕하세요");
    EXPECT_EQ(game->text("message"), "");
    EXPECT_TRUE(placeholder_shows());
    act({{"key", "Backspace"}});
    EXPECT_EQ(game->text("message"), "");
    act({{"compose", "궁수"}});
    EXPECT_EQ(submit(), "궁수");
}

// A field that the player cannot see or reach takes no keys. They reach nobody, and what 전송 or 사용하기 later
// takes is what the field held when it went out of the way.
TEST_F(TextInputs, KeysReachNoFieldOutOfTheWay) {
    const struct {
        const char* way;
        const Input* input;
        const char* typed;
        std::vector<std::string> away;   // taps; "back" is the back key, "sky" a press on nothing in the hub
        std::vector<std::string> again;  // the taps that bring the field back in sight
        const char* kept;
    } cases[] = {
        {"a press outside", &chat, "안녕", {"sky"}, {}, "안녕"},
        {"a layer over it", &chat, "안녕", {"back"}, {"bt_popup_exit_close"}, "안녕"},
        {"out of sight", &coupon, "QUORVEL", {"back"}, {"bt_game5", "coupon_bt"}, "QUORVEL"},
        {"던전 over a line just sent", &chat, "안녕하세요", {"sendMessage", "open_dunMenu"}, {"close_dunMenu"}, ""},
        {"a used coupon, closed",
         &coupon,
         "QUORVEL",
         {"setting_coupon_box_okBt", "setting_coupon_box_cancleBt", "closeBt"},
         {"bt_game5", "coupon_bt"},
         "QUORVEL"},
    };
    for (const auto& [way, input, typed, away, again, kept] : cases) {
        SCOPED_TRACE(way);
        restart();
        input_ = input;
        open(*input);
        game->type(input->name, typed);
        for (const std::string& what : away) {
            if (what == "back") {
                game->back();
            } else if (what == "sky") {
                game->press({0, 270});
                game->release();
            } else {
                tap({what});
            }
        }
        act({{"key", "b"}, {"key", "궁"}, {"key", "Backspace"}, {"key", "Backspace"}});
        for (const std::string& name : again) tap({name});
        EXPECT_EQ(game->text(input->name), kept);
    }
}

// The chat keeps the keyboard in its field: sending gives it back, and so does a touch anywhere on its window.
TEST_F(TextInputs, TheChatGivesItsFieldTheKeyboardBack) {
    input_ = &chat;
    open(chat);
    game->type("message", "안녕하세요");
    EXPECT_EQ(submit(), "안녕하세요");
    game->key("a");
    game->press({0, 270});
    game->release();
    game->key("b");
    // On the title of the window, over nothing else.
    game->press({-460, 180});
    game->release();
    game->step();
    game->key("c");
    EXPECT_EQ(game->text("message"), "ac");
}

// So does a touch on its log, once the log is long enough to scroll: on a line and beside the lines, where the scroll
// bar runs.
TEST_F(TextInputs, TheChatsLogGivesItsFieldTheKeyboardToo) {
    const struct {
        const char* where;
        bool in_hub;
        engine::Vec2 line, bar;
    } places[] = {
        {"the hub", true, {-440, 10}, {-268, 0}},
        {"the main play scene", false, {-40, -140}, {333, -150}},
    };
    std::string lines;
    for (int line = 1; line <= 30; ++line) lines += "줄 " + std::to_string(line) + "\n";
    for (const auto& [where, in_hub, line, bar] : places) {
        SCOPED_TRACE(where);
        restart();
        in_hub ? enter_hub() : enter_play();
        game->wait(0.5);
        for (const auto& [touch, at] : {std::pair("a line", line), std::pair("the scroll bar", bar)}) {
            SCOPED_TRACE(touch);
            game->runtime().scene()->widget("textarea").set_text(lines);
            game->type("message", "a");
            game->press(at);
            game->release();
            game->step();
            game->key("b");
            EXPECT_EQ(game->text("message"), "ab");
        }
        const engine::Widget log = game->runtime().scene()->widget("scrollbar");
        const double bottom = log.number("contentY");
        game->press(line);
        for (int move = 1; move <= 6; ++move) {
            game->move({line.x, line.y - 10.0f * move});
            game->step();
        }
        game->release();
        game->step();
        EXPECT_LT(log.number("contentY"), bottom) << "a drag on the log still scrolls it";
    }
}

// A press finishes the syllable being composed, so that a Backspace after it takes the whole syllable. A refused
// nickname gives the keyboard back to its field, and a press in the field, even beside its text, keeps it there.
TEST_F(TextInputs, APressFinishesTheSyllableBeingComposed) {
    input_ = &nickname;
    open(nickname);
    const std::pair<const char*, std::function<void()>> presses[] = {
        {"로그인, refused as taken", [&] { tap({"gameLogin"}); }},
        {"로그인, refused as unusable",
         [&] {
             game->reply("quorvel_allow_login.php", "hack");
             tap({"gameLogin"});
             game->reply("quorvel_allow_login.php", "true");
         }},
        {"in the field", [&] { tap({"gameIdText"}); }},
        {"on its right edge",
         [&] {
             game->press({224, 22}), game->release(), game->step();
         }},
    };
    for (const auto& [where, press] : presses) {
        act({{"compose", "궁수"}});
        press();
        act({{"key", "Backspace"}});
        EXPECT_EQ(game->text("gameIdText"), "궁") << where;
    }
}

// The cleaning writes the field while a syllable is open; what it wrote is what stays.
TEST_F(TextInputs, ARefusedNicknameShowsItsCleanedTextOnce) {
    game->start();
    tap({"bt_start"});
    game->compose("gameIdText", "가 나다 라마바사아자차");
    tap({"gameLogin"});
    EXPECT_THAT(game->text("txt_message"), HasSubstr("10글자 이상"));
    EXPECT_EQ(game->text("gameIdText"), "가나다라마바사아자차");
    game->key("Backspace");
    EXPECT_EQ(game->text("gameIdText"), "가나다라마바사아자");
    tap({"gameLogin"});
    EXPECT_EQ(game->scene(), core::scenes::hub);
    EXPECT_EQ(keys::gameID.get(), "가나다라마바사아자");
}

}  // namespace
