#pragma once

#include "engine/widget.h"

namespace core {

// The button sounds, and shows or hides the window.
void opens(const engine::Widget& button, engine::Widget window);
void closes(const engine::Widget& button, engine::Widget window);

}  // namespace core
