#pragma once

#include "modes/dungeons/elements/element_window.h"

namespace elements {

// A window from which runs start: its counts, its daily tickets and its way into the shop.
class DungeonWindow : public ElementWindow {
protected:
    // `stem` is "dun{0}" or "dun{0}_2".
    DungeonWindow(engine::Widget side, Element element, const std::string& stem, std::string_view handler);

    // Pays, and leaves for the run.
    void enter(bool boss, const engine::Widget& message);

private:
    void explain_tickets() const;
};

// The normal runs, levels 1 to 100.
class LevelWindow : public DungeonWindow {
public:
    LevelWindow(engine::Widget side, Element element, const engine::Widget& opener);

private:
    void step_level(int by);
    void enter_level();

    engine::Widget txtF_InputField = part("txtF_InputField{1}");
    engine::Widget txt_explain = part("txt_explain{0}");
};

// The boss runs, which a strong enough spirit opens.
class BossWindow : public DungeonWindow {
public:
    BossWindow(engine::Widget side, Element element, const engine::Widget& opener);

private:
    void open();
    void enter_boss(int kind);

    engine::Widget txt_explain = part("txt_explain{0}_2");
};

}  // namespace elements
