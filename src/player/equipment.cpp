#include "player/equipment.h"

#include <algorithm>

namespace player {
namespace {

constexpr std::array<std::array<std::string_view, 5>, 6> tier_names = {{
    {"가죽털 갑옷 +", "청동 갑옷 +", "철 갑옷 +", "은 갑옷 +", "금 갑옷 +"},
    {"가죽털 투구 +", "청동 투구 +", "철 투구 +", "은 투구 +", "금 투구 +"},
    {"가죽털 장갑 +", "청동 장갑 +", "철 장갑 +", "은 장갑 +", "금 장갑 +"},
    {"가죽털 신발 +", "청동 신발 +", "철 신발 +", "은 신발 +", "금 신발 +"},
    {"쇠 화살 +", "철 화살 +", "강철 화살 +", "은 화살 +", "최상급 화살 +"},
    {"나무 활 +", "구리 활 +", "사파이어 활 +", "황금 활 +", "다이아 활 +"},
}};

constexpr std::array<Entity_accessory, top_equipment_level> accessory_sheet = {{
    {1, 3, 100, 100},   {2, 6, 150, 95},    {3, 9, 200, 90},    {4, 12, 250, 85},   {5, 15, 300, 80},
    {6, 18, 400, 75},   {7, 21, 500, 70},   {8, 24, 600, 65},   {9, 27, 700, 60},   {10, 30, 800, 55},
    {11, 33, 1000, 50}, {12, 36, 1200, 46}, {13, 39, 1400, 42}, {14, 42, 1600, 38}, {15, 45, 1800, 34},
    {16, 48, 2100, 30}, {17, 51, 2400, 27}, {18, 54, 2700, 24}, {19, 57, 3000, 21}, {20, 60, 3500, 18},
    {21, 63, 4000, 15}, {22, 66, 4500, 12}, {23, 69, 5000, 10}, {24, 75, 6000, 7},  {25, 85, 8000, 5},
}};

}  // namespace

std::string_view pvp_equip_txt(int piece, int tier) {
    return tier_names.at(piece - 1).at(std::clamp(tier, 1, 5) - 1);
}

const Entity_accessory& accessory_level(int level) {
    return accessory_sheet.at(level - 1);
}

int accessory_effect(int level) {
    return level < 1 ? 0 : accessory_level(std::min(level, top_equipment_level)).effect;
}

}  // namespace player
