#pragma once

#include "modes/combat/energy_bar.h"
#include "modes/dungeons/elements/entry.h"
#include "modes/dungeons/elements/meteors.h"
#include "modes/dungeons/elements/runner.h"

namespace elements {

// What tells the four run scenes apart.
struct RunScene {
    std::string_view name;
    Element element;
    bool boss;
    int log_endpoint;
    std::string_view log_stage_suffix;
    // Whether the log reports the reward before the package multiplies it.
    bool logs_bare_reward;

    int number() const { return boss ? element.boss_scene : element.normal_scene; }
};

inline constexpr std::array<RunScene, 4> run_scenes = {{
    {"dungeon_1_scene", fire, false, 1, "", true},
    {"dungeon_1_2_scene", fire, true, 1, "", false},
    {"dungeon_2_scene", earth, false, 2, "", false},
    {"dungeon_2_2_scene", earth, true, 1, "[땅던]", false},
}};

// A meteor run: the hero must outlast the clock. The menu has paid for the first; the result window sells the next.
class MeteorRun : public engine::Controller {
public:
    MeteorRun(engine::Widget root, const RunScene& kind, Runner& hero, Meteors& meteors);

    const Element& element() const { return kind_.element; }
    const Entity_Dungeon1& row() const { return row_; }
    bool isGameing() const { return running_; }
    void getDamage(const engine::BigInt& damage) const { enery_Bar.take(damage, myHP_max); }
    // For a ticket alone. Over a boss, where no button has it, it starts the same difficulty again.
    void next_level();

private:
    void start() override;
    void update() override;
    void show_counts();
    void setSkill();
    bool has_skill(engine::KeyFamily<int> skill) const { return skill(element().number).get() == 1; }

    void setStart();
    engine::Routine count_down();
    engine::Routine startTimer();
    void heal();

    void end_run(bool cleared);
    void show_outcome(bool cleared);
    // Returns the count for the log.
    int pay_reward();
    void play_log(int count, std::string_view outcome) const;

    void retry();
    // False if a run is on, or the player cannot pay.
    bool buy_run(bool with_boss_stones);
    void leave();
    void autoBtClick();
    void set_auto(bool on);

    const RunScene& kind_;
    Runner& hero_;
    Meteors& meteors_;
    Entity_Dungeon1 row_{};
    // The boss difficulty; empty in a normal run.
    std::string_view word_;
    engine::BigInt myHP_max;
    bool running_ = false;
    bool isAuto = false;
    engine::Routine clock_;
    engine::Routine angel_;

    combat::EnergyBar enery_Bar{widget("enery_Bar")};
    engine::Widget win_result = widget("win_result");
    engine::Widget txt_status = widget("txt_status");
    engine::Widget txt_rwd = widget("txt_rwd");
    engine::Widget txt_skill_engel = widget("txt_skill_engel");
    engine::Widget bt_next = widget("bt_next");
    engine::Sprite obj_engel;
    engine::Sprite obj_effect_engel;
};

}  // namespace elements
