/*
 * Keeps the counts of owned spirits and the best grade in the store, and draws the pictures and
 * texts made from them. Draws and merges bring new spirits in through add_spirits, which can only
 * raise the best grade; calcMydun3Effect works it out afresh from the counts. The card set up by
 * setDun3EffString follows that stored grade.
 */
#include "modes/dungeons/water/spirits.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/announce.h"
#include "player/keys.h"
#include "stats/spec_attack.h"

namespace water {

int spirit_count(int grade) {
    return keys::dungeon3_effect(grade).get();
}

void add_spirits(int grade, int count) {
    // One from a draw, or one for every few merged: never near the count's limit.
    static_cast<void>(keys::dungeon3_effect(grade).add(count));
    if (keys::dungeon3_effect_step.get() < grade) keys::dungeon3_effect_step.set(grade);
}

void calcMydun3Effect() {
    // Searches from the top down and stops at the first grade owned. With none owned it ends at 0,
    // which stands for no spirit.
    int best = top_grade;
    while (best > 0 && spirit_count(best) < 1) --best;
    keys::dungeon3_effect_step.set(best);
}

player::Deal merge_spirits(int grade) {
    // Whole groups are merged at once: 13 spirits make 13 / 5 = 2, which takes 10 and leaves 3.
    // The grade must be below top_grade, since the next one is written to.
    const int made = spirit_count(grade) / spirits_per_merge;
    if (made < 1) return {};
    // Room is checked before anything is taken, so a refused merge leaves both counts as they
    // were.
    if (!player::fits(keys::dungeon3_effect(grade + 1), made))
        return {false, player::full_count_refusal(spirit_name(grade + 1), "합성")};
    keys::dungeon3_effect(grade).take(made * spirits_per_merge);
    // Merging away the last of the best grade needs no recount, because the new spirits are one
    // grade higher and raise the stored best themselves.
    add_spirits(grade + 1, made);
    if (grade + 1 >= announced_grade) {
        core::announce(fmt::format("{}님께서 물의 던전에서 {} {}개 제작에 성공하였습니다.", keys::gameID.get(),
                                   spirit_name(grade + 1), made),
                       core::Blanks::plus);
    }
    return {true, {}};
}

std::string spirit_name(int grade) {
    return fmt::format("물의 정령 {}등급", grade);
}

std::string spirit_bonus_text(int grade) {
    return fmt::format("최종 공격력 +{}%", stats::water_spirit_percent(grade));
}

std::string best_spirit_text(int grade) {
    return grade < 1 ? "물의 정령 없음" : spirit_name(grade) + "\n" + spirit_bonus_text(grade);
}

std::string spirit_image(int grade) {
    // None, then one colour for every ten grades. A crown comes with the announced ones.
    constexpr std::array colors = {"8b8798", "6cc6ff", "6fe8b4", "ffd95c", "e79bff", "ff8585", "f2fdff"};
    // Adding 9 before dividing rounds up: grade 0 gives colour 0, grades 1 to 10 give 1, grade 11
    // gives 2, and grade 52 gives 61 / 10 = 6, the last colour.
    return fmt::format("water/spirit?color=#{}&crown={}", colors.at((std::clamp(grade, 0, top_grade) + 9) / 10),
                       grade >= announced_grade ? 1 : 0);
}

void setDun3EffString(engine::Controller& screen, const engine::Widget& window) {
    screen.watch(keys::dungeon3_effect_step, [card = window.child("best_spirit")] {
        const int grade = keys::dungeon3_effect_step.get();
        // A stored grade above the top leaves the card as it was. The picture would be clamped,
        // but the name and the bonus would quote a grade that does not exist.
        if (grade > top_grade) return;
        card.set_image(spirit_image(grade));
        card.child("txt_dungeon3_effect_step").set_text(best_spirit_text(grade));
    });
}

std::vector<engine::Widget> make_spirit_rows(const engine::Widget& window, int grades) {
    std::vector<engine::Widget> rows = window.child("spirit_rows").repeat(grades);
    for (int grade = 1; const engine::Widget& row : rows) {
        row.set_image(spirit_image(grade));
        row.set("title", spirit_name(grade));
        // The grade moves on in the last of the three uses, so a line added for the same row
        // belongs above this one.
        row.set("detail", spirit_bonus_text(grade++));
    }
    return rows;
}

}  // namespace water
