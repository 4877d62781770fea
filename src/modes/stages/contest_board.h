#pragma once

#include "engine/controller.h"

namespace stages {

// One of the contests' three rankings, as the server names it.
struct Ranking {
    std::string_view own_line_path;
    std::string_view list_path;
    // Whether the player's rank is kept for the chat.
    bool keeps_rank = false;
};

inline constexpr Ranking damage_ranking{"allow_frimd1_my_rank_select.php", "allow_frimd1_all_rank_select.php", true};
inline constexpr Ranking hp_ranking{"allow_frimd2_my_rank_select.php", "allow_frimd2_all_rank_select.php"};
inline constexpr Ranking defence_ranking{"allow_frimd2_2_my_rank_select.php", "allow_frimd2_2_all_rank_select.php"};

// The player's own line and the list of the best, in a ContestBoard.qml. A failed request changes nothing.
class ContestBoard : public engine::Controller {
public:
    // `value_name` is the name of the label that shows the player's value.
    ContestBoard(engine::Widget window, std::string_view value_name);

    // Shows the window and asks for both. Replies to earlier requests are dropped.
    void request(const Ranking& ranking);
    // Empties the board, and drops the replies that are on their way.
    void clear();

private:
    void awake() override;
    engine::Routine my_select(Ranking ranking);
    engine::Routine all_select(Ranking ranking);

    engine::Widget myRank = widget("myRank");
    engine::Widget my_value_;
    std::vector<engine::Widget> rows_;
};

// The tabs of the tank contest's board.
class fri_mode2_top_rankControler : public engine::Controller {
public:
    explicit fri_mode2_top_rankControler(engine::Widget root);

    // The stage tab, which has no ranking yet. Its button opens a pop-up instead.
    void openRank3() { RankTab(2); }

private:
    void RankTab(int tab);

    engine::Widget RankWin = widget("RankWin");
    engine::Widget win_popup = widget("win_popup");
    std::vector<engine::Widget> bt_rankTab = root().children("bt_rankTab{}", 3);
    ContestBoard& board_;
    int selected_tab_ = 0;
};

}  // namespace stages
