/*
 * Replaces plain pieces on the equipment panel by their dragon versions. A small table links four
 * pieces to the keys of their dungeons, and a stored step of 0 means that the piece is not worn.
 * The check and the label both read that step through dragon_level.
 */
#include "growth/equipment/item_dra_img.h"

#include <fmt/core.h>

#include "growth/equipment/pictures.h"
#include "player/equipment.h"
#include "player/keys.h"

namespace equipment {
namespace {

using namespace player;

struct DragonPiece {
    int piece;
    int dungeon;  // as its key numbers it
};

constexpr DragonPiece dragon_pieces[] = {
    {piece::helmet, 1}, {piece::armour, 2}, {piece::necklace, 7}, {piece::ring, 8}};

int dragon_level(int piece) {
    for (const DragonPiece& row : dragon_pieces) {
        if (row.piece == piece) return keys::dungeon_dragon_step(row.dungeon).get();
    }
    // Pieces outside the table, such as the bow, count as not worn.
    return 0;
}

std::string dragon_label(int piece) {
    // A helmet with an awakening step shows that step in place of its dungeon step; the other
    // pieces always show the dungeon step.
    const int awakening = piece == piece::helmet ? keys::dungeon1_dragon2_step.get() : 0;
    return fmt::format("용의{} {}+{}강", piece_name(piece), awakening != 0 ? "각성" : "",
                       awakening != 0 ? awakening : dragon_level(piece));
}

}  // namespace

bool wears_dragon_piece(int piece) {
    return dragon_level(piece) != 0;
}

void item_draIMG::start() {
    for (const DragonPiece& row : dragon_pieces) {
        if (!wears_dragon_piece(row.piece)) continue;
        // The plain piece's label goes with it.
        widget(fmt::format("item{}", row.piece)).hide();
        const engine::Widget picture = widget(fmt::format("item{}_dra", row.piece));
        picture.set_image(dragon_piece_image(row.piece));
        picture.show();
        widget(fmt::format("txt_item{}_dra", row.piece)).set_text(dragon_label(row.piece));
    }
}

}  // namespace equipment
