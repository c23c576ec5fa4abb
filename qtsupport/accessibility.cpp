#include "qtsupport/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace vorpeth::view {
namespace {

constexpr char kGroupProperty[] = "vorpethAccessibleGroup";
constexpr char kWindowProperty[] = "vorpethReadAsWindow";

// A group of a GroupedPanel: an object with no widget of its own that holds its members.
class PanelGroup final : public QObject {
 public:
  PanelGroup(const QString& name, const QList<QWidget*>& members, GroupedPanel* panel)
      : QObject(panel), name_(name) {
    for (QWidget* member : members) {
      members_.append(member);
      member->setProperty(kGroupProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    }
  }
  const QString& Name() const { return name_; }
  QList<QWidget*> Members() const {
    QList<QWidget*> alive;
    for (const QPointer<QWidget>& m : members_) {
      if (m) alive.append(m);
    }
    return alive;
  }

 private:
  QString name_;
  QList<QPointer<QWidget>> members_;
};

// The accessible parent of a member of a group: the group; of anything else, none (nullptr).
QAccessibleInterface* GroupOf(const QObject* object) {
  auto* group = dynamic_cast<PanelGroup*>(object->property(kGroupProperty).value<QObject*>());
  return group ? QAccessible::queryAccessibleInterface(group) : nullptr;
}

class PanelGroupAccessible final : public QAccessibleObject {
 public:
  explicit PanelGroupAccessible(PanelGroup* group) : QAccessibleObject(group) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(object()->parent());
  }
  int childCount() const override { return static_cast<int>(Group()->Members().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> members = Group()->Members();
    if (index < 0 || index >= members.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(members.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? static_cast<int>(Group()->Members().indexOf(qobject_cast<QWidget*>(child->object())))
                 : -1;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Group()->Name() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Grouping; }
  QAccessible::State state() const override {
    QAccessible::State state;
    auto* panel = static_cast<QWidget*>(object()->parent());
    state.invisible = !panel->isVisible();
    return state;
  }
  QRect rect() const override {
    QRect united;
    for (QWidget* member : Group()->Members()) {
      if (QAccessibleInterface* m = QAccessible::queryAccessibleInterface(member)) {
        united = united.united(m->rect());
      }
    }
    return united;
  }

 private:
  PanelGroup* Group() const { return static_cast<PanelGroup*>(object()); }
};

// A panel's children, with each group in the place of its first member.
class GroupedPanelAccessible final : public QAccessibleWidget {
 public:
  explicit GroupedPanelAccessible(GroupedPanel* panel)
      : QAccessibleWidget(panel, QAccessible::Pane) {}

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> children = Children();
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
  }

 private:
  QList<QAccessibleInterface*> Children() const {
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
      QAccessibleInterface* c = QAccessibleWidget::child(i);
      if (c == nullptr) continue;
      QAccessibleInterface* group = GroupOf(c->object());
      QAccessibleInterface* shown = group ? group : c;
      if (!children.contains(shown)) children.append(shown);
    }
    return children;
  }
};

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

  QAccessibleInterface* parent() const override {
    QAccessibleInterface* group = GroupOf(object());
    return group ? group : QAccessibleWidget::parent();
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return label()->Role();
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
  QAccessibleInterface* parent() const override {
    QAccessibleInterface* group = GroupOf(object());
    return group ? group : QAccessibleWidget::parent();
  }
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
  if (className == QLatin1String(GroupedPanel::staticMetaObject.className())) {
    return new GroupedPanelAccessible(static_cast<GroupedPanel*>(object));
  }
  if (object != nullptr && object->isWidgetType() && object->property(kWindowProperty).toBool()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  if (auto* group = dynamic_cast<PanelGroup*>(object)) {  // a plain QObject to Qt's meta-objects
    return new PanelGroupAccessible(group);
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
  emit Announced(text);
}

ValueLabel::ValueLabel(const QString& role, QWidget* parent) : QLabel(parent), role_(role) {
  RenewAccessible(this);
}

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) { RenewAccessible(this); }

GroupedPanel::GroupedPanel(QWidget* parent) : QWidget(parent) { RenewAccessible(this); }

void GroupedPanel::Group(const QString& name, const QList<QWidget*>& members) {
  new PanelGroup(name, members, this);
  QAccessibleEvent changed(this, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&changed);
}

void ReadAsWindow(QWidget* window) {
  InstallAccessibleFactory();
  window->setProperty(kWindowProperty, true);
  RenewAccessible(window);
}

void RenewAccessible(QWidget* widget) {
  if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
  }
}

void PressOnEnter(QAbstractButton* button) {
  button->installEventFilter(new EnterPresses(button));
}

}  // namespace vorpeth::view
