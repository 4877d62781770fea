/*
 * Wires advertising into the overlay and into the hub and play scenes. The networks in the overlay
 * are built once and shared, while the buttons and the offer wall belong to a scene and reach them
 * through Instance pointers, signals or the overlay itself. The play builders look up controllers
 * and widgets that other features put in the scene, so those features must be assembled earlier.
 */
#include <utility>

#include "ads/banner.h"
#include "ads/offer_wall.h"
#include "ads/rewarded_videos.h"
#include "ads/second_network.h"
#include "app/assembly.h"
#include "core/button_click.h"
#include "core/events.h"
#include "core/game_system.h"
#include "core/menu_scene.h"
#include "core/scenes.h"
#include "menu/small_windows.h"
#include "modes/gold_target/fever.h"
#include "services/local_ads.h"
#include "shop/currency_shop.h"

namespace app {
namespace {

using namespace ads;
using engine::Scene;
using engine::Widget;

// The network goes in first because admob_video and admob both take a reference to it.
void networks(Scene& overlay) {
    const Widget root = overlay.mount("services/LocalAds.qml");
    auto& network = overlay.add<services::LocalAds>(root);
    overlay.add<services::LocalMarket>(root);
    overlay.add<admob_video>(root, network);
    auto& banner = overlay.add<admob>(root, network);
    // core::events() is shared by the whole game, so both connections carry the banner's lifetime,
    // as their lambdas hold a reference to it.
    core::events().hide_banner.connect(banner.lifetime(), [&banner] { banner.hide_banner(); });
    core::events().show_interstitial.connect(banner.lifetime(), [&banner] { banner.show_interstitial(); });
}

// The four rows of the free-reward window; the hub has a fifth button, a short cut to the fourth.
void free_rewards(Scene& scene, int count) {
    const auto dialogs = scene.mount("ads/FreeRewardDialogs.qml").children("video_rwd{}", count);
    // Buttons count from 1 but the dialogs from 0, and the first button has no digit: number 1
    // pairs "bt_video_rwd" with dialogs[0], number 2 pairs "bt_video_rwd2" with dialogs[1].
    for (int number = 1; number <= count; ++number) {
        const Widget holder = scene.widget("bt_video_rwd" + (number == 1 ? "" : std::to_string(number)));
        scene.add<bt_video_rwd>(dialogs[number - 1], holder.child("openWin1"), number);
    }
}

void hub(Scene& scene) {
    free_rewards(scene, 5);
    scene.get<core::MenuScene>().chk_date.connect([] { admob_video::Instance->reset_counts(); });
}

void second_network(Scene& scene) {
    auto& fever = scene.get<gold_target::FiverTime_controler>();
    auto& network = engine::Runtime::current().overlay()->get<services::LocalAds>();
    auto& videos = scene.add<OrvidAdsHelper>(scene.root(), network, [&fever] {
        // Taking the request also clears it, so one request pays once. The gold is passed on only
        // if it was asked for: with fiverGold set and fiverMoney at 500 the prize holds 500,
        // otherwise it holds no gold at all.
        const auto asked = std::exchange(fever.orvid_reward, {});
        return Prizes{asked.water, asked.fiverGold ? std::optional(fever.fiverMoney) : std::nullopt};
    });
    const auto show = [&videos] { videos.ShowRewardedAd(); };
    fever.ShowRewardedAd.connect(show);
    scene.get<shop::shopControler>().free_rewards.ShowRewardedAd.connect(show);

    auto& free_gems = scene.get<menu::TabControler6>();
    core::buttonClick::bc->add_window(6, free_gems.root());
    free_gems.ShowRewardedAd.connect([&videos] {
        // The flag has to be set before the video is asked for, as it marks this request as the
        // one for free gems.
        videos.orvid_reward_freeDia = true;
        videos.ShowRewardedAd();
    });
}

void shop_offers(Scene& scene) {
    auto& currency_shop = scene.get<shop::shopControler>();
    // The cast does not check idx, so the shop must send the number of an existing Placement.
    currency_shop.free_rewards.ShowVideo.connect([](int idx) { admob_video::Instance->ShowVideo(Placement{idx}); });
    auto& wall = scene.add<CPI>(scene.root(), scene.mount("ads/OfferWall.qml", scene.widget("window_tab3_2")),
                                [&currency_shop] { return currency_shop.free_rewards.tab3_2_Click(); });
    currency_shop.GetList.connect([&wall] { wall.GetList(); });
}

}  // namespace

void assemble_ads(engine::Runtime& game) {
    game.add_to_overlay(networks);
    game.add_to_scene(core::scenes::hub, hub);
    game.add_to_scene(core::scenes::play, [](Scene& scene) { free_rewards(scene, 4); });
    game.add_to_scene(core::scenes::play, second_network);
    game.add_to_scene(core::scenes::play, shop_offers);
}

}  // namespace app
