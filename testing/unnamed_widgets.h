#pragma once

// For tests that every element a person can see is also named for a screen reader.

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace vorpeth::testing {

// The visible descendants of `root` whose accessible name is empty, as "class role" texts; Qt's
// own inner parts (object names "qt_...") are left to Qt.
inline QStringList UnnamedWidgets(QWidget* root) {
  QStringList unnamed;
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(root) || widget->objectName().startsWith(QLatin1String("qt_"))) {
      continue;
    }
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    if (access == nullptr || access->text(QAccessible::Name).isEmpty()) {
      unnamed << QStringLiteral("%1 role %2")
                     .arg(QString::fromLatin1(widget->metaObject()->className()))
                     .arg(access ? int(access->role()) : -1);
    }
  }
  return unnamed;
}

}  // namespace vorpeth::testing
