/*
 * Draws the looping effects around the hero from a table of motif, colour and motion, instead of a
 * hand-made picture for each. define_passive_effects registers one template per table row, and a
 * template's sprite takes its ten frames from passive_effect_image. That function composes a frame
 * from a glow, for some motions a large central motif, and five small pieces placed by motif_at. A
 * frame depends on nothing but its index and number, and the motions are built so that the last
 * frame leads back into the first.
 */
#include "modes/gold_target/passive_effects.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/images.h"
#include "engine/scene.h"
#include "modes/gold_target/layers.h"

namespace gold_target {
namespace {

// An effect lives for a second, in which its frames run once round.
constexpr int frame_count = 10;

enum Motion { rises, falls, orbits, looms, on_bow };

struct Passive {
    const char* name;
    const char* motif;
    const char* color;
    Motion motion;
};

// A row's position is its passive index, so moving or inserting rows changes which effect an index
// shows. Names may repeat: 불타는활 stands at index 17 and at 30, and only the number in the template
// name tells them apart. Too few rows would still compile and leave null names at the end.
constexpr std::array<Passive, passive_count> passives = {{
    {"신비의힘", "emoji/sparkles", "b8a0ff", rises},
    {"잠재된의식", "icon/third-eye", "8ab8ff", looms},
    {"피의 저주", "emoji/drop-of-blood", "d92f45", falls},
    {"그림자 분신술", "icon/shadow-follower", "4a3a78", orbits},
    {"영혼의정령", "emoji/ghost", "c9e0ff", orbits},
    {"구름 소환술", "emoji/cloud", "e8f4ff", orbits},
    {"어둠의심판", "icon/eclipse", "5a3a8a", looms},
    {"멘탈붕괴", "emoji/dizzy", "ffc83d", orbits},
    {"사차원의문", "icon/portal", "9a6aff", looms},
    {"사탄의장난", "emoji/smiling-face-with-horns", "b84ae0", orbits},
    {"정신집중", "icon/concentration-orb", "6ae0d0", looms},
    {"불도깨비", "icon/spark-spirit", "ff7a2b", orbits},
    {"선의기운", "icon/yin-yang", "ffffff", looms},
    {"공기파", "icon/whirlwind", "bff0ff", rises},
    {"요정의힘", "emoji/butterfly", "9affc0", orbits},
    {"천사의빛", "emoji/feather", "fff6c0", falls},
    {"태양의힘", "emoji/sun", "ffb52e", looms},
    {"불타는활", "emoji/fire", "ff6a2b", on_bow},
    {"영혼의활", "emoji/ghost", "9fd0ff", on_bow},
    {"두련의활", "icon/lightning-arc", "c9c9e8", on_bow},
    {"전설의활", "emoji/star", "ffd35a", on_bow},
    {"전설의갑옷", "icon/breastplate", "ffd35a", looms},
    {"윈드포스", "emoji/tornado", "a0f0d8", orbits},
    {"초월의힘", "icon/star-swirl", "ffe9a0", looms},
    {"아마존의활", "emoji/leaf-fluttering-in-wind", "5ac84a", on_bow},
    {"마법의갑옷", "icon/magic-swirl", "b87aff", looms},
    {"마법의활", "emoji/crystal-ball", "c08aff", on_bow},
    {"영혼의갑옷", "icon/breastplate", "9fd0ff", looms},
    {"황금빛갑옷", "emoji/coin", "ffc83d", falls},
    {"큐피트의활", "emoji/heart-with-arrow", "ff8ab8", on_bow},
    {"불타는활", "icon/flame", "ff3c2b", on_bow},
    {"불갑옷", "emoji/fire", "ff7a2b", rises},
    {"매추리활", "emoji/feather", "d0a070", on_bow},
    {"불멸의갑옷", "icon/breastplate", "7affd0", looms},
    {"강인한활", "icon/winged-arrow", "cfd6e4", on_bow},
    {"강인한갑옷", "emoji/shield", "8fb0e0", orbits},
    {"불사의갑옷", "icon/angel-wings", "ff8a3c", looms},
    {"불멸의활", "icon/winged-arrow", "7affd0", on_bow},
    {"사신의힘", "icon/scythe", "6a5a8a", looms},
    {"사신의활", "emoji/skull", "8a7ab0", on_bow},
    {"금빛영혼갑옷", "icon/spark-spirit", "ffd35a", rises},
    {"발키리의활", "icon/angel-wings", "e8f4ff", on_bow},
    {"태양불꽃망토", "icon/cape", "ff8a2b", looms},
    {"분노의활", "emoji/collision", "ff4a3c", on_bow},
    {"악귀의활", "emoji/ogre", "c42f3a", on_bow},
    {"어벤져스활", "emoji/high-voltage", "5ab8ff", on_bow},
    {"악마의갑옷", "icon/bat-wing", "8a1f3a", orbits},
    {"화염의신", "icon/fireball", "ff5a1f", orbits},
    {"천명의활", "emoji/glowing-star", "8ad8ff", on_bow},
    {"천명의갑옷", "icon/crystal-shine", "8ad8ff", rises},
    {"천상의활", "icon/angel-wings", "fff0b0", on_bow},
    {"천상의갑옷", "icon/angel-wings", "ffffff", looms},
    {"황룡의활", "icon/dragon-head", "ffd35a", on_bow},
    {"황룡의갑옷", "icon/dragon-head", "ffc02e", looms},
    {"청룡의갑옷", "icon/dragon-head", "4fa8ff", looms},
    {"적룡의갑옷", "icon/dragon-head", "ff4a3c", looms},
    {"분노의갑옷", "emoji/collision", "ff3c3c", rises},
    {"구름갑옷", "icon/fluffy-cloud", "ffffff", rises},
    {"생명의갑옷", "emoji/seedling", "6fe07a", rises},
    {"각성의활", "icon/laser-burst", "6affe0", on_bow},
    {"태양불꽃활", "emoji/sun", "ff9a2b", on_bow},
    {"행운의갑옷", "emoji/four-leaf-clover", "5ad06a", falls},
    {"원자력활", "emoji/radioactive", "c8ff3c", on_bow},
    {"정예활", "emoji/sports-medal", "ffc83d", on_bow},
    {"신의활", "emoji/high-voltage", "fff08a", falls},
    {"신의갑옷", "emoji/crown", "ffe45c", orbits},
    {"신화의활", "emoji/comet", "c9a8ff", on_bow},
    {"신화갑옷", "icon/spiral-bloom", "ffb8f0", looms},
}};

// Keeps table lookups in range: -1 gives 0, and 100 gives 67.
int known(int index) {
    return std::clamp(index, 0, passive_count - 1);
}

// Where one of the motifs is, `turn` of the way through its round.
engine::Collage::Piece motif_at(Motion motion, const std::string& motif, float turn, int number) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    // Spreads the motifs over five columns, out of order so that neighbours in time are not
    // neighbours in space: numbers 0 to 4 give x -104, 0, 104, -52 and 52.
    const float lane = static_cast<float>(number * 2 % 5 - 2) * 52;
    // 0 at both ends of the way and 1 in the middle, which hides the leap from the end of a
    // straight path back to its start. The closed paths below have no leap and do without it.
    const float swell = std::sin(angle / 2);
    switch (motion) {
        case rises: return {motif, {lane, 250 * turn - 120}, 44, 0, swell};
        case falls: return {motif, {lane, 135 - 250 * turn}, 40, turn * 90, swell};
        case orbits: return {motif, {122 * std::cos(angle), 122 * std::sin(angle)}, 46};
        // The passed motif is left out here, because passive_effect_image draws it once, large,
        // and only sparkles climb past it.
        case looms: return {"fx/sparkle", {lane, 220 * turn - 110}, 24, 0, swell};
        // An upright ellipse centred at (84, -14), to the right of the hero, 46 wide and 92 high
        // to each side.
        case on_bow: return {motif, {84 + 46 * std::cos(angle), 92 * std::sin(angle) - 14}, 34};
    }
    return {};
}

}  // namespace

