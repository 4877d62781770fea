#pragma once

#include <array>
#include <vector>

#include "engine/controller.h"
#include "modes/dungeons/elements/sheet.h"

namespace elements {

// Of the three kinds; each hurts the hero alike.
inline constexpr std::array<const char*, 3> meteor_tags = {"mtreo1", "mtreo2", "mtreo3"};

// Ten small meteors, five big ones and three huge ones, each of which falls from a slot of its own above the screen.
// A level throws one kind.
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
    // `step` is the kind, 1 to 3; a wave has at most as many meteors as the kind has.
    void createMeteor(int step, int count);

    std::array<std::vector<engine::Sprite>, meteor_tags.size()> obj_meteor_step;  // by kind, from 1
};

}  // namespace elements
