#pragma once

// The world of the gold-target mode, back to front.
namespace gold_target::layer {

enum : int { auras = -4, companions, figures = 0, board, effects, arrows, coins, texts };

}  // namespace gold_target::layer
