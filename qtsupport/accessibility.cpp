#include "qtsupport/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

namespace vorpeth::view {
namespace {

class AnnouncerAccessible final : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<Announcer*>(widget())->Text();
    return QAccessibleWidget::text(t);
  }
};

// The label's role and caption as its name, its caption as its value and its (read-only) text.
class ValueLabelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ValueLabelAccessible(ValueLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return Shown().isEmpty() ? label()->Role() : label()->Role() + QLatin1Char(' ') + Shown();
      case QAccessible::Value:
        return Shown();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  // The text: the caption, which cannot be selected or edited.
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    return Shown().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

 private:
  const ValueLabel* label() const { return static_cast<const ValueLabel*>(object()); }
  // The caption as far as it is on screen: nothing while the label is hidden.
  QString Shown() const { return label()->isHidden() ? QString() : label()->text(); }
};

class PictureLabelAccessible final : public QAccessibleWidget {
 public:
  explicit PictureLabelAccessible(PictureLabel* label)
      : QAccessibleWidget(label, QAccessible::Graphic) {}
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String(PictureLabel::staticMetaObject.className())) {
    return new PictureLabelAccessible(static_cast<PictureLabel*>(object));
  }
  if (className == QLatin1String(Announcer::staticMetaObject.className())) {
    return new AnnouncerAccessible(static_cast<Announcer*>(object));
  }
  if (className == QLatin1String(ValueLabel::staticMetaObject.className())) {
    return new ValueLabelAccessible(static_cast<ValueLabel*>(object));
  }
  return nullptr;
}

// Presses its button on Return or keypad Enter while the button has the focus.
class EnterPresses final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const auto others = key->modifiers() & ~Qt::KeypadModifier;
    auto* button = static_cast<QAbstractButton*>(watched);
    if (!enter || others != Qt::NoModifier || !button->isEnabled() || key->isAutoRepeat()) {
      return false;
    }
    button->click();
    return true;
  }
};

}  // namespace

void InstallAccessibleFactory() { QAccessible::installFactory(Factory); }

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcer"));
  setGeometry(0, 0, 0, 0);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  RenewAccessible(this);  // built by the factory, whenever Qt first looked at it
}

void Announcer::Announce(const QString& text) {
  text_ = text;
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  // A screen reader speaks a notification when it comes to show.
  hide();
  show();
}

ValueLabel::ValueLabel(const QString& role, QWidget* parent) : QLabel(parent), role_(role) {
  RenewAccessible(this);
}

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) { RenewAccessible(this); }

void RenewAccessible(QWidget* widget) {
  if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
  }
}

void PressOnEnter(QAbstractButton* button) {
  button->installEventFilter(new EnterPresses(button));
}

}  // namespace vorpeth::view
