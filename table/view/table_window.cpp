/*
 * Shows a blackjack table in a window and lets the user play at it by button or key. A table
 * session holds the game: a user action calls the session and then Refresh, which advances the
 * session, copies its state into the widgets and sets a timer for the next event due, whose firing
 * refreshes again. The settings controls are a draft beside the session's own settings, and
 * applying them replaces the session. The table must be built before the settings, because fitting
 * the settings' text fields also measures the dealer's label.
 */
#include "table/view/table_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <cmath>
#include <iterator>
#include <random>

#include "cards/card.h"
#include "qtsupport/accessibility.h"
#include "qtsupport/appearance.h"
#include "qtsupport/colours.h"
#include "qtsupport/to_qstring.h"
#include "resources/frm_card_source.h"

namespace vorpeth::view {
namespace {

using table::TablePhase;
using table::TableSettings;

constexpr int kCardWidth = 73;
constexpr int kCardHeight = 97;
constexpr int kOverlap = 16;  // how much of each card the next one leaves showing
// Room for six upright cards: five steps of 16 and the last card's full 73, with 2 pixels on each
// side for the frame, 157 in all.
constexpr int kHandWidth = kCardWidth + 5 * kOverlap + 4;
constexpr int kStakeHeight = 18;  // the row of chips below a seat's cards
// A bet's chips on the cloth, under white figures (6.7:1).
QColor ChipRed() { return QColor(178, 34, 34); }
// The dealing speed box lists its entries in this same order, because its index is used directly
// to look up the pace here.
constexpr int kPaces[] = {1200, 700, 300, 0};  // the dealing speeds offered, in ms a card

struct PlayKey {
  Action action;
  const char* caption;
  Qt::Key key;
};
// The buttons, their shortcuts and the enabling in Refresh all run through this table. play_ is
// indexed by the action's value and not by the row, so the rows can be reordered to move the
// buttons without breaking anything else.
constexpr std::array<PlayKey, kActions> kPlayKeys = {{
    {Action::Stand, "Stand (S)", Qt::Key_S},
    {Action::Hit, "Hit (H)", Qt::Key_H},
    {Action::Double, "Double (D)", Qt::Key_D},
    {Action::Split, "Split (P)", Qt::Key_P},
    {Action::Surrender, "Surrender (R)", Qt::Key_R},
}};

// The seed used when the caller gives none. One draw fills the high 32 bits and another the low
// ones; the clock is mixed in because the standard lets a random_device be deterministic, and then
// two runs would otherwise get the same seed.
std::uint64_t ClockSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
         static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Writes an amount held in tenths of a dollar, a unit in which both 3:2 and 6:5 on a whole-dollar
// bet come out exact. The sign is taken off first so that it stands before the dollar sign. The
// cents appear only when there are any: 125 gives $12.50, -5 gives -$0.50 and 120 gives $12.
QString Dollars(table::Tenths tenths) {
  const bool negative = tenths < 0;
  const table::Tenths m = negative ? -tenths : tenths;
  QString text = QString::number(m / 10);
  if (m % 10 != 0) text += QStringLiteral(".%1").arg(m % 10) + QLatin1Char('0');
  return (negative ? QStringLiteral("-$") : QStringLiteral("$")) + text;
}

QComboBox* Choice(std::initializer_list<const char*> items, const QString& name) {
  auto* box = new QComboBox;
  for (const char* item : items) box->addItem(QString::fromUtf8(item));
  box->setAccessibleName(name);
  return box;
}

// The range goes in before the value: a new spin box runs from 0 to 99 and would cut a larger
// value, such as a bankroll, down to 99. The box has no parent until a layout takes it in.
QSpinBox* Number(int low, int high, int value, const QString& name) {
  auto* box = new QSpinBox;
  box->setRange(low, high);
  box->setValue(value);
  box->setAccessibleName(name);
  return box;
}

QCheckBox* Check(const QString& text, bool on) {
  auto* box = new QCheckBox(text);
  box->setChecked(on);
  return box;
}

}  // namespace

// The fixed size policy keeps a layout from stretching or squeezing the view, so its width depends
// only on the scale, or on a fixed width set from outside as for the dealer.
HandView::HandView(QWidget* parent, int step, bool stakes) : QWidget(parent), step_(step), stakes_(stakes) {
  setAccessibleName(QStringLiteral("no cards"));
  setMinimumSize(sizeHint());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// At scale 1 this is 157 by 101, or 157 by 119 with the row of chips. It reads scale_ and stakes_,
// so a change of scale must be followed by updateGeometry for the layout to ask again.
QSize HandView::sizeHint() const {
  return Scaled(QSize(kHandWidth, kCardHeight + 4 + (stakes_ ? kStakeHeight : 0)), scale_);
}

void HandView::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  setMinimumSize(sizeHint());
  updateGeometry();
  update();
}

// Refresh calls this for the hands on show at every tick, so an unchanged hand returns early and
// costs no repaint. The description is compared too, because a result can arrive while the cards
// and the stake stay the same. It is stored only as the accessible name, which doubles as the
// record of the last one set.
void HandView::SetHand(const std::vector<CardCode>& cards, const QString& description, bool active, bool doubled,
                       std::int32_t stake) {
  if (cards == cards_ && active == active_ && doubled == doubled_ && stake == stake_ &&
      description == accessibleName()) {
    return;
  }
  cards_ = cards;
  active_ = active;
  doubled_ = doubled;
  stake_ = stake;
  setAccessibleName(description);
  update();
}

// Keeps one turned picture, keyed by card and ratio, so that repainting a doubled hand does not
// rotate the image each time. The pointer refers to that member and holds good only until the next
// call with another card or ratio. With no upright picture it returns null and leaves the kept one
// as it was.
const QPixmap* HandView::Sideways(CardCode card, qreal ratio) {
  if (sideways_.isNull() || sidewaysCard_ != card || sidewaysRatio_ != ratio) {
    const QPixmap* upright = frmCardSource::Instance().Picture(card, ratio);
    if (upright == nullptr) return nullptr;
    // A quarter turn moves every pixel whole: the card stays as sharp as it stands upright.
    sideways_ = QPixmap::fromImage(upright->toImage().transformed(QTransform().rotate(90)));
    // The turned picture is given the upright one's ratio so that both have the same logical scale
    // when drawn.
    sideways_.setDevicePixelRatio(upright->devicePixelRatio());
    sidewaysCard_ = card;
    sidewaysRatio_ = ratio;
  }
  return &sideways_;
}

// Paints the cards from left to right, each over the one before, then the frame of the active
// hand, then the chips. All positions come from the scaled card size and one common step, so the
// frame and the cards stay in line at any scale.
void HandView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int n = static_cast<int>(cards_.size());
  const int cardWidth = Scaled(kCardWidth, scale_);
  const int cardHeight = Scaled(kCardHeight, scale_);
  // A doubled hand's last card lies across it, as a dealer lays the card of a double.
  const bool across = doubled_ && n > 0;
  const int lastWidth = across ? cardHeight : cardWidth;
  // What is left for the steps once the last card has its full width and the margins are taken
  // off. A card lying across is as wide as a card is high, so a doubled hand has less room: at
  // scale 1 in a view 157 wide, 56 instead of 80.
  const int room = width() - 4 - lastWidth;
  const int wanted = Scaled(step_, scale_);
  // The wanted step is kept while the hand fits, and otherwise the cards close up. For the dealer
  // at scale 1 the room is 277 - 4 - 73 = 200: six cards fit at 40 apart, and seven move to 200 /
  // 6 = 33. Testing n <= 1 first keeps the division from meeting a zero.
  const int step = n <= 1 || (n - 1) * wanted <= room ? wanted : room / (n - 1);
  // Drawn from a picture of the size it shows at, so that the cards stay crisp at any scale.
  const qreal ratio = devicePixelRatioF() * scale_;
  for (int i = 0; i < n; ++i) {
    const CardCode card = cards_[static_cast<std::size_t>(i)];
    if (across && i == n - 1) {
      const QPixmap* picture = Sideways(card, ratio);
      if (picture != nullptr) {
        // The turned card is centred on the height of the upright ones: at scale 1 it starts (97 -
        // 73) / 2 = 12 pixels below their top edge.
        painter.drawPixmap(QRect(2 + i * step, 2 + (cardHeight - cardWidth) / 2, cardHeight, cardWidth), *picture);
      }
      continue;
    }
    // A card without a picture is left out, but its place in the row stays, since the position
    // depends on the index alone.
    const QPixmap* picture = frmCardSource::Instance().Picture(card, ratio);
    if (picture != nullptr) painter.drawPixmap(QRect(2 + i * step, 2, cardWidth, cardHeight), *picture);
  }
  if (active_ && n > 0) {
    painter.setPen(QPen(QColor(255, 215, 0), 2));
    // The frame runs from one pixel outside the first card to one pixel outside the last, using
    // the step actually drawn, so it also fits a hand that was closed up.
    painter.drawRect(QRectF(1, 1, (n - 1) * step + lastWidth + 2, cardHeight + 2));
  }
  if (!stakes_ || n == 0 || stake_ <= 0) return;
  // The stake in front of the cards: one chip with the bet, and after a double a second as large
  // beside it.
  const bool highContrast = Appearance::Instance().HighContrast();
  QFont font = this->font();
  font.setPixelSize(Scaled(11, scale_));
  font.setBold(true);
  painter.setFont(font);
  painter.setRenderHint(QPainter::Antialiasing);
  // The stake handed in for a doubled hand already includes the double, so it is split over the
  // two chips: a stake of 50 shows as $25 and $25.
  const std::int32_t each = doubled_ ? stake_ / 2 : stake_;
  const QString amount = QStringLiteral("$%1").arg(each);
  const int chipWidth = QFontMetrics(font).horizontalAdvance(amount) + Scaled(12, scale_);
  const int chipHeight = Scaled(kStakeHeight - 4, scale_);
  const int top = cardHeight + 4 + Scaled(2, scale_);
  for (int chip = 0; chip < (doubled_ ? 2 : 1); ++chip) {
    // The half pixel puts the one-pixel outline on pixel centres, where antialiasing does not
    // smear it over two rows.
    const QRectF place(2 + chip * (chipWidth + Scaled(4, scale_)) + 0.5, top + 0.5, chipWidth, chipHeight);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(highContrast ? QColor(Qt::black) : ChipRed());
    painter.drawRoundedRect(place, chipHeight / 2.0, chipHeight / 2.0);
    painter.drawText(place, Qt::AlignCenter, amount);
  }
}

