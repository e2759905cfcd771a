/*
 * Fills the session's shared pick list and builds line grids, so that a test can run a hand-over
 * and compare whole rows. The constructor opens the databases before anything else, since the
 * product rows go in through the session's master connection.
 */
#include "tests/ganu/master/picker/PickFixture.h"

namespace ganu::picker::test {

PickTest::PickTest() {
  openDatabases();
  session.gQtyFmt = QStringLiteral("0.00");
  session.gPriceFmt = QStringLiteral("#,##0.00");
  session.gSpecMark = kMark;
  session.gPickRowHeight = kRowHeight;
  db::Connection& master = *session.gConnMaster;
  master.execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 外語名稱) VALUES ('P001', '螺絲', 'Screw'), "
                                "('P002', '墊片', NULL), ('P003', '螺栓', 'Bolt')"));
  // Stored out of their order, and one foreign text missing.
  master.execute(QStringLiteral("INSERT INTO 產品詳規 (編號, 詳規, 外語詳規, 項次) VALUES "
                                "('P001', '不鏽鋼', NULL, 2), ('P001', '長 10mm', 'length 10mm', 1)"));
}

// Fields beyond those given keep their earlier text, so a six-field pick leaves slot 6 of its
// entry as it was.
void PickTest::setPick(int entry, const QStringList& fields) {
  for (int field = 0; field < fields.size(); ++field) session.gPickBuf.at(entry, field) = fields.at(field);
}

// The grouped stock 1,200.00 has to be read as a number: under the quantity format 0.00 the
// hand-over writes 1200.00.
void PickTest::pickTwoProductsAndVariant() {
  setPick(0, {"P001", "螺絲", "12.00", "個", "150.00", "90.00"});
  setPick(1, {"P002", "墊片", "1,200.00", "片", "5.00", "3.00"});
  setPick(2, {"P003", "螺栓" + kMark + "M6", "7.00", "支", "20.00", "12.50"});
  session.gPickCnt = 3;
}

// Row 0 stays blank here; putExportCaptions fills it where captions are needed.
std::unique_ptr<grid::FlexGrid> PickTest::oldLines(int lines, int cols) {
  auto g = std::make_unique<grid::FlexGrid>();
  g->setCols(cols);
  g->setRows(lines + 1);
  for (int r = 1; r <= lines; ++r) {
    for (int c = 0; c < cols; ++c) g->setTextMatrix(r, c, kOld);
  }
  g->setRow(1);
  return g;
}

QStringList PickTest::rowTexts(const grid::FlexGrid& g, int row) {
  QStringList texts;
  for (int c = 0; c < g.Cols(); ++c) texts << g.TextMatrix(row, c);
  return texts;
}

void PickTest::putExportCaptions(grid::FlexGrid& g) {
  const QStringList captions = {"項目", "類型", "品號", "品名", "品名2", "數量", "單位", "單價", "小計", "備註"};
  for (int c = 1; c <= captions.size(); ++c) g.setTextMatrix(0, c, captions.at(c - 1));
}

}  // namespace ganu::picker::test
