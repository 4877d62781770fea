#pragma once

#include <vector>

#include "engine/controller.h"
#include "modes/dungeons/elements/sheet.h"

namespace elements {

inline constexpr const char* meteor_tag = "mtreo1";

// Ten meteors, each of which falls from a slot of its own above the screen.
class Meteors : public engine::Controller {
public:
    // `group` is an empty sprite at the origin.
    Meteors(engine::Sprite group, const Element& element);

    // Waves come at the row's pace until destroyMeteor.
    void begin(const Entity_Dungeon1& row);
    void destroyMeteor();

private:
    void update() override;
    engine::Routine waves(Entity_Dungeon1 row);
    void createMeteor(int count);

    std::vector<engine::Sprite> obj_meteor_step1;
};

}  // namespace elements
