// The remnant store's rules: width classes, codes and numbers, the one weight rule that the list, the receipts and
// the statistics share, and the writes of receipts, use, return, notes and deletions, each all or nothing and
// decided on what is stored.
#include <QDate>

#include <sqlite3.h>

#include "tests/polt/remnants/RemnantFixture.h"

namespace polt::remnants::test {
namespace {

// Taiwan's calendar counts years from 1911, so this day is 113/01/15, stored as 1130115, and its
// month's receipt numbers begin with 11301.
const QDate kToday(2024, 1, 15);

// Classes 1 to 8 span 200 whole units each with both ends included: 1 to 200, 201 to 400, up to
// 1401 to 1600. A fraction between two of them, such as 200.5 or 1600.5, gives 0, as do zero and
// negative widths. Class 9 starts at 1601 and takes fractions too, so 1601.5 is in it.
TEST(WidthClassTest, EachWidthFallsInItsClassAndTheGapsBetweenClassesInNone) {
  const std::pair<double, int> cases[] = {
      {-5, 0},  {0, 0},    {0.5, 0},  {1, 1},     {200, 1},  {200.5, 0}, {201, 2},    {400, 2},    {400.5, 0},
      {401, 3}, {600, 3},  {601, 4},  {800, 4},   {801, 5},  {1000, 5},  {1001, 6},   {1200, 6},   {1201, 7},
      {1400, 7}, {1401, 8}, {1600, 8}, {1600.5, 0}, {1601, 9}, {1601.5, 9}, {5000, 9}};
  for (const auto& [width, expected] : cases) EXPECT_EQ(WidthClass(width), expected) << width;
}

// The expected weight is thickness x width x length x factor x quantity / 1000. For the first
// case, 2 x 500 x 1000 x 7.85 x 2 = 15,700,000, which shows as 15700.00. A thickness without
// digits counts as 0 and so weighs nothing.
TEST(SheetWeightTest, OneThicknessRuleReadsTheNumberWhereverTheUnitLetterStands) {
  struct Case {
    const char* thickness;
    double factor, width, length, quantity;
    // Compared as text, because rounding to two decimals is part of what is checked.
    const char* shown;
  };
  const Case cases[] = {
      {"2T", 7.85, 500, 1000, 2, "15700.00"},
      {"1.5T", 1, 100, 200, 1, "30.00"},
      {"T2", 1, 100, 100, 1, "20.00"},   // the unit letter first: still 2
      {"t2", 1, 100, 100, 1, "20.00"},   // the same name to the tables
      {"12", 1, 100, 100, 1, "120.00"},  // no unit letter: 12, not 1
      {"T", 1, 100, 100, 1, "0.00"},
      {"", 7.85, 100, 100, 1, "0.00"},
      {"3T", 0, 100, 100, 1, "0.00"},   // a factor of 0 as stored
      {"1T", 1, 1, 1, 1, "0.00"},       // 0.001 shows as 0.00
      {"1T", 1, 10, 1, 1, "0.01"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(weightText(sheetWeight(QString::fromUtf8(c.thickness), c.factor, c.width, c.length, c.quantity)),
              QString::fromUtf8(c.shown))
        << c.thickness;
}

// Receives a sheet of each kind and compares the weight in four places: the receipt's result, the
// stored 進貨 row, the list and the statistics. With 500 x 1000 and two sheets, a thickness of 2 and
// factor 1 give 2000, and a thickness of 12 gives 12000.
TEST_F(RemnantTest, ListReceiptAndStatisticsWeighOneSheetAlike) {
  addMaterialRow(QStringLiteral("A"), QStringLiteral("鐵板"), 7.85);
  // A null factor is not the same as a stored 0: null weighs with factor 1, while 0 makes the
  // weight 0.
  addMaterialRow(QStringLiteral("B"), QStringLiteral("舊料"), QVariant());  // factor empty: older row
  addThicknessRow(QStringLiteral("A"), QStringLiteral("2T"));
  struct Case {
    QString material, thickness;
    double expected;
  };
  // An unknown material and an empty factor both weigh with factor 1, in the list as in receipts and statistics.
  const Case cases[] = {{QStringLiteral("鐵板"), QStringLiteral("2T"), 15700},
                        {QStringLiteral("不明料"), QStringLiteral("T2"), 2000},
                        {QStringLiteral("舊料"), QStringLiteral("12"), 12000}};
  int n = 0;
  for (const Case& c : cases) {
    ++n;
    // The three numbers become 11301001 to 11301003, all in the month of kToday, so no receipt has
    // to be renumbered.
    const ReceiptResult r = saveReceipt(*connection, {QStringLiteral("1130100%1").arg(n), c.material, c.thickness,
                                                      500, 1000, 2, kToday},
                                        kToday);
    EXPECT_DOUBLE_EQ(r.weight, c.expected) << c.material.toStdString();
    EXPECT_DOUBLE_EQ(connection->scalar(QStringLiteral("SELECT 重量 FROM 進貨 WHERE 編號 = ?"), {r.receiptNo}).toDouble(),
                     c.expected);
    // No weight here is negative, so a remnant missing from the list fails the comparison below
    // instead of passing by chance.
    double listed = -1;
    for (const RemnantRow& row : loadRemnants(*connection))
      if (row.no == r.remnantNo) listed = row.weight;
    EXPECT_DOUBLE_EQ(listed, c.expected) << c.material.toStdString();
    for (const KindStatistic& k : leftoverStatistics(*connection, kToday, kToday))
      if (k.kind == c.material + QLatin1Char(' ') + c.thickness) {
        EXPECT_DOUBLE_EQ(k.stock, c.expected);
        EXPECT_DOUBLE_EQ(k.received, c.expected);
        // Used is what was received less what is in stock. The receipt has just put its whole
        // weight into stock, so the two cancel out.
        EXPECT_DOUBLE_EQ(k.used(), 0);
      }
  }
  EXPECT_DOUBLE_EQ(totalWeight(loadRemnants(*connection)), 15700 + 2000 + 12000);
}

// A material code is one character, A to Z and then 0 to 9, which makes 36 codes. Thickness codes
// stop after the 26 letters. When none is free the answer is nullopt, and adding is refused.
TEST_F(RemnantTest, CodesTakeTheFirstFreeLetterThenDigitsAndStopWhenAllAreTaken) {
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  for (QChar c : letters) addMaterialRow(QString(c), QStringLiteral("料") + c, 1);
  addMaterialRow(QStringLiteral("0"), QStringLiteral("料0"), 1);
  EXPECT_EQ(nextMaterialCode(*connection), QStringLiteral("1"));
  // A gap comes before the unused digits: with C deleted, the next code is C again and not 1.
  connection->execute(QStringLiteral("DELETE FROM 材質 WHERE 編號 = 'C'"));
  EXPECT_EQ(nextMaterialCode(*connection), QStringLiteral("C"));
  addMaterialRow(QStringLiteral("C"), QStringLiteral("料C"), 1);
  for (QChar c : QStringLiteral("123456789")) addMaterialRow(QString(c), QStringLiteral("料") + c, 1);
  EXPECT_EQ(nextMaterialCode(*connection), std::nullopt);
  // A is in use and no other code is free, so there is nothing to fall back on and the add is
  // refused.
  EXPECT_THROW(addMaterial(*connection, QStringLiteral("A"), QStringLiteral("新料"), 1), Refusal);

  // The names come from the character values, 65T for A up to 89T for Y, so that the 25 names
  // differ from one another.
  for (QChar c : letters.left(25)) addThicknessRow(QString(c), QString::number(c.unicode()) + QLatin1Char('T'));
  EXPECT_EQ(nextThicknessCode(*connection), QStringLiteral("Z"));
  addThicknessRow(QStringLiteral("Z"), QStringLiteral("9T"));
  // The 27th thickness gets no code: never one already in use.
  EXPECT_EQ(nextThicknessCode(*connection), std::nullopt);
  EXPECT_THROW(addThickness(*connection, QStringLiteral("Z"), QStringLiteral("10T")), Refusal);
}

// A number is the material's code, the thickness's code, the width class and two digits of count.
// 鐵板 is A, 1.5T is B and 800 falls in class 4, hence AB401. A material or thickness without a row
// puts $ in its place.
TEST_F(RemnantTest, RemnantNumbersCountUpPerPrefixAndStopAt99) {
  addMaterialRow(QStringLiteral("A"), QStringLiteral("鐵板"), 7.85);
  addThicknessRow(QStringLiteral("B"), QStringLiteral("1.5T"));
  EXPECT_EQ(NewRemnantNo(*connection, QStringLiteral("鐵板"), QStringLiteral("1.5T"), 800), QStringLiteral("AB401"));
  EXPECT_EQ(NewRemnantNo(*connection, QStringLiteral("不明"), QStringLiteral("不明"), 1200), QStringLiteral("$$601"));
  addRemnantRow(QStringLiteral("AB405"), QStringLiteral("鐵板"), QStringLiteral("1.5T"), 800, 900, 1);
  // Counting goes on from the highest number stored, not from the first gap: AB401 to AB404 and
  // AB406 to AB497 are free, yet the next one is AB499.
  addRemnantRow(QStringLiteral("AB498"), QStringLiteral("鐵板"), QStringLiteral("1.5T"), 800, 900, 1);
  EXPECT_EQ(NewRemnantNo(*connection, QStringLiteral("鐵板"), QStringLiteral("1.5T"), 700), QStringLiteral("AB499"));
  addRemnantRow(QStringLiteral("AB499"), QStringLiteral("鐵板"), QStringLiteral("1.5T"), 800, 900, 1);
  // After 99 the answer is an empty text, even with lower numbers free. Callers have to check for
  // it before storing.
  EXPECT_EQ(NewRemnantNo(*connection, QStringLiteral("鐵板"), QStringLiteral("1.5T"), 700), QString());
  // A number another workstation stored meanwhile is not stored twice: the next free one is taken, or none.
  EXPECT_EQ(addRemnant(*connection, QStringLiteral("AB601"), {QStringLiteral("鐵板"), QStringLiteral("1.5T"), 1100, 1200, 1},
                       kToday),
            QStringLiteral("AB601"));
  EXPECT_EQ(addRemnant(*connection, QStringLiteral("AB601"), {QStringLiteral("鐵板"), QStringLiteral("1.5T"), 1100, 1300, 1},
                       kToday),
            QStringLiteral("AB602"));
  // Width 700 is in class 4, whose count has reached 99. The proposed number is taken and no later
  // one exists, so the add is refused.
  EXPECT_THROW(addRemnant(*connection, QStringLiteral("AB499"), {QStringLiteral("鐵板"), QStringLiteral("1.5T"), 700, 900, 1},
                          kToday),
               Refusal);
}

// A receipt number is the year less 1911, the month in two digits and a count of at least three
// digits: March 2025 gives 11403 and then 001.
TEST_F(RemnantTest, ReceiptNumbersStartEachMonthAtOneAndCountPast999) {
  EXPECT_EQ(nextReceiptNo(*connection, QDate(2025, 3, 2)), QStringLiteral("11403001"));
  // 11402057 belongs to February and must not move March's count. The highest March number, 998,
  // leads to 999.
  connection->execute(QStringLiteral("INSERT INTO 進貨 (編號) VALUES ('11402057'), ('11403998')"));
  EXPECT_EQ(nextReceiptNo(*connection, QDate(2025, 3, 2)), QStringLiteral("11403999"));
  EXPECT_EQ(nextReceiptNo(*connection, QDate(2025, 4, 1)), QStringLiteral("11404001"));
  connection->execute(QStringLiteral("INSERT INTO 進貨 (編號) VALUES ('11403999')"));
  EXPECT_EQ(nextReceiptNo(*connection, QDate(2025, 3, 2)), QStringLiteral("114031000"));
  connection->execute(QStringLiteral("INSERT INTO 進貨 (編號) VALUES ('114031000')"));
  // The count has to be compared as a number. As text, 11403999 sorts after 114031000 because 9 is
  // greater than 1, and the next number would come out as 114031000 a second time.
  EXPECT_EQ(nextReceiptNo(*connection, QDate(2025, 3, 2)), QStringLiteral("114031001"));
}

// Receives one size that is in stock and one that is not. A receipt joins a remnant of the same
// material, thickness, width and length. Otherwise it creates a remnant with the next number of
// its prefix.
TEST_F(RemnantTest, AReceiptJoinsTheRemnantOfItsSizeOrBecomesANewOne) {
  addMaterialRow(QStringLiteral("A"), QStringLiteral("鐵板"), 7.85);
  addThicknessRow(QStringLiteral("A"), QStringLiteral("2T"));
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 3, QStringLiteral("舊"));
  const ReceiptResult joined = saveReceipt(
      *connection, {QStringLiteral("11301001"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 2, QDate(2024, 1, 3)},
      kToday);
  EXPECT_TRUE(joined.addedToExisting);
  EXPECT_EQ(joined.remnantNo, QStringLiteral("AA301"));
  EXPECT_EQ(quantityOf(QStringLiteral("AA301")), 5);
  // Joining adds to the quantity, 3 + 2 = 5, and leaves the remnant's own date as it was. The
  // receipt's date goes to 進貨 alone.
  EXPECT_EQ(connection->scalar(QStringLiteral("SELECT 建檔日期 FROM 餘料 WHERE 編號 = 'AA301'")).toInt(), 1130101);
  EXPECT_EQ(connection->scalar(QStringLiteral("SELECT 日期 FROM 進貨 WHERE 編號 = '11301001'")).toInt(), 1130103);
  // Sizes as typed: 1200 x 800 is not 800 x 1200, and numbers in width class 6.
  const ReceiptResult fresh = saveReceipt(
      *connection, {QStringLiteral("11301001"), QStringLiteral("鐵板"), QStringLiteral("2T"), 1200, 800, 1, QDate()}, kToday);
  EXPECT_FALSE(fresh.addedToExisting);
  EXPECT_EQ(fresh.remnantNo, QStringLiteral("AA601"));
  EXPECT_EQ(fresh.receiptNo, QStringLiteral("11301002"));  // the proposed number was taken meanwhile
  const db::Recordset row = connection->query(QStringLiteral("SELECT 寬, 長, 建檔日期, 備註 FROM 餘料 WHERE 編號 = 'AA601'"));
  EXPECT_EQ(row.value(0, 0).toDouble(), 1200);
  EXPECT_EQ(row.value(0, 1).toDouble(), 800);
  EXPECT_EQ(row.value(0, 2).toInt(), 1130115);
  // A new remnant made by a receipt starts without a note.
  EXPECT_EQ(row.value(0, 3).toString(), QString());
  // The receipt was given an invalid QDate, for which the day passed as today is stored.
  EXPECT_EQ(connection->scalar(QStringLiteral("SELECT 日期 FROM 進貨 WHERE 編號 = '11301002'")).toInt(), 1130115);
}

// Covers two ways a receipt can fail, one raised as a Refusal and one as a db::Error. A single
// snapshot taken before both must still match after them.
TEST_F(RemnantTest, AReceiptThatCannotBeCompletedStoresNothing) {
  addMaterialRow(QStringLiteral("A"), QStringLiteral("鐵板"), 7.85);
  addThicknessRow(QStringLiteral("A"), QStringLiteral("2T"));
  // AA399 is the last number of its prefix. Its length of 900 differs from the 1000 received
  // below, so that receipt can neither join it nor get a new number.
  addRemnantRow(QStringLiteral("AA399"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 900, 1);
  const std::string before = state();
  // No remnant number left for the new size: the receipt is not stored either.
  EXPECT_THROW(saveReceipt(*connection, {QStringLiteral("11301001"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000,
                                         1, kToday},
                           kToday),
               Refusal);
  // A material text longer than the receipt's column.
  EXPECT_THROW(saveReceipt(*connection, {QStringLiteral("11301001"), QStringLiteral("非常非常長的材質名稱甲乙丙丁戊"),
                                         QStringLiteral("2T"), 500, 900, 1, kToday},
                           kToday),
               db::Error);
  EXPECT_EQ(state(), before);
}

// Makes the first write of each operation fail, then the second, until it goes through. The steps
// build on one another: the quantities left by one operation are what the next one expects to see.
TEST_F(RemnantTest, AFailureAtAnyWriteOfAReceiptUseOrReturnLeavesTheStateBefore) {
  addMaterialRow(QStringLiteral("A"), QStringLiteral("鐵板"), 7.85);
  addThicknessRow(QStringLiteral("A"), QStringLiteral("2T"));
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 5);
  installWriteCounters();
  // Turns the outcome into the bool that failEachWriteInTurn needs. An exception unrelated to
  // db::Error is not caught and ends the test, so it can't pass for an injected failure.
  const auto attempt = [](const std::function<void()>& write) {
    try {
      write();
      return true;
    } catch (const db::Error&) {
      return false;
    }
  };
  // The width selects the path: 500 matches AA301 and adds to it, while 600 matches no remnant and
  // creates AA302, as both widths are in class 3.
  const auto receipt = [&](double width) {
    return [&, width] {
      saveReceipt(*connection, {QStringLiteral("11301001"), QStringLiteral("鐵板"), QStringLiteral("2T"), width, 1000, 2, kToday},
                  kToday);
    };
  };
  EXPECT_EQ(failEachWriteInTurn([&] { return attempt(receipt(500)); }), 3);   // receipt, remnant added to
  EXPECT_EQ(quantityOf(QStringLiteral("AA301")), 7);
  EXPECT_EQ(failEachWriteInTurn([&] { return attempt(receipt(600)); }), 3);   // receipt, new remnant
  // Two receipts after six attempts: the four refused ones left no row behind. The second was
  // proposed the number 11301001 as well and had to take another.
  EXPECT_EQ(connection->scalar(QStringLiteral("SELECT count(*) FROM 進貨")).toInt(), 2);
  // A use is one write, so the second attempt passes. The last argument is the quantity the caller
  // saw, 7 after the receipt above.
  EXPECT_EQ(failEachWriteInTurn([&] { return attempt([&] { useRemnant(*connection, QStringLiteral("AA301"), 3, 7); }); }), 2);
  EXPECT_EQ(quantityOf(QStringLiteral("AA301")), 4);
  // Wanting 6 of 4 deletes the row, so this covers the DELETE trigger where the use before it
  // covered UPDATE.
  EXPECT_EQ(failEachWriteInTurn([&] { return attempt([&] { useRemnant(*connection, QStringLiteral("AA301"), 6, 4); }); }), 2);
  EXPECT_EQ(quantityOf(QStringLiteral("AA301")), -1);
  EXPECT_EQ(failEachWriteInTurn([&] { return attempt([&] { returnRemnant(*connection, QStringLiteral("AA302"), 2); }); }), 2);
  // The receipt of width 600 created AA302 with 2 sheets, and 2 more were returned. An increase
  // kept from the refused attempt would make it 6.
  EXPECT_EQ(quantityOf(QStringLiteral("AA302")), 4);
}

// Taking fewer sheets than are stored reduces the row. Taking as many or more deletes it and
// reports the shortage.
TEST_F(RemnantTest, UseDecidesOnTheStoredQuantity) {
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 5);
  struct Case {
    double wanted;
    bool usedUp;
    // A left of -1 means that the row is gone, as quantityOf reports it.
    double left, stillNeeded;
  };
  // Of 5 sheets, 3 leaves 2. Exactly 5 deletes the row with nothing missing, and 7 deletes it with
  // 2 still needed.
  for (const Case& c : {Case{3, false, 2, 0}, Case{5, true, -1, 0}, Case{7, true, -1, 2}}) {
    // The row is made anew for each case, since the case before has reduced or deleted it.
    connection->execute(QStringLiteral("DELETE FROM 餘料"));
    addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 5);
    const UseResult r = useRemnant(*connection, QStringLiteral("AA301"), c.wanted, 5);
    EXPECT_EQ(r.usedUp, c.usedUp) << c.wanted;
    EXPECT_EQ(r.stillNeeded, c.stillNeeded) << c.wanted;
    EXPECT_EQ(quantityOf(QStringLiteral("AA301")), c.left) << c.wanted;
  }
}

TEST_F(RemnantTest, TwoWorkstationsNeverUseOneRemnantTwice) {
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 5);
  // Another connection to the same database, as a second workstation would hold.
  auto second = open();
  // Both saw 5 sheets. The first takes 3; the second, still deciding on 5, is refused and nothing changes.
  useRemnant(*connection, QStringLiteral("AA301"), 3, 5);
  try {
    // The stored quantity is now 2. Three sheets out of the 5 this caller saw would be too many,
    // so the difference between seen and stored has to stop the write.
    useRemnant(*second, QStringLiteral("AA301"), 3, 5);
    ADD_FAILURE() << "a use decided on a stale quantity went through";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), db::ErrRowChanged);
    EXPECT_EQ(e.description(), remnantChangedText(QStringLiteral("AA301")));
  }
  EXPECT_EQ(quantityOf(QStringLiteral("AA301")), 2);
  // Seen afresh, the second uses the rest; a third use of the same sight is refused.
  EXPECT_TRUE(useRemnant(*second, QStringLiteral("AA301"), 3, 2).usedUp);
  // The row was deleted by the use above, so seeing 2 no longer matches anything. A return doesn't
  // bring the row back either.
  EXPECT_THROW(useRemnant(*connection, QStringLiteral("AA301"), 1, 2), db::Error);
  EXPECT_THROW(returnRemnant(*connection, QStringLiteral("AA301"), 1), db::Error);
  EXPECT_EQ(quantityOf(QStringLiteral("AA301")), -1);
}

