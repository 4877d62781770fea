#pragma once

#include "modes/dungeons/elements/crafting.h"
#include "modes/dungeons/elements/element_window.h"

namespace elements {

// Turns stones into a spirit. A new spirit replaces the old one only if it is stronger.
class SpiritWorkshop : public ElementWindow {
public:
    SpiritWorkshop(engine::Widget side, Element element);

private:
    void make();
    void cre_dun_item(int stones);

    engine::Widget txt_cre_explain = part("txt_cre_explain{0}");
};

// Gambles pieces for the next step of a piece of dragon gear.
class ForgeWindow : public ElementWindow {
public:
    ForgeWindow(engine::Widget side, const Forge& forge);

private:
    void open();
    void show_offer() const;

    const Forge& forge_;
};

}  // namespace elements
