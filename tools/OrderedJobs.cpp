#include "OrderedJobs.h"

namespace varnok {

unsigned DefaultJobCount() {
    return std::max(std::thread::hardware_concurrency(), 1u);
}

}  // namespace varnok
