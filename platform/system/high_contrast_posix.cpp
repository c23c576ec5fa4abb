#include "platform/system/high_contrast.h"

namespace vorpeth {

bool SystemHighContrast() { return false; }

}  // namespace vorpeth
