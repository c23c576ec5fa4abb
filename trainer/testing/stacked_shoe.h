#pragma once

// A prepared shoe for tests that lay known hands: handed to frmBJMain's prepared-shoe
// constructor, it deals the wanted cards first, in order.

#include <memory>
#include <vector>

#include "platform/testing/fake_random.h"
#include "shoe/bj_deck.h"

namespace vorpeth::testing {

// A new eight-deck shoe in code order with `dealtBefore` cards already dealt from it and then
// `wanted` on top. Its later shuffles replay a fixed list of values.
inline BJDeck StackedShoe(const std::vector<CardCode>& wanted, int dealtBefore = 0) {
  BJDeck shoe(std::make_shared<FakeRandom>(std::vector<float>{0.37f, 0.81f, 0.05f, 0.62f, 0.29f}));
  for (int i = 0; i < dealtBefore; ++i) shoe.DealTopCard();
  shoe.StackTop(wanted);
  return shoe;
}

}  // namespace vorpeth::testing
