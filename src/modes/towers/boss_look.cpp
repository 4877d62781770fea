/*
 * Chooses a boss's look by floor or by period tower and puts his pictures together from coloured
 * layers. floor_boss() and period_boss() pick a row from the two tables below, and picture() turns
 * that row and a pose into a named image. Bosses of ordinary floors get a single picture, while
 * those of the period towers also get the steps to show after a shot. The blast that replaces a
 * beaten boss is drawn here too, frame by frame, and is the same for all of them.
 */
#include "modes/towers/boss_look.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/scenes.h"
#include "engine/images.h"
#include "modes/towers/floors.h"

namespace towers {
namespace {

// Colours are hex digits without the #, which picture() adds. A null metal, cape or wings means
// that he doesn't wear that piece.
struct Monster {
    const char* head;
    const char* bow;
    const char* skin;
    const char* cloth;
    const char* trim;
    const char* eye;
    const char* metal = nullptr;  // of the armour, if he wears one
    const char* cape = nullptr;
    const char* wings = nullptr;
    bool crowned = false;
};

constexpr std::array<Monster, 12> spr_man_pvp = {{
    {"goblin", "plain", "8fcf5a", "9a6236", "c9a562", "ffe45c"},
    {"orc", "bladed", "6fa85a", "7a2f26", "ffc83d", "ff5a3c", "9aa0b0", "b83a44", nullptr, true},
    {"skull", "plain", "f2ecdc", "5a5478", "9aa0b0", "5ad1e6"},
    {"skull", "bladed", "f2ecdc", "3c2a80", "ffc83d", "c98aff", "ffd35a", "6a4fc0", nullptr, true},
    {"wolf", "recurve", "9aa0b8", "4f7a45", "c9a562", "ffe45c"},
    {"lizard", "recurve", "4fbf9a", "c9803f", "e5484d", "ffe45c"},
    {"orc", "recurve", "b8865a", "3a3a52", "9aa0b0", "ffe45c", "7a7490"},
    {"wraith", "recurve", "bfeaff", "3f62b8", "bfeaff", "5ae6ff", nullptr, "2a3f86"},
    {"goblin", "bladed", "b08ae0", "2b2460", "ff9de0", "7fe06a", "8a7ae0", "4a2a8a"},
    {"wolf", "bladed", "f0f4ff", "2a4fa8", "5ae6ff", "5ae6ff", "8fb8f0", "1a2f70"},
    {"lizard", "bladed", "e0582f", "5e1a24", "ffe45c", "ffe45c", "ffb070", nullptr, "b83a24"},
    {"wraith", "bladed", "d8d0e8", "3a2d52", "7fe06a", "9dff5a", "5a5478", "24243a"},
}};

constexpr std::array<Monster, 7> spr_making_pvp = {{
    {"demon", "bladed", "e5584d", "3a2d3f", "ffb52e", "ffe45c", "5a5478", nullptr, "8a2438"},
    {"demon", "bladed", "6a9ae8", "1a2f70", "bfeaff", "ffffff", "d8ecff", nullptr, "3f62b8"},
    {"lizard", "bladed", "7a5ab8", "24243a", "7fe06a", "9dff5a", "3f3448", nullptr, "4a2a8a", true},
    {"demon", "bladed", "7fb85a", "2f4f2f", "ffe45c", "ff5a3c", "c9925a", "1f5a34", "3b6136"},
    {"skull", "bladed", "d8d0e8", "2b1620", "ff7a2b", "ff5a3c", "3f3448", "c42f3a", "5e1a24", true},
    {"wraith", "bladed", "ff9de0", "5e1a44", "ff5a70", "ff5a70", "2b2140", "2b1620", "a02f6a", true},
    {"demon", "bladed", "5a5478", "1c1838", "ffd35a", "ff3c3c", "ffd35a", "c42f4a", "c42f3a", true},
}};
// The highest floor each demon holds, one for each row above. The numbers must ascend, as
// lower_bound needs.
constexpr std::array last_floor_of_demon = {4050, 4150, 4300, 4500, 4700, 5000, last_floor};

constexpr float boss_scale = 1.05f;
constexpr float demon_scale = 1.25f;

// Pose 0 holds the drawn bow, 1 has let go, 2 draws again.
std::string picture(const Monster& monster, int pose = 0) {
    const auto or_else = [](const char* color, const char* fallback) { return color ? color : fallback; };
    // All pieces share one colour text, so parts he doesn't wear need a value as well: cape and
    // wings fall back to the cloth. The metal also colours the bow, so its fallback shows on every
    // boss without armour.
    const std::string colors =
        fmt::format("?skin=#{0}&cloth=#{1}&trim=#{2}&eye=#{3}&hat=#{3}&metal=#{4}&bow=#{4}&cape=#{5}&wing=#{6}",
                    monster.skin, monster.cloth, monster.trim, monster.eye, or_else(monster.metal, "9a6236"),
                    or_else(monster.cape, monster.cloth), or_else(monster.wings, monster.cloth));
    // The name holds only head, skin, cloth and pose. Two rows that differ just in bow, trim or
    // eyes would get the same name, so a new row needs its own mix of head, skin and cloth.
    return engine::define_image(
        fmt::format("boss/{}/{}/{}", monster.head, monster.skin + std::string(monster.cloth), pose), [&] {
            engine::Collage figure{{240, 280}};
            const auto wear = [&](const std::string& layer, float lift = 0) {
                figure.pieces.push_back({layer + colors, {0, lift}});
            };
            // The order of these lines is the order of the layers, from the wings at the back to
            // the bow in front.
            if (monster.wings) wear("towers/bat_wing");
            if (monster.cape) wear("hero/cape");
            wear("towers/body");
            if (monster.metal) wear("hero/armour");
            wear(fmt::format("towers/head_{}", monster.head));
            if (monster.crowned) wear("hero/hat_crown", 6);
            wear(fmt::format("hero/arms{}", pose));
            wear(fmt::format("hero/bow_{}", monster.bow));
            return figure;
        });
}

// From 1. Every floor that ends in 9 has a king; from 200 on the two kings change places.
int look_of_floor(int floor) {
    constexpr int orc_king = 2, skeleton_king = 4;
    const bool ends_in_nine = floor % 10 == 9;
    // Floor 9 has to be caught here, or the rule for nines below would give it the skeleton king.
    if (floor > last_main_floor || floor == 9) return orc_king;
    // So 209 gets the orc king and 210 the skeleton king, while below 200 a nine such as 19 gets
    // the skeleton king.
    if (floor >= 200) return ends_in_nine ? orc_king : skeleton_king;
    if (ends_in_nine) return skeleton_king;
    constexpr std::array by_tens = {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 12};
    // Floors 1 to 8 give look 1, floor 25 gives look 5, and 100 to 108 use the eleventh entry.
    // From 110 to 198 the orc king holds every floor that doesn't end in 9.
    return floor < 110 ? by_tens.at(floor / 10) : orc_king;
}

}  // namespace

BossLook floor_boss(int floor) {
    // Looks count from 1, the table from 0.
    if (!in_demon_tower(floor)) return {picture(spr_man_pvp.at(look_of_floor(floor) - 1)), {}, boss_scale};
    // Finds the first limit that isn't below the floor: 4050 gives demon 0, and 4051 gives demon
    // 1.
    const auto demon = std::ranges::lower_bound(last_floor_of_demon, floor) - last_floor_of_demon.begin();
    return {picture(spr_making_pvp.at(demon)), {}, demon_scale};
}

BossLook period_boss(const PeriodTower& tower) {
    const bool last = tower.floor_key.get() == tower.floors;
    // On the top floor the daily boss changes from look 1 to 2 and the weekly one from 10 to 11.
    // Any other tower keeps look 12 throughout.
    const int look = tower.scene == core::scenes::daily_tower    ? (last ? 2 : 1)
                     : tower.scene == core::scenes::weekly_tower ? (last ? 11 : 10)
                                                                 : 12;
    const auto pose = [look](int number) { return picture(spr_man_pvp.at(look - 1), number); };
    // Look 1 holds the released pose for two steps and then draws again, while the others switch
    // between released and drawn. Both lists end in pose 0, the standing picture, so he is ready
    // for the next shot.
    if (look == 1) return {pose(0), {pose(1), pose(1), pose(2), pose(0)}, boss_scale};
    return {pose(0), {pose(1), pose(0), pose(1), pose(0)}, boss_scale};
}

std::string spr_deadQuorvel_boss(int frame) {
    return engine::define_image(fmt::format("spr_deadQuorvel_boss/{}", frame), [frame] {
        constexpr int puffs = 7;
        // Runs from 0 in frame 0 to 1 in frame 11.
        const float time = static_cast<float>(frame) / (boss_death_frames - 1);
        engine::Collage blast{{280, 280}};
        // First true in frame 4, at 4/11 = 0.36, while smoke and burst still cover the spot.
        if (time > 0.3f) blast.pieces.push_back({"towers/grave"});
        // The puffs stand evenly on a circle that widens from 40 towards 110. In the last frame
        // time is exactly 1, so none is added and the grave is left alone.
        for (int puff = 0; puff < puffs && time < 1; ++puff) {
            const float angle = static_cast<float>(puff) * 6.283f / puffs;
            const engine::Vec2 at = engine::Vec2{std::cos(angle), std::sin(angle)} * (40 + 70 * time);
            blast.pieces.push_back({"towers/smoke", at, 110 - 70 * time, 0, 1 - time * time});
        }
        // Last drawn in frame 5, at 0.45, when its size is down to about 109.
        if (time < 0.5f) blast.pieces.push_back({"fx/burst", {}, 200 - 200 * time, 90 * time});
        return blast;
    });
}

}  // namespace towers