std::string passive_template_name(int index) {
    return fmt::format("effect ({}. {})", known(index) + 1, passives[known(index)].name);
}

std::string passive_effect_image(int index, int frame) {
    // The image name has to cover everything the drawing depends on. It holds the clamped index
    // and the frame, so index 100 shares the images of index 67.
    return engine::define_image(fmt::format("{}/{}", passive_template_name(index), frame), [=] {
        constexpr int motifs = 5;
        const Passive& passive = passives[known(index)];
        const std::string color = fmt::format("?color=#{}", passive.color);
        // Runs from 0 to 0.9 and not to 1, since frame 0 follows frame 9. The pulse therefore
        // rises from 0 to its peak at frame 5 and sinks again.
        const float phase = static_cast<float>(frame) / frame_count;
        const float pulse = std::sin(phase * std::numbers::pi_v<float>);

        engine::Collage effect{{300, 320}};
        const bool at_bow = passive.motion == on_bow;
        effect.pieces.push_back(
            {"fx/glow" + color, {at_bow ? 60.0f : -6.0f, -6}, at_bow ? 180.0f : 286.0f, 0, 0.6f + 0.25f * pulse});
        if (passive.motion == looms)
            effect.pieces.push_back({passive.motif + color, {-14, 40}, 214 + 18 * pulse, 0, 0.8f});
        for (int number = 0; number < motifs; ++number) {
            // Circling motifs only move on to the next one's place; the others run their whole way.
            const bool circles = at_bow || passive.motion == orbits;
            // With circling motifs, number 0 goes from 0 to 0.18 of the round by frame 9, and its
            // next step, 0.2, is where number 1 stood in frame 0; as the five look alike, the loop
            // has no seam. The others wrap around: number 4 at frame 5 is at 0.8 + 0.5, so 0.3.
            const float turn =
                std::fmod(static_cast<float>(number) / motifs + (circles ? phase / motifs : phase), 1.0f);
            effect.pieces.push_back(motif_at(passive.motion, passive.motif + color, turn, number));
        }
        return effect;
    });
}

void define_passive_effects(engine::Scene& scene, engine::Vec2 hero_place) {
    for (int index = 0; index < passive_count; ++index) {
        scene.define_template(passive_template_name(index), [=] {
            // The sprite has the same name whichever passive it shows; only the template name
            // differs.
            engine::SpriteSpec effect{
                .name = "obj_effect_man", .frames_per_second = frame_count, .at = hero_place, .layer = layer::auras};
            for (int frame = 0; frame < frame_count; ++frame)
                effect.frames.push_back(passive_effect_image(index, frame));
            return effect;
        });
    }
}

}  // namespace gold_target
