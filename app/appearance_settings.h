#pragma once

#include <QString>
#include <QStringList>

class QMenu;

namespace vorpeth::app {

// The program's own Text Size and High Contrast settings (see qtsupport/appearance.h): kept in
// `appearance.ini` in the program's data folder, written only once the player changes one, and
// chosen from the Tools menu, where a change shows at once in every open window.

// The file the settings are kept in.
QString AppearanceFile();

// Reads the kept settings into the program's appearance, then the command line's, which hold
// for this run only: "--text-size=150" (percent, 100 to 300) and "--high-contrast". Until the
// player has chosen High Contrast on or off, it follows `systemHighContrast` (the system's own
// setting, where it has one). Returns the arguments it did not understand, with a note for each
// on stderr left to the caller.
QStringList LoadAppearance(const QStringList& arguments, bool systemHighContrast);

// Adds "Text Size" (a choice of 100% to 300%) and "High Contrast" (on or off) to `tools`.
void AddAppearanceMenu(QMenu* tools);

}  // namespace vorpeth::app
