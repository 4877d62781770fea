/*
 * Drives the entry windows of the element dungeons, one for numbered levels and one for the boss.
 * DungeonWindow holds what they share: the ticket and stone counts, the way to the shop, the
 * ticket claim and the entry itself. A click to enter first goes through a refusal check, and only
 * then does enter take the price and load the scene. The level, kind and element chosen are left
 * in stored keys, since the load itself is given nothing but the scene, so they must be set before
 * it.
 */
#include "modes/dungeons/elements/dungeon_windows.h"

#include <fmt/core.h>

#include <limits>

#include "base/text.h"
#include "core/sound_manager.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "modes/dungeons/daily_tickets.h"
#include "modes/dungeons/elements/dungeon_shop.h"
#include "modes/dungeons/elements/sheet.h"
#include "stats/number_text.h"

namespace elements {
namespace {

constexpr int first_tickets = 100;

std::string dangers(const Element& element) {
    return fmt::format(
        "● 좌우로 움직여 떨어지는 운석을 피하세요.{}\n● 체력은 매초 줄어들고, 시간이 끝날 때까지 버티면 성공입니다.\n",
        element.is_fire() ? "" : " 화살비도 쏟아집니다.");
}

// The conditions come from gates(), so a gate added there appears in the help with no change here.
std::string level_help(const Element& element) {
    std::vector<std::string> conditions;
    for (const Gate& gate : gates(element)) conditions.emplace_back(gate.text);
    return fmt::format(
        "{}● LV 5, 15, 25…에는 큰 운석이, LV 10, 20, 30…에는 거대한 운석이 떨어집니다.\n"
        "● 성공하면 {}의 제련석을 얻고 다음 LV이 열립니다.\n● 입장할 때마다 티켓 1장을 사용합니다.\n\n"
        "<color=#ffe45c>입장조건</color>\n{}",
        dangers(element), element.name, base::join(conditions, " / "));
}

std::string boss_help(const Element& element) {
    return fmt::format(
        "{0}● 성공하면 용의 장비를 만드는 {1}의 조각을 얻습니다.\n"
        "● 입장할 때마다 티켓 1장과 제련석 {2}개를 사용합니다.\n\n"
        "<color=#ffe45c>입장조건</color>\n{1}의정령 +{3}%",
        dangers(element), element.name, boss_stones, element.spirit_for_boss);
}

}  // namespace

// `stem` still holds its placeholder here: "dun{0}" gives "now_dun{0}_ticket", which is handed to
// part() unfilled.
DungeonWindow::DungeonWindow(engine::Widget side, Element element, const std::string& stem, std::string_view handler)
    : ElementWindow(side, element, "win_" + stem, handler) {
    element.tickets().init(first_tickets);
    show_count(part("now_" + stem + "_ticket"), element.tickets(), "{}의던전 티켓 : {}장");
    show_stones(part("now_" + stem + "_stone"));
    wire_close(1);
    on_click(window.child("dun_shop"), [this] { scene().get<dungeon_shop>().openWin(); });
    on_accepted_click(button(14), [this] { explain_tickets(); });

    const dungeons::TicketDesk desk{window.child(element.is_fire() ? "bt_get_ticket" : "bt_get_ticket2"),
                                    part("win_quesbox_ticket{1}"), part("txt_quesbox_ticket{1}")};
    // The member needs this-> because the constructor's parameter hides it, and the lambda
    // captures only `this` and the desk. The offer is built anew at each click, so a package
    // bought after the window was made counts.
    on_click(desk.button,
             [this, desk] { dungeons::getTicket(*this, dungeons::element_tickets(this->element.number), desk); });
}

void DungeonWindow::explain_tickets() const {
    const engine::Widget text = part("txt_quesbox_ticket{1}");
    // The claim's answers centre this same label, so the left alignment must be set each time.
    text.set("align", dungeons::align_left);
    text.set_text(
        fmt::format("● 티켓 수령시 하루한번 10장의 {0}의던전 티켓 수령\n● 매일 10장씩 수령가능\n"
                    "<color=#FF8400FF>● {0}의던전 패키지 구매시 10장이 아닌 100장씩 수령</color>",
                    element.name));
    part("win_quesbox_ticket{1}").show();
}

// Checks nothing itself: a caller must have had its refusal check pass, since the price is taken
// here, before the scene loads.
void DungeonWindow::enter(bool boss, const engine::Widget& message) {
    core::play_button_sound();
    message.set_text("입장!");
    pay_for_run(element, boss);
    keys::now_dun.set(element.number);
    core::SoundManager::StopSound(core::hub_music);
    engine::load_scene(boss ? element.boss_scene : element.normal_scene);
}

LevelWindow::LevelWindow(engine::Widget side, Element element, const engine::Widget& opener)
    : DungeonWindow(side, element, "dun{0}", "dungeon{0}_bt_click") {
    element.stage().init(1);
    for (const auto& key : {element.max_stage(), element.stones(), element.spirit()}) key.init();

    // Widened before the addition, as a stored 2147483647 plus 1 would overflow an int. The init
    // calls above come first, so the key is set up before this read. A best level of 0 offers
    // level 1.
    const std::int64_t next_level = std::int64_t{element.max_stage().get()} + 1;
    part("txt_nowMaxLv{1}").set_text(fmt::format("최고 입장가능 LV: {}단계", next_level));
    txtF_InputField.set_text(std::to_string(next_level));
    txt_explain.set_text("LV을 입력하시고 입장하기를 누르십시오!");
    show_spirit(part("txt_dun{0}_effect"));

    on_accepted_click(opener, [this] { window.show(); });
    on_click(button(2), &LevelWindow::step_level, -1);
    on_click(button(3), &LevelWindow::step_level, 1);
    on_click(button(5), &LevelWindow::enter_level);
    wire_help(4, 6, "win_quesbox{0}", level_help(element));
    on_accepted_click(button(15), [this] { part("win_quesbox_ticket{1}").hide(); });
    on_click(part("result_popUp_close{1}"), [this] { part("win_result_message{1}").hide(); });
}

// Moves the typed level by one. Level 1 cannot go down and the largest int cannot go up; then
// nothing happens, not even the sound. Whether the level is open to the player is not asked until
// enter_level.
void LevelWindow::step_level(int by) {
    const auto level = base::parse<int>(txtF_InputField.text());
    if (!level) {
        refused(std::string(not_a_number_text), txt_explain);
    } else if (by < 0 ? *level > 1 : *level < std::numeric_limits<int>::max()) {
        core::play_button_sound();
        txtF_InputField.set_text(std::to_string(*level + by));
    }
}

void LevelWindow::enter_level() {
    const auto level = base::parse<int>(txtF_InputField.text());
    // level_refusal has to turn down text that is no number, as *level is read right after.
    if (refused(level_refusal(element, level), txt_explain)) return;
    element.stage().set(*level);
    element.run_kind().set(normal_run);
    enter(false, txt_explain);
}

BossWindow::BossWindow(engine::Widget side, Element element, const engine::Widget& opener)
    : DungeonWindow(side, element, "dun{0}_2", "dungeon{0}_2_bt_click") {
    txt_explain.set_text(fmt::format("난이도를 고르세요. (티켓 1장 + 제련석 {}개)", boss_stones));
    show_gear(part("txt_dun{0}_2_effect"), part("txt_dun{0}_2_effect2"));
    on_accepted_click(opener, [this] { open(); });
    wire_help(4, 6, "win_quesbox{0}_2", boss_help(element));
    for (const int kind : boss_kinds) {
        // The button's index is one below the kind: kind 2 is on index 1.
        const engine::Widget choice = widget(fmt::format("dungeon{}_2_bt_swich({})", element.number, kind - 1));
        const Entity_Dungeon1 row = boss_row(element, kind);
        choice.set("title", difficulty_word(kind));
        choice.set("detail", fmt::format("조각 {}~{}개\n초당 피해 {}", row.rwd_min, row.rwd_max,
                                         stats::Bigint2str_rd(row.sec_damage)));
        on_click(choice, &BossWindow::enter_boss, kind);
    }
}

void BossWindow::open() {
    const int spirit = element.spirit().get();
    if (spirit >= element.spirit_for_boss) return window.show();
    show_result(
        fmt::format("{}의정령 +{}%부터 입장가능\n현재 옵션 : +{}%", element.name, element.spirit_for_boss, spirit));
}

void BossWindow::enter_boss(int kind) {
    // Set before the check, which is not given the kind as an argument. A refused choice therefore
    // stays in the key, but no price is paid.
    element.run_kind().set(kind);
    if (!refused(boss_refusal(element, Asker::menu), txt_explain)) enter(true, txt_explain);
}

}  // namespace elements
