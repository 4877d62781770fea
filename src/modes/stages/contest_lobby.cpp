/*
 * Sets up the lobbies of the two contests on a shared base. The base constructor fills in the
 * player's name and connects the help and exit buttons, and each lobby's start then shows a figure
 * of the hero and sends it to the server. The first lobby uses the stored best hit, the second the
 * hero's current stats.
 */
#include "modes/stages/contest_lobby.h"

#include "base/text.h"
#include "core/hero_look.h"
#include "core/request.h"
#include "core/scenes.h"
#include "core/sound_manager.h"
#include "engine/runtime.h"
#include "modes/stages/contest_board.h"
#include "modes/stages/damage_contest.h"
#include "player/mode.h"
#include "stats/number_text.h"

namespace stages {

std::string hp_text(const engine::BigInt& hp, stats::Form form) {
    // Unless ReDataType is 1, the digits are written out in groups and `form` has no effect.
    if (keys::ReDataType.get() != 1) return "(HP) " + base::group_digits(hp.get_str());
    return "(HP) " + (form == stats::Form::rd ? stats::Bigint2str_rd(hp) : stats::Bigint2str(hp));
}

ContestLobby::ContestLobby(engine::Widget root) : Controller(root) {
    widget("txt_userID").set_text(keys::gameID.get());
    for (const bool open : {true, false}) {
        on_click(open ? "open_helpBt" : "close_helpBt", [this, open] {
            core::play_button_sound();
            widget("win_help").set_visible(open);
        });
    }
    on_click("click_Exit_Bt", [] {
        core::play_button_sound();
        // Set before the scene change, so the new mode is in place when the next scene loads.
        player::set_mode(player::Mode::gold_target);
        engine::load_scene(core::scenes::loading);
    });
}

friendMode1::friendMode1(engine::Widget root) : ContestLobby(root) {
    auto& board = scene().add<ContestBoard>(widget("win_rank"), "myStage");
    // The board is captured by reference, so it must live as long as this handler.
    on_click("open_rankBt", [&board] {
        core::play_button_sound();
        board.request(damage_ranking);
    });
}

void friendMode1::start() {
    watch(keys::fri_mode1, [label = widget("txt_myPower")] {
        label.set_text("나의 최고 딜량 : " + stats::Bigint2str_rd(best_damage()));
    });
    myRank_frimd1_insert("allow_frimd1_myrank_insert2.php", true);
}

void friendMode2::start() {
    core::HeroFigure(scene().add_sprite({.at = {0.1f, -0.9f}})).show_frame(0);
    // Computed once, so the label, the posted value and the request's key all come from the same
    // number.
    const engine::BigInt myMaxhp = stats::getQuorvelHP();
    widget("txt_myHP_max").set_text(hp_text(myMaxhp, stats::Form::rd));
    // Stands before the online check, so it is stored offline too.
    keys::getFrimode2.set(1);
    if (!core::online()) return;
    core::Request("allow_frimd2_myrank_insert.php")
        .id()
        .add("fri_mode2_1", myMaxhp.get_str())
        .add("fri_mode2_2", stats::getQuorvelDEF().get_str())
        .key(myMaxhp.get_str())
        .send();
}

}  // namespace stages
