// The names of banks and branches: codes stored zero-padded and refused twice, a bank deleted with its branches,
// cells written back only over what was read, and the account list of the account picker.
#include "ganu/finance/banks/BankNames.h"

#include "ganu/core/Session.h"
#include "platform/db/Error.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::banks::test {
namespace {

// The fixture works on the session that RecordTest provides. Its two helpers turn stored rows and
// refusals into plain text, so a whole table state can be compared in one expectation.
class BankNamesTest : public ganu::test::RecordTest {
 protected:
  // Reads the tables with direct SQL on gConnOther instead of through LoadBanks or LoadBranches,
  // so the expectations show what was stored. Columns are joined by one space, which is why a row
  // reads "005 簡 0".
  QStringList rows(const char* sql) const {
    return ganu::test::rowTexts(*session.gConnOther, QString::fromUtf8(sql), {}, QLatin1Char(' '));
  }
  // An empty result means the call was accepted; otherwise it is title, slash, text, so one string
  // checks both parts of the message.
  static QString refusal(const std::optional<NameRefusal>& r) { return r ? r->title + QLatin1Char('/') + r->text : QString(); }
};

TEST(BankCodes, DigitsAreStoredZeroPaddedAndOtherTextAsTyped) {
  // Leading zeros are dropped before padding to three digits for a bank and four for a branch:
  // "00037" becomes 37, then "037" and "0037". A number already longer than the width is kept
  // whole, never cut. A sign, a point or a letter makes the text no digit string, so it is stored
  // as typed apart from outer blanks.
  const struct {
    const char* typed;
    const char* bank;
    const char* branch;
  } cases[] = {
      {"5", "005", "0005"},      {"0042", "042", "0042"},   {"4567", "4567", "4567"}, {"37", "037", "0037"},
      {"00037", "037", "0037"},  {"12345", "12345", "12345"}, {"0", "000", "0000"},   {" 7 ", "007", "0007"},
      {"abc", "abc", "abc"},     {"12a", "12a", "12a"},     {"1.5", "1.5", "1.5"},    {"-3", "-3", "-3"},
      {"", "", ""},              {"  ", "", ""},
      {"000000000000000000000000123", "123", "0123"},  // longer than any number type: read as digits
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StoredBankCode(QString::fromUtf8(c.typed)), QString::fromUtf8(c.bank)) << c.typed;
    EXPECT_EQ(StoredBranchCode(QString::fromUtf8(c.typed)), QString::fromUtf8(c.branch)) << c.typed;
  }
}

TEST_F(BankNamesTest, AddingABankOrBranchRefusesAnEmptyOrTakenCodeNamingItAsTyped) {
  // A null QString, passed as the full name of the added banks.
  const QString none;
  // Banks: each step's refusal ("" when added), in order.
  const struct {
    const char* typed;
    const char* refusal;
  } banks[] = {
      {"5", ""},
      {"5", "代號重複/銀行代號 5重複!"},
      {"005", "代號重複/銀行代號 005重複!"},
      {"0005", "代號重複/銀行代號 0005重複!"},
      {"", "銀行代號/銀行代號必須有資料！"},
      {"   ", "銀行代號/銀行代號必須有資料！"},
      {"abc", ""},
      {"ABC", "代號重複/銀行代號 ABC重複!"},  // codes compare without regard to case
      {"812", ""},
  };
  // The steps depend on each other: "005" and "0005" are refused only because the first "5" was
  // stored as "005". The message still quotes the typed form, not the padded one.
  for (const auto& b : banks)
    EXPECT_EQ(refusal(AddBank(QString::fromUtf8(b.typed), QStringLiteral("簡"), none, false)), QString::fromUtf8(b.refusal))
        << b.typed;
  // Three rows for eight attempts: a refused code leaves nothing behind.
  EXPECT_EQ(rows("SELECT 編號, 簡稱, 常用 FROM 銀行名稱 ORDER BY 編號"),
            (QStringList{"005 簡 0", "812 簡 0", "abc 簡 0"}));

  const struct {
    const char* bank;
    const char* typed;
    const char* refusal;
  } branches[] = {
      {"005", "37", ""},
      {"005", "37", "代號重複/分行代號 37重複!"},
      {"005", "0037", "代號重複/分行代號 0037重複!"},
      {"812", "37", ""},  // the same branch code at another bank
      {"005", "", "分行代號/分行代號必須有資料！"},
      {"005", "x1", ""},
  };
  // The bank is given by its stored code "005", while the branch code is given as typed and padded
  // by the call.
  for (const auto& b : branches)
    EXPECT_EQ(refusal(AddBranch(QString::fromUtf8(b.bank), QString::fromUtf8(b.typed), QStringLiteral("城中"),
                                QStringLiteral("城中分行"), QStringLiteral("02-1"), true)),
              QString::fromUtf8(b.refusal))
        << b.bank << "/" << b.typed;
  EXPECT_EQ(rows("SELECT 編號, 分行代號, 簡稱, 分行名稱, 電話, 常用 FROM 銀行名稱明細 ORDER BY 編號, 分行代號"),
            (QStringList{"005 0037 城中 城中分行 02-1 1", "005 x1 城中 城中分行 02-1 1", "812 0037 城中 城中分行 02-1 1"}));
}

