// The product picker's hand-over into the windows that register its kinds: in each one, a new document's picked
// line is read under the window's own column captions, saved, and read back from the stored line; the bill of
// materials of the product editor and the trade-history query's product boxes likewise.
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "ganu/analysis/frmTradHs.h"
#include "ganu/core/Session.h"
#include "ganu/export/orders/frmDExMk.h"
#include "ganu/export/orders/frmDExOrder.h"
#include "ganu/export/quotations/frmDExQu.h"
#include "ganu/finance/invoices/frmAcPyN.h"
#include "ganu/master/picker/HandOver.h"
#include "ganu/master/product/frmPRT.h"
#include "ganu/production/notes/frmDFmPrt.h"
#include "ganu/production/notes/frmDGPrt.h"
#include "ganu/production/notes/frmDInStock.h"
#include "ganu/production/workorders/frmDEwk.h"
#include "ganu/purchase/orders/frmDBuy.h"
#include "ganu/purchase/outsourcing/frmDEntDvr.h"
#include "ganu/purchase/outsourcing/frmDEntImp.h"
#include "ganu/purchase/receipts/frmDIMP.h"
#include "ganu/purchase/requisitions/frmDCmp.h"
#include "ganu/purchase/returns/frmDIRtn.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "ganu/sales/orders/frmDCusOrder.h"
#include "ganu/sales/quotations/frmDQuote.h"
#include "ganu/sales/returns/ReturnWindow.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Numbers.h"
#include "tests/ganu/shell/EveryWindow.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::shell {
namespace {

namespace keys = records::keys;

// The texts a picked line shows, by the caption of the column they stand under.
using CaptionedLine = std::vector<std::pair<const char*, const char*>>;

// A window of a pick kind and its line after the hand-over.
struct PickedLineCase {
  const char* kind;
  std::function<records::RecordWindow*()> open;
  CaptionedLine line;
  const char* number = nullptr;  // the typed number of a window that draws none
};

// The pick: product P1 as its variant M6 (the fixture's specification mark is 《).
const char* const kPickedName = "螺絲《M6";

// The column the user reads under `caption`: the first one so captioned, which must be shown.
int shownColumnCaptioned(const grid::FlexGrid& g, const char* caption) {
  const int col = g.CaptionedCol(QString::fromUtf8(caption));
  EXPECT_TRUE(col >= 0 && g.ColVisible(col)) << caption << " in " << g.objectName().toStdString();
  return std::max(col, 0);
}

void expectLineUnderCaptions(const grid::FlexGrid& g, int row, const CaptionedLine& line) {
  for (const auto& [caption, text] : line)
    EXPECT_EQ(g.TextMatrix(row, shownColumnCaptioned(g, caption)).toStdString(), text) << caption;
}

// The one stored line of the lines' table holds what `line` shows, each cell in the database column its grid
// column is stored in (a figure as a number); a cell the window only computes is not stored.
void expectStoredLine(const records::LineMap& lines, const CaptionedLine& line) {
  const records::LineTable& table = lines.table();
  for (const auto& [caption, text] : line) {
    const int col = shownColumnCaptioned(lines.grid(), caption);
    for (const records::LineColumn& mapped : lines.columns()) {
      if (mapped.gridColumn != col || mapped.column.isEmpty()) continue;
      const QString read =
          QStringLiteral("SELECT %1 FROM %2").arg(db::quoteId(mapped.column), db::quoteId(table.table));
      const QStringList stored = ganu::test::rowTexts(openConnection(table.file), read);
      ASSERT_EQ(stored.size(), 1) << caption;
      if (mapped.kind == records::LineKind::Number)
        EXPECT_EQ(text::readNumber(stored.front()), text::readNumber(QString::fromUtf8(text))) << caption;
      else
        EXPECT_EQ(stored.front().toStdString(), text) << caption;
    }
  }
}

// Quantities are shown with one decimal and prices with two, so that a figure written into its neighbour's column
// shows. The product columns are captioned with the delivered labels, as every signed-in session of this program's
// tests has them (the outsourced documents' grids take their captions once for the program's run).
class PicksInTheirWindowsTest : public test::ShellTestOn<ganu::test::DocumentTest> {
 protected:
  PicksInTheirWindowsTest() {
    test::useDeliveredProductLabels(session);
    session.gQtyFmt = QStringLiteral("#,##0.0");
    session.gPriceFmt = QStringLiteral("#,##0.00");
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 外語名稱, 庫存, 單位, 售價, 合計成本) "
                                                "VALUES ('P1', '螺絲', 'Screw', 12, '個', 150, 90)"));
    for (const char* partners : {"客戶", "廠商"})
      session.gConnMaster->execute(
          QStringLiteral("INSERT INTO %1 (編號, 名稱) VALUES ('C1', '甲公司')").arg(QString::fromUtf8(partners)));
  }

  // The pick in the pick list, as the picker's list shows it: code, name, stock, unit, selling price, cost.
  void pickVariant() {
    const QStringList fields = {"P1", QString::fromUtf8(kPickedName), "12.00", "個", "150.00", "90.00"};
    for (int field = 0; field < fields.size(); ++field) session.gPickBuf.at(0, field) = fields.at(field);
    session.gPickCnt = 1;
  }

  // A new document of C1 in the case's window, the pick handed over on its entry row (where the user opens the
  // picker), the line read by caption, saved and read back.
  void expectPickedLineStored(const PickedLineCase& c) {
    std::unique_ptr<records::RecordWindow> w(c.open());
    w->show();
    w->RunToolbarKey(keys::New);
    records::FieldMap& fields = *w->fieldMap();
    if (c.number) fields.setText(QStringLiteral("編號"), QString::fromUtf8(c.number));
    if (fields.find(QStringLiteral("廠商編號"))) fields.setText(QStringLiteral("廠商編號"), QStringLiteral("C1"));
    if (fields.find(QStringLiteral("廠商名稱"))) fields.setText(QStringLiteral("廠商名稱"), QStringLiteral("甲公司"));
    const records::LineMap& lines = *w->lineMap();
    lines.grid().setRow(1);
    pickVariant();

    picker::HandOverPicks(QString::fromUtf8(c.kind));

    expectLineUnderCaptions(lines.grid(), 1, c.line);
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), records::RecordMode::Browse);
    EXPECT_TRUE(prompter->shown.empty()) << prompter->last().text.toStdString();
    expectStoredLine(lines, c.line);
  }
};

