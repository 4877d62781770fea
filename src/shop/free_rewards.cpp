/*
 * Offers the shop's free rewards: videos, visits to two sites and installs of other games. A click
 * notes the choice in site_, potion_ or ClickGame and then asks a question or opens a link; the
 * player's answer, or the return to the app, acts on that note. The rewards for visits and
 * installs are guarded by stored flags. set_up() initialises those flags and connects the answer
 * buttons, so it has to run before a question is asked.
 */
#include "shop/free_rewards.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/button_click.h"
#include "core/request.h"
#include "core/sound_manager.h"
#include "modes/gold_target/fever.h"
#include "player/wallet.h"
#include "services/device.h"
#include "services/settings.h"
#include "shop/goods_text.h"
#include "shop/keys.h"

namespace shop {
namespace {

using core::buttonClick;
using services::Settings;

// Used both for the promise in the texts and for the grant, so that the two agree; install_reward
// works the same way.
constexpr int site_reward = 500;
constexpr int install_reward = 90;
constexpr int shop_video_placement = 4;
constexpr std::string_view no_video = "영상을 시청할 수 없습니다.";
constexpr std::string_view no_market = "마켓으로 이동할 수 없습니다.";

// `address` points to a settings member, so the table can be constant while the address itself is
// read at each visit. `paid` is 0 until the reward has been given.
struct SiteOffer {
    std::string Settings::*address;
    engine::Key<int> paid;
    const char* deed;
    const char* unreachable;
};
// Indexed by the value of Site, so the order must follow that enumeration.
constexpr SiteOffer sites[] = {
    {&Settings::social_page, keys::isGetDiaFaceBook, "'페이스북 좋아요 및 팔로우'를",
     "페이스북으로 연결 할 수 없습니다."},
    {&Settings::forum_page, keys::isGetDiaCafe, "'네이버 공식카페' 가입을", "공식카페로 연결 할 수 없습니다."},
};

struct Game {
    std::string Settings::*store_id;
    const char* name;
    const char* picture;
};
// A game's place here also picks its paid flag and its button number, so moving an entry would
// hand its flag to another game.
constexpr std::array<Game, 4> games = {{
    {&Settings::recommended_game1, "조각 퍼즐", "emoji/puzzle-piece"},
    {&Settings::recommended_game2, "질주 레이싱", "emoji/racing-car"},
    {&Settings::recommended_game3, "바다 낚시왕", "emoji/fishing-pole"},
    {&Settings::recommended_game4, "우주 탐험대", "emoji/rocket"},
}};

const std::string& store_id(const Game& game) {
    return services::settings().*game.store_id;
}

}  // namespace

void FreeRewards::set_up() {
    for (int game = 0; game < std::ssize(games); ++game) keys::getFreeGame(game).init();
    for (const SiteOffer& site : sites) site.paid.init();

    on_answer("alertMessage_okBt", alert.window());
    on_answer("alertMessage_okBt2", site_question.window(), [this] { visit_site(); });
    on_answer("alertMessage_cancleBt2", site_question.window());
    on_answer("orvidMessage_okBt", orvidtMessage_window, [this] { watch_potion_video(); });
    on_answer("orvidMessage_cancleBt", orvidtMessage_window);
    on_answer("admobMessage_okBt", admobMessage_window, [this] { ShowVideo(shop_video_placement); });
    on_answer("admobMessage_cancleBt", admobMessage_window);
    // When the app resumes, the shop looks whether the game chosen last has been installed; while
    // the shop is hidden it does not look.
    services::device().paused.connect(shop_.lifetime(), [this](bool paused) {
        if (!paused && shop_.root_visible()) check_install();
    });
}

void FreeRewards::on_answer(std::string_view button, const engine::Widget& window, std::function<void()> then) {
    shop_.on_click(button, [window, then] {
        core::play_button_sound();
        // The question is closed before `then` runs, because `then` may open an alert of its own,
        // as visit_site() does.
        buttonClick::bc->close_alert(window);
        if (then) then();
    });
}

void FreeRewards::ask(const engine::Widget& question) {
    core::play_button_sound();
    buttonClick::bc->open_alert(question);
}

void FreeRewards::plain_alert(std::string_view text) {
    alert.write(text);
    buttonClick::bc->open_alert(alert.window());
}

void FreeRewards::explain(std::string_view text) {
    core::play_button_sound();
    plain_alert(text);
}

void FreeRewards::alertAdmob(std::string_view text) {
    core::play_alert_sound();
    plain_alert(text);
}

bool FreeRewards::needs_network(std::string_view what_cannot_be_done) {
    // A result of true means that the player is offline and has been told so; the caller then just
    // returns.
    if (core::online()) return false;
    alertAdmob(fmt::format("인터넷에 연결되어 있지않아\n\n{}", what_cannot_be_done));
    return true;
}

bool FreeRewards::tab3_2_Click() {
    return !needs_network(no_market);
}

std::vector<Card> FreeRewards::diamond_cards() {
    const std::string reward = summary({goods::Diamonds{site_reward}}) + "\n(처음 한 번)";
    std::vector<Card> cards = {
        {.title = "동영상 광고",
         .picture = "emoji/clapper-board",
         .detail = "광고 보기",
         .caption = "시청하기",
         .click = [this] { offer_diamond_video(); }},
        {.title = "페이스북 좋아요",
         .picture = "emoji/thumbs-up",
         .detail = reward,
         .caption = "방문하기",
         .click = [this] { offer_site(Site::nowFaceBook); }},
        {.title = "공식카페 가입",
         .picture = "emoji/hot-beverage",
         .detail = reward,
         .caption = "방문하기",
         .click = [this] { offer_site(Site::nowCafe); }},
        {.title = "새로운 선물",
         .picture = "emoji/wrapped-gift",
         .detail = "곧 만나요!",
         .caption = "준비 중",
         .click = [this] { alertAdmob(not_updated_text); }},
    };
    // Entry i explains card i, so both lists need the same order and length.
    constexpr std::string_view texts[] = {
        "'동영상 광고시청'을 통해\n\n보석을 얻을 수 있습니다.", "'페이스북 좋아요'를 통해\n\n보석을 얻을 수 있습니다.",
        "'네이버 공식카페' 가입을 통해\n\n보석을 얻을 수 있습니다.", not_updated_text};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i].button = fmt::format("window_tab3_1_bt{}", i + 1);
        cards[i].icon = fmt::format("window_tab3_1_icon{}", i + 1);
        cards[i].icon_click = [this, text = texts[i]] { explain(text); };
    }
    return cards;
}