// A seed of 0 asks for a fresh random one; any other value is used as given, which makes the deals
// repeatable. The clock is passed on to every session this window makes, so a test's clock governs
// the timing after Apply as well.
TableWindow::TableWindow(std::shared_ptr<Clock> clock, std::uint64_t seed)
    : QWidget(nullptr, Qt::Window), clock_(std::move(clock)), seed_(seed == 0 ? ClockSeed() : seed) {
  InstallAccessibleFactory();
  setWindowTitle(QStringLiteral("Table Play"));
  setAccessibleName(QStringLiteral("Table Play"));
  // Closing the window deletes it, so it has to be created with new and must not be deleted again
  // by whoever made it.
  setAttribute(Qt::WA_DeleteOnClose);
  // Made before the controls, because ShowPending compares the controls with this session's
  // settings and the handlers below call it without a null check.
  session_ = std::make_unique<table::TableSession>(TableSettings{}, clock_, seed_);

  // Everything scrolls inside the window, so that the window fits any screen.
  QWidget* content = ScrollingContent(this);
  // A scroll area's content is a child of its viewport, which is a child of the area itself, hence
  // the two steps up. Refresh needs the area to learn how much of the content is visible.
  scroller_ = qobject_cast<QScrollArea*>(content->parentWidget()->parentWidget());
  auto* outer = new QVBoxLayout(content);
  // Everything but the settings: the play keys work while the focus is anywhere in here.
  playArea_ = new QWidget;
  // The area must be able to take the focus itself: the play shortcuts answer only while it or one
  // of its children has it, and Refresh and Apply send the focus here.
  playArea_->setFocusPolicy(Qt::StrongFocus);
  playArea_->setAccessibleName(QStringLiteral("Play"));
  outer->addWidget(playArea_);
  auto* layout = new QVBoxLayout(playArea_);
  layout->setContentsMargins(0, 0, 0, 0);
  felt_ = new QWidget;
  felt_->setAccessibleName(QStringLiteral("Table"));
  // Without this the widget would not paint its own background, and the cloth colour set in
  // ApplyAppearance would not show.
  felt_->setAutoFillBackground(true);
  layout->addWidget(felt_);
  BuildTable();

  auto* money = new QHBoxLayout;
  // The figures and verdicts a screen reader reads out as values, under the names of what they are.
  money_ = new ValueLabel(QStringLiteral("Bankroll and bet"), nullptr);
  money->addWidget(money_, 1);
  betDown_ = new QPushButton(QStringLiteral("Bet - (Down)"));
  betUp_ = new QPushButton(QStringLiteral("Bet + (Up)"));
  money->addWidget(betDown_);
  money->addWidget(betUp_);
  for (std::size_t i = 0; i < chips_.size(); ++i) {
    chips_[i] = new QPushButton;
    money->addWidget(chips_[i]);
  }
  clearBet_ = new QPushButton(QStringLiteral("Minimum bet"));
  money->addWidget(clearBet_);
  deal_ = new QPushButton(QStringLiteral("Deal (Enter)"));
  money->addWidget(deal_);
  layout->addLayout(money);

  auto* plays = new QHBoxLayout;
  for (const PlayKey& k : kPlayKeys) {
    auto* button = new QPushButton(QString::fromUtf8(k.caption));
    button->setAccessibleName(QString::fromUtf8(k.caption));
    play_[static_cast<std::size_t>(k.action)] = button;
    plays->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, a = k.action] { Act(a); });
  }
  insure_ = new QPushButton(QStringLiteral("Insurance (I)"));
  decline_ = new QPushButton(QStringLiteral("No insurance (N)"));
  continue_ = new QPushButton(QStringLiteral("Continue (Enter)"));
  plays->addWidget(insure_);
  plays->addWidget(decline_);
  plays->addWidget(continue_);
  layout->addLayout(plays);

  auto* check = new QHBoxLayout;
  countQuestion_ = new QLabel;
  countAnswer_ = new QLineEdit;
  countAnswer_->setAccessibleName(QStringLiteral("Count answer"));
  countAnswer_->setMaximumWidth(80);
  countQuestion_->setBuddy(countAnswer_);
  check->addWidget(countQuestion_);
  check->addWidget(countAnswer_);
  check->addStretch(1);
  layout->addLayout(check);

  verdict_ = new ValueLabel(QStringLiteral("Verdict"), nullptr);
  verdict_->setWordWrap(true);
  layout->addWidget(verdict_);
  summary_ = new ValueLabel(QStringLiteral("Shoe summary"), nullptr);
  summary_->setWordWrap(true);
  layout->addWidget(summary_);

  auto* settings = new QGroupBox(QStringLiteral("Settings"));
  settings->setAccessibleName(QStringLiteral("Settings"));
  BuildSettings(settings);
  outer->addWidget(settings);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  close_ = new QPushButton(QStringLiteral("&Close"));
  close_->setAccessibleName(QStringLiteral("Close"));
  bottom->addWidget(close_);
  outer->addLayout(bottom);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  // This shortcut belongs to the window and not to the play area, so Escape also closes the window
  // while the focus is in the settings.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  announcer_ = new Announcer(this);
  timer_ = new QTimer(this);
  // Single-shot, because the gap to the next event varies: Refresh starts it afresh with the time
  // to wait, and nothing fires when the session has nothing due.
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &TableWindow::OnTimer);
  connect(deal_, &QPushButton::clicked, this, &TableWindow::DealOrContinue);
  connect(continue_, &QPushButton::clicked, this, &TableWindow::DealOrContinue);
  connect(insure_, &QPushButton::clicked, this, [this] { Insure(true); });
  connect(decline_, &QPushButton::clicked, this, [this] { Insure(false); });
  connect(betUp_, &QPushButton::clicked, this, [this] { ChangeBet(1); });
  connect(betDown_, &QPushButton::clicked, this, [this] { ChangeBet(-1); });
  for (std::size_t i = 0; i < chips_.size(); ++i) {
    connect(chips_[i], &QPushButton::clicked, this, [this, i] {
      // One entry for each chip button, in multiples of the table minimum: at a minimum of $10 the
      // chips add $10, $50 and $250. The labels in Refresh use the same factors, so the two have
      // to be changed together, and chips_ must not be longer than this list.
      static constexpr int kChipUnits[] = {1, 5, 25};
      session_->AddToBet(kChipUnits[i] * session_->Settings().tableMin);
      Refresh();
    });
  }
  connect(clearBet_, &QPushButton::clicked, this, [this] {
    session_->SetBet(session_->Settings().tableMin);
    Refresh();
  });
  connect(countAnswer_, &QLineEdit::returnPressed, this, &TableWindow::SubmitCount);

  // Ties a key to the play area and its children. In the settings the same keys keep their usual
  // meaning, so Up and Down there step a spin box and do not change the bet.
  auto shortcut = [this](QKeySequence keys, auto run) {
    auto* s = new QShortcut(keys, playArea_);
    s->setContext(Qt::WidgetWithChildrenShortcut);
    connect(s, &QShortcut::activated, this, run);
  };
  for (const PlayKey& k : kPlayKeys) shortcut(QKeySequence(k.key), [this, a = k.action] { Act(a); });
  shortcut(QKeySequence(Qt::Key_I), [this] { Insure(true); });
  shortcut(QKeySequence(Qt::Key_N), [this] { Insure(false); });
  shortcut(QKeySequence(Qt::Key_Up), [this] { ChangeBet(1); });
  shortcut(QKeySequence(Qt::Key_Down), [this] { ChangeBet(-1); });
  shortcut(QKeySequence(Qt::Key_Return), [this] { DealOrContinue(); });
  // Qt reports the main Enter key as Return and the one on the number pad as Enter, so both are
  // needed.
  shortcut(QKeySequence(Qt::Key_Enter), [this] { DealOrContinue(); });
  connect(&Appearance::Instance(), &Appearance::Changed, this, &TableWindow::ApplyAppearance);
  content_ = content;
  // The order matters from here on. Every control exists by now, so the pending text can be worked
  // out; the appearance sets the fonts and scales; and Refresh then fills in the texts. The window
  // is sized to its content last, once those texts have their final width.
  ShowPending();
  ApplyAppearance();
  playArea_->setFocus();
  Refresh();
  ShowWholeContent(this, content_);
}

