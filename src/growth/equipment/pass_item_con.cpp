/*
 * Offers passes that take four pieces of equipment to a goal, and unlocks them one after another.
 * isStep1Chk works out the pass now on sale from the state of the pieces; the locks follow it
 * through a watch, and the window opens on it. shown_pass_ holds the pass on display, and the
 * names of the products and buy buttons are built from it.
 */
#include "growth/equipment/pass_item_con.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/selling.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "growth/equipment/pictures.h"
#include "player/equipment.h"

namespace equipment {
namespace {

using namespace player;

// In the order of the products.
constexpr std::array<int, 4> offered_pieces = {piece::helmet, piece::armour, piece::bow, piece::arrow};

struct Pass {
    std::string_view name;
    std::string_view goal;
    int transcendence;  // the goal as a value; the first pass leads to the top level instead
};

constexpr std::array<Pass, 4> passes = {{
    {"강화", "25LV MAX", 0},
    {"초월", "초월 +200%", 200},
    {"각성", "각성 +400%", 400},
    {"신화각성", "신화각성 +600%", 600},
}};
constexpr int last_pass = passes.size();

// Whether all four pieces are where that pass would bring them. The last one is always for sale.
bool is_behind(int pass) {
    // Pass 1 has no goal value and goes on to the level check below; the later passes are settled
    // on this line.
    if (pass > 1) return pass < last_pass && items_transcend(passes.at(pass - 1).transcendence);
    return std::ranges::all_of(offered_pieces, [](int piece) { return equipment_level(piece) == top_equipment_level; });
}

}  // namespace

int isStep1Chk() {
    // Searches from the last pass down, so the furthest goal reached decides. With pass 2 done and
    // pass 3 not, the result is 3; with none done it is 1.
    int step = last_pass;
    while (step > 1 && !is_behind(step - 1)) --step;
    return step;
}

pass_item_con::pass_item_con(engine::Widget window, const engine::Widget& opener) : Controller(window) {
    on_click(opener, &pass_item_con::bt_open);
    core::bt_open_close(window, {}, widget("bt_close"));
    core::bt_open_close(win_message, {}, widget("alert_message_okbt"));
}

void pass_item_con::awake() {
    tabs_ = widget("passes").repeat(last_pass);
    for (int pass = 1; pass <= last_pass; ++pass) {
        tabs_[pass - 1].set_text(fmt::format("{} 패스", passes[pass - 1].name));
        on_click(tabs_[pass - 1], &pass_item_con::click_tab, pass);
    }
    offers_ = widget("offers").repeat(static_cast<int>(offered_pieces.size()));
    for (int offer = 1; offer <= std::ssize(offers_); ++offer) {
        const int piece = offered_pieces[offer - 1];
        offers_[offer - 1].set_image(piece_image(piece, top_equipment_tier));
        offers_[offer - 1].set("title", piece_name(piece));
        // The lambda reads shown_pass_ when it is called; a name built here would stay with the
        // pass set at this moment.
        core::sell(buy_button(offer), [this, offer] { return product(offer); });
    }
    watch(isStep1Chk, [this] { lockChk(); });
}

engine::Widget pass_item_con::buy_button(int offer) const {
    return widget(fmt::format("buy_item_en_pass{}({})", shown_pass_, offer));
}

std::string pass_item_con::product(int offer) const {
    return fmt::format("item_en_pass_{}_{}", shown_pass_, offer);
}

void pass_item_con::bt_open() {
    root().show();
    show_panel(isStep1Chk());
}

void pass_item_con::lockChk() {
    for (int pass = 1; pass <= last_pass; ++pass) {
        // With pass 2 on sale, passes 3 and 4 carry the lock.
        widget(fmt::format("img_lock{}", pass)).set_visible(pass > isStep1Chk());
    }
}

void pass_item_con::click_tab(int idx) {
    if (is_behind(idx)) {
        // The word for "or more" goes with the percent goals alone, since nothing lies above the
        // top level of pass 1.
        show_message(fmt::format("이미 4종 장비가 {} {}입니다.", passes[idx - 1].goal, idx > 1 ? "이상" : ""));
    } else if (idx > isStep1Chk()) {
        core::play_alert_sound();
        // idx - 2 is the pass before the pressed one, whose goal has to be met first. It cannot
        // fall below 0: isStep1Chk returns at least 1, so idx is 2 or more in this branch.
        show_message(
            fmt::format("(투구, 갑옷, 활, 화살)\n4종 장비가 {}일 경우\n구매 가능한 상품입니다.", passes[idx - 2].goal));
    } else {
        show_panel(idx);
    }
}

void pass_item_con::show_panel(int pass) {
    // Must come first, because product and buy_button below build their names from it.
    shown_pass_ = pass;
    root().set("pass", pass);
    const Pass& row = passes[pass - 1];
    for (int offer = 1; offer <= std::ssize(offers_); ++offer) {
        offers_[offer - 1].set("detail",
                               fmt::format("{}\n즉시 달성\n\n{}", row.goal, core::goods_text(product(offer))));
        core::show_price(buy_button(offer), product(offer));
    }
}

void pass_item_con::show_message(std::string_view text) {
    win_message.set_text(text);
    win_message.show();
}

}  // namespace equipment
