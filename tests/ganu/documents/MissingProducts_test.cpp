// The offer of unknown products at a save: more than the exchange buffer's 100 entries come in rounds, every
// unknown code is offered once a round, a code created by an earlier round is not offered again, and known codes,
// lines without a code and the tax line never are.
#include "ganu/documents/MissingProducts.h"
#include "tests/support/RecordFixture.h"

namespace ganu::documents {
namespace {

class MissingProductsTest : public ganu::test::DocumentTest {};

TEST_F(MissingProductsTest, MoreThanAHundredUnknownProductsAreOfferedInRounds) {
  addProduct(QStringLiteral("KNOWN"), 5);
  std::vector<MissingProductLine> lines;
  for (int i = 1; i <= 230; ++i) lines.push_back({QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("名"), 0, QStringLiteral("個"), 0});
  lines.insert(lines.begin() + 50, {QStringLiteral("KNOWN"), {}, 0, {}, 0});
  lines.insert(lines.begin() + 60, {QString(), QStringLiteral("no code"), 0, {}, 0});
  lines.insert(lines.begin() + 70, {QStringLiteral("SalesTax"), {}, 0, {}, 0});
  // N001 again after the first round, which creates it.
  lines.push_back({QStringLiteral("N001"), {}, 0, {}, 0});
  std::vector<QStringList> rounds;
  offerMissingProducts(lines, QStringLiteral("成本"), [&] {
    QStringList codes;
    for (int i = 0; i < session.gPickCnt; ++i) codes << session.gPickBuf.at(i, 0);
    rounds.push_back(codes);
    if (rounds.size() == 1) addProduct(QStringLiteral("N001"), 0);
  });
  ASSERT_EQ(rounds.size(), 3u);
  EXPECT_EQ(rounds[0].size(), 100);
  EXPECT_EQ(rounds[1].size(), 100);
  EXPECT_EQ(rounds[2].size(), 30);
  EXPECT_EQ(rounds[0].front(), QStringLiteral("N001"));
  EXPECT_EQ(rounds[2].back(), QStringLiteral("N230"));
  for (const QStringList& r : rounds)
    for (const char* never : {"KNOWN", "SalesTax", ""}) EXPECT_FALSE(r.contains(QString::fromUtf8(never))) << never;
  EXPECT_EQ(session.gAddPriceCol, QStringLiteral("成本"));
  EXPECT_EQ(session.gPickCnt, 0);
}

}  // namespace
}  // namespace ganu::documents