// Whoever writes, a negative number of sheets is refused and nothing is stored.
TEST_F(RemnantTest, EveryWriteOfSheetsRefusesANegativeQuantity) {
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 2);
  // The row as loaded is what updateRemnant compares the entry with, so it is read before any
  // write is tried.
  const RemnantRow read = loadRemnants(*connection).front();
  const RemnantEntry entry{QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, -5};
  const std::string before = state();
  // Each function that stores or moves sheets needs the check for itself. Without it, using -5 of
  // 2 sheets would raise the stock to 7, and returning -5 would leave -3.
  const std::function<void()> writes[] = {
      [&] { addRemnant(*connection, QStringLiteral("AA302"), entry, kToday); },
      [&] { updateRemnant(*connection, read, entry, kToday); },
      [&] {
        saveReceipt(*connection, {QStringLiteral("11301001"), entry.material, entry.thickness, 500, 1000, -5, kToday},
                    kToday);
      },
      [&] { useRemnant(*connection, QStringLiteral("AA301"), -5, 2); },
      [&] { returnRemnant(*connection, QStringLiteral("AA301"), -5); },
  };
  for (const auto& write : writes) {
    try {
      write();
      ADD_FAILURE() << "a negative quantity was taken";
    } catch (const Refusal& refusal) {
      EXPECT_EQ(refusal.text(), QStringLiteral("數量「-5」不可為負數"));
      EXPECT_EQ(refusal.title(), QStringLiteral("資料錯誤"));
    }
    // Compared after each write and not once at the end, so that a later write can't hide what an
    // earlier one stored.
    EXPECT_EQ(state(), before);
  }
}

