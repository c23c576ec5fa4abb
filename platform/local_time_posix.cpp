#include "platform/local_time.h"

namespace vorpeth {

bool LocalTimeOf(std::time_t seconds, std::tm& local) {
  return localtime_r(&seconds, &local) != nullptr;
}

}  // namespace vorpeth
