#pragma once

#include "trainer/frm_bj_main.h"

namespace vorpeth::testing {

// Counts what the trainer window asks of its surroundings.
class FakeHost : public TrainerHost {
 public:
  void OpenOptions() override { ++options; }
  void OpenAbout() override { ++about; }
  void EndProgram() override { ++ended; }
  int options = 0;
  int about = 0;
  int ended = 0;
};

}  // namespace vorpeth::testing
