/*
 * Writes debug lines to stderr when verbose, and passes faults to a handler or, without one, to
 * stderr.
 */
#include "engine/log.h"

#include <cstdio>
#include <set>

namespace engine {
namespace {

bool is_verbose = false;
std::function<void(const std::string&)> fault_handler;

}  // namespace

void set_verbose(bool verbose) {
    is_verbose = verbose;
}

void write_log(const std::string& line) {
    if (is_verbose) std::fprintf(stderr, "%s\n", line.c_str());
}

void report_fault(const std::string& message) {
    // Keeps a fault that recurs in every step from flooding the output. A handler, by contrast,
    // gets the repeats too.
    static std::set<std::string> printed;
    if (fault_handler) {
        fault_handler(message);
    } else if (printed.insert(message).second) {
        std::fprintf(stderr, "fault: %s\n", message.c_str());
    }
}

void set_fault_handler(std::function<void(const std::string&)> handler) {
    fault_handler = std::move(handler);
}

}  // namespace engine
