/*
 * Runs the lookup functions against databases that each test fills with its own rows. Products,
 * partners and banks are written through gConnMaster, trade documents through gConnTrade, accounts
 * through gConnAcct, and rates and insurance brackets through gConnOther. The lookups get no
 * connection as an argument, so the session must be set up before the first call. A search without
 * a hit gives an empty text or a neutral number such as 0 or 1. Failing queries reach the caller
 * as db::Error in some lookups, while GetLastUnitPrice shows a box and returns 0.
 */
#include <functional>

#include "ganu/core/Lookups.h"
#include "ganu/core/SystemParameters.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu {
namespace {

using test::DataFolderTest;

class LookupsTest : public DataFolderTest {
 protected:
  // GoogleTest builds a new fixture for each test, so this runs before every one of them. The two
  // formats shape the unit list texts: a quantity of 12 prints as 12 and a price of 110 as 110.00.
  LookupsTest() {
    openDatabases();
    session.gQtyFmt = QStringLiteral("0");
    session.gPriceFmt = QStringLiteral("0.00");
  }

  // Cost 7.5, stock 42 and the foreign name are the same for each product, so a test can tell the
  // cost column from the price it passed in.
  void addProduct(const QString& code, const QString& name, const QVariant& unit, double price) {
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 單位, 售價, 合計成本, 庫存, 外語名稱) "
                                                "VALUES (?, ?, ?, ?, 7.5, 42, 'Hex bolt')"),
                                 {code, name, unit, price});
  }
  // The list must hold nine values in column order: three names, three quantities, three prices.
  // With the code in front they fill the ten placeholders.
  void addUnits(const QString& code, const QVariantList& units) {
    db::Params params{code};
    for (const QVariant& v : units) params.push_back(v);
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO 產品單位 (編號, 單位一, 單位二, 單位三, 數量一, 數量二, 數量三, 訂價一, 訂價二, 訂價三) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        params);
  }
  // A table name cannot be bound as a parameter, so it is quoted and joined into the statement;
  // the same columns serve 廠商 and 客戶. Partners differ only in code, name and discount, and share
  // the short name 大同 and all contact data.
  void addPartner(const QString& table, const QString& code, const QString& name, const QVariant& discount) {
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO ") + db::quoteId(table) +
            QStringLiteral(" (編號, 名稱, 簡稱, 連絡人, 連絡電話, 公司郵號, 公司地址, 電話, 傳真, 統一編號, 發票郵號, "
                           "發票地址, 折扣率, 送貨郵號, 送貨地址, Email) VALUES (?, ?, '大同', '王小明', '0912-345678', "
                           "'100', '台北市中正區', '02-2345-6789', '02-2345-0000', '12345678', '104', '台北市中山區', ?, "
                           "'220', '新北市板橋區', 'buy@example.com')"),
        {code, name, discount});
  }
  // Adds a document with one line of the product at the price.
  void addTradeLine(const QString& table, const QString& number, int date, const QString& partner,
                    const QString& product, double price) {
    // The head row holds date and partner, the detail row product and price. They are tied by the
    // same 編號, and the detail table is named after the head table with 明細 behind it.
    session.gConnTrade->execute(QStringLiteral("INSERT INTO ") + db::quoteId(table) +
                                    QStringLiteral(" (編號, 日期, 廠商編號) VALUES (?, ?, ?)"),
                                {number, date, partner});
    // The product code is stored as its name too, and 項次 is fixed at 1.
    session.gConnTrade->execute(QStringLiteral("INSERT INTO ") + db::quoteId(table + QStringLiteral("明細")) +
                                    QStringLiteral(" (編號, 品號, 品名, 單價, 項次) VALUES (?, ?, ?, ?, 1)"),
                                {number, product, product, price});
  }
};

