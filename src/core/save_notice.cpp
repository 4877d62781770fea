/*
 * Looks once, as the scene starts, at how the save was loaded, then follows its write errors for
 * as long as it is watched.
 */
#include "core/save_notice.h"

#include "engine/log.h"
#include "engine/save_store.h"

namespace core {

SaveNotice::SaveNotice(engine::Widget root) : Controller(root) {
    on_click(alert_.ok(), [this] { alert_.hide(); });
}

void SaveNotice::start() {
    using Recovery = engine::SaveStore::Recovery;
    const engine::SaveStore& store = engine::SaveStore::current();
    if (store.recovery() != Recovery::not_needed) {
        alert_.show(fmt::format(
            "저장 파일을 읽을 수 없어 {}\n읽지 못한 파일은 저장 폴더에 그대로 보관해 두었습니다.",
            store.recovery() == Recovery::from_good_copy ? "마지막 사본으로 되돌렸습니다." : "처음부터 시작합니다."));
    }
    // Watches only whether an error exists, so one error text replacing another is not a change;
    // the mark goes away once writing works again.
    watch([&store] { return store.write_error().empty(); },
          [this, &store] {
              widget("save_failed").set_visible(!store.write_error().empty());
              if (!store.write_error().empty()) engine::log("saving failed: {}", store.write_error());
          });
}

}  // namespace core
