#pragma once
// Every heap allocation of the process is counted, so a benchmark can tell how many a frame makes.
#include <cstddef>

namespace bench {
size_t allocations();
}