TEST_F(LookupsTest, UnitListOffersBaseUnitAndAllThreeLargeUnitsAndItsItemsParseBack) {
  addProduct(QStringLiteral("P001"), QStringLiteral("螺絲"), QStringLiteral("個"), 10);
  addUnits(QStringLiteral("P001"), {"箱", "打", "件", 12, 12, 1, 110, 115, 10});
  // The list starts with a bar, so its first entry is empty. The base unit comes with its price
  // alone; a large unit also states how many base units it holds, as in 箱 =12個.
  EXPECT_EQ(GetProductUnitList(QStringLiteral("P001"), QStringLiteral("售價")),
            QStringLiteral("|個 $10.00|箱 =12個 $110.00|打 =12個 $115.00|件 =1個 $10.00"));
  // The caller's price column gives the base unit's price; unused units stay in the list with empty names.
  addProduct(QStringLiteral("P002"), QStringLiteral("墊片"), QStringLiteral("個"), 3);
  addUnits(QStringLiteral("P002"), {"盒", "", QVariant(), 6, 0, 0, 28.5, 0, 0});
  // The base price is the fixed cost of 7.50 and not the 3 passed as price, while the large unit 盒
  // keeps its own price of 28.50.
  EXPECT_EQ(GetProductUnitList(QStringLiteral("P002"), QStringLiteral("合計成本")),
            QStringLiteral("|個 $7.50|盒 =6個 $28.50| =0個 $0.00| =0個 $0.00"));

  // No list: unknown product, product without a base unit, product without large units.
  addProduct(QStringLiteral("P003"), QStringLiteral("無單位"), QString(), 1);
  // P003 has a unit row but no base unit; P004 has a base unit but no unit row. Either gap alone
  // empties the whole list.
  addUnits(QStringLiteral("P003"), {"箱", "", "", 12, 0, 0, 110, 0, 0});
  addProduct(QStringLiteral("P004"), QStringLiteral("無大單位"), QStringLiteral("個"), 1);
  for (const char* code : {"P999", "P003", "P004"})
    EXPECT_EQ(GetProductUnitList(QString::fromUtf8(code), QStringLiteral("售價")), QString()) << code;

  // PriceFromUnitItem takes the number behind the "$", and CodeFromComboText the text before the
  // first blank, so 箱 =12個 $110.00 splits into 110 and 箱. The entry of an unused unit starts with
  // a blank and therefore gives an empty unit.
  struct Item {
    const char* text;
    double price;
    const char* unit;
  } items[] = {
      {"箱 =12個 $110.00", 110, "箱"},
      {"個 $10.00", 10, "個"},
      {"件", 0, ""},        // one character: no price, no unit
      {"自訂", 0, ""},      // typed unit without "$" or blank: its own number, no unit
      {"12.5", 12.5, ""},   // an item without "$" reads as a number
      {" =0個 $0.00", 0, ""},
  };
  for (const Item& i : items) {
    const QString text = QString::fromUtf8(i.text);
    EXPECT_EQ(PriceFromUnitItem(text), i.price) << i.text;
    EXPECT_EQ(CodeFromComboText(text), QString::fromUtf8(i.unit)) << i.text;
  }
}

TEST_F(LookupsTest, PriceColumnThatIsNotAProductColumnIsRefused) {
  addProduct(QStringLiteral("P001"), QStringLiteral("螺絲"), QStringLiteral("個"), 10);
  addUnits(QStringLiteral("P001"), {"箱", "", "", 12, 0, 0, 110, 0, 0});
  // Nine characters reach to the end of the base unit's price 10.00; for 7.50 it takes eight.
  EXPECT_EQ(GetProductUnitList(QStringLiteral("P001"), QStringLiteral("售價")).left(9), QStringLiteral("|個 $10.00"));
  EXPECT_EQ(GetProductUnitList(QStringLiteral("P001"), QStringLiteral("合計成本")).left(8), QStringLiteral("|個 $7.50"));
  // Neither read as a text constant nor run as SQL.
  for (const char* column : {"報價", "售價 FROM 產品; DELETE FROM 產品 --", "\"售價\""}) {
    // SQLite can take a double-quoted name that matches no column as a text constant, so a wrong
    // column could come back as a value instead of failing. The last case is a real column already
    // in quotes and is refused as well: callers pass the bare name.
    try {
      GetProductUnitList(QStringLiteral("P001"), QString::fromUtf8(column));
      // Reached only when the call returns normally, which is the failure this loop looks for.
      ADD_FAILURE() << column;
    } catch (const db::Error& e) {
      EXPECT_EQ(e.number(), db::ErrUnknownColumn) << column;
    }
  }
  // The product can still be found, so the DELETE inside the second column text did not run.
  EXPECT_EQ(GetProductName(QStringLiteral("P001")), QStringLiteral("螺絲"));
}

