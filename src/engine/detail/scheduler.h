#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine.h"

namespace engine::detail {

struct Showing;

// A timer, or a routine between two of its waits.
struct Task {
    ~Task();

    Controller* owner = nullptr;
    double due = 0;             // in steps; it may lie between two
    std::int64_t armed_in = 0;  // it never runs in this step
    bool ended = false;

    std::string name;
    std::function<void()> call;
    std::optional<double> period;

    std::coroutine_handle<> frame;
    std::function<bool()> ready;

    // The layer that the handler which armed it acted for, and that it acts for in turn.
    std::shared_ptr<Showing> origin;
};

// The timers and routines of one scene.
class Scheduler {
public:
    std::shared_ptr<Task> add(Controller& owner);
    void arm(Task& task, double seconds) const;
    void step();

    // Ends those of the owner's tasks that match.
    void end_if(const Controller& owner, const std::function<bool(const Task&)>& matches);
    bool is_pending(const Controller& owner, std::string_view name) const;
    // Frees ended tasks. Only between handlers: an ended routine may still be running up to its next wait.
    void sweep();
    int live_tasks() const;

private:
    void run(Task& task);

    std::vector<std::shared_ptr<Task>> tasks_;
    std::optional<double> running_due_;
};

}  // namespace engine::detail
