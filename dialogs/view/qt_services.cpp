#include "dialogs/view/qt_services.h"

#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include "qtsupport/to_qstring.h"

namespace vorpeth::view {

void QtAlert::Show(std::string_view title, std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain OK, as message boxes have
  box.exec();
}

bool QtLauncher::Start(const std::string& path) {
  if (path.empty()) return false;
  return QProcess::startDetached(QString::fromStdString(path), QStringList());
}

}  // namespace vorpeth::view