// Whoever writes sheets, a number of them beyond the largest figure a file holds is refused naming the figure and
// nothing is stored, so that no two receipts or returns add up to an infinite 數量.
TEST_F(RemnantTest, EveryWriteOfSheetsRefusesAQuantityBeyondTheLargestFigure) {
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 2);
  const RemnantRow read = loadRemnants(*connection).front();
  // Finite and positive, so the checks for negative quantities let it through. What refuses it is
  // the range of storable figures.
  const double sheets = 1e20;
  const RemnantEntry entry{QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, sheets};
  const auto receipt = [&](double width) -> Receipt {
    return {QStringLiteral("11301001"), entry.material, entry.thickness, width, 1000, sheets, kToday};
  };
  const std::string before = state();
  const std::function<void()> writes[] = {
      [&] { addRemnant(*connection, QStringLiteral("AA302"), entry, kToday); },
      [&] { updateRemnant(*connection, read, entry, kToday); },
      // A receipt that joins the remnant of its size, and one that becomes a new remnant.
      [&] { saveReceipt(*connection, receipt(500), kToday); },
      [&] { saveReceipt(*connection, receipt(600), kToday); },
      [&] { returnRemnant(*connection, QStringLiteral("AA301"), sheets); },
  };
  for (const auto& write : writes) {
    try {
      write();
      ADD_FAILURE() << "a quantity beyond the largest figure was taken";
    } catch (const db::Error& e) {
      // This refusal comes as a db::Error with SQLite's mismatch code, not as the Refusal that a
      // negative quantity gives. The window has to handle both kinds.
      EXPECT_EQ(e.number(), SQLITE_MISMATCH);
      EXPECT_TRUE(e.description().contains(QStringLiteral("」超出可存入的範圍，未能寫入資料庫。")))
          << e.description().toStdString();
    }
    EXPECT_EQ(state(), before);
  }
}