void FreeRewards::offer_diamond_video() {
    if (needs_network(no_video)) return;
    keys::now_scene_num.set(3);
    ask(admobMessage_window);
}

void FreeRewards::offer_site(Site site) {
    const SiteOffer& offer = sites[static_cast<int>(site)];
    if (needs_network(offer.unreachable)) return;
    // Kept until the player answers; visit_site() takes no argument and reads it.
    site_ = site;
    site_question.write(fmt::format("{} 하시고\n\n보석 {}개를 무료로 얻으시겠습니까??", offer.deed, site_reward));
    ask(site_question.window());
}

void FreeRewards::visit_site() {
    const SiteOffer& offer = sites[static_cast<int>(site_)];
    services::device().open_link(services::settings().*offer.address);
    // The link opens on every visit, but the reward is paid only while the flag is 0.
    if (offer.paid.get() != 0) return;
    offer.paid.set(1);
    const player::Granted paid = wallet::add_diamonds(site_reward);
    // Tells what add_diamonds() reports as added, so the text follows the wallet and not
    // site_reward.
    plain_alert(player::told(fmt::format("무료보석 {}개를 획득하셨습니다.", paid.added), "보석", paid));
}

std::vector<Card> FreeRewards::potion_cards() {
    std::vector<Card> cards;
    for (int potion = 1; potion <= 3; ++potion) {
        const Goods one = {goods::Potions{potion, 1}};
        cards.push_back({.title = summary(one),
                         .picture = picture_of(one),
                         .button = fmt::format("window_tab1_2_orvid{}", potion),
                         .caption = "무료",
                         .currency = "emoji/clapper-board",
                         .click = [this, potion] { tab1_2_orvid_Click(potion); }});
    }
    return cards;
}

