#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace engine {

void set_verbose(bool verbose);
void write_log(const std::string& line);

// A line of the debug log, which is off unless the game runs with --verbose.
template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    write_log(fmt::format(format, std::forward<Args>(args)...));
}

// Reports a mistake of ours, such as a missing picture. The game prints it once and plays on; a test fails.
void report_fault(const std::string& message);
// Replaces the printing; an empty function brings it back.
void set_fault_handler(std::function<void(const std::string&)> handler);

// Runs one handler, so that an exception in it is a reported fault and not the end of the game.
template <class Function>
void guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        report_fault(error.what());
    }
}

}  // namespace engine
