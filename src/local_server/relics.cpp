// The relic records. They are checked and dropped: a restore takes the counts from the backup.

#include "local_server/feature.h"

namespace local_server {
namespace {

Endpoint record(std::string path, const std::string& digested) {
    return {std::move(path), [digested](State&, const Query& query) {
                query.check_key(digested);
                return "ok";
            }};
}

const Registration registration({
    .endpoints = {record("quorvel_allow_artifect.php", "art_num"), record("quorvel_insert_artinfo.php", "dia")},
});

}  // namespace
}  // namespace local_server