TEST_F(BankNamesTest, TypedTextTravelsAsValuesNeverAsStatementText) {
  // Pasted into a statement, this text would end the literal and empty the bank table. It starts
  // with a digit but is not all digits, so as a code it is kept unpadded.
  const QString sly = QStringLiteral("1'); DELETE FROM 銀行名稱; --");
  EXPECT_FALSE(AddBank(QStringLiteral("001"), sly, sly, false));
  EXPECT_FALSE(AddBank(sly, QStringLiteral("名"), QString(), false));
  EXPECT_FALSE(AddBranch(sly, sly, sly, sly, sly, false));
  // The refusal shows that the odd code was stored in full and is found again by comparison.
  EXPECT_EQ(refusal(AddBank(sly, QString(), QString(), false)), QStringLiteral("代號重複/銀行代號 ") + sly + QStringLiteral("重複!"));
  // Bank 001 and the bank with the odd code; a DELETE that ran would have left fewer.
  EXPECT_EQ(session.gConnOther->scalar(QStringLiteral("SELECT count(*) FROM 銀行名稱")).toInt(), 2);
  UpdateBankCell(QStringLiteral("001"), QStringLiteral("名稱"), sly, QStringLiteral("O'Brien"));
  // Asserted, not just expected, because front() on an empty list is undefined.
  ASSERT_EQ(LoadBranches(sly, false).size(), 1u);
  EXPECT_EQ(LoadBranches(sly, false).front().phone, sly);
  EXPECT_EQ(LoadBanks(false).front().name, QStringLiteral("O'Brien"));
  // Only the name, phone and tick columns change in place; a column name from anywhere else is refused.
  for (const char* column : {"編號", "名稱\" = 1, \"編號", "分行代號"})
    EXPECT_THROW(UpdateBranchCell(sly, StoredBranchCode(sly), QString::fromUtf8(column), QString(), QStringLiteral("9")), db::Error)
        << column;
  EXPECT_EQ(LoadBranches(sly, false).front().branchCode, sly);
}

