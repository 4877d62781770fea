/*
 * Runs the relic windows: the shelves of owned relics, the draw and the shop for sets. RelicWindow
 * picks a grade and hands it to RelicDraw, which takes payment, spins through the grade's pictures
 * and then settles the award. Counts and rubies on display follow their stored keys, so neither a
 * draw nor a purchase refreshes them by hand. Payment, odds and awards are decided by the
 * functions called here, and these classes show the outcome.
 */
#include "growth/relics/relic_window.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/button_click.h"
#include "core/request.h"
#include "core/selling.h"
#include "core/sound_manager.h"
#include "engine/scene.h"
#include "growth/equipment/sel_grade.h"
#include "growth/relics/catalogue.h"
#include "growth/relics/records.h"
#include "player/keys.h"
#include "player/relics.h"
#include "player/wallet.h"
#include "stats/number_text.h"

namespace relics {
namespace {

using namespace player::relic;

// The grades as widgets and products spell them.
constexpr std::array small_letters = {"c", "b", "a", "s", "ss", "u", "sss", "l", "m"};
constexpr double frame_seconds = 0.1;
constexpr int spin_cycles = 2;

void show_alert(std::string_view message) {
    core::buttonClick::bc->show_alert(message, 3);
}

// The watch belongs to the given owner, so one helper serves both windows that show rubies.
void follow_rubies(engine::Controller& owner, const engine::Widget& label) {
    owner.watch(wallet::rubies, [label] { label.set_text(fmt::format("x{}", wallet::rubies())); });
}

}  // namespace

RelicShelf::RelicShelf(engine::Widget root, int grade, std::string labels)
    : Controller(root), grade_(grade), labels_(std::move(labels)) {}

void RelicShelf::awake() {
    int kind = 0;
    for (const engine::Widget& cell : widget("kinds").repeat(player::relic_grade(grade_).kinds)) {
        cell.set_image(relic_image(grade_, kind));
        cell.set("title", relic_kind(grade_, kind).name);
        cell.set("effect", relic_kind(grade_, kind).effect);
        const engine::Widget label = cell.child("count");
        // Each label gets a name made from the shelf's prefix and the kind, such as
        // package_win5_txt1[0].
        label.set_name(fmt::format("{}[{}]", labels_, kind));
        // kind moves on only here, after the picture, texts and label name have used it. The key
        // is copied into the callback, so each label keeps following its own relic.
        const auto count = keys::artifact_cnt(grade_, kind++);
        watch(count, [label, count] { label.set_text(std::to_string(count.get())); });
    }
}

// A currency that is not part of the price gets an empty text, which also clears what an earlier
// grade left on the tag.
void show_price(const engine::Widget& tag, const Price& price) {
    tag.set("gold", price.gold > 0 ? stats::long2ustrD(price.gold) : "");
    tag.set("diamonds", price.diamonds > 0 ? base::with_commas(price.diamonds) : "");
    tag.set("rubies", price.rubies > 0 ? base::with_commas(price.rubies) : "");
}

RelicDraw::RelicDraw(engine::Widget root) : Controller(root) {
    on_click("package_win5_sub1_gacharBt", &RelicDraw::sub_garcahr_ButtonClick);
    on_click("package_win5_sub1_closeBt", &RelicDraw::close_sub_garcahr_ButtonClick);
}

void RelicDraw::open(int grade) {
    // The window stays with the grade that is being drawn.
    if (isGacharnow) return;
    grade_ = grade;
    window_.set("grade", grade);
    window_.set("title", fmt::format("{}등급 아티펙트 뽑기", player::relic_grade(grade).letter));
    window_.set("gates", gates_text(grade));
    window_.set_image(spr_artifact_bg(grade));
    show_price(window_.child("price"), draw_price(grade));
    status_.set_text("뽑기 버튼을 눌러주세요.");
    // The picture is set to the new grade's first kind but stays hidden until the draw button is
    // pressed, so no relic seems to have been won already.
    garcharRepeatImage.set_image(relic_image(grade, 0));
    garcharRepeatImage.hide();
    window_.show();
}

// The price is taken before the spin starts, and a refusal ends the call with nothing pending.
// isGacharnow then blocks a second payment, a change of grade and closing the window until the
// spin is over.
void RelicDraw::sub_garcahr_ButtonClick() {
    if (isGacharnow) return;
    core::play_button_sound();
    garcharRepeatImage.show();
    if (const Refusal refusal = pay_for_draw(grade_)) return show_alert(*refusal);
    isGacharnow = true;
    spin_steps_ = 0;
    status_.set_text("뽑는중...");
    every("garcharStart", 0, frame_seconds, [this] { garcharStart(); });
}

void RelicDraw::close_sub_garcahr_ButtonClick() {
    if (isGacharnow) return;
    core::play_button_sound();
    window_.hide();
}

// One step of the spin. With nine kinds it shows kinds 1 to 8 and then 0, twice over, and the 18th
// step ends the spin. M starts from kind 0 instead, so its four kinds end on kind 3 after eight
// steps. The last picture shown has no bearing on the award.
void RelicDraw::garcharStart() {
    const int kinds = player::relic_grade(grade_).kinds;
    const int first_frame = grade_ == M ? 0 : 1;
    garcharRepeatImage.set_image(relic_image(grade_, (first_frame + spin_steps_) % kinds));
    if (++spin_steps_ < spin_cycles * kinds) return;

    // The timer stops before the award is settled, so no further step can settle again.
    cancel("garcharStart");
    isGacharnow = false;
    // value() counts on the draw paid for in sub_garcahr_ButtonClick still being open. If settle
    // found none, it would throw std::bad_optional_access.
    const Award award = settle().value();
    if (award.kind) {
        // The picture and name use the award's own grade and kind, not the grade the window was
        // opened for. An award without a kind brings only its message.
        garcharRepeatImage.set_image(relic_image(award.grade, *award.kind));
        status_.set_text(relic_kind(award.grade, *award.kind).name);
    }
    show_alert(award.message);
}

// Reports to the server only when a relic was really won. settle_draw must come first, because
// insert_artifect reads the count from the store. The result is empty when there was no draw to
// settle.
std::optional<Award> RelicDraw::settle() {
    std::optional<Award> award = settle_draw();
    if (award && award->kind) insert_artifect(award->grade, *award->kind);
    return award;
}

RelicWindow::RelicWindow(engine::Widget root, RelicDraw& draw)
    : Controller(root), draw_(draw), obj_artifact(scene().widget("obj_artifact")) {
    const engine::Widget opener = scene().widget("bt_package5");
    opener.show();
    on_click(opener, &RelicWindow::callPackageWin5);
    on_click("bt_package_close5", &RelicWindow::close_and_upload, package_win5);
    on_click("bt_package_close7", &RelicWindow::close_and_upload, package_win7);
    on_click("package_win5_garcharBt", &RelicWindow::garcharBt_Clicked);
    on_click("package_win5_buyBt", &RelicWindow::buyBt_Clicked);
    on_click("package_win5_abilityBt", &RelicWindow::abilityBt_Clicked);
    on_click("bt_package7", [this] {
        core::play_button_sound();
        package_win7.show();
    });
}

void RelicWindow::start() {
    create_missing_relic_keys();
    follow_rubies(*this, widget("txt_nowRuby"));
    every("artifactEffect", 0, frame_seconds, [this] { artifactEffect(); });
}

// The tabs and shelves are built on the first opening and kept afterwards. This has to come before
// garcahr_ButtonClick, which indexes tabs_. The window opens on grade C each time.
void RelicWindow::callPackageWin5() {
    if (tabs_.empty()) build_tabs();
    garcahr_ButtonClick(C);
    package_win5.show();
}

void RelicWindow::build_tabs() {
    tabs_ = widget("grade_tabs").repeat(M);
    for (int grade = C; grade <= M; ++grade) {
        const engine::Widget& tab = tabs_[grade - 1];
        // Grade numbers start at 1 and the letters at index 0, so grade 5 gives garcahr_ss_bt.
        tab.set_name(fmt::format("garcahr_{}_bt", small_letters[grade - 1]));
        tab.set_text(player::relic_grade(grade).letter);
        on_click(tab, &RelicWindow::garcahr_ButtonClick, grade);
        scene().add<RelicShelf>(groups_[grade - 1], grade, fmt::format("package_win5_txt{}", grade));
    }
    int grade = C;
    // Packages exist for grades C to U only, so this row is shorter than the tabs. Each button
    // sells a product named after its grade, such as package_art_c for C.
    for (const engine::Widget& package : widget("packages").repeat(U)) {
        package.set_image(relic_image(grade, 0));
        package.set("letter", player::relic_grade(grade).letter);
        core::sell(package.child(fmt::format("package_arti_buyBt{}", grade)),
                   fmt::format("package_art_{}", small_letters[grade - 1]));
        ++grade;
    }
}

// Closing either window uploads the counts, but only while online. Offline the upload is skipped
// and not saved for later.
void RelicWindow::close_and_upload(engine::Widget window) {
    core::play_button_sound();
    window.hide();
    if (core::online()) art_Tracking();
}

void RelicWindow::garcahr_ButtonClick(int grade) {
    core::play_button_sound();
    nowtab = grade;
    package_win5.set_image(spr_artifact_bg(grade));
    for (int each = C; each <= M; ++each) {
        tabs_[each - 1].set("chosen", each == grade);
        groups_[each - 1].set_visible(each == grade);
    }
}

void RelicWindow::garcharBt_Clicked() {
    core::play_button_sound();
    // M's window opens for anyone; its draw does the refusing.
    if (const Refusal refusal = unlock_refusal(nowtab); refusal && nowtab != M) return show_alert(*refusal);
    draw_.open(nowtab);
}

void RelicWindow::buyBt_Clicked() {
    core::play_button_sound();
    widget("package_arti_window").show();
}

void RelicWindow::abilityBt_Clicked() {
    core::play_button_sound();
    show_alert("해당기능은 준비중 입니다.");
}

void RelicWindow::artifactEffect() {
    // Runs through 0, 1 and 2 and back to 0, the three frames spr_artifact draws.
    repeatValue = (repeatValue + 1) % 3;
    obj_artifact.set_image(spr_artifact(repeatValue));
}

artifact_set_contrl::artifact_set_contrl(engine::Widget root) : Controller(root) {
    on_click("package_arti_closeBt", [root] { root.hide(); });
}

void artifact_set_contrl::awake() {
    txt_explain.set_text("버튼을 눌러주세요..");
    follow_rubies(*this, widget("txt_ruby"));
    const std::vector<engine::Widget> buttons = widget("bt_grade").repeat(M);
    const std::vector<engine::Widget> panels = widget("win_grade").repeat(M);
    for (int grade = C; grade <= M; ++grade) {
        const engine::Widget& panel = panels[grade - 1];
        buttons[grade - 1].set_text(player::relic_grade(grade).letter);
        scene().add<RelicShelf>(panel, grade, fmt::format("txt_{}_number", small_letters[grade - 1]));
        const auto sets = relic_sets(grade);
        // The iterator walks along with the offers, which are as many as the sets. It moves on in
        // the last statement, so the name, caption, price and click all belong to the same set.
        auto set = sets.begin();
        for (const engine::Widget& offer : panel.child("sets").repeat(static_cast<int>(sets.size()))) {
            offer.set_name(set->name);
            offer.set("caption", fmt::format("{}set", set->size));
            show_price(offer.child("price"), set_price(*set));
            on_click(offer, &artifact_set_contrl::buy, *set++);
        }
    }
    // Added once the panels are filled. Buttons and panels are both in grade order, so it shows
    // C's panel first.
    scene().add<equipment::sel_grade>(root(), buttons, panels);
}

// The message is shown for every outcome. A purchase and a refusal have their own sounds, and an
// outcome of any other kind stays silent.
void artifact_set_contrl::buy(const RelicSet& set) {
    const SetOutcome outcome = buy_set(set);
    txt_explain.set_text(outcome.message);
    if (outcome.kind == SetOutcome::Kind::bought) core::play_button_sound();
    if (outcome.kind == SetOutcome::Kind::refused) core::play_alert_sound();
}

}  // namespace relics
