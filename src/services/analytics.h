#pragma once

#include <string_view>

namespace services {

// The analytics service. Nothing in the game depends on what it does with an event.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start_tracking() = 0;
    virtual void send_event(std::string_view category, std::string_view action, std::string_view label = {},
                            int value = -1) = 0;
};

// Of the running game.
Analytics& analytics();

// The stand-in: events go to the debug log and nowhere else.
class LocalAnalytics : public Analytics {
public:
    void start_tracking() override;
    void send_event(std::string_view category, std::string_view action, std::string_view label, int value) override;
};

}  // namespace services
