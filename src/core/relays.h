#pragma once

#include "engine/controller.h"

namespace core {

// A scene that only loads another as soon as it starts.
class Relay : public engine::Controller {
public:
    Relay(engine::Widget root, int next_scene) : Controller(root), next_scene_(next_scene) {}

protected:
    void start() override;

private:
    int next_scene_;
};

// The relay into the main play scene that also reports itself.
class OptimScene : public Relay {
public:
    explicit OptimScene(engine::Widget root);

private:
    void start() override;
};

}  // namespace core
