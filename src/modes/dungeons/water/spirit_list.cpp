/*
 * Shows how many spirits of a grade are owned and merges them at a click. A click changes the
 * store through merge_spirits, and the watches set up in awake redraw the rows from there, so no
 * row is updated by hand.
 */
#include "modes/dungeons/water/spirit_list.h"

#include <fmt/core.h>

#include "core/refusal_notice.h"
#include "modes/dungeons/water/spirits.h"
#include "player/keys.h"

namespace water {
namespace {

constexpr engine::Color can_merge = engine::rgb(0x16e8fb);
constexpr engine::Color cannot_merge = engine::rgb(0xa9fdff);

void mergeBt(int grade) {
    core::answer(merge_spirits(grade));
}

}  // namespace

void dun3_garchar_item_text::awake() {
    setDun3EffString(*this, root());
    // The last grade gets no row, as there is nothing above it to merge into.
    for (int grade = 1; const engine::Widget& row : make_spirit_rows(root(), top_grade - 1)) set_up_row(row, grade++);
}

void dun3_garchar_item_text::set_up_row(const engine::Widget& row, int grade) {
    const engine::Widget mydun3item = row.child(fmt::format("mydun3item[{}]", grade - 1));
    const engine::Widget mydun3item_merge = row.child(fmt::format("mydun3item_merge[{}]", grade - 1));
    on_click(mydun3item_merge, [grade] { mergeBt(grade); });
    watch(keys::dungeon3_effect(grade), [=] {
        // Colour and mark merely show whether a merge is possible. The button stays clickable, and
        // merge_spirits does the real check.
        const bool enough = spirit_count(grade) >= spirits_per_merge;
        mydun3item.set_text(fmt::format("{} / {}", spirit_count(grade), spirits_per_merge));
        mydun3item_merge.set_color(enough ? can_merge : cannot_merge);
        mydun3item_merge.child("merge_mark").set_visible(enough);
    });
}

}  // namespace water
