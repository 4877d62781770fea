#pragma once

#include "engine/controller.h"

namespace ads {

// What the videos need of a run that sells skills for them. The gold dungeon is one.
class SkillRun : public engine::Controller {
public:
    static inline engine::Published<SkillRun> Instance;

    virtual bool isPlaying() const = 0;
    virtual void gameADplaying() = 0;
    virtual void gameResume() = 0;
    // 0 play time, 1 coin value, 2 automatic pick-up. It comes while the run is paused.
    virtual void skill_on(int num) = 0;

protected:
    explicit SkillRun(engine::Object root) : Controller(root) { Instance.publish(*this); }
};

}  // namespace ads
