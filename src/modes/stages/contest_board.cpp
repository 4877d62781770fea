/*
 * Fills a ranking window from server replies and switches it between tabs. ContestBoard runs two
 * routines side by side, one for the player's own line and one for the list, and each writes to
 * the widgets when its reply arrives. Both request and clear stop the waiting routines first, so a
 * late reply cannot write one ranking over another. The tab controller remembers the selected tab,
 * clears the board when it changes, and then asks for the new ranking.
 */
#include "modes/stages/contest_board.h"

#include <fmt/core.h>

#include <array>

#include "base/text.h"
#include "core/request.h"
#include "core/small_objects.h"
#include "core/sound_manager.h"
#include "engine/scene.h"
#include "player/keys.h"
#include "stats/number_text.h"

namespace stages {
namespace {

constexpr int board_rows = 50;

struct Tab {
    std::optional<Ranking> ranking;
    std::string_view title;
    std::string_view own_title;
};

// The order matches the tab buttons and the index given to RankTab. An entry without a ranking
// sends no request.
constexpr std::array<Tab, 3> tabs = {{
    {hp_ranking, "체력 랭킹", "나의 체력"},
    {defence_ranking, "방어력 랭킹", "나의 방어력"},
    {std::nullopt, "스테이지 랭킹", "나의 스테이지"},
}};

// The second field, in Korean units.
std::optional<std::string> value_text(const std::vector<std::string>& fields) {
    // A line with fewer than two fields, or with an unreadable number in the second, gives no
    // value.
    const auto value = fields.size() < 2 ? std::nullopt : engine::parse_big(fields[1]);
    return value ? std::optional(stats::Bigint2str_rd(*value)) : std::nullopt;
}

}  // namespace

ContestBoard::ContestBoard(engine::Widget window, std::string_view value_name)
    : Controller(window), my_value_(widget(value_name)) {
    on_click("close_rankBt", [window] {
        core::play_button_sound();
        window.hide();
    });
}

void ContestBoard::awake() {
    // These rows cap the list: all_select fills no more than exist here.
    rows_ = widget("board_rows").repeat(board_rows);
}

void ContestBoard::request(const Ranking& ranking) {
    root().show();
    stop_routines();
    my_select(ranking);
    all_select(ranking);
}

void ContestBoard::clear() {
    stop_routines();
    myRank.set_text("");
    my_value_.set_text("");
    for (const engine::Widget& row : rows_) row.hide();
    widget("board_list").scroll_to(0);
}

engine::Routine ContestBoard::my_select(Ranking ranking) {
    const engine::Reply reply = co_await core::Request(ranking.own_line_path).id().send();
    // A failed reply is treated as empty text, which yields no fields and ends at the rank check
    // below.
    const std::vector<std::string> fields = base::split_dropping_empty(reply.value_or(""), ",");
    const auto rank = fields.empty() ? std::nullopt : base::parse<int>(fields[0]);
    // Without a readable rank of 0 or more, the labels and the stored rank stay as they are.
    if (!rank || *rank < 0) co_return;
    myRank.set_text(fmt::format("{}위", *rank));
    if (ranking.keeps_rank) keys::deal_rank.set(*rank);
    if (const auto value = value_text(fields)) my_value_.set_text(*value);
}

engine::Routine ContestBoard::all_select(Ranking ranking) {
    const engine::Reply reply = co_await core::Request(ranking.list_path).send();
    const std::vector<std::string> lines = base::split_dropping_empty(reply.value_or(""), "\n");
    for (std::size_t i = 0; i < std::min(lines.size(), rows_.size()); ++i) {
        const std::vector<std::string> fields = base::split(lines[i]);
        const auto value = value_text(fields);
        // The first line without a value ends the list, and the rows from there on are left
        // untouched.
        if (!value) break;
        // The child names carry the row's own index, so row 3 holds "Contents_name[3]".
        rows_[i].child(fmt::format("Contents_name[{}]", i)).set_text(base::trim(fields[0]));
        rows_[i].child(fmt::format("Contents_stage[{}]", i)).set_text(*value);
        rows_[i].show();
    }
}

// RankWin is declared before board_ in the class, so it is already set when it is passed on here.
// Swapping the two members would break that.
fri_mode2_top_rankControler::fri_mode2_top_rankControler(engine::Widget root)
    : Controller(root), board_(scene().add<ContestBoard>(RankWin, "myPoint")) {
    on_click("open_rankBt", &fri_mode2_top_rankControler::RankTab, 0);
    on_click(bt_rankTab[0], &fri_mode2_top_rankControler::RankTab, 0);
    on_click(bt_rankTab[1], &fri_mode2_top_rankControler::RankTab, 1);
    core::bt_open_close(win_popup, bt_rankTab[2], widget("bt_popupOK"));
}

void fri_mode2_top_rankControler::RankTab(int tab) {
    const Tab& shown = tabs.at(tab);
    RankWin.show();
    // Stores the new tab and compares the old one. Going from 0 to 1 empties the board, while
    // choosing 0 again keeps the old rows until replies come.
    if (std::exchange(selected_tab_, tab) != tab) board_.clear();
    for (const engine::Widget& button : bt_rankTab) button.set("chosen", button == bt_rankTab[tab]);
    widget("RankTitle").set_text(shown.title);
    widget("userTitle").set_text(shown.title);
    widget("myTitle").set_text(shown.own_title);
    if (shown.ranking && core::online()) board_.request(*shown.ranking);
}

}  // namespace stages
