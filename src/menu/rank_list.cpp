/*
 * Looks up the labels of a fixed list of rows and cuts a server reply to the same number of rows,
 * so that callers can write the one into the other by index.
 */
#include "menu/rank_list.h"

#include <fmt/core.h>

#include "base/text.h"

namespace menu {

RankList::RankList(engine::Widget list, Names names) : list_(list), names_(names) {
    list.set("rankName", names.rank);
    list.set("nameName", names.name);
    list.set("valueName", names.value);
}

Fields RankList::rows_of(std::string_view reply, std::string_view separator) {
    Fields rows = base::split_dropping_empty(reply, separator);
    // Without this cut, a reply of more than 50 rows would lead a caller to an index that rows_.at
    // rejects with an exception.
    if (std::ssize(rows) > row_count) rows.resize(row_count);
    return rows;
}

const RankList::Row& RankList::row(int index) {
    if (rows_.empty()) {
        for (const engine::Widget& row : list_.child("rank_rows").repeat(row_count)) {
            const auto cell = [&](std::string_view stem) {
                // rows_.size() is still the index of the row being built, because the cells are
                // made before push_back adds it. The first row's labels therefore end in [0].
                return row.child(fmt::format("{}[{}]", stem, rows_.size()));
            };
            rows_.push_back({cell(names_.rank), cell(names_.name), cell(names_.value)});
        }
    }
    return rows_.at(index);
}

}  // namespace menu
