#pragma once

#include "engine/widget.h"
#include "menu/reply_text.h"

namespace menu {

// The rows of a RankList.qml. They are made when first written, and keep their texts until written again.
class RankList {
public:
    static constexpr int row_count = 50;

    struct Row {
        engine::Widget rank;
        engine::Widget name;
        engine::Widget value;
    };

    // What the three columns' labels are called, before their index.
    struct Names {
        std::string_view rank;
        std::string_view name;
        std::string_view value;
    };

    RankList(engine::Widget list, Names names);

    // The rows of a reply that fit into the list.
    static Fields rows_of(std::string_view reply, std::string_view separator);
    const Row& row(int index);

private:
    engine::Widget list_;
    Names names_;
    std::vector<Row> rows_;
};

}  // namespace menu