// An edit is compared with the row as it was read. An unchanged quantity is left out of the write,
// so another workstation's use survives. A changed one is accepted if the stored quantity is still
// the one that was read.
TEST_F(RemnantTest, AnEditWritesOnlyWhatTheUserChangedAndNeverAStaleQuantity) {
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 5);
  const RemnantRow read = loadRemnants(*connection).front();
  auto second = open();
  useRemnant(*second, QStringLiteral("AA301"), 2, 5);
  // The material changed in the edit area, the quantity box still showing 5: the other workstation's use stands.
  updateRemnant(*connection, read, {QStringLiteral("鋁板"), QStringLiteral("2T"), 500, 1000, 5}, kToday);
  // The quantity is 3, from the other workstation's use of 2, although the entry said 5. The edit
  // also moves the date from 1130101 to today.
  EXPECT_EQ(state(), "餘料:AA301 鋁板 2T 500 1000 3 1130115 <null>");
  // A quantity typed over one that changed meanwhile is refused.
  const RemnantRow again = loadRemnants(*connection).front();
  useRemnant(*second, QStringLiteral("AA301"), 1, 3);
  // This row was read with 3 sheets and 2 are stored now. Writing the typed 9 would wipe out the
  // use in between.
  EXPECT_THROW(updateRemnant(*connection, again, {QStringLiteral("鋁板"), QStringLiteral("2T"), 500, 1000, 9}, kToday),
               db::Error);
  EXPECT_EQ(quantityOf(QStringLiteral("AA301")), 2);
  deleteRemnant(*second, QStringLiteral("AA301"));
  // The quantity is unchanged this time, so the error comes from the missing row. An edit must not
  // pass silently when there is nothing to update.
  EXPECT_THROW(updateRemnant(*connection, again, {QStringLiteral("鋁板"), QStringLiteral("2T"), 500, 1000, 3}, kToday),
               db::Error);
  EXPECT_EQ(state(), "");
}