TEST_F(BankNamesTest, ACellIsWrittenOnlyOverWhatWasReadAndABankIsDeletedWithItsBranches) {
  ASSERT_FALSE(AddBank(QStringLiteral("7"), QStringLiteral("台銀"), QString(), false));
  ASSERT_FALSE(AddBranch(QStringLiteral("007"), QStringLiteral("456"), QStringLiteral("城中"), QString(), QString(), false));
  // The full name was never typed (Null): an empty text read from it is what it held.
  UpdateBankCell(QStringLiteral("007"), QStringLiteral("名稱"), QString(), QStringLiteral("臺灣銀行"));
  // The arguments are code, column, value read and value to write; the tick was stored as 0 when
  // the bank was added with false.
  UpdateBankCell(QStringLiteral("007"), QStringLiteral("常用"), 0, 1);
  UpdateBranchCell(QStringLiteral("007"), QStringLiteral("0456"), QStringLiteral("電話"), QString(), QStringLiteral("02-2"));
  EXPECT_EQ(rows("SELECT 編號, 簡稱, 名稱, 常用 FROM 銀行名稱"), QStringList{"007 台銀 臺灣銀行 1"});

  // Another workstation renamed the bank meanwhile: the stale edit writes nothing.
  session.gConnOther->execute(QStringLiteral("UPDATE 銀行名稱 SET 簡稱 = '臺銀'"));
  // Caught by hand instead of with EXPECT_THROW, since the error's number and kind are checked
  // too.
  try {
    UpdateBankCell(QStringLiteral("007"), QStringLiteral("簡稱"), QStringLiteral("台銀"), QStringLiteral("台灣銀"));
    ADD_FAILURE() << "a stale edit went through";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), db::ErrRowChanged);
    EXPECT_EQ(e.kind(), db::ErrorKind::RowChanged);
  }
  EXPECT_EQ(rows("SELECT 簡稱 FROM 銀行名稱"), QStringList{"臺銀"});

  DeleteBank(QStringLiteral("007"));
  try {
    // The value read is the one last stored, so only the missing row can cause the error, and it
    // must be told apart from a changed one.
    UpdateBankCell(QStringLiteral("007"), QStringLiteral("簡稱"), QStringLiteral("臺銀"), QStringLiteral("x"));
    ADD_FAILURE() << "an edit of a deleted bank went through";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.kind(), db::ErrorKind::RowDeleted);
  }
  // Its branches went with it: a bank added again under the code inherits none.
  EXPECT_TRUE(rows("SELECT * FROM 銀行名稱明細").isEmpty());
  ASSERT_FALSE(AddBank(QStringLiteral("007"), QStringLiteral("新台銀"), QString(), true));
  EXPECT_TRUE(LoadBranches(QStringLiteral("007"), false).empty());
  EXPECT_EQ(LoadBanks(true).size(), 1u);
  ASSERT_FALSE(AddBranch(QStringLiteral("007"), QStringLiteral("1"), QString(), QString(), QString(), false));
  ASSERT_FALSE(AddBranch(QStringLiteral("007"), QStringLiteral("2"), QString(), QString(), QString(), true));
  EXPECT_EQ(LoadBranches(QStringLiteral("007"), true).size(), 1u);  // only the frequently used one
  // Deletion is given the stored code "0001", although the branch was added as "1".
  DeleteBranch(QStringLiteral("007"), QStringLiteral("0001"));
  EXPECT_EQ(rows("SELECT 分行代號 FROM 銀行名稱明細"), QStringList{"0002"});
}

TEST_F(BankNamesTest, TheAccountListOffersEveryAccountOwnOnesFirst) {
  // Inserted out of order on purpose: own accounts come first, then partners' accounts, each group
  // by 編號, so A00009 still follows B00002. Accounts marked 停用 are offered as well, and the blanks
  // after 一銀 are kept.
  session.gConnMaster->execute(QStringLiteral(
      "INSERT INTO 往來銀行 (編號, 銀行名稱, 帳號, 種類, 餘額, 內部用, 停用) VALUES "
      "('B00003', '客戶銀行', 'C-1', '甲存', 0, 0, 0), ('B00002', '一銀  ', '222', '活存', 50.5, 1, 1), "
      "('B00001', '台銀', '111', '活儲', 1000, 1, 0), ('A00009', '廠商銀行', 'S-9', '活存', 0, 0, 1)"));
  QStringList listed;
  for (const AccountChoice& a : LoadAccountChoices())
    listed << a.accountNo + QLatin1Char(' ') + a.bankName + QLatin1Char('|') + QString::number(a.balance) + (a.own ? "*" : "");
  EXPECT_EQ(listed, (QStringList{"111 台銀|1000*", "222 一銀  |50.5*", "S-9 廠商銀行|0", "C-1 客戶銀行|0"}));
}

}  // namespace
}  // namespace ganu::finance::banks::test