void TableWindow::ApplyAppearance() {
  const Appearance& appearance = Appearance::Instance();
  scale_ = appearance.TextScale();
  // The font is set before FitTextFields below, which measures texts in it.
  setFont(appearance.ControlFont(scale_));
  QPalette cloth = felt_->palette();
  cloth.setColor(QPalette::Window, appearance.HighContrast() ? HighContrastTable() : TableGreen());
  cloth.setColor(QPalette::WindowText, Qt::white);
  felt_->setPalette(cloth);
  dealer_->SetScale(scale_);
  // Must follow SetScale, which sets the minimum width for an ordinary hand, 157 at scale 1. The
  // dealer's cards lie 40 apart instead of 16 and need 73 + 200 + 4 = 277 for six.
  dealer_->setFixedWidth(Scaled(kCardWidth + 5 * 40 + 4, scale_));
  for (const auto& hands : seatHands_) {
    for (HandView* hand : hands) hand->SetScale(scale_);
  }
  countAnswer_->setMaximumWidth(Scaled(80, scale_));
  FitTextFields();
  // An open window grows with its text, as far as its screen allows.
  if (isVisible()) ShowWholeContent(this, content_);
}

void TableWindow::Insure(bool take) {
  // The shortcut still fires when the button is greyed out, so the phase is checked here and a
  // stray key does nothing.
  if (session_->Phase() != TablePhase::Insurance) return;
  session_->Insure(take);
  Refresh();
}

// Moves the bet by whole table minimums: with a minimum of 15, one step up adds $15. Outside the
// betting phase the keys are ignored, so a bet cannot change during a round.
void TableWindow::ChangeBet(int units) {
  if (session_->Phase() != TablePhase::Betting) return;
  session_->AddToBet(units * session_->Settings().tableMin);
  Refresh();
}

