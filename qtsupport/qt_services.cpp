#include "qtsupport/qt_services.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include "qtsupport/to_qstring.h"

namespace vorpeth::view {

void QtAlert::Show(std::string_view title, std::string_view text) {
  // The box belongs to the window that asked (the About box, say), and once it is closed the
  // keyboard is back where it was in that window.
  const QPointer<QWidget> owner = QApplication::activeWindow();
  const QPointer<QWidget> focus = QApplication::focusWidget();
  QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain OK, as message boxes have
  box.exec();
  if (owner && owner->isVisible()) {
    owner->activateWindow();
    if (focus && owner->isAncestorOf(focus)) focus->setFocus(Qt::ActiveWindowFocusReason);
  }
}

bool QtLauncher::Start(const std::string& path) {
  if (path.empty()) return false;
  // Where the system has a launcher of its own (Windows), it starts the path as the registry gave
  // it, in the system's code page.
  if (ProgramLauncher* system = SystemLauncher()) return system->Start(path);
  return QProcess::startDetached(QString::fromStdString(path), QStringList());
}

}  // namespace vorpeth::view
