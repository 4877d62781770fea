/*
 * Turns poses from two tables, one indexed by hit frame and one by status, into image names.
 */
#include "modes/stages/game_master.h"

#include <fmt/core.h>

#include <array>

namespace stages {
namespace {

// Angles in degrees, clockwise.
struct Pose {
    int lean = 0;
    int arm = 0;
    // Used with opposite signs for the two sides: 22 gives front=22 and back=-22.
    int stride = 0;
    bool eyes_shut = false;
};

constexpr std::array<Pose, gm_hit_frames> flinches = {{{}, {10, 60, 6, true}, {16, 100, 10, true}, {6, 30, 4, true}}};
// In the order of GmStatus.
constexpr std::array<Pose, 7> statuses = {
    {{}, {-5, 30, 22}, {-5, -25, -22}, {4, 150, 10, true}, {8, -50, 12}, {-6, 130, 16}, {-16, 100, 22}}};

std::string picture(const Pose& pose) {
    return fmt::format("contest/game_master?lean={}&arm={}&front={}&back={}&open={}&shut={}", pose.lean, pose.arm,
                       pose.stride, -pose.stride, pose.eyes_shut ? 0 : 1, pose.eyes_shut ? 1 : 0);
}

}  // namespace

std::string spr_gm(int frame) {
    // A frame outside 0 to 3 throws, so callers that count further must wrap first.
    return picture(flinches.at(frame));
}

std::string bowing_gm() {
    return picture({.lean = -32, .arm = 28, .eyes_shut = true});
}

std::string gm_character(GmStatus status) {
    // A new GmStatus needs a pose at the same position in the table, or at() throws.
    return picture(statuses.at(static_cast<std::size_t>(status)));
}

}  // namespace stages
