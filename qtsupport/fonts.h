#pragma once

#include <QFont>
#include <string_view>

namespace vorpeth::view {

// A font of the designed layout: `family` at `points`, falling back to Arial and then to
// Liberation Sans, which has Arial's metrics and stands in for it on Linux. A family the machine
// lacks, such as "MS Sans Serif", is drawn in Arial rather than in a wider default sans.
QFont DesignFont(std::string_view family, double points, bool bold);

// The font of both dialogs: 8-point Arial. The dialogs' layout tables are made for it.
QFont DialogFont();

}  // namespace vorpeth::view