// The three names are compared in order and the first match decides: 箱 stands with 12 and again
// with 36, and 12 is returned. A name that matches none of them gives 1.
TEST_F(LookupsTest, UnitFactorIsTheQuantityOfTheFirstEqualUnitName) {
  addProduct(QStringLiteral("P001"), QStringLiteral("螺絲"), QStringLiteral("個"), 10);
  addUnits(QStringLiteral("P001"), {"箱", "打", "箱", 12, 24, 36, 0, 0, 0});
  addProduct(QStringLiteral("P002"), QStringLiteral("墊片"), QStringLiteral("個"), 3);
  addUnits(QStringLiteral("P002"), {"盒", QVariant(), QVariant(), QVariant(), 0, 0, 0, 0, 0});
  struct Case {
    const char* code;
    const char* unit;
    double factor;
  } cases[] = {
      {"P001", "箱", 12},  // first of two equal names
      {"P001", "打", 24},
      {"P001", "件", 1},   // not one of the three
      {"P001", "", 1},
      {"P002", "盒", 1},   // null quantity: the not-found value
      {"P999", "箱", 1},   // no unit row
      {"P999", "", 0},     // no unit row: an empty name matches an empty unit of quantity 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetUnitFactor(QString::fromUtf8(c.code), QString::fromUtf8(c.unit)), c.factor) << c.code << c.unit;
}

TEST_F(LookupsTest, CodeAndNameLookupsFindTheRowOrGiveTheEmptyValue) {
  // The quote in code and name would break a statement built by joining text. The misses P%,
  // O_Neil and 大同% contain LIKE wildcards, which must count as plain characters here.
  addProduct(QStringLiteral("P'01"), QStringLiteral("O'Neil 螺絲"), QStringLiteral("個"), 10);
  // F001 exists only as 廠商, so the same code asked of 客戶 must give nothing.
  addPartner(QStringLiteral("廠商"), QStringLiteral("F001"), QStringLiteral("大同五金行"), 95);
  // A row without a code, as a chart stored by an earlier build may hold, is no account to find by name.
  session.gConnAcct->execute(QStringLiteral("INSERT INTO 科目清單 (科目編號, 科目名稱) VALUES ('', '現金'), ('1101', '現金')"));
  // Three accounts for three outcomes: B00001 gives its 5000, B00002 reads 0 despite its 800
  // because 內部用 is 0, and B00003 qualifies but has no balance.
  session.gConnMaster->execute(QStringLiteral(
      "INSERT INTO 往來銀行 (編號, 帳號, 餘額, 內部用) VALUES ('B00001', '007-456-1', 5000, 1), "
      "('B00002', '007-456-2', 800, 0), ('B00003', '007-456-3', NULL, 1)"));

  // Each case pairs a hit with a miss. The calls sit in lambdas so that they run in the loop
  // below, and wrapping the results in QVariant lets text and number lookups share one table.
  struct Case {
    const char* what;
    std::function<QVariant()> lookup;
    QVariant found;
    std::function<QVariant()> missing;
    QVariant notFound;
  } cases[] = {
      {"product name", [] { return QVariant(GetProductName("P'01")); }, "O'Neil 螺絲",
       [] { return QVariant(GetProductName("P%")); }, ""},
      {"product code", [] { return QVariant(GetProductNo("O'Neil 螺絲")); }, "P'01",
       [] { return QVariant(GetProductNo("O_Neil 螺絲")); }, ""},
      {"foreign name", [] { return QVariant(GetProductForeignName("P'01")); }, "Hex bolt",
       [] { return QVariant(GetProductForeignName("P999")); }, ""},
      {"stock", [] { return QVariant(GetProductStock("P'01")); }, 42.0,
       [] { return QVariant(GetProductStock("P999")); }, 0.0},
      {"short name", [] { return QVariant(GetShortNameByCode("F001", "廠商")); }, "大同",
       [] { return QVariant(GetShortNameByCode("F001", "客戶")); }, ""},
      {"name by short name", [] { return QVariant(GetNameByShortName("大同", "廠商")); }, "大同五金行",
       [] { return QVariant(GetNameByShortName("大", "廠商")); }, ""},
      {"code by name", [] { return QVariant(GetCodeByName("大同五金行", "廠商")); }, "F001",
       [] { return QVariant(GetCodeByName("大同%", "廠商")); }, ""},
      {"name and contact", [] { return QVariant(GetPartnerNameContact("F001", "廠商")); },
       "大同五金行 王小明 0912-345678", [] { return QVariant(GetPartnerNameContact("F999", "廠商")); }, ""},
      {"account code", [] { return QVariant(AccountCodeByName("現金")); }, "1101",
       [] { return QVariant(AccountCodeByName("銀行存款")); }, ""},
      {"account name", [] { return QVariant(AccountNameByCode("1101")); }, "現金",
       [] { return QVariant(AccountNameByCode("1102")); }, ""},
      // Only the company's own accounts; a null balance reads 0.
      {"bank balance", [] { return QVariant(GetBankBalance("007-456-1")); }, 5000.0,
       [] { return QVariant(GetBankBalance("007-456-2")); }, 0.0},
      {"bank balance null", [] { return QVariant(GetBankBalance("007-456-3")); }, 0.0,
       [] { return QVariant(GetBankBalance("999")); }, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.lookup(), c.found) << c.what;
    EXPECT_EQ(c.missing(), c.notFound) << c.what;
  }
}

TEST_F(LookupsTest, PartnerDetailsAreReadOrEmptyWhenNotFound) {
  addPartner(QStringLiteral("客戶"), QStringLiteral("C001"), QStringLiteral("永豐商行"), 95);
  addPartner(QStringLiteral("客戶"), QStringLiteral("C002"), QStringLiteral("無折扣"), 0);
  addPartner(QStringLiteral("客戶"), QStringLiteral("C003"), QStringLiteral("未設折扣"), QVariant());

  // Besides returning the details, LoadPartnerInfo writes name and discount to gPartnerName and
  // gPartnerDisc, which are checked along with the result.
  const PartnerInfo found = LoadPartnerInfo(QStringLiteral("C001"), QStringLiteral("客戶"));
  EXPECT_TRUE(found.found);
  EXPECT_EQ(found.summary, QStringLiteral("王小明 0912-345678 台北市中正區"));
  EXPECT_EQ(found.name, QStringLiteral("永豐商行"));
  EXPECT_EQ(found.discount, 95);
  EXPECT_EQ(session.gPartnerName, QStringLiteral("永豐商行"));
  EXPECT_EQ(session.gPartnerDisc, 95);
  // Each address is the postcode, a blank and the street part; the summary above uses the company
  // address without its postcode.
  const QStringList expected = {"王小明",       "100 台北市中正區", "104 台北市中山區", "02-2345-6789",
                                "02-2345-0000", "12345678",         "220 新北市板橋區", "buy@example.com"};
  const QStringList read = {found.contact,   found.companyAddress, found.invoiceAddress,  found.telephone,
                            found.fax,       found.taxId,          found.deliveryAddress, found.email};
  EXPECT_EQ(read, expected);

  // A discount of 0, or none, means no discount.
  for (const char* code : {"C002", "C003"}) {
    // Set to 0 before each call, so that the 100 found afterwards must come from this call and not
    // from the one before.
    session.gPartnerDisc = 0;
    EXPECT_EQ(LoadPartnerInfo(QString::fromUtf8(code), QStringLiteral("客戶")).discount, 100) << code;
    EXPECT_EQ(session.gPartnerDisc, 100) << code;
  }

  // The details travel in the result: the exchange buffer is left alone.
  session.gPickBuf[500] = QStringLiteral("not a partner slot");
  // C001 is a 客戶 and not a 廠商, so this misses. The miss must still overwrite the name and discount
  // in the session, or those of the partner loaded before would seem to belong to this one.
  const PartnerInfo missing = LoadPartnerInfo(QStringLiteral("C001"), QStringLiteral("廠商"));
  EXPECT_FALSE(missing.found);
  EXPECT_EQ(missing.summary, QString());
  EXPECT_EQ(missing.contact, QString());
  EXPECT_EQ(missing.discount, 100);
  EXPECT_EQ(session.gPartnerName, QString());
  EXPECT_EQ(session.gPartnerDisc, 100);
  EXPECT_EQ(session.gPickBuf[500], QStringLiteral("not a partner slot"));
}

TEST_F(LookupsTest, LatestExchangeRateOfACurrency) {
  // The newest US$ row stands between two older ones, so taking the first or the last row inserted
  // would give 31.2 or 32 instead of 30.9. JP¥ has a row of the same date to show that currencies
  // are kept apart.
  session.gConnOther->execute(QStringLiteral(
      "INSERT INTO 匯率表 (日期, 幣別, 匯率) VALUES ('2024-01-10 00:00:00', 'US$', 31.2), "
      "('2024-01-12 00:00:00', 'US$', 30.9), ('2023-12-31 00:00:00', 'US$', 32), "
      "('2024-01-12 00:00:00', 'JP¥', 0.21)"));
  EXPECT_EQ(GetLatestExchangeRate(QStringLiteral("US$")), 30.9);
  // Upper and lower case count as equal in the currency name.
  EXPECT_EQ(GetLatestExchangeRate(QStringLiteral("us$")), 30.9);
  EXPECT_EQ(GetLatestExchangeRate(QStringLiteral("JP¥")), 0.21);
  // A currency without any row gives the neutral rate 1.
  EXPECT_EQ(GetLatestExchangeRate(QStringLiteral("EUR")), 1);
  // An empty currency asks nothing: it answers even without the connection.
  session.gConnOther.reset();
  EXPECT_EQ(GetLatestExchangeRate(QString()), 1);
  // With a currency given, the missing connection is reported as an error and not hidden behind
  // the rate 1.
  EXPECT_THROW(GetLatestExchangeRate(QStringLiteral("US$")), db::Error);
}

// The postcodes lie at the edges of ranges that have gaps between them: 117 still gives (02) and
// 118 nothing, and 818 is a hole between 817 and 819, which share (082). A five-digit code is not
// cut to its first three digits, so 10045 gives nothing although 100 gives (02).
TEST_F(LookupsTest, AreaCodeOfPostcode) {
  const std::pair<int, const char*> cases[] = {
      {100, "(02)"},  {117, "(02)"},  {118, ""},       {208, "(02)"},  {209, "(0836)"}, {212, "(0836)"},
      {213, ""},      {220, "(02)"},  {253, "(02)"},   {338, "(03)"},  {350, "(037)"},  {400, "(04)"},
      {530, "(04)"},  {540, "(049)"}, {655, "(05)"},   {745, "(06)"},  {815, "(07)"},   {816, ""},
      {817, "(082)"}, {818, ""},      {819, "(082)"},  {852, "(07)"},  {880, "(06)"},   {890, "(082)"},
      {896, "(082)"}, {947, "(08)"},  {950, "(089)"},  {970, "(03)"},  {983, "(03)"},   {999, ""},
      {0, ""},        {10045, ""},
  };
  for (const auto& [postcode, areaCode] : cases)
    EXPECT_EQ(PhoneAreaCodeFromPostcode(postcode), QString::fromLatin1(areaCode)) << postcode;
}

TEST_F(LookupsTest, InsuranceSharesMatchTheBracketAmountExactly) {
  session.gConnOther->execute(QStringLiteral(
      "INSERT INTO 健保對照表 (等級, 月投保金額, 本人負擔) VALUES (1, 27470, 426), (2, 27600, 428)"));
  session.gConnOther->execute(QStringLiteral(
      "INSERT INTO 勞保對照表 (等級, 月投保金額, 本人負擔) VALUES ('A', 11100, 233), ('1', 27470, 577)"));
  // The health share is multiplied by one plus the dependants, with at most three counted: 426 * 4
  // = 1704 for three and for five. The labour share comes from its own table and ignores
  // dependants, so 11100, which only that table holds, gives 0 and 233.
  struct Case {
    double amount;
    int dependants;
    int health;
    int labour;
  } cases[] = {
      {27470, 0, 426, 577},  {27470, 1, 852, 577}, {27470, 3, 1704, 577},
      {27470, 5, 1704, 577},  // at most three dependants: four shares
      {27500, 2, 0, 0},       // between two brackets: no row
      {11100, 0, 0, 233},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HealthInsuranceShare(c.amount, c.dependants), c.health) << c.amount << "+" << c.dependants;
    EXPECT_EQ(LabourInsuranceShare(c.amount), c.labour) << c.amount;
  }
  session.gConnOther->execute(QStringLiteral("INSERT INTO 健保對照表 (月投保金額, 本人負擔) VALUES (999999, 9000)"));
  // Four shares of 9000 make 36000, more than the 32767 a signed 16-bit integer holds, and the
  // call throws instead of returning an amount.
  EXPECT_THROW(HealthInsuranceShare(999999, 3), ConversionError);
}

