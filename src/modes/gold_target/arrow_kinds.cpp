/*
 * Describes the arrows of the gold-target mode by their kind, a number from 0 to 215: the name of
 * the effect's template, how it flies and how it is drawn. A kind is first traced to its family,
 * which gives label, motif and colour, and then to its place within the family, which gives the
 * strength of the picture. template_name ties the parts together: define_arrow_effects registers
 * the effects under it, and arrow_kind hands out the same name for a shot to spawn.
 * define_arrow_effects must therefore run before the first effect is spawned.
 */
#include "modes/gold_target/arrow_kinds.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/images.h"
#include "engine/scene.h"
#include "modes/gold_target/layers.h"

namespace gold_target {
namespace {

// The last family begins at 212 and has four members, so it ends here. A family added to the table
// moves this number.
constexpr int last_kind = 215;
constexpr int effect_frames = 4;

// Kinds that share a label and a look, each stronger than the one before.
struct Family {
    // A family stores no end: it runs up to the next one's first kind, and size_of has to agree
    // with that distance.
    int first_kind;
    // The label becomes part of the template's name, so changing it renames the template.
    const char* label;
    const char* motif;
    const char* color;
};

// Must start at 0 and stay sorted by first kind, because family_of searches it by halves. The
// steps are 3 up to kind 59, 1 from 60 to 95 and 4 from 96 on.
constexpr Family families[] = {
    {0, "불화살", "emoji/fire", "ff7a2b"},
    {3, "모래폭풍화살", "icon/sandstorm", "e0b86a"},
    {6, "미사일화살", "icon/heavy-bullets", "ff9a5a"},
    {9, "물화살", "emoji/droplet", "4fb8ff"},
    {12, "나뭇잎화살", "emoji/leaf-fluttering-in-wind", "6fd05a"},
    {15, "바람개비화살", "emoji/cyclone", "8fe8e0"},
    {18, "독가스화살", "icon/poison-gas", "9ad03c"},
    {21, "쇠사슬화살", "emoji/chains", "b8c0d0"},
    {24, "영혼의화살", "emoji/ghost", "c9d8ff"},
    {27, "눈보라화살", "emoji/snowflake", "bfeaff"},
    {30, "전기화살", "emoji/high-voltage", "ffe45c"},
    {33, "정령의화살", "emoji/butterfly", "8fffc0"},
    {36, "고드름화살", "icon/ice-spear", "9fe0ff"},
    {39, "피화살", "emoji/drop-of-blood", "e5354f"},
    {42, "화염방살", "icon/fireball", "ff5a2b"},
    {45, "전파화살", "icon/sound-waves", "6affd8"},
    {48, "광선화살", "icon/laser-burst", "ff6ad8"},
    {51, "빛의화살", "emoji/sparkles", "fff6b0"},
    {54, "태양빛화살", "emoji/sun", "ffb52e"},
    {57, "반딫불화살", "icon/spark-spirit", "d8ff6a"},
    {60, "동그라미 화살", "emoji/hollow-red-circle", "ff8a8a"},
    {61, "푸른암석 화살", "emoji/rock", "5a8fe0"},
    {62, "비눗방울 화살", "emoji/bubbles", "bfeaff"},
    {63, "원기옥 화살", "emoji/blue-circle", "4fa8ff"},
    {64, "붉은원기옥 화살", "emoji/red-circle", "ff4a4a"},
    {65, "UFO 화살", "emoji/flying-saucer", "9affb0"},
    {66, "척추뼈 화살", "emoji/bone", "f2ead8"},
    {67, "영혼의심장 화살", "emoji/anatomical-heart", "ff7aa8"},
    {68, "닌자의표창 화살", "icon/shuriken", "cfd6e4"},
    {69, "꽃가루 화살", "emoji/cherry-blossom", "ffb8d8"},
    {70, "화살", "emoji/star", "ffe45c"},
    {71, "화살", "emoji/dizzy", "ffc83d"},
    {72, "바나나껍질 화살", "emoji/banana", "ffe45c"},
    {73, "산호초 화살", "emoji/coral", "ff8a70"},
    {74, "피 화살", "emoji/drop-of-blood", "9a1a2f"},
    {75, "천사의방망이 화살", "emoji/magic-wand", "fff0c0"},
    {76, "천사의원기옥 화살", "emoji/yellow-circle", "fff6b0"},
    {77, "구름 화살", "emoji/cloud", "e8f4ff"},
    {78, "다슬기 화살", "emoji/spiral-shell", "c9b89a"},
    {79, "음표 화살", "emoji/musical-notes", "a88aff"},
    {80, "악마의표식 화살", "icon/pentacle", "c42f4a"},
    {81, "사각타일 화살", "emoji/blue-square", "5a9aff"},
    {82, "단풍낙옆 화살", "emoji/maple-leaf", "ff7a3c"},
    {83, "골드 화살", "emoji/coin", "ffc83d"},
    {84, "돈다발 화살", "emoji/dollar-banknote", "7fd06a"},
    {85, "돼지 화살", "emoji/pig-face", "ffb0c0"},
    {86, "눈부신 화살", "emoji/glowing-star", "ffffff"},
    {87, "소행성 화살", "emoji/comet", "ff9a5a"},
    {88, "보석 화살", "emoji/gem-stone", "6ae0ff"},
    {89, "갈매기부매랑 화살", "emoji/boomerang", "e0b070"},
    {90, "세포 화살", "icon/concentration-orb", "8fe0b0"},
    {91, "영혼의실타래 화살", "emoji/yarn", "c98aff"},
    {92, "세균덩어리 화살", "emoji/microbe", "7fd04a"},
    {93, "이런개나리같은 화살", "emoji/blossom", "ffe030"},
    {94, "이런시베리안 화살", "emoji/wolf", "b8c8e0"},
    {95, "빙신의 화살", "emoji/ice", "9fe0ff"},
    {96, "불꽃피화살", "icon/flame", "e5354f"},
    {100, "대기폭발 화살", "emoji/collision", "ff9a3c"},
    {104, "초월의화살", "icon/star-swirl", "ffe9a0"},
    {108, "눈동자 화살", "emoji/eye", "c98aff"},
    {112, "푸른빛 화살", "icon/crystal-shine", "5ab8ff"},
    {116, "마법구슬", "emoji/crystal-ball", "b87aff"},
    {120, "원자에너지", "emoji/atom-symbol", "7affd0"},
    {124, "푸른불꽃 화살", "icon/flame", "4fa8ff"},
    {128, "오즈의 화살", "icon/magic-swirl", "5ae08a"},
    {132, "악귀의영혼", "icon/shadow-follower", "7a4ac0"},
    {136, "불꽃총알화살", "icon/heavy-bullets", "ff5a2b"},
    {140, "음파화살", "icon/psychic-waves", "8ae8ff"},
    {144, "붉은빛 화살", "icon/crystal-shine", "ff5a5a"},
    {148, "아귀의화살", "emoji/ogre", "e0582f"},
    {152, "원기에너지", "icon/smoking-orb", "ffd35a"},
    {156, "아이스볼", "icon/smoking-orb", "bfeaff"},
    {160, "물의조각", "icon/wave-crest", "4fc3ff"},
    {164, "노란빛 화살", "icon/crystal-shine", "ffe45c"},
    {168, "워터슬라임 화살", "icon/slime", "5ad8e8"},
    {172, "보라빛 화살", "icon/crystal-shine", "c07aff"},
    {176, "레드볼", "icon/smoking-orb", "ff4a4a"},
    {180, "차원의화살", "icon/portal", "9a6aff"},
    {184, "노란연기 화살", "icon/fluffy-cloud", "f0d84a"},
    {188, "우주의기운", "emoji/ringed-planet", "6a5ae0"},
    {192, "독화살", "emoji/skull", "8ad03c"},
    {196, "보라파동화살", "icon/vortex", "b85aff"},
    {200, "구름연기 화살", "emoji/dashing-away", "e0e8f4"},
    {204, "불바람화살 화살", "icon/whirlwind", "ff7a2b"},
    {208, "디아블로", "emoji/smiling-face-with-horns", "c42f3a"},
    {212, "드워프화살", "emoji/hammer-and-pick", "d0a060"},
};

// Both ends of the range are included. The name in the values stays empty here, and arrow_kind
// fills it in.
struct Flight {
    int first_kind;
    int last_kind;
    ArrowKind values;
};

// The first that covers a kind holds.
const Flight flights[] = {
    {0, 5, {{}, 5, 6.34f, 1, 1, 0}},         {6, 8, {{}, 4.038f, 4.438f, -1.4f, 1, 0}},
    {9, 11, {{}, 5, 4.438f, 0, 1, 0}},       {24, 25, {{}, 5, 6.25f, -1.27f, 0, 0}},
    {26, 26, {{}, 5, 6.25f, -1.33f, 0, 0}},  {30, 32, {{}, 5, 6.25f, -0.57f, 0, 0}},
    {39, 44, {{}, 5, 6.25f, 0, 1, 0}},       {48, 50, {{}, 5, 6.25f, 1, 0, 1}},
    {0, last_kind, {{}, 5, 6.25f, 1, 1, 0}},
};

int known(int kind) {
    // Any number out of range, below or above, is treated as the last kind, so the tables are
    // never searched with one they do not cover.
    return kind < 0 || kind > last_kind ? last_kind : kind;
}

const Family& family_of(int kind) {
    // Finds the first family that begins after the kind and steps back one: for kind 10 that is
    // the one at 12, and the step back gives the one at 9. A negative kind would step back from
    // the very beginning, so it has to pass through known first.
    return *std::prev(std::ranges::upper_bound(families, kind, {}, &Family::first_kind));
}

int size_of(const Family& family) {
    // Works from where the family begins: the one at 57 has 3 members, the one at 95 has 1 and the
    // one at 96 has 4.
    return family.first_kind < 60 ? 3 : family.first_kind < 96 ? 1 : 4;
}

// From 1. One family has only its members 1 and 3.
int member_of(int kind) {
    const int first = family_of(kind).first_kind;
    // Rounding down to an even number makes 104 and 105 member 1, and 106 and 107 member 3.
    // Elsewhere the members count up one by one, so kind 98 is 98 - 96 + 1 = 3.
    return (first == 104 ? kind / 2 * 2 : kind) - first + 1;
}

std::string template_name(int kind) {
    const Family& family = family_of(kind);
    // The names count arrows from 1.
    if (size_of(family) == 1) return fmt::format("allow_effect({} {})", kind + 1, family.label);
    // Kind 4 gives "allow_effect(5 모래폭풍화살2)", with its own number and the member right after the
    // label. Kind 10 takes the form below, with the family's range in front: "allow_effect(10~12
    // 물화살) 2".
    if (family.first_kind == 3) return fmt::format("allow_effect({} {}{})", kind + 1, family.label, member_of(kind));
    return fmt::format("allow_effect({}~{} {}) {}", family.first_kind + 1, family.first_kind + size_of(family),
                       family.label, member_of(kind));
}

// An effect flies at its own height; its picture is offset to lie beside the arrow all the same.
engine::SpriteSpec effect_spec(int kind) {
    // The middle of both random draws in shoot: 0 to 0.5 for the arrow, and -1.5 to 2 for the
    // scatter. If those ranges change, this has to follow.
    constexpr float mean_draw = 0.25f;
    constexpr float arrow_line = mean_draw - 1.2f;
    // The offset is the arrow's line less the effect's height, so the two add up to 0.25 - 1.2 =
    // -0.95. An effect flying at 1 is drawn 1.95 lower.
    const float height = arrow_kind(kind).effect_y(mean_draw, mean_draw);
    engine::SpriteSpec effect{
        .frames_per_second = 12, .offset = {-0.3f, arrow_line - height}, .at = {-6, height}, .layer = layer::effects};
    // Four frames at 12 a second make a run of a third of a second.
    for (int frame = 0; frame < effect_frames; ++frame) effect.frames.push_back(arrow_effect_image(kind, frame));
    return effect;
}

}  // namespace

ArrowKind arrow_kind(int kind) {
    kind = known(kind);
    const auto covers = [kind](const Flight& flight) { return kind >= flight.first_kind && kind <= flight.last_kind; };
    // The search cannot come back empty, as the last row covers every kind that known lets
    // through. Special rows must stand before it: kind 7 stops at the row for 6 to 8, while kind
    // 100 falls through to the last. The row is copied, so filling in the name leaves the table
    // untouched.
    ArrowKind row = std::ranges::find_if(flights, covers)->values;
    row.template_name = template_name(kind);
    return row;
}

std::string arrow_effect_image(int kind, int frame) {
    kind = known(kind);
    // The name holds the template and the frame, so kinds that share a template also share its
    // pictures.
    return engine::define_image(fmt::format("{}/{}", template_name(kind), frame), [=] {
        const Family& family = family_of(kind);
        const std::string color = fmt::format("?color=#{}", family.color);
        // A family of one is drawn at middle strength. The others grow with the member, and the
        // size with them: 37, 44, 51 and 58 for strengths 1 to 4.
        const int strength = size_of(family) == 1 ? 2 : member_of(kind);
        const float size = 30 + 7 * static_cast<float>(strength);
        const float phase = static_cast<float>(frame) / effect_frames;

        engine::Collage effect{
            {220, 96}, {{"fx/trail" + color, {6, 0}, 22 + size / 4}, {"fx/glow" + color, {62, 0}, size * 1.6f}}};
        for (int spark = strength; spark >= 0; --spark) {
            // Runs from 0 at the head to just under 1 at the tail. At strength 1, spark 1 in frame
            // 2 is (1 + 0.5) / 2 = 0.75 of the way back, at x = 30 - 93.75 = -63.75. After a full
            // run a spark arrives where the next one began, so the frames join without a jump.
            const float back = (static_cast<float>(spark) + phase) / static_cast<float>(strength + 1);
            const engine::Vec2 at{30 - 125 * back, std::sin(back * 11) * size * 0.4f};
            effect.pieces.push_back(
                {family.motif + color, at, size * (0.7f - 0.35f * back), back * 200, 1 - 0.6f * back});
        }
        effect.pieces.push_back({family.motif + color, {62, 0}, size});
        return effect;
    });
}

void define_arrow_effects(engine::Scene& scene) {
    for (int kind = 0; kind <= last_kind; ++kind) {
        // Kinds 104 and 105 define the same name, as do 106 and 107. Their specs are equal too, so
        // it does not matter which definition is used.
        scene.define_template(template_name(kind), [kind] { return effect_spec(kind); });
    }
}

engine::SpriteSpec arrow_spec(std::string tag) {
    // Begins hidden, because the ring is filled ahead of time and shoot shows an arrow when its
    // turn comes.
    return {.image = "arrow",
            .offset = {-0.5f, 0},
            .layer = layer::arrows,
            .visible = false,
            .tag = std::move(tag),
            .box = {0.2f, 0.1f}};
}

}  // namespace gold_target