TableWindow::~TableWindow() = default;

// Lays out the grid: the dealer in row 0 across all columns, the seat names in row 1 and the hands
// of each seat from row 2 down. Views are made once for the largest table and the most hands a
// seat can hold; Refresh then only hides or shows them, so no widget is created or deleted during
// play.
void TableWindow::BuildTable() {
  auto* grid = new QGridLayout(felt_);
  // The dealer's total goes with the name, beside the first card, as each seat's does above its
  // hands: the dealer's cards take the room of six, most of it empty.
  dealerTotal_ = new QLabel(QStringLiteral("Dealer"));
  dealerTotal_->setAccessibleName(QStringLiteral("Dealer"));
  dealerTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  dealer_ = new HandView(felt_, 40, false);
  dealer_->setFixedWidth(kCardWidth + 5 * 40 + 4);
  auto* dealerRow = new QHBoxLayout;
  dealerRow->addStretch(1);
  dealerRow->addWidget(dealerTotal_);
  dealerRow->addWidget(dealer_);
  dealerRow->addStretch(1);
  grid->addLayout(dealerRow, 0, 0, 1, table::kMaxSeats);
  seatNames_.clear();
  // Indexed by seat first and by hand second. Refresh relies on every seat having its full number
  // of views, and on seatNames_ following the same seat order.
  seatHands_.assign(table::kMaxSeats, {});
  for (int s = 0; s < table::kMaxSeats; ++s) {
    // Seats are numbered from the dealer's left, which is the player's right: first base sits at
    // the right-hand end of the row.
    const int column = table::kMaxSeats - 1 - s;
    auto* name = new QLabel;
    name->setAlignment(Qt::AlignCenter);
    seatNames_.push_back(name);
    grid->addWidget(name, 1, column);
    for (int h = 0; h < table::kMaxHandsPerSeat; ++h) {
      auto* hand = new HandView(felt_);
      seatHands_[static_cast<std::size_t>(s)].push_back(hand);
      grid->addWidget(hand, 2 + h, column);
    }
  }
  // The empty row below the last hand takes up any spare height, which keeps the hands close under
  // their names.
  grid->setRowStretch(2 + table::kMaxHandsPerSeat, 1);
}

// Needs both spread_ and dealerTotal_ to exist. It runs once as the settings are built and again
// whenever the text size changes, since the widths come from the current font.
void TableWindow::FitTextFields() {
  // Wide enough for the ramp of a 1 to 16 spread, in the font it is drawn in.
  const QMargins margins = spread_->textMargins() + spread_->contentsMargins();
  const int text = spread_->fontMetrics().horizontalAdvance(QStringLiteral("-1:1,1:2,2:4,3:8,4:12,5:16"));
  spread_->setMinimumWidth(text + margins.left() + margins.right() + 8);
  // The dealer's cards stay where they are as the total comes and goes beside them.
  dealerTotal_->setMinimumWidth(dealerTotal_->fontMetrics().horizontalAdvance(QStringLiteral("Dealer: blackjack")) + 4);
}

