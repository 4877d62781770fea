#pragma once

#include <array>

#include "ads/skill_run.h"
#include "ads/video_offer.h"
#include "engine/big_int.h"
#include "engine/clock.h"
#include "modes/dungeons/beginner/gold_coin.h"

namespace beginner {

// What a video switches on for one run, and the package for every run.
enum class Skill { play_time, coin_value, auto_pick_up };

// A timed run of the gold dungeon: touches throw coins, and its end pays all that was collected.
class dungeon_cho1 : public ads::SkillRun {
public:
    // `offers` holds the three skill buttons and their dialogs.
    dungeon_cho1(engine::Widget root, const ads::VideoOffer& offers);

    bool isPlaying() const override { return state_ == State::playing; }
    // These three do nothing once the run has ended.
    void gameADplaying() override;
    void gameResume() override;
    void skill_on(int num) override;
    bool isOn(Skill skill) const { return isOn_ads[static_cast<int>(skill)]; }

    // One touch. Only the first four of each second throw coins.
    void touchIcon();
    // Both book a coin of that kind: one that the pointer reached, and one that collected itself.
    void collect_by_hand(int kind);
    void Enterd(int kind);

    // Another run for no ticket, which is why no button leads here.
    void restartBt();

private:
    enum class State { playing, paused, ended };

    // A label in which an amount fades. A new amount takes over from the one before.
    struct FadingText {
        engine::Widget label;
        engine::Routine fade;
    };

    void start() override;
    void update() override;
    void calcAutoTouch();
    void gameStart();
    void gameStop();
    void backBt();
    void set_skill(int num, bool on);

    int ad_idx() const { return isOn(Skill::coin_value) ? 1000 : 100; }
    engine::BigInt getMoney(int factor);
    void autoEnterd();
    void flash(FadingText& text, const engine::BigInt& gain);
    engine::Routine colorChg(engine::Widget label, std::string text);

    const ads::VideoOffer& offers_;
    engine::Widget touch_icon = widget("touch_icon");
    engine::Widget txt_time_sec = widget("txt_time_sec");
    engine::Widget txt_get_money = widget("txt_get_money");
    engine::Widget txt_get_gold = widget("txt_get_gold");
    engine::Widget win_game_result = widget("win_game_result");
    std::vector<engine::Widget> txt_ads = root().children("txt_ads{}", 3);
    std::vector<engine::Widget> bt_ads = offers_.root().children("openWin1({})", 3);
    FadingText txt_gold{widget("txt_gold")};
    FadingText txt_plus_gold{widget("txt_plus_gold")};
    std::vector<getGold_con*> obj_clone;
    std::size_t index = 0;

    State state_ = State::ended;
    std::array<bool, 3> isOn_ads{};
    engine::Stopwatch sw;
    int gameTime = 0;        // milliseconds
    std::int64_t total = 0;  // the coin unit
    int step = 0;            // the touches that each second's automatic gain is worth
    int touchCnt = 0;
    std::int64_t oritouchTime = 0;  // the second of the clock that `touchCnt` belongs to
};

// The run's touches: the player's, or five a second for the owner of the package. It must update after the run.
class touCh_icon : public engine::Controller {
public:
    explicit touCh_icon(dungeon_cho1& run) : Controller(run.root()), run_(run) {}

private:
    void start() override;
    void update() override;

    dungeon_cho1& run_;
    engine::Stopwatch sw;
    std::int64_t orisec = -1;
};

}  // namespace beginner