void FreeRewards::tab1_2_orvid_Click(int potion) {
    if (needs_network(no_video)) return;
    // Stands before potion_ is set, so that only 1 or 2 is stored there and the question needs
    // just two names.
    if (potion == 3) return alertAdmob(not_updated_text);
    potion_ = potion;
    orvidtMessage_window.set_text(fmt::format("동영상 광고를 끝까지 시청하시고\n\n '{}'을 무료로 획득 하시겠습니까?",
                                              potion == 1 ? "마법의 물약" : "마법의 묘약"));
    ask(orvidtMessage_window);
}

void FreeRewards::watch_potion_video() {
    // Marks the potion before the advertisement is asked for. Potions count from 1 and the marks
    // from 0, so potion 2 sets mark 1; at() throws for a number outside the list.
    gold_target::FiverTime_controler::fiver->orvid_reward.water.at(potion_ - 1) = true;
    ShowRewardedAd();
}

std::vector<Card> FreeRewards::game_cards() {
    std::vector<Card> cards;
    for (int game = 0; game < std::ssize(games); ++game) {
        cards.push_back({.title = games[game].name,
                         .picture = games[game].picture,
                         .button = fmt::format("window_tab3_3_bt{}", game + 1),
                         .caption = "설치하기",
                         .click = [this, game] { tab3_3_Click(game); }});
    }
    return cards;
}

void FreeRewards::label_games(const std::vector<engine::Widget>& cards) {
    for (int game = 0; game < std::ssize(cards); ++game) {
        cards[game].set("detailName", fmt::format("window_tab3_3_txt{}", game + 1));
        // Watches the flag, so the card turns from the offer to the installed text once
        // check_install() sets it to 1.
        shop_.watch(keys::getFreeGame(game), [card = cards[game], paid = keys::getFreeGame(game)] {
            card.set("detail", paid.get() == 1 ? "설치완료" : "설치하면 " + summary({goods::Diamonds{install_reward}}));
        });
    }
}

void FreeRewards::tab3_3_Click(int game) {
    if (game == 0 && needs_network(no_market)) return;
    if (keys::getFreeGame(game).get() != 0) return alertAdmob("이미 설치하셨습니다.");
    core::play_button_sound();
    // Remembered so that check_install() knows which game to look for when the player comes back.
    ClickGame = store_id(games[game]);
    services::device().open_link(services::store_link(ClickGame));
}

void FreeRewards::check_install() {
    if (ClickGame.empty() || !services::device().is_installed(ClickGame)) return;
    core::play_button_sound();
    // Finds the game's index by comparing the entries' store ids with ClickGame: a match on the
    // third entry gives index 2 and so the flag getFreeGame(2).
    const auto paid = keys::getFreeGame(std::ranges::find(games, ClickGame, store_id) - games.begin());
    if (paid.get() == 0) {
        paid.set(1);
        // From here `paid` is the grant and hides the flag of the same name, so the flag has to be
        // set above this line.
        const player::Granted paid = wallet::add_diamonds(install_reward);
        plain_alert(player::told({}, fmt::format("무료보석 {}개를 획득하셨습니다.", paid.added), {{"보석", paid}},
                                 "\n\n 아래 게임들도 설치하셔서 더 많은 보석을 얻으세요."));
    }
    // Sent whether or not a reward was due.
    dwloadTracking();
}

void FreeRewards::dwloadTracking() const {
    core::Request("dwload_trk.php")
        .id()
        .add("package", ClickGame)
        .add("ip", services::device().ip_address())
        .key(ClickGame)
        .send();
}

}  // namespace shop
