/*
 * Builds the shared generator on the first call to instance().
 */
#include "base/Random.h"

namespace engine {
Random& Random::instance() {
    static Random r;
    return r;
}
}  // namespace engine
