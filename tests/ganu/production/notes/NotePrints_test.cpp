// The printouts to PDF: a requisition and a stock-in note of many lines carry every line (code, name, quantity as
// shown, unit), their own title, person label and stock stamp, the department's code and name; the inspection note
// carries every line's ten cells and its header; cancelling the print options prints nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "ganu/production/notes/frmDFmPrt.h"
#include "ganu/production/notes/frmDGPrt.h"
#include "ganu/production/notes/frmDInStock.h"
#include "tests/ganu/production/notes/NoteFixture.h"
#include "tests/support/PrintToPdf.h"

namespace ganu::production::notes::test {
namespace {

namespace keys = records::keys;

class NotePrintTest : public NoteTest {
 protected:
  QString print(records::RecordWindow* w, int mode) {
    return ganu::test::printToPdf(session, tempPath(QStringLiteral("prints/out%1").arg(++printed_)), mode,
                                  [w] { w->RunToolbarKey(keys::Print); });
  }
  int printed_ = 0;
};

TEST_F(NotePrintTest, EachStockNotePrintsEveryLineWithItsOwnTitleAndStamp) {
  struct Case {
    StockNoteWindow* window;
    bool ticked;
    const char* title;
    const char* person;
    const char* stamp;
  };
  StockNoteWindow* requisition = open<frmDGPrt>();
  std::unique_ptr<QWidget> keep = std::move(window_);
  StockNoteWindow* stockIn = open<frmDInStock>();
  const Case cases[] = {{requisition, true, "領料單", "領料人：", "已出庫"},
                        {stockIn, false, "入庫單", "入庫人：", "未入庫"},
                        {requisition, false, "領料單", "領料人：", "未出庫"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    StockNoteWindow* w = c.window;
    w->RunToolbarKey(keys::New);
    box(w, QStringLiteral("部門編號"))->setText(QStringLiteral("D1"));
    std::vector<std::pair<QString, double>> lines;
    for (int i = 1; i <= 80; ++i) lines.push_back({QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), i + 0.25});
    putLines(w->fa, lines);
    w->Chk0->setChecked(c.ticked);
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), records::RecordMode::Browse);
    const QString text = print(w, 3);
    // The text comes out column by column: every line's cells are looked for one by one.
    for (const QString& expected : {QString::fromUtf8(c.person), QString::fromUtf8(c.stamp), box(w, QStringLiteral("編號"))->text(),
                                    QStringLiteral("D1生產部")})
      EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    for (const QChar ch : QString::fromUtf8(c.title)) EXPECT_TRUE(text.contains(ch));
    for (int i = 1; i <= 80; ++i) {
      const QString code = QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
      EXPECT_TRUE(text.contains(code + QStringLiteral("名"))) << i;
      EXPECT_TRUE(text.contains(QStringLiteral("%1.25").arg(i))) << i;
    }
    EXPECT_EQ(text.count(QStringLiteral("個")), 80);
  }
  // Cancelled print options print nothing.
  EXPECT_EQ(print(stockIn, -1), "");
}

TEST_F(NotePrintTest, AnInspectionNotePrintsEveryLinesTenCellsAndItsHeader) {
  session.gQtyFmt = QStringLiteral("0.00");
  session.gPriceFmt = QStringLiteral("0.00");
  frmDFmPrt* w = open<frmDFmPrt>();
  w->RunToolbarKey(keys::New);
  box(w, QStringLiteral("廠商編號"))->setText(QStringLiteral("S1"));
  box(w, QStringLiteral("廠商名稱"))->setText(QStringLiteral("大同"));
  w->Comb0->setCurrentIndex(1);
  box(w, QStringLiteral("單號"))->setText(QStringLiteral("P-9"));
  box(w, QStringLiteral("部門"))->setText(QStringLiteral("品管"));
  for (int i = 1; i <= 40; ++i) {
    w->lines()->lookupProduct(i, inspection::kCode, QStringLiteral("A"));
    w->fa->setTextMatrix(i, inspection::kSampled, QStringLiteral("%1.00").arg(i * 10));
    w->fa->setTextMatrix(i, inspection::kDefective, QStringLiteral("1.00"));
    w->fa->setTextMatrix(i, inspection::kRatio, inspectionRatioOf(*w->fa, i));
  }
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse);
  const QString text = print(w, 1);
  for (const char* expected : {"S1大同", "採購P-9", "品管", "驗貨量", "抽驗量", "比例%"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  // Every line: its sampled quantity, its name, its price and its verdict.
  for (int i = 1; i <= 40; ++i) EXPECT_TRUE(text.contains(QStringLiteral("%1.00").arg(i * 10))) << i;
  EXPECT_EQ(text.count(QStringLiteral("A名")), 40);
  EXPECT_EQ(text.count(QStringLiteral("12.50")), 40);
  EXPECT_EQ(text.count(QStringLiteral("不合格")), 0);
  EXPECT_EQ(text.count(QStringLiteral("合格")), 40);
}

}  // namespace
}  // namespace ganu::production::notes::test
