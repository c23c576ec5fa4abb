// Starts one of three windows the way the program starts, and reports when its first frame has
// been painted: the trainer itself; a plain window with the trainer's widgets, texts and fonts
// and no logic behind them (no shoe, no shuffles, no picture store), the limit that the trainer
// can approach; and an empty QMainWindow of the same size.
//   vorpeth_startup_probe trainer|plain|empty
// Once the first paint of the window has been handled (and the frame handed to the window
// system), it writes one line to stdout, "<steady clock in ns> <peak resident memory in kB>", and
// quits. The start-up benchmark starts it as a child process and times it from spawn to that
// moment; what Qt does while it quits is not counted.
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "app/trainer_app.h"
#include "qtsupport/fonts.h"
#include "qtsupport/pixels.h"
#include "trainer/trainer_layout.h"
#include "trainer/view/trainer_window.h"

namespace {

namespace layout = vorpeth::trainer_layout;
using vorpeth::view::DesignFont;
using vorpeth::view::PixelRect;
using vorpeth::view::PixelsFromTwips;

long PeakResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

class FirstFrame : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Runs once the paint and the flush that follows it are done.
      QTimer::singleShot(0, qApp, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld %ld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    PeakResidentKilobytes());
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

QLabel* PlainLabel(QWidget* parent, const vorpeth::TwipsRect& place, double points,
                   Qt::Alignment alignment, const char* text, bool opaque = true) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setGeometry(PixelRect(place));
  label->setFont(DesignFont("Arial", points, true));
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setAutoFillBackground(opaque);
  if (!opaque) label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

QLineEdit* PlainDisplay(QWidget* parent, const vorpeth::TwipsRect& place, const char* text) {
  auto* display = new QLineEdit(QString::fromLatin1(text), parent);
  display->setGeometry(PixelRect(place));
  display->setFont(DesignFont("Arial", 12, true));
  display->setAlignment(Qt::AlignCenter);
  display->setReadOnly(true);
  display->setEnabled(false);
  QPalette greyed = display->palette();
  greyed.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));
  display->setPalette(greyed);
  return display;
}

// The trainer window as it first appears, built from the same layout table and fonts, with
// nothing behind it.
std::unique_ptr<QMainWindow> MakePlainWindow() {
  auto window = std::make_unique<QMainWindow>();
  window->setWindowTitle(QStringLiteral("Vorpeth Trainer - Orlanek"));
  auto* client = new QWidget;
  window->setCentralWidget(client);

  auto* table = new QWidget(client);
  table->setGeometry(PixelRect(layout::kFrame1));
  QPalette green = table->palette();
  green.setColor(QPalette::Window, QColor(0, 128, 0));
  table->setPalette(green);
  table->setAutoFillBackground(true);
  QLabel* banner = PlainLabel(table, layout::kLabel2, 48, Qt::AlignHCenter,
                              "Garvossa Blackjack Counter", false);
  // Made smaller to a quarter point when it does not fit, as the trainer's banner is.
  QFont bannerFont = banner->font();
  const int width = banner->width();
  const int advance = QFontMetrics(bannerFont).horizontalAdvance(banner->text());
  if (advance > width) {
    bannerFont.setPointSizeF(std::floor(bannerFont.pointSizeF() * width / advance * 4.0) / 4.0);
    banner->setFont(bannerFont);
  }
  QPalette white = banner->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  banner->setPalette(white);
  for (const auto& place : layout::kCard) {
    auto* slot = new QLabel(table);
    slot->setGeometry(PixelRect(place));
    slot->setAttribute(Qt::WA_TranslucentBackground);
  }
  for (int i = 0; i < 4; ++i) {
    QLabel* hand = PlainLabel(table, layout::kLblCount[static_cast<std::size_t>(i)], 15.75,
                              Qt::AlignHCenter, "0", false);
    hand->setFrameShape(QFrame::Box);
    hand->hide();
  }
  PlainLabel(table, layout::kLblCount[8], 14.25, Qt::AlignLeft, "Table Total:", false);
  PlainLabel(table, layout::kLblCount[9], 14.25, Qt::AlignHCenter, "", false);

  PlainLabel(client, layout::kLblCardsLeft, 9.75, Qt::AlignLeft, "Cards Left");
  PlainDisplay(client, layout::kTxtCardsLeft, "416");
  PlainLabel(client, layout::kLabel1, 9.75, Qt::AlignLeft, "Decks Left");
  PlainDisplay(client, layout::kTxtCardsLeftbyDecks, "8");
  for (const auto& [place, text] : {std::pair{layout::kCmdDealBoard, "Deal"},
                                    std::pair{layout::kCmdShuffle, "ReShuffle"},
                                    std::pair{layout::kCmdShowCounts, "Show Counts"},
                                    std::pair{layout::kCmdClose, "Exit"}}) {
    auto* button = new QPushButton(QString::fromLatin1(text), client);
    button->setGeometry(PixelRect(place));
  }
  PlainLabel(client, layout::kLblCount[6], 12, Qt::AlignRight, "Running Count:");
  PlainLabel(client, layout::kLblCount[4], 14.25, Qt::AlignHCenter, "000");
  PlainLabel(client, layout::kLblCount[7], 12, Qt::AlignRight, "True Count:");
  PlainLabel(client, layout::kLblCount[5], 14.25, Qt::AlignHCenter, "0.00");
  PlainLabel(client, layout::kLblCount[10], 12, Qt::AlignRight, "Garvossa Bets:");
  PlainLabel(client, layout::kLblCount[11], 14.25, Qt::AlignHCenter, "0 Units");

  window->menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
  window->menuBar()->addMenu(QStringLiteral("Tools"))->addAction(QStringLiteral("Options"));
  window->menuBar()->addMenu(QStringLiteral("About"))->addAction(QStringLiteral("About Vorpeth"));
  window->resize(PixelsFromTwips(layout::kClientWidth),
                 PixelsFromTwips(layout::kClientHeight) + window->menuBar()->sizeHint().height());
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode != "trainer" && mode != "plain" && mode != "empty") {
    std::fprintf(stderr, "usage: %s trainer|plain|empty\n", argv[0]);
    return 2;
  }
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  if (mode != "empty") {
    vorpeth::app::SetUpApplication();  // names the application and loads its icon
  }
  FirstFrame firstFrame;
  std::unique_ptr<vorpeth::app::TrainerApp> app;
  std::unique_ptr<QMainWindow> other;
  QWidget* window = nullptr;
  if (mode == "trainer") {
    app = std::make_unique<vorpeth::app::TrainerApp>();
    window = &app->window();
  } else if (mode == "plain") {
    other = MakePlainWindow();
    window = other.get();
  } else {
    other = std::make_unique<QMainWindow>();
    other->setCentralWidget(new QWidget);
    other->resize(880, 460);
    window = other.get();
  }
  window->installEventFilter(&firstFrame);
  window->show();
  return QApplication::exec();
}
