#pragma once

#include <QWidget>

namespace vorpeth::view {

// A discard tray seen from the side, to scale: a box as deep as the largest shoe (eight decks),
// marked at each deck, with a line at the top of this shoe, filled with the cards dealt so far.
// A deck is as deep whatever the shoe, as in a casino's tray, so players judge the decks left by
// the tray's depth as they would at the table.
class DiscardTrayWidget : public QWidget {
  Q_OBJECT

 public:
  // Numbers in its description are written with `decimalSeparator`, the drill's.
  explicit DiscardTrayWidget(char decimalSeparator = '.', QWidget* parent = nullptr);

  // `shoeCards` in the whole shoe, `cardsLeft` still to deal; the tray holds the difference.
  // Its description names the cards only when `tellCards` (the question names them too), and
  // otherwise how full the tray is to the nearest whole deck.
  void SetShoe(int shoeCards, int cardsLeft, bool tellCards = true);
  int Discards() const { return shoeCards_ - cardsLeft_; }

  // The filled part of the tray, in widget coordinates.
  QRect FilledArea() const;
  QRect TrayArea() const;

  QSize sizeHint() const override { return {84, 190}; }
  QSize minimumSizeHint() const override { return {56, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  char separator_;
  int shoeCards_ = 52;
  int cardsLeft_ = 52;
  static constexpr int kTrayDecks = 8;
};

}  // namespace vorpeth::view
