/*
 * Gives shop tests a fixture that reaches the local store directly, so that report can deliver a
 * purchase that no button asked for, then let the game handle it.
 */
#pragma once

#include <fmt/core.h>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "player/wallet.h"
#include "services/store.h"
#include "shop/keys.h"
#include "support/scene_test.h"

class ShopTest : public SceneTest {
protected:
    // No timed shots, so that all gold is the shop's.
    ShopTest() { keys::autoAllow_time.set(1e6f); }

    services::LocalStore& store() { return game->runtime().overlay()->get<services::LocalStore>(); }
    void report(const std::string& id, const std::string& purchaser = "main") {
        store().inject(id, purchaser);
        game->step(2);
    }
};
