#pragma once

#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

class QAbstractButton;

namespace vorpeth::view {

// Screen readers read the windows through Qt's accessibility interfaces. These pieces fill the
// gaps that plain widgets leave.

// Makes Qt build the accessible objects of the classes below. Call once a QApplication exists
// (Qt's own widget factory is installed with it and would answer first); calling again does
// nothing.
void InstallAccessibleFactory();

// A widget with no look of its own, never focused and never under the mouse, that a screen
// reader speaks each time Announce is called: a notification whose name is the text. Hidden
// until the first announcement.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);
  void Announce(const QString& text);
  const QString& Text() const { return text_; }

 signals:
  // After each announcement, with its text.
  void Announced(const QString& text);

 private:
  QString text_;
};

// A label that shows a value, such as a count: its accessible name is what the value is (its
// role), "Running Count", and its accessible value and text are the caption it shows ("3"). A
// title beside it labels it (QLabel::setBuddy); the name never repeats the value, nor the value
// the name, so a screen reader reading the window line by line hears "Running Count: 3". A
// hidden label tells only its role: what is not on screen is not read out.
class ValueLabel : public QLabel {
  Q_OBJECT

 public:
  ValueLabel(const QString& role, QWidget* parent);
  const QString& Role() const { return role_; }

 private:
  QString role_;
};

// A label that shows a picture, or nothing: a graphic to a screen reader whether or not it holds
// a picture now, named by its accessible name. (A plain QLabel turns from text into a graphic when
// it gets a picture, which a screen reader that keeps a cache never learns.)
class PictureLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PictureLabel(QWidget* parent);
};

// A panel whose children a screen reader meets in named groups: each group added with Group takes
// the place of its members among the panel's accessible children, at the place of its first
// member, and holds them. The widgets themselves stay where they are, so nothing on screen moves
// or changes. A member's own accessible object must come from this file's classes
// (PictureLabel, ValueLabel), which know their group.
class GroupedPanel : public QWidget {
  Q_OBJECT

 public:
  explicit GroupedPanel(QWidget* parent);
  // Gathers `members`, children of this panel, under a group named `name` ("Hand 1").
  void Group(const QString& name, const QList<QWidget*>& members);
};

// A window of its own (a dialog that is not modal, such as the Count Drill) read as a window
// (a "frame") rather than a dialog: Orca says a dialog's name before every notification in it,
// which would come between every card. Call in the window's constructor.
void ReadAsWindow(QWidget* window);

// Gives `widget` a new accessible object in place of the one Qt keeps. A screen reader that
// keeps a cache learns of a widget that is shown again only that it is "showing", never that it
// is "visible" once more (Qt sends only the first change); a new object has no stale state. Call
// just before the widget is shown.
void RenewAccessible(QWidget* widget);

// Return and keypad Enter press `button` while it has the focus, as Space does; buttons on
// Windows work so. Other keys, and Enter with Ctrl, Alt or Shift, pass on.
void PressOnEnter(QAbstractButton* button);

}  // namespace vorpeth::view
