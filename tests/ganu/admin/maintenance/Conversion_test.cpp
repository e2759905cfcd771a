/*
 * Checks how an old database is converted into the current master, trade and sub-trade databases,
 * with a MemoryDatabase in the place of the old file. The key, date and password functions are
 * tested alone first. The fixture then fills a source whose rows provoke particular rules, and the
 * tests run convertPreviousVersion on it and read the result back with SQL. Converted rows stay in
 * the fixture's databases, so the order of runs inside a test matters: a later run meets what an
 * earlier one wrote. The second delivery format, the product merge and the slip text bring their
 * own input.
 */
#include <gtest/gtest.h>

#include "ganu/admin/maintenance/Conversion.h"
#include "platform/db/Error.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::admin::maintenance {
namespace {

using Row = std::map<QString, QVariant>;

TEST(ConversionKeys, OldNumbersAndDatesBecomeTheNewOnes) {
  struct Case {
    const char* old;
    const char* trade;
    const char* quotation;
  };
  // Both keys drop the dashes, wherever they stand, and the trade key also gets a leading 0, which
  // widens the two-digit year to three: 920315-001 becomes 0920315001. Length is not checked here,
  // so 9-2-0 gives 0920 and an empty number gives a bare 0.
  for (const Case& c : {Case{"920315-001", "0920315001", "920315001"}, Case{"920315001", "0920315001", "920315001"},
                        Case{"9-2-0", "0920", "920"}, Case{"", "0", ""}}) {
    EXPECT_EQ(tradeDocumentKey(QString::fromUtf8(c.old)), QString::fromUtf8(c.trade)) << c.old;
    EXPECT_EQ(quotationKey(QString::fromUtf8(c.old)), QString::fromUtf8(c.quotation)) << c.old;
  }
  struct DateCase {
    const char* text;
    qint32 date;  // 0: refused
  };
  // The year counts from 1911: 92 + 1911 = 2003, and 100 + 1911 = 2011 with seven digits. 890229
  // passes because 2000 is a leap year. February 30, five digits, slashes and an empty text are
  // refused rather than mended.
  for (const DateCase& c : {DateCase{"920315", 20030315}, DateCase{"890229", 20000229}, DateCase{"1000101", 20110101},
                            DateCase{"920230", 0}, DateCase{"92031", 0}, DateCase{"92/03/15", 0}, DateCase{"", 0}}) {
    if (c.date) {
      EXPECT_EQ(oldDocumentDate(QString::fromUtf8(c.text)), c.date) << c.text;
    } else {
      EXPECT_THROW(oldDocumentDate(QString::fromUtf8(c.text)), db::Error) << c.text;
    }
  }
  // The reverse year arithmetic: 2003 - 1911 = 92, padded to 092, followed by 0315 and 001. From
  // 2011 on the year fills all three digits, so no 0 is put in front. A number too short to hold a
  // date throws.
  EXPECT_EQ(deliveryKeyA(QStringLiteral("20030315001")), QStringLiteral("0920315001"));
  EXPECT_EQ(deliveryKeyA(QStringLiteral("20110101002")), QStringLiteral("1000101002"));
  EXPECT_THROW(deliveryKeyA(QStringLiteral("2003031")), db::Error);
  // The first two characters are dropped and the rest is the password. Exactly two characters
  // still give a value, while one character gives none at all, so callers have to tell these two
  // results apart.
  EXPECT_EQ(oldFilePassword(QStringLiteral("ab")), QString());
  EXPECT_EQ(oldFilePassword(QStringLiteral("abSecret")), QStringLiteral("Secret"));
  EXPECT_FALSE(oldFilePassword(QStringLiteral("a")).has_value());
}

// Holds the old database that the tests convert. The builders below fill in a value for every
// column they name, because a column missing from a source row makes the run fail, as the end of
// the failure test shows.
class ConversionTest : public test::DataFolderTest {
 protected:
  ConversionTest() {
    openDatabases();
    session.gSpecMark = QStringLiteral("@");
    // C2 goes in before C1, yet the second run is expected to stop at C1, so customers must be met
    // in code order and not in the order of insertion. The two also differ in the telephone: C2
    // has a null second part, C1 has its number split into 02-1 and 234.
    old.add(QStringLiteral("客戶"), customer("C2", "乙", "02-1234", QVariant()));
    old.add(QStringLiteral("客戶"), customer("C1", "甲公司", "02-1", "234"));
    old.add(QStringLiteral("工件"), product("P1", ""));
    old.add(QStringLiteral("工件"), product("P2", "半成品"));
    // Two numbers that are one after "-" is dropped, and a third that the renumbering must step over.
    old.add(QStringLiteral("出貨單"), delivery("920315-001", "920315"));
    old.add(QStringLiteral("出貨單"), delivery("9203150-01", "920316"));
    old.add(QStringLiteral("出貨單"), delivery("920315-002", "920317"));
    old.add(QStringLiteral("出貨單明細"), deliveryLine("920315-001", "P1", 2));
    old.add(QStringLiteral("出貨單明細"), deliveryLine("920315-001", "P2", 3));
    old.add(QStringLiteral("出貨單明細"), deliveryLine("9203150-01", "P2", 5));
    // These tables exist without rows, and the first run must still report success, so an empty
    // kind counts as converted.
    for (const char* t : {"退貨單", "退貨單明細", "進貨單", "進貨零件明細", "進退單", "進退單明細"}) old.addTable(QString::fromUtf8(t));
    old.add(QStringLiteral("估價單"), {{"估價單編號", "920401-1"}, {"日期", "920401"}, {"客戶編號", "C1"}, {"客戶名稱", "甲公司"},
                                    {"備註", "r"}, {"總價合計", 100}, {"稅金", 5}, {"含稅價", 105}, {"連絡人", "王"}});
    old.add(QStringLiteral("估價單明細"), {{"估價單編號", "920401-1"}, {"品名", "螺絲"}, {"規格", "M3"}, {"數量", 10},
                                      {"單位", "個"}, {"單價", 10}, {"總價", 100}});
  }
  static Row customer(const char* code, const char* name, const char* tel1, const QVariant& tel2) {
    return {{"客戶編號", code}, {"客戶名稱", QString::fromUtf8(name)}, {"公司地址", "a"}, {"送貨地址", "b"},
            {"發票地址", "c"}, {"統一編號", "1"}, {"負責人", "d"}, {"電話1", tel1}, {"電話2", tel2}, {"傳真1", "f"},
            {"連絡人", "g"}, {"職稱", "h"}, {"行動電話", "i"}, {"電子郵件", "j"}, {"結帳日", 25}, {"類別", "k"},
            {"使用機械設備", "m"}, {"備註", "n"}, {"建檔日期", ""}};
  }
  // An empty category is what makes the converter fall back to its default; P2 brings its own.
  // There is no creation date among these columns.
  static Row product(const char* code, const char* category) {
    return {{"工件序號", code}, {"工件名稱", "name"}, {"類別", QString::fromUtf8(category)}, {"目前庫存量", 1},
            {"不堪品量", 0}, {"單位", "個"}, {"工件成本", 2}, {"工件售價", 3}, {"加工薪資", 0}, {"不良品扣薪", 0},
            {"加工時間", ""}, {"使用刀具", ""}, {"廠商編號", ""}, {"供應廠商", ""}, {"圖形", ""}, {"備註", ""}};
  }
  static Row delivery(const char* number, const char* date) {
    return {{"出貨單編號", number}, {"出貨日期", date}, {"客戶編號", "C1"}, {"客戶名稱", "甲公司"}, {"備註", ""},
            {"未稅價", 100}, {"稅金", 5}, {"總計", 105}};
  }
  // The total is derived from the quantity at a fixed price of 10, so a line of 2 comes to 20. The
  // line totals are not meant to add up to the 100 that delivery() writes into the header.
  static Row deliveryLine(const char* number, const char* code, double quantity) {
    return {{"出貨單編號", number}, {"工件序號", code}, {"工件名稱", "name"}, {"出貨量", quantity}, {"單位", "個"},
            {"單價", 10}, {"總價", quantity * 10}};
  }
  QVariant trade(const QString& sql, const db::Params& p = {}) { return session.gConnTrade->scalar(sql, p); }
  QVariant master(const QString& sql, const db::Params& p = {}) { return session.gConnMaster->scalar(sql, p); }
  MemoryDatabase old;
};

TEST_F(ConversionTest, AFirstRunConvertsEveryKindAndKeepsCollidingNumbers) {
  const ConversionReport report = convertPreviousVersion(old);
  EXPECT_TRUE(report.ok()) << report.lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(report.lines.contains(QStringLiteral("轉換客戶完成！")));
  EXPECT_TRUE(report.lines.contains(QStringLiteral("轉換報價完成！")));
  // Masters: short names, telephone, category default, every customer also a supplier.
  EXPECT_EQ(master(QStringLiteral("SELECT 簡稱 FROM 客戶 WHERE 編號 = 'C2'")).toString(), QStringLiteral("乙"));
  // With the second telephone part null, the first must come through alone; a plain SQL
  // concatenation would have turned the whole number into null.
  EXPECT_EQ(master(QStringLiteral("SELECT 電話 FROM 客戶 WHERE 編號 = 'C2'")).toString(), QStringLiteral("02-1234"));
  // Read from the suppliers although the source only has customers. 02-1 and 234 join to 02-1234,
  // and 甲公司 is cut to the short name 甲公.
  EXPECT_EQ(master(QStringLiteral("SELECT 電話 || 簡稱 FROM 廠商 WHERE 編號 = 'C1'")).toString(), QStringLiteral("02-1234甲公"));
  EXPECT_EQ(master(QStringLiteral("SELECT 類別 FROM 產品 WHERE 編號 = 'P1'")).toString(), QStringLiteral("成品"));
  // The old product rows carry no date, so this value is supplied by the run and not by the
  // source.
  EXPECT_EQ(master(QStringLiteral("SELECT 建檔日期 FROM 產品 WHERE 編號 = 'P2'")).toInt(), 20240115);
  // Documents: both colliding numbers kept, the second renumbered and named, the third stepped over.
  EXPECT_EQ(trade(QStringLiteral("SELECT group_concat(編號 || ':' || 日期, ',') FROM (SELECT * FROM 出貨單 ORDER BY 編號)")).toString(),
            QStringLiteral("0920315001:20030315,0920315002:20030317,0920315003:20030316"));
  // The line of 9203150-01 must follow its header to the new number: P2 with item 1.0. Left under
  // the plain converted key, it would have become a third line of 0920315001, which the next check
  // rules out.
  EXPECT_EQ(trade(QStringLiteral("SELECT group_concat(品號 || 項次, ',') FROM 出貨單明細 WHERE 編號 = '0920315003'")).toString(),
            QStringLiteral("P21.0"));
  EXPECT_EQ(trade(QStringLiteral("SELECT COUNT(*) FROM 出貨單明細 WHERE 編號 = '0920315001'")).toInt(), 2);
  // Six columns are checked in one text. Since || with a null gives null in SQLite, one unfilled
  // column would empty the whole result.
  EXPECT_EQ(trade(QStringLiteral("SELECT 對帳單號 || 折扣率 || 稅金種類 || 幣別 || Nu || Ts FROM 出貨單 WHERE 編號 = '0920315001'")).toString(),
            QStringLiteral("未入帳100.02NT$100"));
  // The report has to give the old number of the renumbered delivery, the only way for the user to
  // find the paper document again.
  EXPECT_TRUE(report.lines.join(QLatin1Char('\n')).contains(QStringLiteral("9203150-01")));
  // The quotation key only loses its dash, 920401-1 to 9204011. Name and specification are joined
  // with the mark set in the constructor: 螺絲, @, M3.
  EXPECT_EQ(session.gConnSubTrade->scalar(QStringLiteral("SELECT 品名 || 品號 FROM 報價單明細 WHERE 編號 = '9204011'")).toString(),
            QStringLiteral("螺絲@M3_"));
}

TEST_F(ConversionTest, ASecondRunWritesNothingAndNamesTheConverterThatMetItsOwnRows) {
  ASSERT_TRUE(convertPreviousVersion(old).ok());
  const int deliveries = trade(QStringLiteral("SELECT COUNT(*) FROM 出貨單明細")).toInt();
  const int customers = master(QStringLiteral("SELECT COUNT(*) FROM 客戶")).toInt();
  const ConversionReport again = convertPreviousVersion(old);
  // Only one converter meets an error, but the run is written as a whole or not at all, so all
  // eight kinds count as failed.
  EXPECT_EQ(again.failed.size(), 8);
  EXPECT_EQ(trade(QStringLiteral("SELECT COUNT(*) FROM 出貨單明細")).toInt(), deliveries);
  EXPECT_EQ(master(QStringLiteral("SELECT COUNT(*) FROM 客戶")).toInt(), customers);
  // Just the error and the cancellation may remain. Completion or renumbering lines would speak of
  // rows that were never kept.
  EXPECT_EQ(again.lines.size(), 2) << again.lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(again.lines.value(0).startsWith(QStringLiteral("轉換[客戶資料]轉換至C1發生錯誤！")));
  EXPECT_EQ(again.lines.value(1), QStringLiteral("轉換已取消，沒有寫入任何資料。"));
}

TEST_F(ConversionTest, AFailureAnywhereWritesNothingOfTheRunAndTheRunAgainCompletes) {
  // The deliveries fail after customers, suppliers and products have been converted in the same run.
  MemoryDatabase failing = old;
  failing.add(QStringLiteral("出貨單"), delivery("920399-001", "920399"));  // no such date
  const ConversionReport report = convertPreviousVersion(failing);
  EXPECT_FALSE(report.ok());
  // The message carries the converted key 0920399001, not the old 920399-001. The key has no
  // trouble with day 99; the date conversion is what refuses it.
  EXPECT_TRUE(report.lines.value(0).startsWith(QStringLiteral("轉換[出貨資料]轉換至0920399001發生錯誤！")))
      << report.lines.join(QLatin1Char('\n')).toStdString();
  // Customers, suppliers and products go to the master database and deliveries to the trade
  // database, so the zero counts show that both are rolled back together.
  for (const char* table : {"客戶", "廠商", "產品"})
    EXPECT_EQ(master(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromUtf8(table)).toInt(), 0) << table;
  EXPECT_EQ(trade(QStringLiteral("SELECT COUNT(*) FROM 出貨單")).toInt(), 0);
  EXPECT_EQ(trade(QStringLiteral("SELECT COUNT(*) FROM 出貨單明細")).toInt(), 0);
  // Once the source is mended, the run converts everything.
  const ConversionReport again = convertPreviousVersion(old);
  EXPECT_TRUE(again.ok()) << again.lines.join(QLatin1Char('\n')).toStdString();
  // Two customers give two suppliers; a leftover from the failed run would have collided here.
  EXPECT_EQ(master(QStringLiteral("SELECT COUNT(*) FROM 廠商")).toInt(), 2);
  // A missing column is named too.
  MemoryDatabase broken;
  // C9 is a new code, so the run cannot stop at a duplicate key first and the missing column is
  // what gets reported.
  broken.add(QStringLiteral("客戶"), {{"客戶編號", "C9"}});
  const ConversionReport missing = convertPreviousVersion(broken);
  EXPECT_TRUE(missing.lines.join(QLatin1Char('\n')).contains(QStringLiteral("客戶名稱")));
  EXPECT_EQ(missing.failed.size(), 8);
}

TEST_F(ConversionTest, TheSecondDeliveryFormatSumsItsLinesAndNamesItsCustomers) {
  MemoryDatabase a;
  // 欄位3 is looked up in 欄位3 of Customer to find the name. K1 is there, K9 is not and then stands
  // in for the name itself. The dates cover both separators and an unpadded month.
  a.add(QStringLiteral("出貨單"), {{"欄位1", "20030315001"}, {"欄位2", "C1"}, {"欄位3", "K1"}, {"欄位5", "2003/3/15"}});
  a.add(QStringLiteral("出貨單"), {{"欄位1", "20030316001"}, {"欄位2", "C2"}, {"欄位3", "K9"}, {"欄位5", "2003-03-16"}});
  a.add(QStringLiteral("出貨單_Dtl"), {{"欄位1", "20030315001"}, {"欄位2", "P1"}, {"欄位3", "n"}, {"欄位4", "2"},
                                      {"欄位5", "個"}, {"欄位6", "7.5"}, {"欄位8", "3"}});
  a.add(QStringLiteral("Customer"), {{"欄位2", "甲公司"}, {"欄位3", "K1"}});
  const ConversionReport report = convertDeliveriesA(a);
  ASSERT_TRUE(report.ok()) << report.lines.join(QLatin1Char('\n')).toStdString();
  // The header total is the sum of quantity times price over its lines, 2 * 7.5 = 15.0, and 0.0
  // for the delivery without lines. The second entry reads as 0920316001, K9, 20030316.
  EXPECT_EQ(trade(QStringLiteral("SELECT group_concat(編號 || 廠商名稱 || 日期 || ':' || 總計, ',') FROM 出貨單")).toString(),
            QStringLiteral("0920315001甲公司20030315:15.0,0920316001K920030316:0.0"));
  // The item number is taken from 欄位8 and not counted anew, otherwise the only line would be 1.
  EXPECT_EQ(trade(QStringLiteral("SELECT 項次 FROM 出貨單明細")).toInt(), 3);
  MemoryDatabase bad;
  bad.add(QStringLiteral("出貨單"), {{"欄位1", "20030317001"}, {"欄位2", "C1"}, {"欄位3", "K1"}, {"欄位5", "not a date"}});
  // The line and customer tables are present but empty, which leaves the date as the cause of the
  // failure.
  bad.addTable(QStringLiteral("出貨單_Dtl"));
  bad.addTable(QStringLiteral("Customer"));
  EXPECT_FALSE(convertDeliveriesA(bad).ok());
}

TEST_F(ConversionTest, TheMergeMovesTheRemovedProductsSpecificationsWithoutALimit) {
  auto& m = *session.gConnMaster;
  // More than the old limit of products, the merged pair last in code order.
  for (int i = 0; i < 1100; ++i) m.execute(QStringLiteral("INSERT INTO 產品 (編號) VALUES (?)"), {QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0'))});
  // The pair is found by code: XZ1 is X followed by Z1. The product with the X stays and takes the
  // other's name as its foreign name.
  m.execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱) VALUES ('XZ1', '中'), ('Z1', 'Foreign')"));
  m.execute(QStringLiteral("INSERT INTO 產品詳規 (編號, 詳規, 外語詳規, 項次) VALUES ('XZ1', '一', '', 1), "
                           "('Z1', '', 'one', 1), ('Z1', '', 'two', 2), ('Z1', '', 'three', 3)"));
  const ConversionReport report = mergeProducts();
  ASSERT_TRUE(report.ok()) << report.lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(m.scalar(QStringLiteral("SELECT 外語名稱 FROM 產品 WHERE 編號 = 'XZ1'")).toString(), QStringLiteral("Foreign"));
  EXPECT_EQ(m.scalar(QStringLiteral("SELECT COUNT(*) FROM 產品 WHERE 編號 = 'Z1'")).toInt(), 0);
  EXPECT_EQ(m.scalar(QStringLiteral("SELECT COUNT(*) FROM 產品詳規 WHERE 編號 = 'Z1'")).toInt(), 0);
  // Specifications are matched by item number: item 1 exists on both sides and becomes one row,
  // items 2 and 3 are moved over as new rows. ifnull covers moved rows whose 詳規 is null, which
  // would drop out of group_concat.
  EXPECT_EQ(m.scalar(QStringLiteral("SELECT group_concat(ifnull(詳規, '') || 外語詳規 || 項次, ',') FROM (SELECT * FROM 產品詳規 WHERE 編號 = 'XZ1' ORDER BY 項次)")).toString(),
            QStringLiteral("一one1,two2,three3"));
}

TEST_F(ConversionTest, TheSlipTextIsReadFromTheChosenPath) {
  const QString path = tempPath(QStringLiteral("SLIPDT.GSK"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The blank middle line is not counted, so there are 2 lines, and ? separates the fields: 3 + 2
  // = 5.
  f.write("a?b?c\r\n\r\nd?e\r\n");
  f.close();
  const SlipText read = readSlipText(path);
  EXPECT_EQ(read.lines, 2);
  EXPECT_EQ(read.fields, 5);
  EXPECT_THROW(readSlipText(tempPath(QStringLiteral("missing.GSK"))), std::exception);
}

}  // namespace
}  // namespace ganu::admin::maintenance