// A return names no quantity seen before. It adds to what is stored, so returns from two
// workstations both count: 5 + 2 + 1 = 8.
TEST_F(RemnantTest, ReturnsAddAndNotesCanBeClearedOrHoldAnyText) {
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 5, QStringLiteral("舊註"));
  auto second = open();
  returnRemnant(*connection, QStringLiteral("AA301"), 2);
  returnRemnant(*second, QStringLiteral("AA301"), 1);
  EXPECT_EQ(quantityOf(QStringLiteral("AA301")), 8);
  // The apostrophe would end a text literal if the note were pasted into the SQL statement.
  setRemnantNote(*connection, QStringLiteral("AA301"), QStringLiteral("O'Neil 的料"));
  EXPECT_EQ(loadRemnants(*connection).front().note, QStringLiteral("O'Neil 的料"));
  setRemnantNote(*connection, QStringLiteral("AA301"), QString());
  EXPECT_EQ(loadRemnants(*connection).front().note, QString());
  // An update that matches no row is no error to SQLite, so the store has to notice the unknown
  // number itself.
  EXPECT_THROW(setRemnantNote(*connection, QStringLiteral("ZZ999"), QStringLiteral("x")), db::Error);
}

TEST_F(RemnantTest, AMaterialOrThicknessInUseIsNotDeleted) {
  addMaterialRow(QStringLiteral("A"), QStringLiteral("鐵板"), 7.85);
  addMaterialRow(QStringLiteral("B"), QStringLiteral("鋁板"), 2.7);
  addThicknessRow(QStringLiteral("A"), QStringLiteral("2T"));
  addThicknessRow(QStringLiteral("B"), QStringLiteral("3T"));
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 5);
  try {
    deleteMaterial(*connection, QStringLiteral("A"));
    ADD_FAILURE() << "a material in use was deleted";
  } catch (const Refusal& r) {
    // The message names a remnant that uses the material, so that the user can find what blocks
    // the deletion.
    EXPECT_EQ(r.text(), QStringLiteral("【材質】A 鐵板 尚有餘料使用中(AA301)，不能刪除！"));
  }
  EXPECT_THROW(deleteThickness(*connection, QStringLiteral("A")), Refusal);
  deleteMaterial(*connection, QStringLiteral("B"));
  deleteThickness(*connection, QStringLiteral("B"));
  EXPECT_EQ(loadMaterials(*connection).size(), 1u);
  EXPECT_EQ(loadThicknesses(*connection).size(), 1u);
  // AA301 was the last remnant of material A. With it gone, the deletion refused above succeeds.
  deleteRemnant(*connection, QStringLiteral("AA301"));
  deleteMaterial(*connection, QStringLiteral("A"));
  EXPECT_TRUE(loadMaterials(*connection).empty());
}

