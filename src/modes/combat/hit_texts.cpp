/*
 * Turns a hit into a worded, coloured text and puts it on the screen. Two tables hold the wording,
 * one for monsters and one for duels, and styled picks the entry. The resulting HitText is shown
 * either by TextPace, which keeps a single drifting label, or by FloatingTexts, which reuses a
 * ring of hidden ones. drift does not look at the pace itself, so the wait holds only if may_show
 * is asked first.
 */
#include "modes/combat/hit_texts.h"

#include <fmt/core.h>

#include "engine/random.h"
#include "engine/scene.h"
#include "modes/combat/layers.h"
#include "modes/combat/shots.h"

namespace combat {
namespace {

using engine::rgb;

constexpr engine::Color white = rgb(0xffffff), black = rgb(0x000000), red = rgb(0xff0000), green = rgb(0x00ff00),
                        yellow = rgb(0xffff00), blue = rgb(0x0000ff), cyan = rgb(0x00ffff), light_cyan = rgb(0x21ffff);

struct Style {
    std::string_view prefix;
    engine::Color color;
};

// By shot size; then plain, headshot, critical, both.
using Styles = Style[largest_shot][4];

constexpr Styles monster_styles = {
    {{"-", white}, {"[HEADSHOT]\n -", green}, {"CRITICAL\n-", red}, {"[HEADSHOT]\nCRITICAL\n-", green}},
    {{"DOUBLE SHOT!!\n-", yellow},
     {"DOUBLE SHOT!!\n[HEADSHOT]\n -", yellow},
     {"DOUBLE SHOT!!\nCRITICAL!\n-", yellow},
     {"DOUBLE SHOT!!\n[HEADSHOT!]\nCRITICAL!\n-", yellow}},
    {{"TRIPLE SHOT!!\n-", blue},
     {"TRIPLE SHOT!!\n[HEADSHOT!]\n -", blue},
     {"TRIPLE SHOT!!\nCRITICAL!\n-", blue},
     {"TRIPLE SHOT!!\n[HEADSHOT!]\nCRITICAL!\n-", light_cyan}},
    {{"<color=#ccccffff>QUADRUPLE SHOT!!\n-", white},
     {"<color=#ccccffff>QUADRUPLE SHOT!!\n[HEADSHOT!]\n -", white},
     {"<color=#ccccffff>QUADRUPLE SHOT!!\nCRITICAL!\n-", white},
     {"<color=#cc99ffff>QUADRUPLE SHOT!!\n[HEADSHOT!]\nCRITICAL!\n-", white}},
};

constexpr Styles duel_styles = {
    {{"-", black},
     {"[HEADSHOT!]\n -", green},
     {"CRITICAL damage!!\n\n-", red},
     {"[HEADSHOT!]\nCRITICAL damage!!\n\n-", green}},
    {{"DOUBLE SHOT!!\n-", yellow},
     {"DOUBLE SHOT!!\n[HEADSHOT!]\n -", yellow},
     {"DOUBLE SHOT!!\nCRITICAL damage!!\n\n-", yellow},
     {"DOUBLE SHOT!!\n[HEADSHOT!]\nCRITICAL damage!!\n\n-", yellow}},
    {{"TRIPLE SHOT!!\n-", blue},
     {"TRIPLE SHOT!!\n[HEADSHOT!]\n -", blue},
     {"TRIPLE SHOT!!\nCRITICAL damage!!\n\n-", blue},
     {"TRIPLE SHOT!!\n[HEADSHOT!]\nCRITICAL damage!!\n\n-", cyan}},
    {{"<color=#ccccffff>QUADRUPLE SHOT!!\n-", white},
     {"<color=#ccccffff>QUADRUPLE SHOT!!\n[HEADSHOT!]\n -", white},
     {"<color=#ccccffff>QUADRUPLE SHOT!!\nCRITICAL damage!!\n\n-", white},
     {"<color=#cc99ffff>QUADRUPLE SHOT!!\n[HEADSHOT!]\nCRITICAL damage!!\n\n-", white}},
};

constexpr std::int64_t milliseconds_to_read = 300;
constexpr float resting_scale = 0.65f;

HitText styled(const Styles& styles, const Hit& hit, std::string_view amount) {
    // A critical double shot without a headshot is row 1, column 2. The size must be 1 to 4, as
    // nothing checks it here.
    const Style& style = styles[hit.size - 1][(hit.critical ? 2 : 0) + (hit.headshot ? 1 : 0)];
    // A prefix that begins with '<' has opened a colour tag, which must be closed behind the
    // amount. A new style with a tag has to put it first to be noticed.
    return {fmt::format("{}{}{}", style.prefix, amount, style.prefix.starts_with('<') ? "</color>" : ""), style.color};
}

// Dark letters get a light outline.
void write(const engine::Sprite& label, const HitText& text) {
    label.set_text(text.text);
    label.set_color(text.color);
    // Green alone decides what is dark: black, red and blue have none and get white, while yellow,
    // cyan and white have 255 and get the dark outline.
    label.set_outline(text.color.green < 128 ? white : rgb(0x2b2140));
}

}  // namespace

HitText monster_hit_text(const Hit& hit, std::string_view amount) {
    return styled(monster_styles, hit, amount);
}

HitText duel_hit_text(const Hit& hit, std::string_view amount) {
    return styled(duel_styles, hit, amount);
}

bool TextPace::may_show() {
    // A refused hit leaves the stopwatch alone. Of hits at 0, 200 and 350 ms, the first and the
    // third show.
    if (since_shown_.running() && since_shown_.milliseconds() < milliseconds_to_read) return false;
    since_shown_.restart();
    return true;
}

void TextPace::drift(engine::Scene& scene, const HitText& text, float character_size, engine::Vec2 from,
                     engine::Vec2 to) {
    // last_ still refers to the earlier label even when destroy_after has removed it, so this
    // relies on destroy accepting a sprite that is gone.
    last_.destroy();
    last_ =
        scene.add_sprite({.name = "TargetText", .text_size = 76 * character_size, .at = from, .layer = layer::texts});
    write(last_, text);
    last_.move_to(to, {.time = 0.5f});
    // As long as the move above, so the text goes as it arrives; change both together.
    last_.destroy_after(0.5f);
}

FloatingTexts::FloatingTexts(engine::Sprite group, Area area) : Controller(group), area_(area) {
    for (std::size_t slot = 0; slot < TargetText.size(); ++slot) {
        TargetText[slot].label = group.add({.name = fmt::format("TargetText[{}]", slot),
                                            .text_size = 36,
                                            .scale = {resting_scale, resting_scale},
                                            .layer = layer::texts,
                                            .visible = false});
    }
}

// Takes the next slot of the ring, whether or not its text is done. A text lives 0.65 s and is cut
// short only if the 41st call after it comes sooner than that.
void FloatingTexts::show(const HitText& text) {
    Slot& slot = TargetText[int_tar_text_index];
    int_tar_text_index = (int_tar_text_index + 1) % TargetText.size();

    // Both must end before the label is used again. The old routine would otherwise blank and hide
    // the new text, and an old tween would go on moving it.
    slot.life.stop();
    slot.label.stop_tweens();
    const engine::Vec2 at{engine::random_float(area_.low.x, area_.high.x),
                          engine::random_float(area_.low.y, area_.high.y)};
    // The area is in canvas units and the position in world units.
    slot.label.set_position(at * (1 / engine::pixels_per_unit));
    write(slot.label, text);
    slot.label.show();
    slot.life = desText(slot.label);
}

// Swells, settles and rises, each wait as long as the tween it follows. The rise keeps x, so the
// text goes straight up, and the label ends hidden, ready for its next turn.
engine::Routine FloatingTexts::desText(engine::Sprite label) {
    label.scale_to({0.8f, 0.8f}, {.time = 0.1f});
    co_await engine::seconds(0.1);
    label.scale_to({resting_scale, resting_scale}, {.time = 0.25f});
    co_await engine::seconds(0.25);
    label.move_to({label.position().x, area_.rise_to_y / engine::pixels_per_unit}, {.time = 0.3f});
    co_await engine::seconds(0.3);
    label.set_text("");
    label.hide();
}

}  // namespace combat
