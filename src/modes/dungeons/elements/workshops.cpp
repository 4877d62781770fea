/*
 * Runs the two crafting windows of an element dungeon. The spirit window takes stones, adds up
 * several draws and keeps the sum only if it beats the stored one; the forge window shows the
 * chance and price of the next gear step and passes each try to attempt. The constructors do the
 * wiring, and a crafting click must pass a refusal check before it goes further.
 */
#include "modes/dungeons/elements/workshops.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/sound_manager.h"

namespace elements {
namespace {

std::string workshop_help(const Element& element) {
    return fmt::format(
        "● 제련석을 {0}개까지 넣어 {1}의 정령을 제작합니다.\n"
        "● 1부터 넣은 개수 사이의 수를 세 번 뽑고, 그 합이 {2} 옵션이 됩니다.\n"
        "● {3}보다 큰 수는 90% 확률로 절반이 됩니다.\n"
        "● 기존 옵션보다 높을 때만 새 옵션으로 바뀝니다.\n\n"
        "<color=#ffe45c>옵션이 +{4}% 이상이면 보스 모드가 열립니다.</color>",
        most_stones_a_make, element.name, element.statistic, highest_sure_draw, element.spirit_for_boss);
}

std::string chance_line(const Forge& forge, int step) {
    const Forge::Chance chance = forge.chances.at(step - 1);
    return fmt::format("{} 성공 확률 {}%", step_name(forge, step), base::decimal(100.0 * chance.wins / chance.out_of));
}

std::string forge_help(const Forge& forge) {
    std::string text = "<color=#ffe45c>실패하면 재료만 사라지고, 단계는 내려가지 않습니다.</color>\n";
    for (int step = 1; step <= top_gear_step; ++step) text += "\n● " + chance_line(forge, step);
    return text;
}

// Of the names of a forge's widgets.
std::string stem_of(const Forge& forge) {
    // The {0} is not filled in here; it travels on inside the names built from this stem.
    return forge.awakens ? "{0}_3" : "{0}_2";
}

}  // namespace

SpiritWorkshop::SpiritWorkshop(engine::Widget side, Element element)
    : ElementWindow(side, element, "win_dun{0}_cre", "dungeon{0}_bt_click") {
    show_stones(part("now_dun{0}_cre_stone"));
    show_spirit(window.child("txt_kept_option"));
    on_accepted_click(button(7), [this] {
        window.show();
        txt_cre_explain.set_text("제련석 숫자를 입력하여 정령을 제작.");
    });
    wire_close(8);
    wire_help(9, 10, "win_dun{0}_cre_quesbox1", workshop_help(element));
    on_click(button(11), &SpiritWorkshop::make);
}

// The dereference of stones relies on make_refusal turning away a field that holds no number. The
// stones are taken before the draw, whatever it brings.
void SpiritWorkshop::make() {
    const auto stones = base::parse<int>(part("txtF_cre_InputField{1}").text());
    if (refused(make_refusal(element, stones), txt_cre_explain)) return;
    core::play_button_sound();
    txt_cre_explain.set_text(fmt::format("{}의정령 제작!", element.name));
    element.stones().take(*stones);
    cre_dun_item(*stones);
}

void SpiritWorkshop::cre_dun_item(int stones) {
    int sum = 0;
    int shown = 0;
    // Draws of 10, 20 and 5 fill result labels 1 to 3 and sum to 35, which replaces a kept 30 but
    // not a kept 35.
    for (const int draw : draw_spirit(stones)) {
        part("txt_cre{0}_result" + std::to_string(++shown)).set_text(fmt::format("{}\n+{}%", element.statistic, draw));
        sum += draw;
    }
    const int kept = element.spirit().get();
    if (sum > kept) {
        element.spirit().set(sum);
        show_result(fmt::format("축하드립니다!!\n새로운 옵션부여.\n\n새로운 옵션 : {} +{}%", element.statistic, sum));
    } else {
        show_result(sum == kept ? "기존 옵션과 동일!!\n\n기존 옵션유지." : "기존 옵션보다 낮음!!\n\n기존 옵션유지.");
    }
    // The log gets the drawn sum even when the old option stays.
    make_log(element, stones, sum);
}

// Keeps only a reference to forge, so the Forge must outlive the window. Its five buttons are
// numbered in a row: 17 to 21 if the forge awakens, otherwise 7 to 11.
ForgeWindow::ForgeWindow(engine::Widget side, const Forge& forge)
    : ElementWindow(side, forge.element, "win_dun" + stem_of(forge) + "_cre", "dungeon{0}_2_bt_click"), forge_(forge) {
    const std::string stem = stem_of(forge);
    const std::string counts = "now_dun" + stem + "_cre_";
    show_count(part(counts + (forge.awakens ? "piece" : "stone")), element.pieces(), "{}의조각 : {}개");
    if (forge.awakens) show_stones(part(counts + "stone"));
    show_gear(window.child("txt_gear"), window.child("txt_gear_bonus"));
    watch(forge.step(), [this] { show_offer(); });

    const int first = forge.awakens ? 17 : 7;
    on_click(button(first), &ForgeWindow::open);
    wire_close(first + 1);
    wire_help(first + 2, first + 3, "win_dun" + stem + "_cre_quesbox1", forge_help(forge));
    on_click(button(first + 4), [this, result = part("txt_cre" + stem + "_result")] {
        if (!refused(forge_refusal(forge_), result)) result.set_text(attempt(forge_));
    });
}

void ForgeWindow::open() {
    // Awakening waits until the helmet forge stands at its top step; before that a click gives
    // only the alert sound.
    if (forge_.awakens && helmet_forge.step().get() != top_gear_step) return core::play_alert_sound();
    core::play_button_sound();
    window.show();
}

void ForgeWindow::show_offer() const {
    // A negative stored step counts as 0, so the offer is for step 1. At the top step there is no
    // next chance to look up.
    const int step = std::max(0, forge_.step().get());
    std::string price = fmt::format("1회 {}의조각 {}개", element.name, base::with_commas(forge_.pieces));
    if (forge_.stones > 0) price += fmt::format(" + 제련석 {}개", base::with_commas(forge_.stones));
    window.child("txt_offer")
        .set_text(step < top_gear_step ? chance_line(forge_, step + 1) + "\n" + price : "최고 단계에 도달했습니다.");
}

}  // namespace elements
