#pragma once

#include <ctime>

namespace vorpeth {

// The local calendar time of `seconds` since 1970, into `local`; false when the system cannot
// tell it. Each system has its own thread-safe form of this.
bool LocalTimeOf(std::time_t seconds, std::tm& local);

}  // namespace vorpeth
