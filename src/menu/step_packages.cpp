/*
 * Presents step packages for dragons and for the hero, reusing one window for each family. Opening
 * a package renames the widgets, chooses the product, shows its price and then fills in the texts.
 * The buy button is wired once, with a function that returns the current product, so the product
 * has to be set whenever the window changes its content. Watches on the stored levels refresh the
 * dragon window and hide the hero's after a step is gained.
 */
#include "menu/step_packages.h"

#include <fmt/core.h>

#include <array>

#include "base/text.h"
#include "core/hero_look.h"
#include "core/selling.h"
#include "core/sound_manager.h"
#include "core/window_buttons.h"
#include "engine/scene.h"
#include "menu/package_goods.h"
#include "player/dragons.h"
#include "player/job.h"
#include "player/keys.h"

namespace menu {
namespace {

using player::steps_per_band;

constexpr int dragons_on_sale = 6;
constexpr int last_band_on_sale = 4;
// Indexed by dragon - 1 through at(), so there must be a colour for each dragon on sale.
constexpr std::array dragon_glows = {"#4cc35a", "#3fa4ea", "#a05ee0", "#ff8a2b", "#e5484d", "#ffe45c"};

// The first of a family has no number in its name.
std::string numbered(int number, std::string_view joint = "") {
    // With the joint "_", 1 gives an empty text and 3 gives "_3".
    return number == 1 ? "" : fmt::format("{}{}", joint, number);
}

// `nth` is the step's place in its band. The double shot stays at the chance that it reached in the first awakening.
std::string multi_shot_text(int band, std::int64_t nth) {
    if (band == 0) return "";
    // The third step of band 1 gives 12%. Bands 2 and 3 hold the value of a full band, and the
    // last band counts up from 4% again for its triple shot.
    const std::int64_t percent = 4 * (band == 1 || band == last_band_on_sale ? nth : steps_per_band);
    return fmt::format("{} 확률 +{}%", band == last_band_on_sale ? "트리플샷" : "더블샷", percent);
}

}  // namespace

DragonPackageWindow::DragonPackageWindow(engine::Widget window) : Controller(window) {
    for (int dragon = 1; dragon <= dragons_on_sale; ++dragon) {
        // These buttons stand in the scene, outside this window: bt_package9 for the first dragon,
        // bt_package9_2 for the second.
        on_click(scene().widget("bt_package9" + numbered(dragon, "_")), &DragonPackageWindow::callPackageWin9, dragon);
    }
    core::closes(close_, window);
    core::sell(buy_, [this] { return product(); });
    // The watched value is that of whichever dragon is chosen at the time, so a gained level
    // updates the text while the window stays open.
    watch([this] { return keys::pet1_cnt(dragon_).get(); }, [this] { show_step(); });
}

void DragonPackageWindow::callPackageWin9(int dragon) {
    core::play_button_sound();
    // Has to come first, because product() and show_step() read dragon_. For dragon 3 the names
    // become package_win9_3, buyBt_package9_3_bt1 and txt_Dra3_Step, and the product is
    // new_pet_dragon3.
    dragon_ = dragon;
    const std::string suffix = numbered(dragon, "_");
    root().set_name("package_win9" + suffix);
    close_.set_name("bt_package_close9" + suffix);
    buy_.set_name(fmt::format("buyBt_package9{}_bt1", suffix));
    txt_Dra_Step.set_name(fmt::format("txt_Dra{}_Step", numbered(dragon)));
    root().set("title", fmt::format("{} 드래곤 패키지", player::dragons.at(dragon - 1).name));
    root().set("glow", dragon_glows.at(dragon - 1));
    core::show_price(buy_, product());
    show_step();
    root().show();
}

void DragonPackageWindow::show_step() const {
    const int level = keys::pet1_cnt(dragon_).get();
    const int cap = player::dragon_cap(dragon_);
    txt_Dra_Step.set_text(fmt::format("{} 단계", level));
    // The goods are those of the level that the purchase reaches, so level 4 shows the goods of
    // level 5. At the cap there is no next level to look up, and a notice takes their place.
    root().set("goods", level >= cap ? "최고 단계에 이르렀습니다."
                                     : fmt::format("드래곤 {}단계 달성 (최고 {}단계)\n{}", level + 1, cap,
                                                   goods_text(dragon_goods(dragon_, level + 1))));
}

std::string DragonPackageWindow::product() const {
    return "new_pet_dragon" + numbered(dragon_);
}

gagsung_con::gagsung_con(engine::Widget root) : Controller(root) {
    const int badges = (last_band_on_sale + 1) * steps_per_band;
    int step = 0;
    for (const engine::Widget& badge : scene().widget("grade_badges").repeat(badges)) {
        // The band is worked out from the count before the increment, while the handler captures
        // the count after it. The first badge thus has band 0 and step 1, and the first badge of
        // the next band has band 1.
        const int band = step++ / steps_per_band;
        on_click(badge, [this, band, step] {
            core::play_button_sound();
            // In band 0 the clicked badge decides the step. In the later bands any badge opens the
            // same package, for the hero's next step.
            band == 0 ? callPackageWin10(step) : openWin(band);
        });
    }
    core::closes(close_, win_package);
    core::sell(buy_, [this] { return product_; });
    // Once the step is bought, what the window offers is out of date.
    watch(keys::quorvel_step, [this] { win_package.hide(); });
}

void gagsung_con::callPackageWin10(int step) {
    win_package.set_name(fmt::format("package_win10_{}", step));
    close_.set_name(fmt::format("bt_package_close10_{}", step));
    sell(fmt::format("new_package_quorvel_lv{}", step), step);
    setPackage(0, step);
}

void gagsung_con::openWin(int band) {
    root().set_name(fmt::format("gagsung{}_con", numbered(band)));
    win_package.set_name("win_package");
    close_.set_name("closeWin");
    // A band has one product, named after its first step, while the texts describe the hero's next
    // step. The sum below is done in 64 bits.
    const int first_step = band * steps_per_band + 1;
    sell(fmt::format("package_quorvel_lv{}", first_step), first_step);
    setPackage(band, std::int64_t{keys::quorvel_step.get()} + 1);
}

void gagsung_con::sell(std::string product, int button_number) {
    product_ = std::move(product);
    buy_.set_name(fmt::format("buyBt_package10_bt{}", button_number));
    core::show_price(buy_, product_);
}

// `step` is the one that the package reaches.
void gagsung_con::setPackage(int band, std::int64_t step) const {
    win_package.show();
    // The step's place within its band, counted from 1: the first step after band 0 has place 1 in
    // band 1.
    const std::int64_t nth = step - band * steps_per_band;
    win_package.set("title", fmt::format("{}차 {} 패키지", nth, player::job_band_name(band)));
    widget("txt_money").set_text(fmt::format("+{}%", 1000 * step));
    widget("txt_multi").set_text(multi_shot_text(band, nth));
    // openWin passes the hero's next step whichever band was asked for, so it can lie outside the
    // band. The bonus, picture and goods then stay as they were. Past this test the step is small
    // enough for the cast to int.
    if (nth < 1 || nth > steps_per_band) return;

    const player::Job job{static_cast<int>(step)};
    const std::int64_t percent = player::job_step_percent(job.step);
    const std::string bonus = band == last_band_on_sale ? base::with_commas(percent) : std::to_string(percent);
    // The bonus reaches one more statistic with each of the first three steps.
    int from_step = 0;
    // Step 1 raises txt_hp alone, step 2 also txt_def, and from step 3 on all three show the
    // bonus. A line not yet reached shows +0%.
    for (const char* line : {"txt_hp", "txt_def", "txt_atk"}) {
        widget(line).set_text(fmt::format("+{}%", step >= ++from_step ? bonus : "0"));
    }
    widget("img_arc").set_image(core::hero_image(job));
    win_package.set("goods", goods_text(job_step_goods(job.step)));
}

}  // namespace menu
