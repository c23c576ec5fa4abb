#pragma once

namespace vorpeth {

// Whether the system's own high-contrast setting is on: on Windows the accessibility setting
// (SystemParametersInfo, SPI_GETHIGHCONTRAST); elsewhere there is no such setting that a
// program can read for certain, and the answer is false.
bool SystemHighContrast();

}  // namespace vorpeth