void TableWindow::BuildSettings(QWidget* box) {
  const TableSettings defaults;
  auto* form = new QGridLayout(box);
  int row = 0;
  int column = 0;
  // Places one field with its caption and moves on, filling six rows before starting the next pair
  // of columns. The caption also serves as the accessible name, without its ampersand, unless the
  // field already has one. A check box is added with an empty caption, as it carries its own text.
  auto add = [&](const QString& label, QWidget* field) {
    auto* caption = new QLabel(label);
    caption->setBuddy(field);
    if (field->accessibleName().isEmpty()) field->setAccessibleName(QString(label).remove(QLatin1Char('&')));
    form->addWidget(caption, row, column);
    form->addWidget(field, row, column + 1);
    if (++row == 6) {
      row = 0;
      column += 2;
    }
  };
  decks_ = Number(1, 8, defaults.rules.decks, QStringLiteral("Decks"));
  add(QStringLiteral("Decks"), decks_);
  // The position of each entry has a meaning: ShowSettings and SettingsFromControls translate
  // these boxes by index, with 1 for hitting soft 17. Reordering the entries means changing both
  // methods.
  soft17_ = Choice({"Stands on soft 17 (S17)", "Hits soft 17 (H17)"}, QStringLiteral("Soft 17"));
  add(QStringLiteral("Soft 17"), soft17_);
  peek_ = Choice({"Hole card, peeks", "No hole card"}, QStringLiteral("Hole card"));
  add(QStringLiteral("Hole card"), peek_);
  payout_ = Choice({"3:2", "6:5"}, QStringLiteral("Blackjack pays"));
  add(QStringLiteral("Blackjack pays"), payout_);
  doubling_ = Choice({"Any two cards", "9 to 11", "10 and 11"}, QStringLiteral("Double on"));
  add(QStringLiteral("Double on"), doubling_);
  splitHands_ = Number(2, 4, defaults.rules.splitHands, QStringLiteral("Split to hands"));
  add(QStringLiteral("Split to hands"), splitHands_);
  das_ = Check(QStringLiteral("Double after split"), defaults.rules.doubleAfterSplit);
  add(QString(), das_);
  surrender_ = Check(QStringLiteral("Late surrender"), true);
  add(QString(), surrender_);
  resplitAces_ = Check(QStringLiteral("Resplit Aces"), false);
  add(QString(), resplitAces_);
  hitSplitAces_ = Check(QStringLiteral("Hit split Aces"), false);
  add(QString(), hitSplitAces_);
  seats_ = Number(1, table::kMaxSeats, defaults.seats, QStringLiteral("Seats"));
  add(QStringLiteral("Seats"), seats_);
  // Seats are counted from 0 in the settings and from 1 on the screen, so one is added here and in
  // ShowSettings and taken off again in SettingsFromControls.
  playerSeat_ = Number(1, table::kMaxSeats, defaults.playerSeat + 1, QStringLiteral("Your seat"));
  add(QStringLiteral("Your seat"), playerSeat_);
  penetration_ = new QDoubleSpinBox;
  penetration_->setRange(0.5, 0.9);
  penetration_->setSingleStep(0.05);
  penetration_->setValue(defaults.penetration);
  add(QStringLiteral("Penetration"), penetration_);
  system_ = new QComboBox;
  for (const CountSystem& system : CountSystems()) system_->addItem(ToQString(std::string(system.name)));
  add(QStringLiteral("Count"), system_);
  // The index is cast straight to Rounding, so the entries have to stand in the order of that
  // type's values. The count checks below depend on their order in the same way, whereas the index
  // plays are matched by their text.
  rounding_ = Choice({"floor", "truncate", "nearest"}, QStringLiteral("True count rounding"));
  add(QStringLiteral("True count rounding"), rounding_);
  indices_ = Choice({"none", "i18", "fab4", "i18+fab4", "all"}, QStringLiteral("Index plays"));
  indices_->setCurrentText(QStringLiteral("i18+fab4"));
  add(QStringLiteral("Index plays"), indices_);
  spread_ = new QLineEdit(ToQString(defaults.spread.Text()));
  FitTextFields();
  add(QStringLiteral("Spread (count:units)"), spread_);
  tableMin_ = Number(1, 10000, defaults.tableMin, QStringLiteral("Table minimum"));
  add(QStringLiteral("Table minimum"), tableMin_);
  tableMax_ = Number(1, 100000, defaults.tableMax, QStringLiteral("Table maximum"));
  add(QStringLiteral("Table maximum"), tableMax_);
  bankroll_ = Number(1, 10000000, defaults.bankroll, QStringLiteral("Bankroll"));
  add(QStringLiteral("Bankroll"), bankroll_);
  stopOnMistake_ = Check(QStringLiteral("Stop on each mistake"), defaults.stopOnMistake);
  add(QString(), stopOnMistake_);
  countChecks_ = Choice({"Never", "At the shuffle", "Now and then", "Both"}, QStringLiteral("Count checks"));
  countChecks_->setCurrentIndex(1);
  add(QStringLiteral("Count checks"), countChecks_);
  pace_ = Choice({"Slow (1.2 s a card)", "Casino (0.7 s)", "Fast (0.3 s)", "At once"}, QStringLiteral("Dealing speed"));
  pace_->setCurrentIndex(1);
  add(QStringLiteral("Dealing speed"), pace_);
  // The speed, the stops and the count checks change nothing in the game: they apply at once,
  // without sitting down anew. Every other setting waits for Apply, and says so while it waits.
  connect(pace_, &QComboBox::currentIndexChanged, this,
          [this](int index) { session_->SetPace(std::chrono::milliseconds(kPaces[index])); });
  // These handlers look up session_ when they run and do not keep a pointer, so they still reach
  // the right session after Apply has replaced it.
  connect(stopOnMistake_, &QCheckBox::toggled, this, [this](bool on) { session_->SetStopOnMistake(on); });
  connect(countChecks_, &QComboBox::currentIndexChanged, this,
          [this](int index) { session_->SetCountChecks(static_cast<table::CountCheckWhen>(index)); });
  // The connections come after the starting values, so filling in the controls sets nothing off. A
  // new setting that waits for Apply has to be connected here and also handled in ShowSettings,
  // PendingSettings and SettingsFromControls.
  for (QSpinBox* box : {decks_, splitHands_, seats_, playerSeat_, tableMin_, tableMax_, bankroll_}) {
    connect(box, &QSpinBox::valueChanged, this, &TableWindow::ShowPending);
  }
  for (QComboBox* box : {soft17_, peek_, payout_, doubling_, system_, rounding_, indices_}) {
    connect(box, &QComboBox::currentIndexChanged, this, &TableWindow::ShowPending);
  }
  for (QCheckBox* box : {das_, surrender_, resplitAces_, hitSplitAces_}) {
    connect(box, &QCheckBox::toggled, this, &TableWindow::ShowPending);
  }
  connect(penetration_, &QDoubleSpinBox::valueChanged, this, &TableWindow::ShowPending);
  connect(spread_, &QLineEdit::textChanged, this, &TableWindow::ShowPending);

  auto* buttons = new QHBoxLayout;
  apply_ = new QPushButton(QStringLiteral("&Apply and sit down"));
  undo_ = new QPushButton(QStringLiteral("&Undo changes"));
  undo_->setAccessibleName(QStringLiteral("Undo changes"));
  buttons->addWidget(apply_);
  buttons->addWidget(undo_);
  // The fields take rows 0 to 5, so row 6 is free. The 23 fields make four pairs of columns, eight
  // in all: the buttons span the first three and the text the other five.
  form->addLayout(buttons, 6, 0, 1, 3);
  pending_ = new ValueLabel(QStringLiteral("Settings in force"), nullptr);
  pending_->setWordWrap(true);
  form->addWidget(pending_, 6, 3, 1, 5);
  connect(apply_, &QPushButton::clicked, this, [this] { Apply(SettingsFromControls()); });
  connect(undo_, &QPushButton::clicked, this, [this] { ShowSettings(session_->Settings()); });
}

// Sets every control from the given settings, for Undo and after Apply. It leaves the session's
// game alone, but the speed, the stops and the count checks still reach the session through their
// own signals.
void TableWindow::ShowSettings(const TableSettings& s) {
  // Each control set below signals a change. The flag keeps ShowPending quiet until all are set;
  // otherwise it would compare a half-filled form with the session again and again.
  showingSettings_ = true;
  decks_->setValue(s.rules.decks);
  soft17_->setCurrentIndex(s.rules.hitsSoft17 ? 1 : 0);
  peek_->setCurrentIndex(s.rules.dealerPeeks ? 0 : 1);
  payout_->setCurrentIndex(s.rules.payout == Payout::SixToFive ? 1 : 0);
  doubling_->setCurrentIndex(s.rules.doubling == DoubleRule::NineToEleven   ? 1
                             : s.rules.doubling == DoubleRule::TenToEleven ? 2
                                                                           : 0);
  splitHands_->setValue(s.rules.splitHands);
  das_->setChecked(s.rules.doubleAfterSplit);
  surrender_->setChecked(s.rules.surrender == SurrenderRule::Late);
  resplitAces_->setChecked(s.rules.resplitAces);
  hitSplitAces_->setChecked(s.rules.hitSplitAces);
  seats_->setValue(s.seats);
  playerSeat_->setValue(s.playerSeat + 1);
  penetration_->setValue(s.penetration);
  for (std::size_t i = 0; i < CountSystems().size(); ++i) {
    if (CountSystems()[i].id == s.system) system_->setCurrentIndex(static_cast<int>(i));
  }
  rounding_->setCurrentIndex(static_cast<int>(s.rounding));
  indices_->setCurrentText(ToQString(std::string(table::IndexSetName(s.indices))));
  spread_->setText(ToQString(s.spread.Text()));
  tableMin_->setValue(s.tableMin);
  tableMax_->setValue(s.tableMax);
  bankroll_->setValue(s.bankroll);
  stopOnMistake_->setChecked(s.stopOnMistake);
  countChecks_->setCurrentIndex(static_cast<int>(s.countChecks));
  // A pace the list does not offer becomes the nearest one it does, at the table too.
  int pace = 0;
  // Only a strictly smaller distance replaces the choice, so a tie goes to the slower pace: 500 ms
  // is 200 away from both 700 and 300, and becomes 700.
  for (int i = 0; i < static_cast<int>(std::size(kPaces)); ++i) {
    if (std::abs(kPaces[i] - s.pace.count()) < std::abs(kPaces[pace] - s.pace.count())) pace = i;
  }
  pace_->setCurrentIndex(pace);
  // Setting the index signals only when it changes, so the session is told directly. Otherwise a
  // pace not on the list would stay in force behind a box that shows another.
  session_->SetPace(std::chrono::milliseconds(kPaces[pace]));
  showingSettings_ = false;
  ShowPending();
}