TEST_F(LookupsTest, LastUnitPriceFallsBackToAnyPartnerWhenThePartnersLastPriceIsZero) {
  const QString table = QStringLiteral("進貨單");
  // The numbers do not follow the dates for P002: I006 is older than I005. Picking the newest by
  // number would give F003 the price 35 instead of 0.
  addTradeLine(table, QStringLiteral("I001"), 20240101, QStringLiteral("F001"), QStringLiteral("P001"), 90);
  addTradeLine(table, QStringLiteral("I002"), 20240105, QStringLiteral("F001"), QStringLiteral("P001"), 95);
  addTradeLine(table, QStringLiteral("I003"), 20240110, QStringLiteral("F002"), QStringLiteral("P001"), 99);
  addTradeLine(table, QStringLiteral("I004"), 20240103, QStringLiteral("F002"), QStringLiteral("P002"), 40);
  addTradeLine(table, QStringLiteral("I005"), 20240108, QStringLiteral("F003"), QStringLiteral("P002"), 0);
  addTradeLine(table, QStringLiteral("I006"), 20240102, QStringLiteral("F003"), QStringLiteral("P002"), 35);
  // The partner's own newest line is asked first, and the newest line of any partner only when
  // that gives 0 or nothing. An older price of the same partner is not tried: F003 has 35 on an
  // earlier line of P002, yet the result is 0.
  struct Case {
    const char* code;
    const char* partner;
    double price;
  } cases[] = {
      {"P001", "F001", 95},  // the partner's newest, though another partner's is newer
      {"P001", "F009", 99},  // no line of the partner: the newest of all
      {"P002", "F003", 0},   // the partner's newest is 0, and so is the newest of all
      {"P002", "F002", 40},
      {"P009", "F001", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetLastUnitPrice(QString::fromUtf8(c.code), table, QString::fromUtf8(c.partner)), c.price)
        << c.code << c.partner;
  // This line is now the newest for P002 and has a price, so the F003 lookup that gave 0 in the
  // table above falls back to 38.
  addTradeLine(table, QStringLiteral("I007"), 20240111, QStringLiteral("F004"), QStringLiteral("P002"), 38);
  EXPECT_EQ(GetLastUnitPrice(QStringLiteral("P002"), table, QStringLiteral("F003")), 38);
  // Delivery notes work the same way.
  addTradeLine(QStringLiteral("出貨單"), QStringLiteral("D001"), 20240105, QStringLiteral("C001"),
               QStringLiteral("P001"), 150);
  EXPECT_EQ(GetLastUnitPrice(QStringLiteral("P001"), QStringLiteral("出貨單"), QStringLiteral("C001")), 150);
  // Finding no price is a normal result and shows no box; the count of 1 below also relies on none
  // being there yet.
  EXPECT_TRUE(prompter->shown.empty());

  // A failing query is shown and gives 0.
  EXPECT_EQ(GetLastUnitPrice(QStringLiteral("P001"), QStringLiteral("報價單"), QStringLiteral("C001")), 0);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  // The wording is SQLite's own, so this check needs a trade database without a table 報價單.
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("no such table"))) << prompter->last().text.toStdString();
}

