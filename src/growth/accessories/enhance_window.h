#pragma once

#include "engine/controller.h"

namespace accessories {

// Enhances the necklace or the ring, whichever it was opened for, with diamonds.
class EnhanceWindow : public engine::Controller {
public:
    explicit EnhanceWindow(engine::Widget root);

    // `level_label` is where an attempt writes the level.
    void open(int piece, engine::Widget level_label);

private:
    void attempt();
    void show_offer();
    bool at_top() const;

    engine::Widget buyMessageBox = widget("buyMessageBox1");
    engine::Widget buyMessagePrice = widget("buyMessagePrice1");
    engine::Widget buyMessagePer = widget("buyMessagePer1");
    engine::Widget buyMessageEffect = widget("buyMessageEffect1");
    engine::Widget nowMessageStatus = widget("nowMessageStatus1");
    engine::Widget en_text;

    int piece_ = 0;
};

}  // namespace accessories
