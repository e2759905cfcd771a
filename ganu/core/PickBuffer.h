#pragma once
#include <QString>
#include <array>
#include <stdexcept>

#include "ganu/core/RuntimeError.h"

namespace ganu {

// The shared exchange buffer: 100 rows by 11 blocks of text through which windows and services hand one record
// at a time to each other. Slot = row + 100 x block. Every access is range-checked: a row outside 0..99 or a block
// outside 0..10 fails with run-time error 9, never touches memory outside the buffer. The buffer is never cleared
// as a whole; a writer writes exactly the slots of its record.
class PickBuffer {
 public:
  static constexpr int kRows = 100;
  static constexpr int kBlocks = 11;
  static constexpr int kSlots = kRows * kBlocks;

  QString& operator[](int slot) { return slots_[checkedSlot(slot)]; }
  const QString& operator[](int slot) const { return slots_[checkedSlot(slot)]; }
  QString& at(int row, int block) { return slots_[checkedSlot(row, block)]; }
  const QString& at(int row, int block) const { return slots_[checkedSlot(row, block)]; }

  static int checkedSlot(int slot) {
    if (slot < 0 || slot >= kSlots) throw outOfRange();
    return slot;
  }
  static int checkedSlot(int row, int block) {
    if (row < 0 || row >= kRows || block < 0 || block >= kBlocks) throw outOfRange();
    return row + kRows * block;
  }
  static RuntimeError outOfRange() { return RuntimeError(9, QStringLiteral("陣列索引超出範圍")); }

 private:
  std::array<QString, kSlots> slots_;
};

}  // namespace ganu
