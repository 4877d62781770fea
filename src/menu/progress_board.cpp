/*
 * Fills a ranking list and the player's own line from two separate server replies. What differs
 * between the boards, such as paths, separators, split function and wording, sits in a constant
 * ProgressBoard, so the loading code is shared and only start() asks which board it has. getRank
 * sets both requests going and neither waits for the other; they write to different labels, so the
 * order of the replies does not matter. A failed request is read as an empty reply and leaves the
 * labels as they were.
 */
#include "menu/progress_board.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/request.h"
#include "core/window_buttons.h"
#include "player/keys.h"

namespace menu {

struct ProgressBoard {
    std::string_view title;
    std::string_view explanation;
    std::string_view list_path;
    std::string_view own_path;
    std::string_view between_rows;
    std::string_view between_fields;
    // A row of the list as fields, of which the progress follows the name.
    Fields (*split)(std::string_view, std::string_view);
    // Index of the name. The progress is read from name_field + 1, so a row needs at least
    // name_field + 2 fields.
    std::size_t name_field;
    std::string (*listed_text)(std::int64_t);
    std::string (*own_text)(std::int64_t);
};

namespace {

// A tower code is the next floor that the player may enter, counted through all three towers.
constexpr int last_first_tower_code = 300;
// Code 4001 still belongs to the second tower, as its floor 4000. Code 4002 is floor 1 of the
// third.
constexpr int last_infinite_tower_code = 4001;

std::string high_tower_text(std::int64_t code) {
    if (code > last_infinite_tower_code) return fmt::format("마왕의 탑 {}층", code - last_infinite_tower_code);
    return fmt::format("무한의 탑 {}층", code - 1);
}

std::string listed_tower_text(std::int64_t code) {
    const std::string text = high_tower_text(code);
    return code > last_infinite_tower_code ? fmt::format("<color=#9DFF00FF>{}</color>", text) : text;
}

// The player's own code can still lie in the first tower: 300 gives its floor 299, while 301 goes
// on to high_tower_text and gives floor 300 of the second.
std::string own_tower_text(std::int64_t code) {
    return code > last_first_tower_code ? high_tower_text(code) : fmt::format("벨코르의 탑 {}층", code - 1);
}

}  // namespace

// A row "1,abc,4005" has the name at 1 and the progress at 2, which reads as floor 4 of the third
// tower.
const ProgressBoard tower_board{
    .title = "탑 랭킹",
    .explanation = "탑을 가장 높이 오른 궁수들입니다.",
    .list_path = "allow_boss_all_rank_select.php",
    .own_path = "allow_boss_my_rank_select.php",
    .between_rows = "\n",
    .between_fields = ",",
    .split = base::split,
    .name_field = 1,
    .listed_text = listed_tower_text,
    .own_text = own_tower_text,
};

// Rows carry no rank, so the name comes first. With these bracketed separators, a plain comma or
// line break inside a name does not split it.
const ProgressBoard stage_board{
    .title = "스테이지 랭킹",
    .explanation = "가장 높은 스테이지에 이른 궁수들입니다.",
    .list_path = "allow_mode1_all_rank_select.php",
    .own_path = "allow_mode1_my_rank_select.php",
    .between_rows = "[line**]",
    .between_fields = "[comma**]",
    .split = base::split_dropping_empty,
    .name_field = 0,
    .listed_text = [](std::int64_t stage) { return fmt::format("스테이지 {}", stage); },
    .own_text = [](std::int64_t stage) { return std::to_string(stage); },
};

// The board is kept by reference and must outlive the controller, as the two constants do. The
// name label is filled from the stored gameID, not from a reply.
top_rankControler::top_rankControler(engine::Widget window, const ProgressBoard& board)
    : Controller(window), board_(board) {
    window.set("title", board.title);
    widget("rank_page").set("explanation", board.explanation);
    widget("myName").set_text(one_line(keys::gameID.get()));
    core::closes(widget("close_rank"), window);
}

void top_rankControler::getRank() {
    Rank_my_select();
    Rank_all_select();
}

void top_rankControler::start() {
    // The boards are told apart by address, so a copy of tower_board would not load here.
    if (&board_ == &tower_board && core::online()) getRank();
}

engine::Routine top_rankControler::Rank_my_select() {
    const auto reply = co_await core::Request(board_.own_path).id().send();
    // The reply holds the rank and then the progress. If either is missing, or the progress is no
    // number, both labels stay untouched.
    const Fields fields = base::split_dropping_empty(reply.value_or(""), board_.between_fields);
    const auto progress = fields.size() >= 2 ? base::parse<int>(fields[1]) : std::nullopt;
    if (!progress) co_return;
    myRank.set_text(one_line(base::trim(fields[0]), 8) + "위");
    myStage.set_text(board_.own_text(*progress));
}

engine::Routine top_rankControler::Rank_all_select() {
    const auto reply = co_await core::Request(board_.list_path).send();
    int index = 0;
    for (const std::string& line : RankList::rows_of(reply.value_or(""), board_.between_rows)) {
        const Fields fields = board_.split(line, board_.between_fields);
        // A row that is too short ends the reading, and the rows below it keep their earlier
        // texts.
        if (fields.size() < board_.name_field + 2) break;
        // The rank shown is counted from the order of the rows: after the increment the first row,
        // at index 0, gets the text 1.
        const RankList::Row& row = list_.row(index++);
        row.rank.set_text(std::to_string(index));
        row.name.set_text(one_line(base::trim(fields[board_.name_field])));
        const auto progress = base::parse<int>(fields[board_.name_field + 1]);
        if (!progress) break;
        row.value.set_text(board_.listed_text(*progress));
    }
}

}  // namespace menu
