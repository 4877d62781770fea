#pragma once

#include "engine/controller.h"
#include "menu/rank_list.h"

namespace menu {

// What tells the two boards apart.
struct ProgressBoard;
extern const ProgressBoard tower_board;
extern const ProgressBoard stage_board;

// The board of the towers or of the stages, on a ProgressBoard.qml. Whoever mounts it shows its root; it closes itself.
// The tower board loads at its first showing, the stage board at each getRank.
class top_rankControler : public engine::Controller {
public:
    top_rankControler(engine::Widget window, const ProgressBoard& board);

    void getRank();

private:
    void start() override;
    engine::Routine Rank_my_select();
    engine::Routine Rank_all_select();

    const ProgressBoard& board_;
    RankList list_{widget("rank_list"), {"Contents_rank", "Contents_name", "Contents_stage"}};
    engine::Widget myRank = widget("myRank");
    engine::Widget myStage = widget("myStage");
};

}  // namespace menu
