#include "dialogs/view/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <stdexcept>

#include "dialogs/frm_options.h"
#include "qtsupport/appearance.h"
#include "qtsupport/accessibility.h"
#include "qtsupport/pixels.h"
#include "qtsupport/to_qstring.h"

namespace vorpeth::view {

namespace ol = options_layout;

namespace {

// A user's click moves a check box from cleared to ticked to grayed and back to cleared.
class TriStateCheckBox final : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void nextCheckState() override {
    switch (checkState()) {
      case Qt::Unchecked:
        setCheckState(Qt::Checked);
        break;
      case Qt::Checked:
        setCheckState(Qt::PartiallyChecked);
        break;
      case Qt::PartiallyChecked:
        setCheckState(Qt::Unchecked);
        break;
    }
  }
};

int CheckValueOf(Qt::CheckState state) {
  switch (state) {
    case Qt::Checked:
      return kChecked;
    case Qt::PartiallyChecked:
      return kGrayed;
    case Qt::Unchecked:
      break;
  }
  return kUnchecked;
}

Qt::CheckState CheckStateOf(int value) {
  if (value == kChecked) return Qt::Checked;
  if (value == kGrayed) return Qt::PartiallyChecked;
  return Qt::Unchecked;
}

QLabel* MakeLabel(QWidget* parent, const TwipsRect& place, std::string_view text) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(PixelRect(place));
  return label;
}

// The dialog's designed keys are Esc for Cancel and Ctrl+Tab for the next tab: Enter presses no
// button of its own accord. On a focused button Return and Enter press that button, as Space does.
QPushButton* MakeButton(QWidget* parent, const TwipsRect& place, std::string_view text) {
  auto* button = new QPushButton(ToQString(text), parent);
  button->setGeometry(PixelRect(place));
  button->setAutoDefault(false);
  PressOnEnter(button);
  return button;
}

}  // namespace

int KeyCodeOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:  // Shift+Tab arrives as its own key
      return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    default:
      return qtKey >= 0x20 && qtKey < 0x7F ? qtKey : 0;
  }
}

int ShiftStateOf(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= kShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= kCtrlMask;
  if (modifiers & Qt::AltModifier) shift |= kAltMask;
  return shift;
}

OptionsDialog::OptionsDialog(frmOptions& form, QSize screen)
    : FormDialog(form, [&form] { form.cmdCancel_Click(); }, DialogWindowFlags()), form_(form) {
  setFixedSize(PixelsFromTwips(ol::kForm.Width), PixelsFromTwips(ol::kForm.Height));

  if (!screen.isValid()) {
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    screen = primary.size();
    screenOrigin_ = primary.topLeft();
  }

  // Creation order is stacking order and tab order: the strip, its pages over it, the buttons.
  tbsOptions_ = new QTabWidget(this);
  tbsOptions_->setObjectName("tbsOptions");
  tbsOptions_->setGeometry(PixelRect(ol::kTabStrip));
  tbsOptions_->setAccessibleName(QStringLiteral("Option pages"));

  for (int i = 0; i < ol::kPages; ++i) {
    picOptions_[i] = new QWidget(this);
    picOptions_[i]->setObjectName(QStringLiteral("picOptions%1").arg(i));
    picOptions_[i]->setAccessibleName(QStringLiteral("Page %1").arg(i + 1));
  }
  fraSample_[0] = new QGroupBox(ToQString(ol::kFraSample1Caption), picOptions_[0]);
  fraSample_[0]->setGeometry(PixelRect(ol::kFraSample1));
  label1_ = MakeLabel(fraSample_[0], ol::kLabel1, ol::kLabel1Caption);
  cmbNumberDecks_ = new QComboBox(fraSample_[0]);
  cmbNumberDecks_->setEditable(true);
  cmbNumberDecks_->setInsertPolicy(QComboBox::NoInsert);
  cmbNumberDecks_->setGeometry(PixelRect(ol::kCmbNumberDecks));
  // Labelled by the title beside it (a screen reader reads the relation on Linux, the name on
  // Windows), so that it is not known by its value alone.
  label1_->setBuddy(cmbNumberDecks_);
  cmbNumberDecks_->setAccessibleName(label1_->text());
  cmbNumberDecks_->lineEdit()->setAccessibleName(label1_->text());
  label2_ = MakeLabel(fraSample_[0], ol::kLabel2, ol::kLabel2Caption);
  check1_ = new TriStateCheckBox(ToQString(ol::kCheck1Caption), fraSample_[0]);
  check1_->setTristate(true);
  check1_->setGeometry(PixelRect(ol::kCheck1));
  for (int i = 1; i < ol::kPages; ++i) {
    fraSample_[i] = new QGroupBox(ToQString(ol::kFraSampleCaption[i - 1]), picOptions_[i]);
    fraSample_[i]->setGeometry(PixelRect(ol::kFraSample[i - 1]));
  }

  cmdOK_ = MakeButton(this, ol::kCmdOK, ol::kCmdOKCaption);
  cmdCancel_ = MakeButton(this, ol::kCmdCancel, ol::kCmdCancelCaption);
  cmdApply_ = MakeButton(this, ol::kCmdApply, ol::kCmdApplyCaption);

  connect(tbsOptions_->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
    if (index < 0) return;
    form_.SelectTab(index + 1);
    ShowForm();
  });
  connect(tbsOptions_, &QTabWidget::currentChanged, this, [this](int index) {
    if (showing_ || index < 0 || index + 1 == form_.SelectedTab()) return;
    form_.SelectTab(index + 1);
    ShowForm();
  });
  connect(check1_, &QCheckBox::stateChanged, this, [this](int state) {
    if (showing_) return;
    form_.SetCheck1(CheckValueOf(static_cast<Qt::CheckState>(state)));
  });
  connect(cmbNumberDecks_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (showing_) return;
    form_.SetCmbNumberDecksText(text.toStdString());
  });
  connect(cmdOK_, &QPushButton::clicked, this, [this] { form_.cmdOK_Click(); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { form_.cmdCancel_Click(); });
  connect(cmdApply_, &QPushButton::clicked, this, [this] {
    form_.cmdApply_Click();
    ShowForm();
  });

  // The dialog sees every key before the control that has the focus.
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

  form_.Form_Load(TwipsFromPixels(screen.width()), TwipsFromPixels(screen.height()));
  ShowForm();  // Larger as a whole for a larger font or Text Size; as designed at 100%.
  FollowTextScale(this);
}

