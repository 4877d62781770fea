/*
 * Builds the image string for a piece of equipment from its shape and three colours. piece_image
 * picks a colour table by the piece and an entry by the tier, while dragon_piece_image uses one
 * fixed set of colours. Both end in image, which turns the tier into the gem and wing flags.
 */
#include "growth/equipment/pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "player/equipment.h"

namespace equipment {
namespace {

struct Look {
    std::string_view main;
    std::string_view trim;
    std::string_view gem;
};

using Looks = std::array<Look, player::top_equipment_tier + 1>;

constexpr Look leather{"#a9713f", "#f3e2c0", "#f3e2c0"};
constexpr Look bronze{"#d98a45", "#8a4f22", "#5fd6a8"};
constexpr Look iron{"#8794ab", "#566078", "#ff8a5c"};
constexpr Look silver{"#e4ecf7", "#8fa9d6", "#4aa8f0"};
constexpr Look gold{"#ffcc3d", "#e08a1e", "#ee3b4b"};
constexpr Look beyond{"#c79bff", "#ffe45c", "#5ff3ff"};
constexpr Look dragon{"#e5484d", "#ffcc3d", "#5ff3a0"};

constexpr Looks worn_looks = {leather, bronze, iron, silver, gold, beyond};
constexpr Looks arrow_looks = {
    Look{"#6f6a72", "#b9a27c", "#b9a27c"}, iron, Look{"#6fa3d6", "#35d6cb", "#ffe45c"}, silver, gold, beyond};
constexpr Looks bow_looks = {
    leather, bronze, Look{"#3f7df0", "#bfe0ff", "#7fdcff"}, gold, Look{"#c9fbff", "#5fd3f0", "#ff9ccf"}, beyond};

constexpr std::array drawings = {"armour", "helmet", "gloves", "shoes", "arrow", "bow", "necklace", "ring"};

// The gem appears with the third tier and the wings with the fifth.
std::string image(int piece, const Look& look, int tier) {
    // Pieces count from 1, and at throws for a number outside the table. {:d} writes the flags as
    // 0 or 1, so tier 3 gives gems=1 and wings=0.
    return fmt::format("equipment/{}?main={}&trim={}&gem={}&gems={:d}&wings={:d}", drawings.at(piece - 1), look.main,
                       look.trim, look.gem, tier >= 3, tier >= 5);
}

}  // namespace

std::string piece_image(int piece, int tier) {
    const Looks& looks = piece == player::piece::arrow ? arrow_looks
                         : piece == player::piece::bow ? bow_looks
                                                       : worn_looks;
    // The clamp keeps the index inside the table: tier 0 takes entry 0 and a tier past the end
    // takes the last entry. The unclamped tier still decides the gem and the wings.
    return image(piece, looks[std::clamp<int>(tier, 1, looks.size()) - 1], tier);
}

std::string dragon_piece_image(int piece) {
    return image(piece, dragon, player::top_equipment_tier);
}

}  // namespace equipment
