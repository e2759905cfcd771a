#include <gtest/gtest.h>

#include "ganu/core/PickBuffer.h"

namespace ganu {
namespace {

// Rows 0 to 99 by blocks 0 to 10; every address outside fails with run-time error 9 instead of touching memory.
TEST(PickBufferTest, AddressesOutsideTheBufferFailWithErrorNine) {
  PickBuffer buffer;
  buffer.at(99, 10) = QStringLiteral("last");
  EXPECT_EQ(buffer[1099], QStringLiteral("last"));
  buffer[1 + 100 * 10] = QStringLiteral("eleventh debit line");  // a voucher's debit line m sits in block m
  EXPECT_EQ(buffer.at(1, 10), QStringLiteral("eleventh debit line"));

  const std::pair<int, int> outside[] = {{100, 0}, {-1, 0}, {0, 11}, {0, -1}, {32767, 0}};
  for (const auto& [row, block] : outside) {
    try {
      buffer.at(row, block) = QStringLiteral("x");
      ADD_FAILURE() << row << "," << block;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), 9);
    }
  }
  for (int slot : {-1, 1100, 1 + 100 * 11}) EXPECT_THROW(buffer[slot], RuntimeError) << slot;
}

}  // namespace
}  // namespace ganu