// Lists the names of the settings whose controls differ from the session's. The speed, the stops
// and the count checks are left out, because they never wait for Apply.
QStringList TableWindow::PendingSettings() const {
  const TableSettings& now = session_->Settings();
  const TableSettings c = SettingsFromControls();
  QStringList names;
  const auto note = [&names](bool differs, const QWidget* control) {
    if (!differs) return;
    const auto* box = qobject_cast<const QCheckBox*>(control);
    // A check box is named by its visible text, since its accessible name was left empty when it
    // was added; any other control goes by its accessible name.
    names << (box != nullptr ? box->text() : control->accessibleName());
  };
  note(c.rules.decks != now.rules.decks, decks_);
  note(c.rules.hitsSoft17 != now.rules.hitsSoft17, soft17_);
  note(c.rules.dealerPeeks != now.rules.dealerPeeks, peek_);
  note(c.rules.payout != now.rules.payout, payout_);
  note(c.rules.doubling != now.rules.doubling, doubling_);
  note(c.rules.splitHands != now.rules.splitHands, splitHands_);
  note(c.rules.doubleAfterSplit != now.rules.doubleAfterSplit, das_);
  note(c.rules.surrender != now.rules.surrender, surrender_);
  note(c.rules.resplitAces != now.rules.resplitAces, resplitAces_);
  note(c.rules.hitSplitAces != now.rules.hitSplitAces, hitSplitAces_);
  note(c.seats != now.seats, seats_);
  note(c.playerSeat != now.playerSeat, playerSeat_);
  // The field shows two decimals of the penetration.
  note(std::lround(c.penetration * 100) != std::lround(now.penetration * 100), penetration_);
  note(c.system != now.system, system_);
  note(c.rounding != now.rounding, rounding_);
  note(c.indices != now.indices, indices_);
  // The spread is parsed here and not taken from c, because SettingsFromControls replaces an
  // unreadable text with the session's spread, which would look unchanged. Starting from false
  // makes such a text count as pending. Comparing the parsed forms means that another way of
  // writing the same spread does not.
  bool sameSpread = false;
  try {
    sameSpread = table::BetSpread::Parse(spread_->text().toStdString()).Text() == now.spread.Text();
  } catch (const std::invalid_argument&) {
  }
  note(!sameSpread, spread_);
  note(c.tableMin != now.tableMin, tableMin_);
  note(c.tableMax != now.tableMax, tableMax_);
  note(c.bankroll != now.bankroll, bankroll_);
  return names;
}

void TableWindow::ShowPending() {
  // The session is checked as well as the flag, since the comparison below reads its settings.
  if (showingSettings_ || session_ == nullptr) return;
  const QStringList names = PendingSettings();
  const QString text =
      names.isEmpty()
          ? QStringLiteral("The settings shown are in force. Speed, stops and count checks change at once; the "
                           "others start a new shoe when you apply them.")
          : QStringLiteral("Not yet in force: %1. Apply and sit down starts a new shoe with them; Undo changes "
                           "shows the table's settings again.")
                .arg(names.join(QStringLiteral(", ")));
  pending_->setText(text);
  apply_->setAccessibleDescription(text);
  undo_->setEnabled(!names.isEmpty());
}

// Builds settings from the controls as they stand and never fails on a bad spread, so it can run
// at every keystroke. It starts from the defaults, so a setting without a control keeps its
// default value.
TableSettings TableWindow::SettingsFromControls() const {
  TableSettings s;
  s.rules.decks = decks_->value();
  s.rules.hitsSoft17 = soft17_->currentIndex() == 1;
  s.rules.dealerPeeks = peek_->currentIndex() == 0;
  s.rules.payout = payout_->currentIndex() == 1 ? Payout::SixToFive : Payout::ThreeToTwo;
  s.rules.doubling = doubling_->currentIndex() == 1   ? DoubleRule::NineToEleven
                     : doubling_->currentIndex() == 2 ? DoubleRule::TenToEleven
                                                      : DoubleRule::AnyTwo;
  s.rules.splitHands = splitHands_->value();
  s.rules.doubleAfterSplit = das_->isChecked();
  s.rules.surrender = surrender_->isChecked() ? SurrenderRule::Late : SurrenderRule::None;
  s.rules.resplitAces = resplitAces_->isChecked();
  s.rules.hitSplitAces = hitSplitAces_->isChecked();
  s.seats = seats_->value();
  s.playerSeat = playerSeat_->value() - 1;
  s.penetration = penetration_->value();
  s.system = CountSystems()[static_cast<std::size_t>(system_->currentIndex())].id;
  s.rounding = static_cast<Rounding>(rounding_->currentIndex());
  s.indices = table::IndexSetOf(indices_->currentText().toStdString()).value_or(table::IndexSet::None);
  try {
    s.spread = table::BetSpread::Parse(spread_->text().toStdString());
  } catch (const std::invalid_argument&) {
    // A half-typed spread falls back to the one in force. Apply parses the text itself first, so
    // this stand-by value is not what the user ends up with there.
    s.spread = session_->Settings().spread;
  }
  s.tableMin = tableMin_->value();
  s.tableMax = tableMax_->value();
  s.bankroll = bankroll_->value();
  s.stopOnMistake = stopOnMistake_->isChecked();
  s.countChecks = static_cast<table::CountCheckWhen>(countChecks_->currentIndex());
  s.pace = std::chrono::milliseconds(kPaces[pace_->currentIndex()]);
  return s;
}

// Keeps the listener in the window as well as passing it to the session, because Apply makes a new
// session that has to be given it again. The inner function holds the pointer of the session it is
// set on, so a finished shoe is reported with the settings it was played under.
void TableWindow::SetShoeListener(std::function<void(const TableSettings&, const table::ShoeSummary&)> listener) {
  shoeListener_ = std::move(listener);
  table::TableSession* session = session_.get();
  session_->SetShoeListener([this, session](const table::ShoeSummary& shoe) {
    if (shoeListener_) shoeListener_(session->Settings(), shoe);
  });
}

