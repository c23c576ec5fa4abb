#pragma once

#include <QWidget>

namespace vorpeth::view {

// A discard tray seen from the side: a box as deep as the whole shoe, marked at each deck,
// filled with the cards dealt so far. Players judge the decks left by the tray's depth.
class DiscardTrayWidget : public QWidget {
  Q_OBJECT

 public:
  // Numbers in its description are written with `decimalSeparator`, the drill's.
  explicit DiscardTrayWidget(char decimalSeparator = '.', QWidget* parent = nullptr);

  // `shoeCards` in the whole shoe, `cardsLeft` still to deal; the tray holds the difference.
  void SetShoe(int shoeCards, int cardsLeft);
  int Discards() const { return shoeCards_ - cardsLeft_; }

  // The filled part of the tray, in widget coordinates.
  QRect FilledArea() const;
  QRect TrayArea() const;

  QSize sizeHint() const override { return {76, 112}; }
  QSize minimumSizeHint() const override { return {50, 80}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  char separator_;
  int shoeCards_ = 52;
  int cardsLeft_ = 52;
};

}  // namespace vorpeth::view
