#include "platform/local_time.h"

namespace vorpeth {

bool LocalTimeOf(std::time_t seconds, std::tm& local) {
  return localtime_s(&local, &seconds) == 0;
}

}  // namespace vorpeth
