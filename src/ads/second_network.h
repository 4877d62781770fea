#pragma once

#include <array>
#include <deque>

#include "engine/controller.h"
#include "services/ad_networks.h"

namespace ads {

// What a video of the second network is watched for.
struct Prizes {
    std::array<bool, 3> potions{};
    // Negative when the amount was too large to be worked out.
    std::optional<std::int64_t> fever_gold;
    bool free_diamonds = false;
};

// The second network's videos in the main play scene: fever potions, the fever bonus and the free-gems window.
class OrvidAdsHelper : public engine::Controller {
public:
    // `take_prizes` returns what the fever's offers have asked for, and forgets it.
    OrvidAdsHelper(engine::Widget root, services::VideoNetwork& network, std::function<Prizes()> take_prizes)
        : Controller(root), network_(network), take_prizes_(std::move(take_prizes)) {}

    // A refusal keeps what was asked for, and the next finished video pays it too.
    void ShowRewardedAd();

    bool orvid_reward_freeDia = false;

private:
    void start() override;
    void on_destroy() override;
    void HandleShowResult(services::VideoNetwork::Result result);
    engine::Routine orvidCheck_end();

    services::VideoNetwork& network_;
    std::function<Prizes()> take_prizes_;
    // Of watched videos whose logs are still on their way.
    std::deque<Prizes> owed_;
};

}  // namespace ads