// Width and length are least sizes, and equal ones fit. A size of 0 or an empty text sets no
// condition. The results come in order of area: 800 x 1200 = 960,000, then 900 x 1300 = 1,170,000,
// then 500 x 3000 = 1,500,000.
TEST_F(RemnantTest, SearchListsFittingRemnantsSmallestFirst) {
  addRemnantRow(QStringLiteral("AA501"), QStringLiteral("鐵板"), QStringLiteral("2T"), 900, 1300, 1);
  addRemnantRow(QStringLiteral("AA401"), QStringLiteral("鐵板"), QStringLiteral("2T"), 800, 1200, 1);
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 3000, 1);
  addRemnantRow(QStringLiteral("BA401"), QStringLiteral("O'鋁"), QStringLiteral("2T"), 800, 1200, 1);
  const auto numbers = [&](const Wanted& w) {
    QStringList out;
    for (const RemnantRow& r : searchRemnants(*connection, w)) out << r.no;
    return out.join(QLatin1Char(','));
  };
  EXPECT_EQ(numbers({QStringLiteral("鐵板"), QStringLiteral("2T"), 800, 1200}), QStringLiteral("AA401,AA501"));
  // AA301 has the lowest number and the smallest width but comes last, so the order follows
  // neither of those.
  EXPECT_EQ(numbers({QStringLiteral("鐵板"), QString(), 0, 0}), QStringLiteral("AA401,AA501,AA301"));
  // Length 1250 leaves out both remnants of length 1200, and without a material the search covers
  // every kind.
  EXPECT_EQ(numbers({QString(), QString(), 0, 1250}), QStringLiteral("AA501,AA301"));
  EXPECT_EQ(numbers({QStringLiteral("O'鋁"), QString(), 0, 0}), QStringLiteral("BA401"));
}

