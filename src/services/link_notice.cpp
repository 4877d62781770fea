/*
 * Shows the notice for 2.5 seconds; another unset link meanwhile starts the wait anew.
 */
#include "services/link_notice.h"

namespace services {

LinkNotice::LinkNotice(engine::Widget root, LocalDevice& device) : Controller(root) {
    device.unset_link.connect(lifetime(), [this] {
        notice_.show();
        cancel("fade");
        after("fade", 2.5, [this] { notice_.hide(); });
    });
}

}  // namespace services
