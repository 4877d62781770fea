/*
 * Plays the game at random through Driver and collects what goes wrong. play() repeats act(),
 * which lists the buttons, has inspect() look the screen over, and then rolls dice for one action;
 * an exception on the way becomes a complaint and the game goes back to the hub. One seeded
 * generator makes the choices, so an added or dropped roll changes the rest of the run for the
 * same seed. taps_ steers the choice of buttons, and trail_ tells a complaint what came before it.
 * prepare_save() stands apart and writes a starting save.
 */
#include "playtest/monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "base/text.h"
#include "core/scenes.h"
#include "engine/save_store.h"
#include "local_server/feature.h"
#include "player/dragons.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "player/relics.h"
#include "player/wallet.h"

namespace playtest {

// The set drops repeated stems and sorts the rest, but the count is of all the buttons: "slot1",
// "slot2" and "sound_on" give the stems slot and sound with a count of 3, and one more slot makes
// a different screen.
std::string screen_of(int scene, const std::vector<std::string>& buttons) {
    std::set<std::string> stems;
    for (std::string name : buttons) {
        std::erase_if(name, [](char letter) { return letter >= '0' && letter <= '9'; });
        for (const std::string_view state : {"_on", "_off"}) name = base::replace_all(name, state, "");
        stems.insert(name);
    }
    return fmt::format("{} {} {}", scene, buttons.size(), base::join({stems.begin(), stems.end()}));
}

bool quits_the_game(int scene, const std::string& button) {
    // That button quits the game, except in the tower menu.
    return scene != core::scenes::tower_menu && button.ends_with("bt_popup_exit_ok");
}

void prepare_save(Progress progress) {
    if (progress == Progress::none) return;
    const bool maxed = progress == Progress::maxed;
    const auto give = [maxed](const engine::Key<int>& key, int middle, int most) { key.set(maxed ? most : middle); };
    keys::isLogined.set(1);
    keys::gameID.set(maxed ? "아홉글자의긴닉네임" : "중수");
    wallet::set_money(maxed ? 6'987'654'321'987'654'321 : 4'567'890'123'456'789);
    for (const auto& key : {keys::diamond, keys::ruby, keys::gold_money, keys::pvp_key, keys::mile_ticket,
                            keys::lotto_cnt, keys::event2_ticket_cnt, keys::quorvel_incre_ticket,
                            keys::chowor_num6_ticket, keys::dungeon3_gquorvel_ticket, keys::cho_dungeon_ticket(1),
                            keys::cho_dungeon_ticket(4), keys::cho_dungeon4_stone, keys::cho_dungeon4_piece}) {
        // A maxed diamond count is 2147483642, so a gain of more than five no longer fits in an
        // int.
        give(key, key.name() == "diamond" ? 5'000'000 : 30, key.name() == "diamond" ? INT32_MAX - 5 : 9'999'999);
    }
    for (int kind = 1; kind <= 3; ++kind) {
        for (const auto& family : {keys::enhence_dia_cnt, keys::rev_dia_cnt, keys::water_cnt, keys::dungeon_ticket,
                                   keys::dungeon_stone, keys::dungeon_piece}) {
            give(family(kind), 500, 9'999'999);
        }
    }
    for (const auto& key : {keys::allow_Lv, keys::intNowLv(2)}) give(key, 1200, 19'999);
    for (const auto& key : {keys::quorvelPassive_Lv, keys::intNowLv(1)}) give(key, 35, 67);
    for (int piece = player::piece::armour; piece <= player::piece::bow; ++piece)
        player::set_equipment_level(piece, maxed ? 25 : 20);
    for (const int piece : {player::piece::necklace, player::piece::ring}) give(keys::pvp_intNowLv(piece), 10, 25);
    for (const int piece : player::transcendence::all)
        give(keys::chowor_num(piece), 0, piece == player::transcendence::ring ? 414 : 1199);
    for (int grade = player::relic::C; grade <= (maxed ? player::relic::M : player::relic::S); ++grade) {
        // For grade M the number is at least 9999 even if the cap is lower; for the others it is
        // the cap.
        player::add_relic_set(grade, std::max(player::relic_grade(grade).cap, grade == player::relic::M ? 9999 : 0));
    }
    for (int dragon = 1; dragon <= 8; ++dragon)
        give(keys::pet1_cnt(dragon), dragon == 1 ? 4 : 0, player::dragons[dragon - 1].cap);
    give(keys::quorvel_step, 12, 140);
    give(keys::quorvel_incre_step, 0, 60);
    give(keys::mode1_stage, 300, 5998);
    give(keys::max_stage, 120, 5998);
    give(keys::guide_num, 55, 150);
    for (const auto& flag :
         {keys::isBuyed_fly, keys::isBuyed_tank, keys::isBuyed_girl(1), keys::isBuyed_girl(2), keys::isBuyed_engel}) {
        // A middle player's flags are left unwritten rather than set to 0.
        if (maxed) flag.set(1);
    }
}

std::vector<std::optional<std::string>> hostile_replies() {
    const auto many = [](const std::string& field) { return base::join(std::vector(60, field)); };
    return {std::nullopt,
            "",
            "true",
            "true,",
            "1,2",
            "<html><b>502 Bad Gateway</b></html>",
            "99999999999999999999999",
            many("99999999999999999999"),
            many("2147483647"),
            many("-2147483648"),
            many("<size=200>가</size>")};
}

// The seed is read from options_, as the parameter has been moved from, so options_ must stay
// declared ahead of random_.
Monkey::Monkey(Driver& game, Options options) : game_(game), options_(std::move(options)), random_(options_.seed) {}

void Monkey::play(int actions) {
    for (int done = 0; done < actions; ++done) {
        try {
            // A negative scene means that the game has not started yet. Starting it is inside the
            // try, so a failed start becomes a complaint too.
            if (game_.scene() < 0) game_.start();
            act();
        } catch (const std::exception& error) {
            complain(error.what());
            // A screen that cannot even be listed would hold the monkey for good.
            game_.runtime().load_scene_now(core::scenes::hub);
        }
    }
}

void Monkey::act() {
    constexpr int patience_seconds = 90;
    constexpr int longest_stay = 1500;
    constexpr int stay_in_play = 150;
    const int scene = game_.scene();
    scenes_.insert(scene);
    std::vector<std::string> buttons = game_.buttons();
    for (int waited = 0; buttons.empty(); ++waited) {
        // Gives up after 90 waits of one second on the game's own clock.
        if (waited == patience_seconds) throw std::runtime_error("a screen with no way out");
        game_.wait(1);
        buttons = game_.buttons();
    }
    inspect(buttons);
    // Comes after inspect(), which knows the screen by its full list of buttons. The list may be
    // empty now, and then any roll below 84 presses back.
    std::erase_if(buttons, [scene](const std::string& name) { return quits_the_game(scene, name); });

    // 0 to 79 taps, 80 to 83 goes back, 84 and 85 set the network, and 86 moves the date one day
    // on, one time in ten. Otherwise 86 to 91 changes the replies if the server is to be hostile,
    // and what remains is a wait.
    const int choice = dice(100);
    if (choice < 80 && !buttons.empty()) {
        tap_one_of(buttons);
    } else if (choice < 84) {
        trail_.emplace_back("(back)");
        game_.back();
    } else if (choice < 86) {
        game_.network(dice(8) != 0);
    } else if (choice == 86 && dice(10) == 0) {
        game_.date((engine::now() + base::DateTime::seconds_per_day).format());
    } else if (choice < 92 && options_.hostile_server) {
        confuse_server();
    } else {
        game_.wait(dice(8) == 0 ? 12 : 0.6);
    }
    actions_in_scene_ = game_.scene() == scene ? actions_in_scene_ + 1 : 0;
    if (actions_in_scene_ > longest_stay && scene != core::scenes::play)
        throw std::runtime_error("a scene with no way out");
    // The play scene has buttons enough to keep it there for good, and the other modes want their turn.
    if (actions_in_scene_ >= stay_in_play && scene == core::scenes::play) game_.load(core::scenes::hub);
}

void Monkey::tap_one_of(const std::vector<std::string>& buttons) {
    // Counted for each screen, because many windows share the name of their way out.
    const auto count = [this, screen = screen_of(game_.scene(), buttons)](const std::string& name) -> int& {
        // The name keeps its digits here, so slot1 and slot2 are counted apart on the same screen.
        return taps_[screen + name];
    };
    const std::string* choice = &buttons[dice(static_cast<int>(buttons.size()))];
    // Four times in five the least tapped button wins. The test is strict, so a tie keeps the
    // random pick: with counts 3, 1 and 1 and the third picked, the third stays.
    if (dice(5) != 0) {
        for (const std::string& name : buttons) {
            if (count(name) < count(*choice)) choice = &name;
        }
    }
    ++count(*choice);
    trail_.push_back(*choice);
    if (trail_.size() > 8) trail_.erase(trail_.begin(), trail_.end() - 8);
    if (*choice == "gameLogin") game_.type("gameIdText", fmt::format("원숭이{}", dice(1000)));

    const int scene = game_.scene();
    // Draws what is pending before the clock starts, so that the time covers the tap and the frame
    // that follows it.
    if (!options_.shots.empty()) game_.draw();
    const auto before = std::chrono::steady_clock::now();
    game_.tap(*choice);
    // A tap that changed the scene is left out, as its time would include the change of scene.
    if (!options_.shots.empty() && game_.scene() == scene) {
        game_.draw();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
        slowest_ = std::max(slowest_, {took.count(), *choice});
    }
    game_.step(1 + dice(4));
}

void Monkey::confuse_server() {
    const auto replies = hostile_replies();
    for (const local_server::Feature& feature : local_server::features()) {
        for (const local_server::Endpoint& endpoint : feature.endpoints) {
            // About half the endpoints go back to the server's own answer at each call, so a bad
            // reply does not stay for good.
            dice(2) == 0 ? game_.let_server_answer(endpoint.path)
                         : game_.reply(endpoint.path, replies[dice(static_cast<int>(replies.size()))]);
        }
    }
}

void Monkey::inspect(const std::vector<std::string>& buttons) {
    // A hostile server's own words need not fit.
    for (const Label& label : options_.hostile_server ? std::vector<Label>() : game_.texts()) {
        // try_emplace adds an empty entry the first time that a label is found cut, and the next
        // line fills it; later finds leave it alone.
        if (label.overflows && complaints_.try_emplace("cut label " + label.name).second) {
            complaints_["cut label " + label.name] = label.text + " after " + base::join(trail_, " ");
        }
    }
    if (wallet::money() < 0) complain("negative gold");
    for (const auto& [name, value] : engine::SaveStore::current().values()) {
        const int* number = std::get_if<int>(&value);
        if (number && *number < 0) complain("negative " + name);
    }
    if (!options_.shots.empty() && screens_.insert(screen_of(game_.scene(), buttons)).second) {
        // The screen is already in the set, so numbering starts at 001: the twelfth screen, if
        // found in scene 5, is 05-012.png.
        game_.shot(fmt::format("{}/{:02}-{:03}.png", options_.shots, game_.scene(), screens_.size()));
    }
}

void Monkey::complain(const std::string& what) {
    // The first trail for a message is kept, and repeats do not replace it.
    complaints_.try_emplace(what, fmt::format("scene {} after {}", game_.scene(), base::join(trail_, " ")));
}

}  // namespace playtest
