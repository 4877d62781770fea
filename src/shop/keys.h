#pragma once

#include "player/keys.h"

// The save keys that only the shops use.
namespace keys {

// The package that the detail box's confirm button buys.
inline constexpr Key<int> package_tab_idx{"package_tab_idx"};
inline constexpr Key<int> package_item_idx{"package_item_idx"};

inline constexpr Key<int> isBuyed_pack_gold1{"isBuyed_pack_gold1"};

// Purchases of event packages. Only the first family is still on sale.
inline constexpr KeyFamily<int> package_200801_cnt{"package_200801_{}_cnt"};
inline constexpr KeyFamily<int> package_0122_cnt{"package_0122_{}_cnt"};
inline constexpr Key<int> package_1201_cnt{"package_1201_cnt"};
inline constexpr Key<int> event_6m16d_cnt{"6m16d_cnt"};
inline constexpr Key<int> event_8m15d1_cnt{"8m15d1_cnt"};

// Free diamonds that were paid: 1 once. The games count from 0.
inline constexpr KeyFamily<int> getFreeGame{"getFreeGame[{}]"};
inline constexpr Key<int> isGetDiaFaceBook{"isGetDiaFaceBook"};
inline constexpr Key<int> isGetDiaCafe{"isGetDiaCafe"};

}  // namespace keys
