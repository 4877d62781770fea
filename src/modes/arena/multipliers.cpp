/*
 * Shows which gem and point multipliers the player has and lets him choose among the point steps
 * he bought. The stored keys are the state: two watches tie the labels to the values they are
 * drawn from, while a click merely writes the selected step and brings the package flags into line
 * with it.
 */
#include "modes/arena/multipliers.h"

#include <fmt/core.h>

#include "core/small_objects.h"
#include "modes/arena/rewards.h"
#include "player/keys.h"

namespace arena {
namespace {

// The looks of a point step, as Multipliers.qml numbers them.
enum Look : int { selectable, selected, locked };

std::string times(int factor) {
    return fmt::format("x{}배", factor);
}

// The flags of the first six packages follow the selected step. What was bought is kept in "nowPvpScore".
void align_package_flags(int step) {
    constexpr int flags = 6;
    // A step outside 0 to 6 leaves the flags as they were. Step 2 sets packages 2 and 3 and erases
    // 4 to 7; step 0 erases all six.
    if (step < 0 || step > flags) return;
    for (int flag = 0; flag < flags; ++flag) {
        const engine::Key<int> package = keys::arena_package(flag + 2);
        flag < step ? package.set(1) : package.erase();
    }
}

std::string next_gem_step_text(int index) {
    if (index == 0) return "(성장 패키지) PVP 오토기능 구매시\nPVP대전시 획득되는 보석이 x2배";
    // At the last factor there is no next one, and gem_factors[index + 1] below would read past
    // the end.
    if (index + 1 == std::ssize(gem_factors)) return "PVP 보석 배수 패키지는 현재 맥스입니다.";
    return fmt::format("(성장 패키지) PVP 점수 패키지 {0} 구매시\nPVP 승리 보석 보상 {0}",
                       times(gem_factors[index + 1]));
}

}  // namespace

Multipliers::Multipliers(engine::Widget root) : Controller(root) {
    core::bt_open_close(widget("nowDiamul_message_win"), widget("nowDiamul_bt"), widget("nowDiamul_message_okBt"));
    core::bt_open_close(widget("nowPointmul_message_win"), widget("nowPointmul_bt"),
                        widget("nowPointmul_message_okBt"));
    core::bt_open_close(widget("nowPointInit_message_win"), widget("nowPointInit_bt"),
                        widget("nowPointInit_message_cancelBt"));
    // There must be no more point factors than the ten buttons, since the vector is indexed
    // unchecked.
    for (int step = 0; step < std::ssize(point_factors); ++step) {
        pvp_point_sel_radio_bt[step].set_text(times(point_factors[step]));
        on_click(pvp_point_sel_radio_bt[step], &Multipliers::selectPvpPointStep, step);
    }
}

void Multipliers::start() {
    if (!keys::seltedPvpScore.init(keys::nowPvpScore.get())) align_package_flags(keys::seltedPvpScore.get());
    watch([] { return std::pair(gem_step(), keys::pvp_rwd_step.get()); }, [this] { show_gem_step(); });
    watch([] { return std::pair(selected_point_step(), keys::nowPvpScore.get()); }, [this] { show_point_steps(); });
}

void Multipliers::show_gem_step() const {
    const int step = gem_step();
    // gem_factors starts with an entry for step 0 while pvp_rwd_step is 1. The rest sits one
    // further on, so step 0 otherwise means index 1, and step 2 means index 3.
    const int index = step == 0 && keys::pvp_rwd_step.get() == 1 ? 0 : step + 1;
    const std::string factor = times(gem_factors[index]);
    widget("nowDiamul_txt").set_text(factor);
    widget("nowDiamul_bt").set_visible(step != top_gem_step);
    widget("nowDiamul_message_title_txt")
        .set_text(fmt::format("현재 보석 획득{} : {}", step > 0 ? fmt::format(" ({}차)", step) : "", factor));
    widget("nowDiamul_message_txt").set_text(next_gem_step_text(index));
}

void Multipliers::show_point_steps() const {
    widget("nowPointmul_txt").set_text(times(point_factors[selected_point_step()]));
    const int bought = keys::nowPvpScore.get();
    for (int step = 0; step < std::ssize(point_factors); ++step) {
        // With 3 bought, steps 0 to 3 are open and those from 4 on are locked. The selected look
        // is tested first and wins over both.
        const bool open = step <= bought && bought < std::ssize(point_factors);
        pvp_point_sel_radio_bt[step].set("look", step == selected_point_step() ? selected : open ? selectable : locked);
    }
}

void Multipliers::selectPvpPointStep(int idx) {
    // The handler is bound to locked buttons too, so a step that was not bought is turned away
    // here before anything is stored.
    if (keys::nowPvpScore.get() < idx) return;
    keys::seltedPvpScore.set(idx);
    align_package_flags(idx);
}

}  // namespace arena
