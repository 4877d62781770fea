#pragma once

// The world of every fighting mode, back to front. A bowman's halo lies one layer behind him.
namespace combat::layer {

enum : int { background = -100, flying_arrows = -1, figures, stuck_arrows, effects, texts };

}  // namespace combat::layer
