#pragma once

// For tests that each access key (the letter after '&' in a label or a button) leads to one place.

#include <QAbstractButton>
#include <QLabel>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace vorpeth::testing {

// The access keys of the labels and buttons under `root`, each with the text it is in; a key in
// two texts is listed in `clashes` as "Alt+k: first and second".
struct AccessKeys {
  QMap<QChar, QString> keys;
  QStringList clashes;
};

inline AccessKeys AccessKeysOf(QWidget* root) {
  AccessKeys found;
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
    const int amp = text.indexOf(QLatin1Char('&'));
    if (amp < 0 || amp + 1 >= text.size()) continue;
    const QChar key = text[amp + 1].toLower();
    if (found.keys.contains(key)) {
      found.clashes << QStringLiteral("Alt+%1: %2 and %3").arg(key).arg(found.keys[key], text);
    } else {
      found.keys[key] = text;
    }
  }
  return found;
}

}  // namespace vorpeth::testing
