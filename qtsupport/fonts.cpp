/*
 * Builds fonts from an ordered list of families, of which Qt takes the first that the machine has.
 * DialogFont asks for Arial itself, which DesignFont then lists only once.
 */
#include "qtsupport/fonts.h"

#include <QStringList>

#include "qtsupport/to_qstring.h"

namespace vorpeth::view {

QFont DesignFont(std::string_view family, double points, bool bold) {
  QStringList families{ToQString(family)};
  if (family != "Arial") families.append(QStringLiteral("Arial"));
  families.append(QStringLiteral("Liberation Sans"));
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QFont DialogFont() { return DesignFont("Arial", 8, false); }

}  // namespace vorpeth::view
