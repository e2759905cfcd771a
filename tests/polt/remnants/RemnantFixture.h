#pragma once
#include <QString>
#include <functional>
#include <string>

#include "polt/remnants/Remnants.h"
#include "tests/polt/support/PoltFixture.h"

namespace polt::remnants::test {

// The production database prepared, with a few materials and thicknesses, and triggers that make a chosen write
// to the remnant tables fail with a real SQLite error.
class RemnantTest : public polt::test::PoltTest {
 protected:
  RemnantTest();

  void addMaterialRow(const QString& code, const QString& name, const QVariant& factor);
  void addThicknessRow(const QString& code, const QString& name);
  void addRemnantRow(const QString& no, const QString& material, const QString& thickness, double width, double length,
                     double quantity, const QVariant& note = {});
  // Every row of the four tables as text, to compare a state before and after.
  std::string state() const;
  double quantityOf(const QString& no) const;

  // Counts every insert, update and delete of 材質, 板厚, 餘料 and 進貨; the write whose count reaches the limit
  // fails ("注入的寫入失敗").
  void installWriteCounters();
  void failAt(int n);
  // Runs `attempt` with the first write failing, then the second, and so on until it goes through; each refused
  // attempt must leave the tables as they were. Returns the number of the write that no longer failed.
  int failEachWriteInTurn(const std::function<bool()>& attempt);

  std::unique_ptr<db::Connection> connection;
};

}  // namespace polt::remnants::test
