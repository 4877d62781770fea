/*
 * Registers builders for the play scene and three contest scenes. The contests share one template,
 * which draws a background, mounts a layout and gives the same root widget to a lobby controller
 * and a contest controller. The play scene only links a signal to a set-up step that runs later.
 */
#include "app/assembly.h"
#include "core/game_system.h"
#include "core/scenes.h"
#include "modes/combat/layers.h"
#include "modes/stages/contest_board.h"
#include "modes/stages/contest_lobby.h"
#include "modes/stages/damage_contest.h"
#include "modes/stages/gm_pvp_move.h"
#include "modes/stages/mode1_system.h"

namespace app {
namespace {

using namespace stages;
using engine::Scene;

template <class Lobby, class Contest>
engine::Runtime::Builder contest(const char* layout, const char* background) {
    // Capturing by value copies both pointers, because the returned builder outlives this call.
    // The text they point to must live as long as the builder, as the literals passed below do.
    return [=](Scene& scene) {
        scene.add_sprite({.image = background, .layer = combat::layer::background});
        const engine::Widget root = scene.mount(layout);
        scene.add<Lobby>(root);
        scene.add<Contest>(root);
    };
}

constexpr const char* stadium_by_day = "background/stadium";
constexpr const char* stadium_by_night =
    "background/stadium?high=#1d1a4a&low=#6a4fa8&wall=#6f6aa6&stand=#474278&sand=#8f86b8&edge=#655d94";

}  // namespace

void assemble_stages(engine::Runtime& game) {
    game.add_to_scene(core::scenes::play, [](Scene& scene) {
        // Nothing of the mode is built with the scene itself; set_up runs when the signal fires.
        scene.get<core::GameSystem>().startMode1.connect([&scene] { mode1_system::set_up(scene); });
    });
    game.add_to_scene(core::scenes::damage_contest,
                      contest<friendMode1, allow_friend_mode1>("modes/stages/DamageContest.qml", stadium_by_day));
    game.add_to_scene(core::scenes::tank_contest, contest<friendMode2, fri_mode2_top_rankControler>(
                                                      "modes/stages/TankContest.qml", stadium_by_night));
    game.add_to_scene(core::scenes::gm_attacker,
                      contest<ContestLobby, gm_pvp_move>("modes/stages/GmAttacker.qml", stadium_by_night));
}

}  // namespace app