// Received weight is summed per kind over the chosen days, while stock is the weight of the kind's
// remnants now. 鐵板 2T has two receipts and two remnants, so joining the tables row by row would
// count its 1500 as 3000.
TEST_F(RemnantTest, StatisticsCountEachReceivedWeightOnceAgainstTheKindsStock) {
  addMaterialRow(QStringLiteral("A"), QStringLiteral("鐵板"), 1);
  addRemnantRow(QStringLiteral("AA101"), QStringLiteral("鐵板"), QStringLiteral("2T"), 100, 1000, 1);  // 200
  addRemnantRow(QStringLiteral("AA102"), QStringLiteral("鐵板"), QStringLiteral("2T"), 100, 500, 1);   // 100
  addRemnantRow(QStringLiteral("AB101"), QStringLiteral("鐵板"), QStringLiteral("3T"), 100, 100, 1);   // 30
  // The dates lie around the edges of February 2024: the 1st, the 29th and 1 March. The 29th is
  // there because of the leap year.
  connection->execute(QStringLiteral("INSERT INTO 進貨 VALUES ('11302001', '鐵板 2T', 1000, 1130201), "
                                     "('11302002', '鐵板 2T', 500, 1130229), ('11303001', '鐵板 2T', 70, 1130301), "
                                     "('11302003', '銅板 1T', 40, 1130210)"));
  const auto [from, to] = previousMonth(QDate(2024, 3, 15));
  EXPECT_EQ(from, QDate(2024, 2, 1));
  EXPECT_EQ(to, QDate(2024, 2, 29));
  // From January the previous month lies in the year before.
  EXPECT_EQ(previousMonth(QDate(2024, 1, 15)), std::make_pair(QDate(2023, 12, 1), QDate(2023, 12, 31)));
  const std::vector<KindStatistic> stats = leftoverStatistics(*connection, from, to);
  // A kind appears if it has a receipt in the period, a remnant in stock, or both. Each of these
  // three cases occurs once here.
  ASSERT_EQ(stats.size(), 3u);
  EXPECT_EQ(stats[0].kind, QStringLiteral("銅板 1T"));  // used up entirely: no remnant left
  EXPECT_EQ(stats[0].numbers, QString());
  EXPECT_DOUBLE_EQ(stats[0].used(), 40);
  EXPECT_EQ(stats[1].kind, QStringLiteral("鐵板 2T"));
  EXPECT_EQ(stats[1].numbers, QStringLiteral("AA101,AA102"));
  // 1000 + 500. The 70 received on 1 March is left out.
  EXPECT_DOUBLE_EQ(stats[1].received, 1500);  // the end day counted, the day after not
  EXPECT_DOUBLE_EQ(stats[1].stock, 300);
  EXPECT_DOUBLE_EQ(stats[1].used(), 1200);
  EXPECT_EQ(stats[2].kind, QStringLiteral("鐵板 3T"));
  EXPECT_DOUBLE_EQ(stats[2].received, 0);
  // Nothing was received in the period, but 30 is in stock, so used is 0 - 30. The negative figure
  // is kept and not raised to 0.
  EXPECT_DOUBLE_EQ(stats[2].used(), -30);
  connection->execute(QStringLiteral("DELETE FROM 餘料"));
  connection->execute(QStringLiteral("DELETE FROM 進貨"));
  EXPECT_TRUE(leftoverStatistics(*connection, from, to).empty());
}

}  // namespace
}  // namespace polt::remnants::test
