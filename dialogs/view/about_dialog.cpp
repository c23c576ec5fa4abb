#include "dialogs/view/about_dialog.h"

#include <QColor>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <stdexcept>

#include "dialogs/dialog_layout.h"
#include "dialogs/frm_about.h"
#include "qtsupport/appearance.h"
#include "qtsupport/pixels.h"
#include "qtsupport/to_qstring.h"
#include "resources/resource_paths.h"
#include "resources/sharp_picture.h"

namespace vorpeth::view {

namespace al = about_layout;

namespace {

QLabel* MakeLabel(QWidget* parent, const TwipsRect& place, std::string_view text, bool wrap) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(wrap);
  label->setGeometry(PixelRect(place));
  return label;
}

// A line as a strip of its colour: from X1 up to X2, WidthPixels high from Y1 down.
QWidget* MakeLine(QWidget* parent, const TwipsLine& line) {
  auto* strip = new QWidget(parent);
  const int left = PixelsFromTwips(line.X1);
  const int top = PixelsFromTwips(line.Y1);
  strip->setGeometry(left, top, PixelsFromTwips(line.X2) - left, line.WidthPixels);
  QPalette palette = strip->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(line.Rgb));
  strip->setPalette(palette);
  strip->setAutoFillBackground(true);
  strip->setAccessibleName(QStringLiteral("Separator"));
  return strip;
}

}  // namespace

QPixmap AboutIcon(qreal devicePixelRatio) {
  return SharpPicture(AboutIconPath, devicePixelRatio);
}

AboutDialog::AboutDialog(frmAbout& form)
    : FormDialog(form, [&form] { form.cmdOK_Click(); }, DialogWindowFlags()), form_(form) {
  setFixedSize(PixelsFromTwips(al::kForm.Width), PixelsFromTwips(al::kForm.Height));

  picIcon_ = new QLabel(this);
  picIcon_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  picIcon_->setAlignment(Qt::AlignCenter);
  picIcon_->setPixmap(AboutIcon(devicePixelRatioF()));
  picIcon_->setGeometry(PixelRect(al::kPicIcon));

  lblTitle_ = MakeLabel(this, al::kLblTitle, al::kTitleBeforeLoad, false);
  lblVersion_ = MakeLabel(this, al::kLblVersion, al::kVersionBeforeLoad, false);
  lblDescription_ = MakeLabel(this, al::kLblDescription, form_.lblDescription(), true);
  line1_[1] = MakeLine(this, al::kLine1Grey);
  line1_[0] = MakeLine(this, al::kLine1White);
  lblDisclaimer_ = MakeLabel(this, al::kLblDisclaimer, form_.lblDisclaimer(), true);

  cmdOK_ = new QPushButton(ToQString(al::kCmdOKCaption), this);
  cmdOK_->setGeometry(PixelRect(al::kCmdOK));
  cmdOK_->setDefault(true);                                                // Enter
  cmdSysInfo_ = new QPushButton(ToQString(al::kCmdSysInfoCaption), this);  // Alt+S
  cmdSysInfo_->setGeometry(PixelRect(al::kCmdSysInfo));

  connect(cmdOK_, &QPushButton::clicked, this, [this] { form_.cmdOK_Click(); });
  connect(cmdSysInfo_, &QPushButton::clicked, this, [this] { form_.cmdSysInfo_Click(); });

  form_.Form_Load();
  ShowForm();
  cmdOK_->setFocus();  // Larger as a whole for a larger font or Text Size; as designed at 100%.
  FollowTextScale(this);
}

QWidget* AboutDialog::Line1(int index) const {
  if (index < 0 || index > 1) {
    throw std::out_of_range("AboutDialog::Line1: no line " + std::to_string(index));
  }
  return line1_[index];
}

void AboutDialog::ShowForm() {
  setWindowTitle(ToQString(form_.Caption()));
  const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
  move(origin + PixelPoint(form_.Left(), form_.Top()));
  lblTitle_->setText(ToQString(form_.lblTitle()));
  lblVersion_->setText(ToQString(form_.lblVersion()));
  picIcon_->setAccessibleName(lblTitle_->text());  // the program's sign
}

}  // namespace vorpeth::view