TEST_F(LookupsTest, LastTradeDateOfAPartner) {
  // With these settings the stored number 20240105 is returned as 2024/01/05.
  session.gYMDate = 0;
  session.gDateBlank = QStringLiteral("    /  /  ");
  addTradeLine(QStringLiteral("出貨單"), QStringLiteral("D001"), 20231230, QStringLiteral("C001"),
               QStringLiteral("P001"), 1);
  // Dates are stored as year, month and day in one number, so the larger number is the later day,
  // also across the turn of the year.
  addTradeLine(QStringLiteral("出貨單"), QStringLiteral("D002"), 20240105, QStringLiteral("C001"),
               QStringLiteral("P001"), 1);
  EXPECT_EQ(GetLastTradeDate(QStringLiteral("出貨單"), QStringLiteral("C001")), QStringLiteral("2024/01/05"));
  // No document gives an empty text, not the blank date pattern set in gDateBlank.
  EXPECT_EQ(GetLastTradeDate(QStringLiteral("出貨單"), QStringLiteral("C002")), QString());
  // C001 has delivery notes only, and those must not count for another document table.
  EXPECT_EQ(GetLastTradeDate(QStringLiteral("進貨單"), QStringLiteral("C001")), QString());
}

}  // namespace
}  // namespace ganu
