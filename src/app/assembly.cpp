/*
 * Expands app/features.def twice, first to declare an assemble function per feature and then to
 * call them, so the order of its entries is the order of assembly.
 */
#include "app/assembly.h"

namespace app {

#define FEATURE(name) void assemble_##name(engine::Runtime& game);
#include "app/features.def"
#undef FEATURE

void assemble(engine::Runtime& game) {
#define FEATURE(name) assemble_##name(game);
#include "app/features.def"
#undef FEATURE
}

}  // namespace app
