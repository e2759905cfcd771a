/*
 * Checks that codes compared, hashed and sorted in memory follow the same rules as a SQLite column
 * with NOCASE collation. The first two tests take the expected answer from a real database and
 * hold the text functions to it. The last needs no database and checks the map and the list
 * lookup.
 */
#include "platform/text/CodeKey.h"

#include <QStringList>
#include <algorithm>

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "tests/platform/db/DbTestFiles.h"

namespace {

// A file that tells how SQLite compares and sorts the codes of a NOCASE column.
class CodeKeyTest : public dbtest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    file = db::Connection::open(database(QStringLiteral("codes.db"), QStringLiteral("CREATE TABLE t (code TEXT COLLATE NOCASE)")));
  }
  std::unique_ptr<db::Connection> file;
};

TEST_F(CodeKeyTest, CodesCompareAsTheFilesCompareThem) {
  // NOCASE folds only the 26 ASCII letters, so full-width Ａ and ａ stay different. The pair "`" and
  // "@" (0x60 and 0x40) catches a fold that merely flips the case bit.
  const char* pairs[][2] = {
      {"a01", "A01"},  {"Ａ01", "ａ01"}, {"abc", "ABD"}, {"ÄB", "äb"}, {"ǅ1", "ǆ1"},      {"ss", "ß"},
      {"", ""},        {"a", ""},        {"Z@[", "z@["}, {"`", "@"},   {"產品A", "產品a"}, {"İ", "i"},
      {"K", "\u212A"}, {"x\U0001F600", "X\U0001F600"},
  };
  for (const auto& p : pairs) {
    const QString a = QString::fromUtf8(p[0]), b = QString::fromUtf8(p[1]);
    const bool files = file->scalar(QStringLiteral("SELECT ? = ? COLLATE NOCASE"), {a, b}).toInt() == 1;
    EXPECT_EQ(text::codesEqual(a, b), files) << p[0] << " / " << p[1];
    EXPECT_EQ(text::codeKey(a) == text::codeKey(b), files) << p[0] << " / " << p[1];
    // Equal codes must hash alike or a hash map would miss them; different codes may collide, so
    // nothing is asked of those.
    if (files) {
      EXPECT_EQ(text::CodeKeyHash()(a), text::CodeKeyHash()(b)) << p[0];
    }
  }
}

TEST_F(CodeKeyTest, CodesSortAsTheFilesSortThem) {
  // U+FF5E must come before U+10000, as in UTF-8 bytes (EF before F0); UTF-16 units would reverse
  // them (D800 before FF5E).
  const QStringList codes{QStringLiteral("b2"),     QStringLiteral("B1"),            QStringLiteral("a9"),
                          QStringLiteral("Ａ1"),     QStringLiteral("ａ1"),            QStringLiteral("_x"),
                          QStringLiteral("\uFF5E"), QString::fromUtf8("\U00010000"), QStringLiteral("產品")};
  for (const QString& code : codes) file->execute(QStringLiteral("INSERT INTO t VALUES (?)"), {code});
  QStringList files;
  db::Statement st = file->prepare(QStringLiteral("SELECT code FROM t ORDER BY code"));
  while (st.step()) files << st.text(0);
  QStringList ours = codes;
  std::stable_sort(ours.begin(), ours.end(),
                   [](const QString& a, const QString& b) { return text::codeSortKey(a) < text::codeSortKey(b); });
  EXPECT_EQ(ours, files);
}

TEST(CodeMapTest, AMapAndAListHoldACodeWhateverTheCaseOfItsAsciiLetters) {
  text::CodeMap<int> map;
  map.emplace(QStringLiteral("p-01"), 1);
  map.emplace(QStringLiteral("P-01"), 2);  // the same code: not a second entry
  map.emplace(QStringLiteral("Ｐ-01"), 3);
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at(QStringLiteral("P-01")), 1);
  const QStringList list{QStringLiteral("A01"), QStringLiteral("Ｂ01")};
  EXPECT_TRUE(text::holdsCode(list, u"a01"));
  EXPECT_FALSE(text::holdsCode(list, u"ｂ01"));
}

}  // namespace
