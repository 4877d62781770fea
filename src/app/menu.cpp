/*
 * Adds the social and reward windows: events, free rewards, attendance and chat in both the hub
 * and the play scene, and missions, rankings, packages and offers in the play scene alone. The
 * buttons that open some of them belong to layouts mounted elsewhere and are looked up by name, so
 * those must be mounted earlier.
 */
#include "app/assembly.h"
#include "core/game_system.h"

#include "core/scenes.h"
#include "core/window_buttons.h"
#include "menu/attendance.h"
#include "menu/chat.h"
#include "menu/event_games.h"
#include "menu/missions_window.h"
#include "menu/offers.h"
#include "menu/progress_board.h"
#include "menu/ranking_window.h"
#include "menu/reports.h"
#include "menu/step_packages.h"
#include "menu/video_offers.h"
#include "player/mode.h"

namespace app {
namespace {

using namespace menu;
using engine::Scene;
using engine::Widget;

void add_events(Scene& scene) {
    const Widget opener = scene.widget("eventOpenBt");
    const Widget windows = scene.mount("menu/EventWindows.qml");
    // The group of event buttons is mounted inside the opener, while the event windows lie on the
    // scene itself.
    scene.add<eventMenuControler>(windows, opener, scene.mount("menu/EventMenuGroup.qml", opener));
    scene.add<eventMenu1_init>(windows.child("event1Window"));
    scene.add<eventMenu2_init>(windows.child("event2Window"));
    scene.add<eventMenu3_init>(windows.child("win_event3"));
}

// What the hub and the main play scene both have.
void add_community(Scene& scene, bool in_hub) {
    add_events(scene);
    const Widget free_rewards = scene.mount("menu/FreeRewards.qml");
    scene.add<chk_free_rwd_cnt>(free_rewards);
    // Attendance is also given the free-reward layout, so that must be mounted first.
    scene.add<attendChkControler>(scene.mount("menu/Attendance.qml"), free_rewards);
    const Widget chat = scene.mount("menu/Chat.qml");
    // The hub and the play scene share one chat layout; this property is the only difference
    // between them made here.
    chat.set("narrow", in_hub);
    scene.add<chatting_con>(chat, scene.mount("menu/ChatDialogs.qml"), scene.widget("bt_chat"));
}

void add_stage_board(Scene& scene) {
    auto& board = scene.add<top_rankControler>(scene.mount("menu/ProgressBoard.qml"), stage_board);
    const Widget opener = scene.widget("getRank");
    // The button is shown from here, so in the other modes, where this function is not called,
    // this code leaves it as the layout has it.
    opener.show();
    core::opens(opener, board.root());
    // A click does two things: it opens the board, through the line above, and asks for the
    // ranking anew.
    opener.on_click([&board] { board.getRank(); });
}

void play(Scene& scene) {
    add_community(scene, false);
    scene.add<TabControler2>(scene.mount("menu/MissionsWindow.qml"));
    scene.add<TabControler4>(scene.mount("menu/RankingWindow.qml"));
    scene.add<DragonPackageWindow>(scene.mount("menu/DragonPackage.qml"));
    scene.add<gagsung_con>(scene.mount("menu/JobPackage.qml"));
    scene.add<Offers>(scene.widget("obj_Package"), scene.mount("menu/Offers.qml"));
    // The mode is read while the scene is being built, so a change of mode shows here only when
    // the scene is built again.
    if (player::mode() == player::Mode::stages) add_stage_board(scene);

    auto& system = scene.get<core::GameSystem>();
    scene.add<ReportTimer>(system.root());
    // Sends the rank when GameSystem signals that the player is quitting.
    system.quitting.connect(rankUpdate);
}

}  // namespace

void assemble_menu(engine::Runtime& game) {
    game.add_to_scene(core::scenes::hub, [](Scene& scene) { add_community(scene, true); });
    game.add_to_scene(core::scenes::play, play);
}

}  // namespace app
