#pragma once

#include "engine/controller.h"
#include "modes/dungeons/elements/element.h"

namespace elements {

// Exchanges an element's stones for its pieces (page 1) and back (page 2).
class dungeon_shop : public engine::Controller {
public:
    explicit dungeon_shop(engine::Widget root);

    // Always at the first page of fire.
    void openWin();

private:
    void wire_exchanges(const Element& element);
    void show_page(int element, int page);
};

}  // namespace elements