// Starts a new session with the given settings, and returns false with the reason shown and
// announced if the spread or the settings are refused. In that case the old session goes on and
// the controls keep what the user typed.
bool TableWindow::Apply(const TableSettings& settings) {
  try {
    // Only the exception matters here and the result is dropped. SettingsFromControls hides an
    // unreadable spread by using the old one, so without this check the user would sit down with a
    // spread other than the one typed.
    table::BetSpread::Parse(spread_->text().toStdString());
  } catch (const std::invalid_argument& e) {
    // The parser names itself for the command line; here the user is told in a sentence.
    QString why = QString::fromUtf8(e.what());
    why.remove(QRegularExpression(QStringLiteral("^bet spread: ")));
    if (!why.endsWith(QLatin1Char('.'))) why += QLatin1Char('.');
    verdict_->setText(QStringLiteral("The spread was not changed: ") + why);
    announcer_->Announce(verdict_->text());
    return false;
  }
  try {
    // The new session is fully built before it replaces the old one, so a constructor that throws
    // leaves the game in progress untouched. Raising the seed gives each session its own shoe
    // while a fixed starting seed stays repeatable: a window made with 7 uses 8 for the next
    // table.
    session_ = std::make_unique<table::TableSession>(settings, clock_, ++seed_);
    if (shoeListener_) SetShoeListener(shoeListener_);
  } catch (const std::invalid_argument& e) {
    verdict_->setText(QString::fromUtf8(e.what()));
    announcer_->Announce(verdict_->text());
    return false;
  }
  // The controls show what is now in force, whatever they showed before.
  ShowSettings(settings);
  // Sat down, the player bets and plays: the keys for it work at once, without a way back
  // through the settings.
  playArea_->setFocus();
  verdict_->setText(QStringLiteral("A new shoe, shuffled. Place your bet."));
  announcer_->Announce(verdict_->text());
  Refresh();
  return true;
}

// Brings every widget in line with the session and is the last step of each successful user
// action. It depends on nothing but the session's state and the focus, so an extra call does no
// harm.
void TableWindow::Refresh() {
  // Comes first, so that whatever has fallen due by now is already part of the state read below.
  session_->Tick();
  const table::ShownTable& shown = session_->Shown();
  const Card names;
  // Builds the sentence a screen reader gets for a hand: the owner, the cards, the total if there
  // is one, and any extra. In a shown hand kNoCard marks a card lying face down, so it is read out
  // as such and not skipped.
  auto describe = [&](const QString& who, const std::vector<CardCode>& cards, const std::string& total,
                      const QString& extra) {
    QStringList words;
    for (const CardCode c : cards) {
      words << (c == kNoCard ? QStringLiteral("face-down card") : ToQString(names.ShowCard(c)));
    }
    QString text = who + QStringLiteral(": ") + (words.isEmpty() ? QStringLiteral("no cards") : words.join(QStringLiteral(", ")));
    if (!total.empty()) text += QStringLiteral("; ") + ToQString(total);
    return text + extra;
  };
  dealer_->SetHand(shown.dealer, describe(QStringLiteral("Dealer"), shown.dealer, shown.dealerTotal, {}), false);
  const QString dealerText = QStringLiteral("Dealer") + (shown.dealerTotal.empty() ? QString() : QStringLiteral(": ") + ToQString(shown.dealerTotal));
  dealerTotal_->setText(dealerText);
  dealerTotal_->setAccessibleName(dealerText);
  for (int s = 0; s < table::kMaxSeats; ++s) {
    const bool present = s < static_cast<int>(shown.seats.size());
    const table::ShownSeat* seat = present ? &shown.seats[static_cast<std::size_t>(s)] : nullptr;
    QLabel* name = seatNames_[static_cast<std::size_t>(s)];
    name->setVisible(present);
    if (present) {
      QStringList totals;
      for (const table::ShownHand& hand : seat->hands) {
        // A hand without a total is passed over, so an empty seat shows its name alone, and a
        // split seat shows its totals with a slash between them.
        if (!hand.total.empty()) totals << ToQString(hand.total) + (hand.doubled ? QStringLiteral(" (doubled)") : QString());
      }
      const QString text = ToQString(seat->name) + (totals.isEmpty() ? QString() : QStringLiteral(": ") + totals.join(QStringLiteral(" / ")));
      name->setText(text);
      name->setAccessibleName(text);
    }
    for (int h = 0; h < table::kMaxHandsPerSeat; ++h) {
      HandView* view = seatHands_[static_cast<std::size_t>(s)][static_cast<std::size_t>(h)];
      const bool has = present && h < static_cast<int>(seat->hands.size());
      // The first view of an occupied seat stays visible even without cards, which holds its place
      // in the row between rounds; the views for split hands appear only when used.
      view->setVisible(present && (h == 0 || has));
      // For a seat not in play the seat pointer is null, so nothing below this line may run for
      // it.
      if (!present) continue;
      if (has) {
        const table::ShownHand& hand = seat->hands[static_cast<std::size_t>(h)];
        QString who = ToQString(seat->name);
        if (seat->hands.size() > 1) who += QStringLiteral(", hand %1").arg(h + 1);
        QString extra = QStringLiteral("; %1bet $%2").arg(hand.doubled ? QStringLiteral("doubled, ") : QString()).arg(hand.bet);
        if (!hand.result.empty()) extra += QStringLiteral("; ") + ToQString(hand.result);
        view->SetHand(hand.cards, describe(who, hand.cards, hand.total, extra), hand.active, hand.doubled, hand.bet);
      } else {
        // Clears the view as well as hiding it, so that no old cards come up when it is next
        // shown.
        view->SetHand({}, ToQString(seat->name) + QStringLiteral(": no cards"), false);
      }
    }
  }

  const TablePhase phase = session_->Phase();
  const table::TableSettings& settings = session_->Settings();
  // While a round is on, a double or a split puts more than the bet at risk: the line says how
  // much, hand by hand.
  QString stake = QStringLiteral("Bet $%1").arg(session_->Bet());
  if (phase != TablePhase::Betting && settings.playerSeat < static_cast<int>(shown.seats.size())) {
    const auto& hands = shown.seats[static_cast<std::size_t>(settings.playerSeat)].hands;
    std::int64_t atRisk = 0;
    QStringList each;
    for (const table::ShownHand& hand : hands) {
      atRisk += hand.bet;
      each << QStringLiteral("$%1").arg(hand.bet);
    }
    // Shown only when the hands carry more than the bet. With a bet of $10, a split and one of the
    // two hands doubled, the line reads "Bet $10, at risk $30 ($20 + $10)"; a single doubled hand
    // gets no list.
    if (atRisk > session_->Bet()) {
      stake += QStringLiteral(", at risk $%1").arg(atRisk);
      if (each.size() > 1) stake += QStringLiteral(" (") + each.join(QStringLiteral(" + ")) + QLatin1Char(')');
    }
  }
  money_->setText(QStringLiteral("Bankroll %1   %2   Table $%3 to $%4   Cards left %5")
                      .arg(Dollars(session_->Bankroll()))
                      .arg(stake)
                      .arg(settings.tableMin)
                      .arg(settings.tableMax)
                      .arg(session_->ShownCardsLeft()));
  const QString chipNames[] = {QStringLiteral("+$%1").arg(settings.tableMin), QStringLiteral("+$%1").arg(5 * settings.tableMin),
                               QStringLiteral("+$%1").arg(25 * settings.tableMin)};
  for (std::size_t i = 0; i < chips_.size(); ++i) {
    chips_[i]->setText(chipNames[i] + QStringLiteral(" chip"));
    // The plus sign is dropped for the spoken name: "+$50" becomes "Add a $50 chip".
    chips_[i]->setAccessibleName(QStringLiteral("Add a %1 chip").arg(chipNames[i].mid(1)));
    chips_[i]->setEnabled(phase == TablePhase::Betting);
  }
  // A focused button greyed out below hands the focus on along the tab order, out into the
  // settings, where the play keys do not reach: it comes back to the play area instead.
  const QWidget* focused = QApplication::focusWidget();
  // Taken before any button is disabled, because afterwards the focus may already have moved. The
  // play area is compared separately, since a widget does not count as its own ancestor.
  const bool focusInPlay = focused != nullptr && (focused == playArea_ || playArea_->isAncestorOf(focused));
  const bool betting = phase == TablePhase::Betting;
  deal_->setEnabled(betting);
  betUp_->setEnabled(betting);
  betDown_->setEnabled(betting);
  clearBet_->setEnabled(betting);
  const table::ActionSet allowed = session_->Allowed();
  for (const PlayKey& k : kPlayKeys) play_[static_cast<std::size_t>(k.action)]->setEnabled(allowed.Has(k.action));
  const bool insurance = phase == TablePhase::Insurance;
  insure_->setEnabled(insurance);
  decline_->setEnabled(insurance);
  insure_->setText(insurance && session_->OffersEvenMoney() ? QStringLiteral("Even money (I)") : QStringLiteral("Insurance (I)"));
  continue_->setEnabled(phase == TablePhase::Stopped || phase == TablePhase::ShoeOver);
  const bool asking = phase == TablePhase::CountCheck;
  countQuestion_->setText(asking ? ToQString(session_->CountQuestion()) : QStringLiteral("Count check"));
  countAnswer_->setEnabled(asking);
  // The focus moves to the field only if it is not there yet, so a refresh during typing leaves
  // the cursor alone. The field lies inside the play area, so the check below does not take the
  // focus away again.
  if (asking && !countAnswer_->hasFocus()) countAnswer_->setFocus();
  if (focusInPlay) {
    const QWidget* now = QApplication::focusWidget();
    if (now == nullptr || (now != playArea_ && !playArea_->isAncestorOf(now))) playArea_->setFocus();
  }

  // When the session has no verdict the label keeps its text, so a message put there by Apply
  // stays readable after the refresh that follows it.
  if (!session_->Verdict().empty()) verdict_->setText(ToQString(session_->Verdict()));
  QString summary = QStringLiteral("This shoe: ") + ToQString(session_->CurrentShoe().Text());
  if (phase == TablePhase::ShoeOver && !session_->CurrentShoe().mistakes.empty()) {
    // The end-of-shoe review: every mistake, as its verdict said it.
    summary += QStringLiteral("\nThe mistakes of this shoe:");
    int n = 0;
    for (const std::string& mistake : session_->CurrentShoe().mistakes) {
      summary += QStringLiteral("\n%1. ").arg(++n) + ToQString(mistake);
    }
  }
  if (!session_->Shoes().empty()) {
    summary += QStringLiteral("\nThe session, %1 shoes: ").arg(session_->Shoes().size()) + ToQString(session_->Session().Text());
  }
  summary_->setText(summary);

  // A split's row, or a longer money line, can make the content larger than the open window:
  // the window grows with it, as far as its screen allows, rather than scroll the play away.
  if (isVisible() && content_ != nullptr) {
    // The hands just shown or hidden and the texts just changed have not told their layouts
    // yet: each layout, inner first, is worked out afresh.
    for (QWidget* w : {felt_, playArea_, content_}) {
      w->layout()->invalidate();
      w->layout()->activate();
    }
    const QSize wanted = content_->sizeHint();
    // The visible part of the scroll area. Inside this block the name hides the table state called
    // shown above.
    const QSize shown = scroller_->viewport()->size();
    // Only when the content has just grown: a window the user made smaller stays so.
    const bool grew = wanted.width() > contentSize_.width() || wanted.height() > contentSize_.height();
    // Remembered at every refresh of an open window, including when the content shrinks, so that a
    // later split counts as growth again.
    contentSize_ = wanted;
    if (grew && (wanted.width() > shown.width() || wanted.height() > shown.height())) {
      const QRect area = AvailableArea(this);
      const QSize room = area.size() - FrameAllowance(this);
      // Skipped once the window already fills the available room in both directions, since it
      // could not grow any further.
      if (width() < room.width() || height() < room.height()) ShowWholeContent(this, content_, size());
    }
  }

  const auto said = session_->TakeAnnouncements();
  if (!said.empty()) {
    QStringList parts;
    for (const std::string& text : said) parts << ToQString(text);
    // Everything said since the last refresh goes out as one message, in order.
    announcer_->Announce(parts.join(QStringLiteral(". ")));
  }
  if (const auto due = session_->NextDue()) {
    const auto wait = *due - clock_->Now();
    // An event already overdue gives a wait of 0 and runs as soon as the event loop is free.
    // Starting a running timer restarts it, so a user action in between leaves just one wait
    // pending. With 1700 ms due and the clock at 1000, it waits 700 ms.
    timer_->start(static_cast<int>(std::max<long long>(0, wait.count())));
  }
}

