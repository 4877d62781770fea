/*
 * Fetches a list of at most twenty games from the service, draws a row for each, and pays 100
 * diamonds for one that was installed. A click on a row's button keeps its package in ClickGame
 * and opens the store. When the app resumes, an installed ClickGame is paid for and reported, and
 * the list is fetched again. ClickGame holds one package at a time, so a second click before an
 * install replaces the first.
 */
#include "ads/offer_wall.h"

#include <fmt/core.h>

#include <utility>

#include "base/text.h"
#include "core/button_click.h"
#include "core/sound_manager.h"
#include "engine/http.h"
#include "engine/images.h"
#include "engine/json.h"
#include "player/keys.h"
#include "player/wallet.h"
#include "services/device.h"
#include "services/settings.h"

namespace keys {
inline constexpr Key<std::string> androidID{"androidID"};
}

namespace ads {
namespace {

using base::escape_form;
using services::settings;

constexpr std::size_t most_rows = 20;
constexpr int install_reward = 100;
constexpr const char* missing_icon = "emoji/video-game";

std::string at_service(const std::string& path) {
    return (settings().cross_promotion.empty() ? settings().server : settings().cross_promotion) + "/" + path;
}

std::optional<std::vector<CPIData>> read_list(const engine::Reply& reply) {
    const auto json = engine::Json::parse(reply.value_or(""));
    // A list that is present but has no children is valid and empties the wall. A missing one, or
    // one that holds bare text, counts as a failed reply.
    if (!json || (*json)["list"].name.empty() || !(*json)["list"].text.empty()) return std::nullopt;
    std::vector<CPIData> games;
    for (const engine::Json& game : (*json)["list"].children) {
        if (games.size() == most_rows) break;
        // A Result that is no number becomes 0, which hides the row's button.
        games.push_back({game["AppName"].text, game["Package"].text, game["Icon"].text,
                         base::parse<int>(game["Result"].text).value_or(0)});
    }
    return games;
}

}  // namespace

void CPI::start() {
    keys::androidID.set(services::device().id());
    services::device().paused.connect(lifetime(), [this](bool paused) {
        if (!paused) pay_for_install();
    });
    GetList();
}

engine::Routine CPI::GetList() {
    const std::string query = fmt::format("GetList.php?Type=GetList_V2&ID={}&User={}&MyPackage={}", settings().cpi_id,
                                          keys::androidID.get(), settings().package_id);
    const auto games = read_list(co_await engine::get_text(at_service(query)));
    if (!games) co_return;
    // The earlier fill reads cpi_list by row number and may still be waiting for an icon. Nothing
    // is awaited between replacing the list and stopping that fill, so it cannot resume on the new
    // list.
    cpi_list = *games;
    filling_.stop();
    filling_ = fill_rows();
}

engine::Routine CPI::fill_rows() {
    // Made anew, so that no button keeps the handler of an earlier list.
    wall_.child("gameList").repeat(0);
    const std::vector<engine::Widget> gameList = wall_.child("gameList").repeat(std::ssize(cpi_list));
    wall_.child("txt_no_games").set_visible(cpi_list.empty());
    for (int row = 0; row < std::ssize(cpi_list); ++row) {
        const engine::Widget gameButton = gameList[row].child("Button");
        gameList[row].child("gameName").set_text(cpi_list[row].AppName);
        gameButton.set_name(cpi_list[row].Package);
        gameButton.set_visible(cpi_list[row].Result != 0);
        on_click(gameButton, &CPI::InstallClick, row);
    }
    // Icons are fetched one by one after the rows are complete, so a slow download holds up
    // neither names nor buttons.
    for (int row = 0; row < std::ssize(cpi_list); ++row) {
        const std::string icon = cpi_list[row].Icon;
        const std::string address = services::is_web_link(icon) ? icon : at_service(icon);
        const engine::Reply file = co_await engine::get_bytes(address);
        // Named by the hash of its content, so a changed picture gets a new name even at the same
        // address.
        const std::string name = "offer/" + engine::md5_hex(file.value_or(""));
        gameList[row]
            .child("gameIcon")
            .set_image(file && engine::define_image_from_file(name, *file) ? name : missing_icon);
    }
}

void CPI::InstallClick(int row) {
    if (!may_open_market_()) return;
    core::play_button_sound();
    ClickGame = cpi_list.at(row).Package;
    services::device().open_link(services::store_link(ClickGame));
}

void CPI::pay_for_install() {
    if (ClickGame.empty() || !services::device().is_installed(ClickGame)) return;
    core::play_button_sound();
    const player::Granted paid = wallet::add_diamonds(install_reward);
    core::buttonClick::bc->show_alert(player::told({}, fmt::format("무료보석 {}개를 획득하셨습니다.", paid.added),
                                                   {{"보석", paid}},
                                                   "\n\n 아래 게임들도 설치하셔서 더 많은 보석을 얻으세요."));
    // The exchange empties ClickGame, so the next resume does not pay for the same click again.
    report_install(std::exchange(ClickGame, {}));
}

engine::Routine CPI::report_install(std::string package) {
    const std::string query =
        fmt::format("GetList.php?Type=SetPoint&ID={}&MyPackage={}&User={}&Package={}", settings().cpi_id,
                    settings().package_id, keys::androidID.get(), escape_form(package));
    co_await engine::get_text(at_service(query));
    // Asked for only once the report's request has ended, so that the new list can take it into
    // account.
    GetList();
}

}  // namespace ads
