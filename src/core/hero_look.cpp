/*
 * Composes the bowman's pictures from recoloured layers and shows them on sprites. An image
 * function picks an outfit and passes it to dressed, which defines a collage under a name and
 * returns the string that set_image takes. HeroFigure creates its two bodies and all its halos
 * once; after that, dress only switches which of them are visible, and show_frame changes the
 * picture for the job that dress stored.
 */
#include "core/hero_look.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "engine/images.h"

namespace core {
namespace {

// The table's rows are filled by position, so the order of the fields must match its columns.
// Colours are hex digits without the "#", which is added later. The last three may be null, and
// then that layer is not worn.
struct Outfit {
    const char* hat;
    const char* bow;
    const char* cloth;
    const char* accent;  // of the hat
    const char* trim;
    const char* hair;
    const char* cape = nullptr;
    const char* metal = nullptr;  // of the armour, if he wears one
    const char* wings = nullptr;
};

// From a village lad to a winged king.
constexpr std::array<Outfit, 21> outfits = {{
    {"cap", "plain", "3f9d58", "2f8248", "ffc83d", "7a4526", "d9453a"},
    {"band", "plain", "c9803f", "d9453a", "8a5a36", "3a2d3f", "5f8f4a"},
    {"cap", "plain", "3f7fd0", "2d5ea8", "f2f2f2", "c98a3d", "f0b23c"},
    {"hood", "plain", "4f7a45", "3b6136", "c9a562", "7a4526", "2f4f2f"},
    {"band", "recurve", "3a3a52", "5ad1e6", "5ad1e6", "e8e8f2", "24243a"},
    {"helm", "plain", "a8442f", "d9453a", "ffc83d", "7a4526", "7a2f26", "c9925a"},
    {"wizard", "recurve", "6a4fc0", "533aa3", "ffe45c", "f0d98a", "3c2a80"},
    {"hood", "recurve", "b83a44", "96262f", "ffc83d", "2b2140", "5e1a24"},
    {"helm", "recurve", "3f62b8", "3fa4ea", "e8edf7", "c98a3d", "2a3f86", "cfd6e4"},
    {"horns", "recurve", "7a5a3c", "d9453a", "f0a21c", "e0682f", "4a3a2c", "9aa0b0"},
    {"crown", "recurve", "2f9a8c", "3fa4ea", "ffc83d", "7a4526", "1f6a66", "e8edf7"},
    {"hood", "bladed", "e8f4ff", "bfe2ff", "5ab8f0", "8fd0f5", "6aa8e0", "d8ecff"},
    {"wizard", "bladed", "e0582f", "b83a24", "ffe45c", "ffb52e", "8a2418", "ffb070"},
    {"helm", "bladed", "2f8248", "7fe06a", "ffe45c", "f0d98a", "1f5a34", "8fe0b0"},
    {"horns", "bladed", "3a2d52", "a05ee0", "c98aff", "e8e8f2", "5a2a8a", "5a5478"},
    {"crown", "bladed", "c42f4a", "e5354f", "ffe45c", "2b2140", "7a1a34", "ffd35a"},
    {"band", "bladed", "f2f2fa", "ffc83d", "ffc83d", "f0d98a", nullptr, "e8edf7", "ffffff"},
    {"helm", "bladed", "2a4fa8", "5ae6ff", "5ae6ff", "e8e8f2", "1a2f70", "8fb8f0", "bfeaff"},
    {"horns", "bladed", "5e1a24", "ff5a3c", "ff7a2b", "ff5a3c", "2b1620", "3f3448", "c42f3a"},
    {"wizard", "bladed", "2b2460", "1f1a4a", "ff9de0", "ff9de0", "4a2a8a", "8a7ae0", "c9a8ff"},
    {"crown", "bladed", "fff3d9", "3fa4ea", "ffb52e", "ffd35a", "d9453a", "ffd35a", "ffe9a0"},
}};
constexpr Outfit promoted_outfit = {"crown",  "bladed", "1c1838", "5affe0", "5affe0",
                                    "ffffff", "7a3cff", "f4f0ff", "8affee"};

// The colour at index 0 belongs to band 1. HeroFigure makes one halo for each entry, so the length
// of this list also sets how many bands have one.
constexpr std::array halo_colors = {"6fe07a", "5ac8ff", "c98aff", "ff9a3c", "ff5a70", "ffe45c"};
constexpr int halo_frames = 4;

std::string dressed(const std::string& name, const Outfit& outfit, int frame, bool standing = true) {
    return engine::define_image(fmt::format("{}/{}", name, frame), [&] {
        // One colour string serves all the layers, so it names parts that this outfit may lack,
        // and fmt cannot format a null const char*. This gives those a colour that no worn cape,
        // armour or wings will use.
        const auto or_steel = [](const char* color) { return color ? color : "cfd6e4"; };
        // The bow takes the armour's metal, or c98a3d without armour. The hem is 28 in frame 1 and
        // 38 in the others.
        const std::string colors =
            fmt::format("?cloth=#{}&hat=#{}&trim=#{}&hair=#{}&cape=#{}&metal=#{}&wing=#{}&bow=#{}&hem={}", outfit.cloth,
                        outfit.accent, outfit.trim, outfit.hair, or_steel(outfit.cape), or_steel(outfit.metal),
                        or_steel(outfit.wings), outfit.metal ? outfit.metal : "c98a3d", frame == 1 ? 28 : 38);
        engine::Collage figure{{240, 260}};
        const auto wear = [&](const std::string& layer) { figure.pieces.push_back({"hero/" + layer + colors}); };
        // The order of these calls is the order of the pieces: wings and cape go in before the
        // body, and armour, hat, arms and bow after it.
        if (outfit.wings) wear("wings");
        if (outfit.cape) wear("cape");
        figure.pieces.push_back({"hero/body" + colors + (standing ? "" : "&shadow=0")});
        if (outfit.metal) wear("armour");
        wear(fmt::format("hat_{}", outfit.hat));
        wear(fmt::format("arms{}", frame));
        wear(fmt::format("bow_{}", outfit.bow));
        return figure;
    });
}

// A ring at the feet and rays behind the head, with one more star for each band.
std::string halo_image(int band, int frame) {
    return engine::define_image(fmt::format("halo/{}/{}", band, frame), [=] {
        const std::string color = fmt::format("?color=#{}", halo_colors.at(band - 1));
        // The part of one star's spacing covered so far: 0, 0.25, 0.5 and 0.75. Band 1 has 3 stars
        // 120 degrees apart, so each frame moves them by 30, and after the fourth each star
        // arrives where the next one began. The loop therefore shows no jump.
        const float turn = static_cast<float>(frame) / halo_frames;
        engine::Collage halo{{240, 300},
                             {{"fx/ring" + color, {-8, -114}},
                              {"fx/rays" + color, {-8, 42}, 140 + 10 * static_cast<float>(band), turn * 360 / 14}}};
        for (int star = 0; star < band + 2; ++star) {
            const float angle =
                (static_cast<float>(star) + turn) * 2 * std::numbers::pi_v<float> / static_cast<float>(band + 2);
            // The stars run on a flat ellipse, 92 to each side and 22 up and down, around the same
            // centre as the ring.
            halo.pieces.push_back({"fx/sparkle", {92 * std::cos(angle) - 8, 22 * std::sin(angle) - 114}, 22});
        }
        return halo;
    });
}

}  // namespace

std::string hero_image(int look, int frame) {
    // at() throws for a look outside 0 to 20.
    return dressed(fmt::format("spr_man_{}", look), outfits.at(look), frame);
}

std::string promoted_hero_image(int frame) {
    return dressed("spr_incre_man_1", promoted_outfit, frame == 1 ? 1 : 0);
}

std::string hero_image(player::Job job, int frame) {
    return job.promoted() ? promoted_hero_image(frame) : hero_image(job.step_in_band(), frame);
}

std::string falling_hero_image(player::Job job) {
    // The prefix gives this picture a name apart from the standing one's. The pose is frame 1, and
    // the last argument turns the shadow off.
    return dressed("falling/" + hero_image(job), job.promoted() ? promoted_outfit : outfits.at(job.step_in_band()), 1,
                   false);
}

HeroFigure::HeroFigure(engine::Sprite body, int layer)
    : body_(body),
      obj_man(body.add({.name = "obj_man", .layer = layer})),
      obj_man2(body.add({.name = "obj_man2", .layer = layer})) {
    // Band 1's sprite has no number in its name; the next is quorvel_grade_effect2. All lie one
    // layer below the bodies.
    for (int band = 1; band <= std::ssize(halo_colors); ++band) {
        engine::SpriteSpec halo{
            .name = band == 1 ? "quorvel_grade_effect" : fmt::format("quorvel_grade_effect{}", band),
            .layer = layer - 1};
        for (int frame = 0; frame < halo_frames; ++frame) halo.frames.push_back(halo_image(band, frame));
        quorvel_grade_effect.push_back(body.add(halo));
    }
    // This must follow the loop, because dress goes through the finished list of halos.
    dress(player::hero_job());
}

void HeroFigure::dress(player::Job job) {
    job_ = job;
    obj_man.set_visible(!job.promoted());
    obj_man2.set_visible(job.promoted());
    for (int band = 1; band <= std::ssize(quorvel_grade_effect); ++band) {
        // The promoted hero shows no halo, and neither does a band without an entry in the list.
        quorvel_grade_effect[band - 1].set_visible(!job.promoted() && band == job.band());
    }
    // job_ must be set by now, as show_frame reads it to choose the body. Without this call a body
    // that has just become visible would keep its earlier picture, or have none.
    show_frame(0);
}

void HeroFigure::show_frame(int frame) const {
    (job_.promoted() ? obj_man2 : obj_man).set_image(hero_image(job_, frame));
}

}  // namespace core