void TableWindow::OnTimer() { Refresh(); }

void TableWindow::Act(Action action) {
  // The play keys work regardless of whether their button is enabled, so this check is what stops
  // a play the session does not allow.
  if (!session_->Allowed().Has(action)) return;
  session_->Act(action);
  Refresh();
}

// One key for whatever comes next: it submits a count, deals, or goes on after a stop or the end
// of a shoe. In any other phase, such as while insurance is offered, it does nothing, so Enter
// cannot skip a decision.
void TableWindow::DealOrContinue() {
  const TablePhase phase = session_->Phase();
  if (phase == TablePhase::CountCheck) {
    SubmitCount();  // Enter in the answer field comes here first
    return;
  }
  if (phase == TablePhase::Betting) {
    session_->Deal();
  } else if (phase == TablePhase::Stopped || phase == TablePhase::ShoeOver) {
    session_->Continue();
  } else {
    return;
  }
  Refresh();
}

void TableWindow::SubmitCount() {
  // This is reached both from the answer field and through DealOrContinue; the check makes a call
  // without a question open do nothing.
  if (session_->Phase() != TablePhase::CountCheck) return;
  bool ok = false;
  const int count = countAnswer_->text().trimmed().toInt(&ok);
  // An empty field or a text such as 2.5 ends here. The question stays open and the text stays in
  // the field to be corrected.
  if (!ok) {
    verdict_->setText(QStringLiteral("Type the count as a whole number, such as 3 or -2."));
    announcer_->Announce(verdict_->text());
    return;
  }
  countAnswer_->clear();
  session_->AnswerCount(count);
  // The focus leaves the field before Refresh disables it, so the play keys work again straight
  // away.
  playArea_->setFocus();
  Refresh();
}

}  // namespace vorpeth::view
