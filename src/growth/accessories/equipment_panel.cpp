#include "growth/accessories/equipment_panel.h"

#include <fmt/core.h>

#include <tuple>

#include "growth/equipment/enhancement.h"
#include "growth/equipment/item_dra_img.h"
#include "growth/equipment/pictures.h"
#include "player/equipment.h"
#include "player/keys.h"

namespace accessories {
namespace {

using namespace player;

std::string panel_text(int piece) {
    constexpr const char* none = "없음";
    const int level = equipment_level(piece);
    if (piece >= piece::necklace) return level == 0 ? none : fmt::format("{} +{}", piece_name(piece), level);
    if (!keys::pvp_intNowRevLv(piece).exists()) return none;
    if (equipment::wears_dragon_piece(piece)) return "";
    const int tier = equipment_tier(piece);
    return tier == 0 ? none : fmt::format("{} +{}", tier_name(piece, tier), equipment::step_in_tier(level));
}

// The levels that the panel follows while it is shown. The accessory window writes a level beside its picture
// itself, and the picture must follow at once.
auto shown_levels() {
    return std::tuple(equipment::levels_and_tiers(), equipment_level(piece::necklace), equipment_level(piece::ring));
}

}  // namespace

void EquipmentPanel::start() {
    watch(shown_levels, [this] { setEquipment(); });
}

void EquipmentPanel::setEquipment() {
    for (int piece = piece::armour; piece <= piece::ring; ++piece) {
        widget(fmt::format("slot{}", piece)).set("pieceName", piece_name(piece));
        widget(fmt::format("cur_pvp_equip_txt_{}", piece)).set_text(panel_text(piece));
        const engine::Widget picture = widget(fmt::format("cur_pvp_equip{}", piece));
        // A necklace or ring looks its best from the first level; until then it is missing like the rest.
        const bool accessory = piece >= piece::necklace;
        const int tier = !accessory ? equipment_tier(piece) : equipment_level(piece) > 0 ? top_equipment_tier : 0;
        picture.set_image(equipment::piece_image(piece, tier));
        picture.set_color(tier == 0 ? engine::Color{0, 0, 0, 0} : engine::Color{});
    }
}

}  // namespace accessories
