/*
 * Drives the spirit draw screen and its odds window. A batch button leads to garcharBt, which
 * checks the stock, pays, remembers the batch in batch_ and starts a routine that fills one result
 * slot per draw. While batch_ is set, it blocks a second purchase and the closing of the result
 * window. awake lays out the slots, so it has to run before a batch.
 */
#include "modes/dungeons/water/draw_screen.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/sound_manager.h"
#include "modes/dungeons/water/odds.h"
#include "modes/dungeons/water/spirits.h"
#include "modes/dungeons/water/window.h"
#include "player/keys.h"

namespace water {
namespace {

struct SlotLook {
    engine::Color ground;
    std::string_view letters;
};

// One for every ten grades.
constexpr std::array<SlotLook, 5> slot_looks = {{
    {engine::rgb(0x0914ec), "#FFFFFF"},
    {engine::rgb(0x00ff17), "#FFFFFF"},
    {engine::rgb(0xffc508), "#00FFD5FF"},
    {engine::rgb(0xff00f8), "#00FFEAFF"},
    {engine::rgb(0xff0000), "#F8F9A0FF"},
}};

std::string slot_name(int draws, int num) {
    return fmt::format("img_garchar_{}[{}]", draws, num);
}

void fill_slot(const engine::Widget& slot, int draws, int grade) {
    // Grades 1 to 10 take the first look, 11 to 20 the second, and so on up to 50; at throws
    // beyond that.
    const SlotLook& look = slot_looks.at((grade - 1) / 10);
    // The 55 slots of the largest batch show the grade alone, without the line above it.
    const bool cramped = draws == batch_sizes.back().draws;
    slot.set_color(look.ground);
    slot.set_image(spirit_image(grade));
    slot.set_text(fmt::format("<color={}>{}{}등급</color>", look.letters, cramped ? "" : "물의 정령\n", grade));
}

}  // namespace

dun3_garchar_con::dun3_garchar_con(engine::Widget root, engine::Widget windows)
    : Controller(root), win_garcharGradeHelp(windows.child("win_garcharGradeHelp")) {
    wire_window(windows.child("garcharTable"), widget("openGarcharTable"), "closeGarcharTable");
    wire_window(windows.child("win_garcharHelp"), widget("openWin_garcharHelp"), "closeWin_garcharHelp");
    wire_window(win_garcharGradeHelp, widget("openWin_garcharGradeHelp"), "closeWin_garcharGradeHelp");
    on_click("openWin_garcharGradeHelp", [this] { txt_result.set_text(""); });
    on_click("click_closeWindow_dun3_garchar2", [this] {
        core::play_button_sound();
        closeWindow_dun3_garchar2();
    });
}

void dun3_garchar_con::awake() {
    for (int kind = 0; kind < currency_count; ++kind) set_up_currency(kind);
    for (const BatchSize& size : batch_sizes) {
        widget(fmt::format("win_garchar_{}/slots", size.draws)).repeat(size.draws);
    }
    selBt(1);
    setDun3EffString(*this, root());
    // The help text depends on both the degree and the draw count, so a change of either refreshes
    // it.
    watch([] { return std::pair(draw_degree(), keys::dungeon3_garchar_cnt.get()); },
          [this] { setGarcharDegreeText(); });
}

void dun3_garchar_con::on_enable() {
    txt_result.set_text("");
    keys::dungeon3_garchar_degree.set(draw_degree());
}

// Its tab, its three buttons and its stock line.
void dun3_garchar_con::set_up_currency(int kind) {
    const Currency money = currency(kind);
    const int tab = kind + 1;
    on_click(fmt::format("bt{}", tab), [this, tab] {
        core::play_button_sound();
        selBt(tab);
    });
    // Buttons are numbered from 1 by tab and by size: garcharBt2(3) is 55 draws for rubies and
    // shows 10 × 50 = 500.
    for (int idx = 1; const BatchSize& size : batch_sizes) {
        const engine::Widget button = widget(fmt::format("garcharBt{}({})", tab, idx++));
        button.set("caption", fmt::format("{}회 뽑기", size.draws));
        button.set("price", base::with_commas(money.cost(size)));
        on_click(button, &dun3_garchar_con::garcharBt, kind, size);
    }
    const char* stock =
        std::array{"txt_dun3_garchar_stone", "txt_dun3_garchar_ruby", "txt_dun3_garchar_ticket"}.at(kind);
    watch(money.stock, [money, line = widget(stock)] {
        line.set_text(fmt::format("<color=#FF8400FF>{} : </color>{}{}", money.name, money.stock.get(), money.unit));
    });
}

void dun3_garchar_con::setGarcharDegreeText() const {
    const int degree = draw_degree();
    win_garcharGradeHelp.child("txt_garcharGradeHelp1").set_text(fmt::format("※ 나의 뽑기 등급: {}등급", degree));
    win_garcharGradeHelp.child("txt_garcharGradeHelp2")
        .set_text(next_degree_text(degree, keys::dungeon3_garchar_cnt.get()));
}

void dun3_garchar_con::selBt(int tab) const {
    for (int each = 1; each <= currency_count; ++each) {
        widget(fmt::format("bt{}", each)).set("chosen", each == tab);
        widget(fmt::format("win{}", each)).set_visible(each == tab);
    }
}

void dun3_garchar_con::garcharBt(int kind, BatchSize size) {
    const Currency money = currency(kind);
    txt_result.set_text("");
    if (money.stock.get() < money.cost(size)) {
        // Closing comes before the refusal because it empties txt_result, which would wipe the
        // message. While a batch runs it does nothing.
        closeWindow_dun3_garchar2();
        return core::refuse(txt_result, fmt::format("{} ({}회 뽑기)", money.lacking, size.draws));
    }
    // Paying again now would overwrite the draws still owed.
    if (isGarchar_now()) return;

    core::play_button_sound();
    pay(kind, size);
    // Has to be set before startGarchar, whose loop ends at once without it.
    batch_ = size;
    openWindow_dun3_garchar2(size.draws);
    startGarchar();
}

engine::Routine dun3_garchar_con::startGarchar() {
    while (isGarchar_now()) {
        // Both larger batches wait about 0.55 seconds in all: 11 × 0.05 or 55 × 0.01.
        co_await engine::seconds(batch_->seconds_each);
        getRanResult();
    }
}

// The batch's next draw. The last one ends the batch.
void dun3_garchar_con::getRanResult() {
    const int draws = batch_->draws;
    // The slot is found before draw_owed_spirit lowers the debt: of 11 draws, 11 owed gives slot 0
    // and 1 owed gives slot 10.
    const engine::Widget slot = widget(slot_name(draws, draws - draws_owed()));
    fill_slot(slot, draws, draw_owed_spirit());
    if (draws_owed() == 0) batch_.reset();
}

// Draws the rest without waiting. Each pass lowers the debt by one, so the loop ends, and a second
// call, as when on_destroy follows on_disable, finds nothing to do.
void dun3_garchar_con::finish_batch() {
    while (isGarchar_now()) getRanResult();
}

void dun3_garchar_con::openWindow_dun3_garchar2(int draws) const {
    initCquorvel();
    for (const BatchSize& size : batch_sizes) {
        widget(fmt::format("win_garchar_{}", size.draws)).set_visible(size.draws == draws);
    }
    win_dun3_garchar2.show();
}

void dun3_garchar_con::closeWindow_dun3_garchar2() const {
    if (isGarchar_now()) return;
    win_dun3_garchar2.hide();
    txt_result.set_text("");
    initCquorvel();
}

// Goes through the slots of all three sizes. Images are left in place under a fully transparent
// colour until fill_slot replaces them.
void dun3_garchar_con::initCquorvel() const {
    for (const BatchSize& size : batch_sizes) {
        for (int num = 0; num < size.draws; ++num) {
            const engine::Widget slot = win_dun3_garchar2.child(slot_name(size.draws, num));
            slot.set_color({0, 0, 0, 0});
            slot.set_text("");
        }
    }
}

void dun3_garchar_text::awake() {
    // The rows come first, as the pro labels are looked up among the children afterwards. pro[0]
    // belongs to grade 1.
    make_spirit_rows(root(), top_drawn_grade);
    watch(draw_degree, [pro = root().children("pro[{}]", top_drawn_grade, 0)] {
        for (int grade = 1; const engine::Widget& label : pro) label.set_text(chance_text(grade++, draw_degree()));
    });
}

}  // namespace water