TEST_F(PicksInTheirWindowsTest, EveryDocumentWindowStoresThePickedLineAsItsCaptionsShowIt) {
  const auto stock = [&](const char* price) {
    return CaptionedLine{{"產品編號", "P1"}, {"產品名稱", kPickedName}, {"庫存", "12.0"}, {"數量", "0.0"}, {"單位", "個"},
                {"單價", price},    {"小計", "0.00"},      {"新庫存", "12.0"}};
  };
  const CaptionedLine process = {{"產品編號", "P1"}, {"產品名稱", kPickedName}, {"數量", "0.0"},
                                 {"單位", "個"},     {"單價", "90.00"},         {"小計", "0.00"}};
  const CaptionedLine stockOnly = {{"產品編號", "P1"}, {"產品名稱", kPickedName}, {"庫存", "12.0"}, {"數量", "0.0"}, {"單位", "個"}};
  const CaptionedLine exportLine = {{"類型", "A"},  {"品號", "P1"},      {"品名", kPickedName}, {"數量", "0.0"},
                                    {"單位", "個"}, {"單價", "150.00"}, {"小計", "0.00"}};
  CaptionedLine exportWithSecondName = exportLine;
  exportWithSecondName.emplace_back("品名2", "Screw");
  const PickedLineCase cases[] = {
      {"進貨", [] { return new purchase::receipts::frmDIMP; }, stock("90.00")},
      {"出貨", [] { return new sales::delivery::frmDDvr; }, stock("150.00")},
      {"進退", [] { return new purchase::returns::frmDIRtn; }, stock("90.00")},
      {"銷退", [] { return new sales::returns::ReturnWindow(sales::returns::ReturnKind::sales()); }, stock("150.00")},
      {"堪退", [] { return new sales::returns::ReturnWindow(sales::returns::ReturnKind::defective()); }, stock("150.00")},
      {"訂貨", [] { return new sales::orders::frmDCusOrder; }, stock("150.00")},
      {"報價", [] { return new sales::quotations::frmDQuote; }, stock("150.00")},
      {"採購", [] { return new purchase::orders::frmDBuy; }, stock("90.00")},
      {"委出", [] { return new purchase::outsourcing::frmDEntDvr; }, process},
      {"委入", [] { return new purchase::outsourcing::frmDEntImp; }, process},
      {"領料", [] { return new production::notes::frmDGPrt; }, stockOnly},
      {"入庫", [] { return new production::notes::frmDInStock; }, stockOnly},
      {"驗貨", [] { return new production::notes::frmDFmPrt; },
       {{"產品編號", "P1"}, {"產品名稱", kPickedName}, {"單價", "90.00"}, {"驗貨量", "0.0"}, {"單位", "個"}, {"抽驗量", "0.0"},
        {"不良量", "0.0"}, {"不良小計", "0.00"}, {"比例%", "0.0"}, {"狀況", "合格"}}},
      {"託工", [] { return new production::workorders::frmDEwk; }, process},
      {"請採", [] { return new purchase::requisitions::frmDCmp; },
       {{"產品編號", "P1"}, {"產品名稱", "螺絲"}, {"規格", "M6"}, {"數量", "0.0"}, {"單位", "個"}, {"單價", "90.00"}, {"小計", "0.00"}}},
      {"發票", [] { return new finance::invoices::frmAcPyN; },
       {{"產品編號", "P1"}, {"產品名稱", kPickedName}, {"數量", "0.0"}, {"單位", "個"}, {"單價", "150.00"}, {"金額", "0.00"}},
       "AB12345678"},
      {"出報", [] { return new exporting::quotations::frmDExQu; }, exportWithSecondName},
      {"出訂", [] { return new exporting::orders::frmDExOrder; }, exportWithSecondName},
      // Its grid has the export lines' columns with 品名2 hidden: the figures stand under their own captions.
      {"製造", [] { return new exporting::orders::frmDExMk; }, exportLine},
  };
  for (const PickedLineCase& c : cases) {
    SCOPED_TRACE(c.kind);
    prompter->clear();
    expectPickedLineStored(c);
  }
}

