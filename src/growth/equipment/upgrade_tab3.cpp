/*
 * Shows how far the player's PVP equipment has come and runs the attempts to raise it. The tab
 * writes a row for each piece and opens AttemptWindow for one that can still rise. There the
 * player picks a stone or none, and attempt decides the outcome from nowItem and nowChked. The two
 * windows pass no results to each other: both watch levels_and_tiers and redraw from the stored
 * levels.
 */
#include "growth/equipment/upgrade_tab3.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/sound_manager.h"
#include "growth/equipment/pictures.h"
#include "growth/upgrades/upgrade_rows.h"
#include "player/equipment.h"
#include "player/keys.h"
#include "stats/number_text.h"

namespace equipment {
namespace {

using namespace player;
using growth::GameUpgradeTab1;

void show_notice(std::string_view message) {
    GameUpgradeTab1::gut1->show_notice(message);
}

// The top level is handled first, so success_percent is not asked about a level that has no next
// step.
std::string rate_text(int level) {
    return level == top_equipment_level ? "MAX" : fmt::format("{}%", success_percent(level));
}

// Fills the part of a row that depends on the level alone, so that it also serves rows whose piece
// has no level to read.
void write_offer(const engine::Widget& row, int level) {
    row.set("rate", fmt::format("{} 확률: {}", attempt_word(is_evolution(level)), rate_text(level)));
    row.set("action", is_evolution(level) ? "진  화" : "강  화");
    row.set("evolves", is_evolution(level));
    row.set("finished", level == top_equipment_level);
}

void write_piece(const engine::Widget& row, int piece) {
    const int level = equipment_level(piece);
    const bool top = level == top_equipment_level;
    row.set_image(piece_image(piece, equipment_tier(piece)));
    row.set("level", fmt::format("{}LV: {}", piece_name(piece), level));
    row.set("title", present_name(piece));
    row.set("detail", fmt::format("(다음 : {})", top ? "MAX" : next_name(piece)));
    std::string effect = effect_text(piece, level);
    // The plus sign goes right behind the first space, between the word and its number. Without a
    // space, find gives npos, npos + 1 wraps to 0 and the sign lands at the front.
    if (top && piece == piece::gloves) effect.insert(effect.find(' ') + 1, "+");
    row.set("nowEffect", "현재: " + effect);
    // At the top level the conditional stops before effect_text is asked for a level that does not
    // exist.
    row.set("nextEffect", "다음: " + (top ? "MAX" : effect_text(piece, level + 1)));
    write_offer(row, level);
}

}  // namespace

AttemptWindow::AttemptWindow(engine::Widget root) : Controller(root) {
    on_click("sub_bt_enhence", &AttemptWindow::engenceBt_Click);
    on_click("sub_bt_rev", &AttemptWindow::engenceBt_Click);
    on_click("sub_closeBt", [root] {
        root.hide();
        core::play_button_sound();
    });
}

void AttemptWindow::awake() {
    root().set("diamonds", std::to_string(evolution_diamonds));
    // Choices run from 1 to no_stone, so there is one mark for each stone and a last one for using
    // none. Choice n sits at index n - 1.
    marks_ = widget("stones").repeat(no_stone);
    for (int choice = 1; choice <= no_stone; ++choice) {
        const engine::Widget& mark = marks_[choice - 1];
        on_click(mark, &AttemptWindow::check_boxClicked, choice);
        // The last mark can be clicked like the others, but it has no stone to take a picture,
        // name or count from.
        if (choice == no_stone) break;
        const Stone stone = Stone::of_choice(choice);
        mark.set("picture", stone.image());
        mark.set("title", stone.name());
        // The mark and the stone are captured by value because the callback outlives this turn of
        // the loop.
        watch(stone.count(), [mark, stone] { mark.set("count", fmt::format("x{}", stone.count().get())); });
    }
    watch(levels_and_tiers, [this] { initEquipItem(); });
    // Choosing the current choice again leaves the selection as it is and writes the bonus text
    // afresh.
    watch(keys::isBuyed_spdEnhence, [this] { choose(nowChked); });
}

// nowItem has to be set before initEquipItem, which reads it. choose indexes marks_, so awake must
// have filled them by then. A stone picked for an earlier piece is dropped.
void AttemptWindow::open(int piece) {
    nowItem = piece;
    root().show();
    initEquipItem();
    choose(no_stone);
}

void AttemptWindow::initEquipItem() {
    const int level = equipment_level(nowItem);
    root().set("title", fmt::format("{} {}", piece_name(nowItem), attempt_word(is_evolution(level))));
    root().set("evolves", is_evolution(level));
    widget("sub_persent").set_text(rate_text(level));
    widget("sub_money_txt").set_text(level == top_equipment_level ? "MAX" : stats::long2ustrD(gold_price(level)));
    // A piece at tier 0 has no present picture to show, although piece_image would draw tier 0
    // like tier 1.
    widget("sub_item_now_img").set_visible(equipment_tier(nowItem) > 0);
    widget("sub_item_now_img").set_image(piece_image(nowItem, equipment_tier(nowItem)));
    widget("sub_item_next_img").set_image(piece_image(nowItem, next_tier(nowItem)));
    widget("sub_item_now_txt").set_text(present_name(nowItem));
    widget("sub_item_next_txt").set_text(next_name(nowItem));
}

// A stone is chosen only if it suits the next step and the player holds at least one. The kind is
// tested before the count, so a player with the wrong kind is told so instead of being sent to the
// shop.
void AttemptWindow::check_boxClicked(int choice) {
    if (choice == no_stone) {
        core::play_tab_sound();
        return choose(choice);
    }
    const Stone stone = Stone::of_choice(choice);
    const std::string_view word = attempt_word(stone.for_evolution);
    if (stone.for_evolution != is_evolution(equipment_level(nowItem))) {
        core::play_alert_sound();
        // {0} is the step the piece is at and {1} the kind of stone clicked. An evolution stone
        // clicked before an enhancement puts the word for enhancement in {0} and the word for
        // evolution in {1}.
        show_notice(fmt::format("{0}단계에서 {1}석을 사용하실 수 없습니다.\n\n {0}석을 사용해주세요.",
                                attempt_word(!stone.for_evolution), word));
    } else if (stone.count().get() < 1) {
        GameUpgradeTab1::gut1->offer_shop(
            stone.for_evolution ? growth::Lack::evolution_stones : growth::Lack::enhancement_stones,
            fmt::format("{} 부족합니다.\n\n{}석은 상점 PVP탭에서 구매하실 수 있습니다.\n\n상점으로 이동하시겠습니까?",
                        base::with_particle(stone.name(), "이"), word));
    } else {
        core::play_button_sound();
        choose(choice);
        show_notice(fmt::format("{} 선택하셨습니다.\n\n {} 확률+{}%", base::with_particle(stone.name(), "을"), word,
                                stone.bonus()));
    }
}

// Keeps nowChked, the marks and the bonus text in step. Changes of choice go through here, so
// exactly one mark is chosen.
void AttemptWindow::choose(int choice) {
    nowChked = choice;
    for (int each = 1; each <= no_stone; ++each) marks_[each - 1].set("chosen", each == choice);
    widget("sub_plus_persent").set_text(fmt::format("+{}%", bonus_percent(choice)));
}

// A refused attempt sounds the alert but leaves the last result on display, since nothing was
// tried. The choice returns to no_stone after any outcome, so each attempt needs its stone picked
// anew.
void AttemptWindow::engenceBt_Click() {
    const auto [result, message] = attempt(nowItem, nowChked);
    const bool success = result == Attempt::Result::succeeded;
    success ? core::play_button_sound() : core::play_alert_sound();
    if (!message.empty()) show_notice(message);
    if (result != Attempt::Result::refused) widget("sub_result").set_text(success ? "성공!" : "실패!!");
    choose(no_stone);
}

GameUpgradeTab3::GameUpgradeTab3(engine::Widget window, AttemptWindow& sub_window)
    : Controller(window), sub_window_(sub_window) {}

void GameUpgradeTab3::awake() {
    rows_ = widget("equipment_rows").repeat(piece::ring);
    for (int piece = piece::armour; piece <= piece::ring; ++piece) {
        const engine::Widget& row = rows_[piece - 1];
        on_click(row.child(fmt::format("bt_window1_buy_tab3_item{}", piece)), &GameUpgradeTab3::itemEnhence, piece);
        on_click(row.child(fmt::format("bt_window1_icon_tab3_item{}", piece)), &GameUpgradeTab3::tab3_sub1_icons_Click,
                 piece);
        // Pieces past enhanced_pieces are written once, here, with the top tier's picture and the
        // offer of level 0. init_pvp skips them, so nothing overwrites these texts.
        if (piece <= enhanced_pieces) continue;
        row.set_image(piece_image(piece, top_equipment_tier));
        row.set("title", piece_name(piece));
        row.set("detail", "[장비] 창에서 강화");
        write_offer(row, 0);
    }
    watch(levels_and_tiers, [this] { init_pvp(); });
}

void GameUpgradeTab3::init_pvp() {
    for (int piece = 1; piece <= enhanced_pieces; ++piece) write_piece(rows_[piece - 1], piece);
}

// Pieces past enhanced_pieces are turned away before their level is read. At the top level there
// is nothing to attempt, so only the alert sounds.
void GameUpgradeTab3::itemEnhence(int piece) {
    if (piece > enhanced_pieces) {
        core::play_alert_sound();
        show_notice("2가지 PVP 강화시스템은 \n\n곧 업데이트될 예정입니다.");
    } else if (equipment_level(piece) == top_equipment_level) {
        core::play_alert_sound();
    } else {
        core::play_button_sound();
        sub_window_.open(piece);
    }
}

void GameUpgradeTab3::tab3_sub1_icons_Click(int piece) {
    // The order follows the piece numbers from 1, so the entry for a piece is at piece - 1.
    constexpr std::array raised = {"체력",   "방어력",        "공속",           "회피", "관통(방어력 무시)",
                                   "공격력", "크리티컬 확률", "크리티컬 데미지"};
    core::play_button_sound();
    show_notice(fmt::format("▶ 효과: {} 증가.\n\n▶ 적용모드: PVP, 벨코르의탑", raised.at(piece - 1)));
}

}  // namespace equipment