QWidget* OptionsDialog::picOptions(int index) const {
  if (index < 0 || index >= ol::kPages) {
    throw std::out_of_range("OptionsDialog::picOptions: no page " + std::to_string(index));
  }
  return picOptions_[index];
}

QGroupBox* OptionsDialog::fraSample(int index) const {
  if (index < 1 || index > ol::kPages) {
    throw std::out_of_range("OptionsDialog::fraSample: no frame " + std::to_string(index));
  }
  return fraSample_[index - 1];
}

void OptionsDialog::ShowForm() {
  if (Unloaded()) return;
  showing_ = true;
  setWindowTitle(ToQString(form_.Caption()));
  const QPoint place = screenOrigin_ + PixelPoint(form_.Left(), form_.Top());
  if (place != placed_ || !testAttribute(Qt::WA_Moved)) {
    move(place);
    placed_ = place;
  }

  const auto& tabs = form_.Tabs();
  while (tbsOptions_->count() > static_cast<int>(tabs.size())) {
    QWidget* page = tbsOptions_->widget(tbsOptions_->count() - 1);
    tbsOptions_->removeTab(tbsOptions_->count() - 1);
    delete page;
  }
  while (tbsOptions_->count() < static_cast<int>(tabs.size())) {
    tbsOptions_->addTab(new QWidget, QString());
  }
  for (int i = 0; i < tbsOptions_->count(); ++i) {
    tbsOptions_->setTabText(i, ToQString(tabs[i].Caption));
    tbsOptions_->widget(i)->setAccessibleName(ToQString(tabs[i].Caption));
    tbsOptions_->setTabToolTip(i, ToQString(tabs[i].ToolTipText));
  }
  tbsOptions_->setCurrentIndex(form_.SelectedTab() - 1);

  for (int i = 0; i < ol::kPages; ++i) {
    const OptionsPage& page = form_.picOptions(i);
    picOptions_[i]->setGeometry(PixelRect(page.Place));
    picOptions_[i]->setEnabled(page.Enabled);
    // A page placed off the dialog is out of sight; hidden, it is not reported as showing.
    picOptions_[i]->setVisible(rect().intersects(picOptions_[i]->geometry()));
  }

  check1_->setCheckState(CheckStateOf(form_.Check1()));
  const auto& items = form_.cmbNumberDecksItems();
  bool sameItems = cmbNumberDecks_->count() == static_cast<int>(items.size());
  for (int i = 0; sameItems && i < cmbNumberDecks_->count(); ++i) {
    sameItems = cmbNumberDecks_->itemText(i).toStdString() == items[i];
  }
  if (!sameItems) {
    cmbNumberDecks_->clear();
    for (const auto& item : items) cmbNumberDecks_->addItem(ToQString(item));
  }
  const QString text = ToQString(form_.cmbNumberDecksText());
  if (cmbNumberDecks_->currentText() != text) cmbNumberDecks_->setEditText(text);
  showing_ = false;
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && !Unloaded()) {
    // A key event reaches the focus widget first and may then travel up to its parents; the
    // form sees it once, on arrival.
    QWidget* first = focusWidget() != nullptr ? focusWidget() : this;
    if (watched == first) {
      const auto* key = static_cast<QKeyEvent*>(event);
      form_.Form_KeyDown(KeyCodeOf(key->key()), ShiftStateOf(key->modifiers()));
      ShowForm();
      // The form alone moves between tabs with Ctrl+Tab; the tab strip must not do it again.
      if (KeyCodeOf(key->key()) == kKeyTab && (key->modifiers() & Qt::ControlModifier)) {
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vorpeth::view