TEST_F(PicksInTheirWindowsTest, TheProductEditorStoresAPickedComponentAsItsBillOfMaterialsShowsIt) {
  product::frmPRT w;
  w.show();
  w.RunToolbarKey(keys::New);
  w.Txt_PRT[0]->setText(QStringLiteral("P9"));
  w.Txt_PRT[1]->setText(QStringLiteral("齒輪箱"));
  w.fa2->setRow(1);
  pickVariant();

  picker::HandOverPicks(QStringLiteral("組成件"));

  expectLineUnderCaptions(*w.fa2, 1, {{"產品編號", "P1"}, {"產品名稱", "螺絲"}, {"組量", "1.0"}, {"單價", "90.00"}});
  w.RunToolbarKey(keys::Save);
  ASSERT_EQ(w.mode(), records::RecordMode::Browse);
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnMaster,
                                 QStringLiteral("SELECT 組件號, 組件名, 組成量, 價格 FROM 產品組成件 WHERE 編號 = 'P9'")),
            QStringList{QStringLiteral("P1|螺絲|1|90")});
}

TEST_F(PicksInTheirWindowsTest, TheTradeHistoryQueryTakesThePickedProductIntoItsBoxes) {
  analysis::frmTradHs w;
  w.show();
  pickVariant();

  picker::HandOverPicks(QStringLiteral("交易歷史查詢"));

  EXPECT_EQ(w.Txt4->text(), QStringLiteral("P1"));
  EXPECT_EQ(w.Txt3->text(), QString::fromUtf8(kPickedName));
}

}  // namespace
}  // namespace ganu::shell
