// The notes' printouts: the paper follows the output chosen in the print options (the half-letter form, 8.5 x
// 5.5 in, for the half-page modes, A4 for the others), and the requisition's and inspection note's headers print
// every value whole.
#include <QLineEdit>

#include "ganu/production/notes/NotePrints.h"

#include "ganu/production/notes/frmDFmPrt.h"
#include "ganu/production/notes/frmDGPrt.h"
#include "tests/ganu/production/notes/NoteFixture.h"
#include "tests/support/LabelsWhole.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/LaidOut.h"

namespace ganu::production::notes::test {
namespace {

class NotePaperTest : public NoteTest {
 protected:
  // The page size of the window's printout in the given mode, in inches.
  QSizeF printedPaper(records::RecordWindow* w, int mode) {
    const QString target = tempPath(QStringLiteral("paper/out%1").arg(++printed_));
    ganu::test::printToPdf(session, target, mode, [w] { w->RunToolbarKey(records::keys::Print); });
    return ganu::test::pdfPageInches(target + QStringLiteral(".pdf"));
  }
  int printed_ = 0;
};

TEST_F(NotePaperTest, EachNotePrintsOnThePaperOfTheChosenMode) {
  StockNoteWindow* requisition = open<frmDGPrt>();
  requisition->RunToolbarKey(records::keys::New);
  box(requisition, QStringLiteral("部門編號"))->setText(QStringLiteral("D1"));
  putLines(requisition->fa, {{QStringLiteral("A"), 2}});
  requisition->RunToolbarKey(records::keys::Save);
  ASSERT_EQ(requisition->mode(), records::RecordMode::Browse);
  std::unique_ptr<QWidget> keep = std::move(window_);
  frmDFmPrt* inspection = open<frmDFmPrt>();
  inspection->RunToolbarKey(records::keys::New);
  box(inspection, QStringLiteral("廠商編號"))->setText(QStringLiteral("S1"));
  inspection->lines()->lookupProduct(1, inspection::kCode, QStringLiteral("A"));
  inspection->RunToolbarKey(records::keys::Save);
  ASSERT_EQ(inspection->mode(), records::RecordMode::Browse);

  const struct {
    int mode;
    QSizeF inches;
  } cases[] = {{1, {8.5, 5.5}}, {3, {8.27, 11.69}}};
  for (records::RecordWindow* w : {static_cast<records::RecordWindow*>(requisition), static_cast<records::RecordWindow*>(inspection)}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(w->objectName().toStdString() + " mode " + std::to_string(c.mode));
      const QSizeF paper = printedPaper(w, c.mode);
      EXPECT_NEAR(paper.width(), c.inches.width(), 0.02);
      EXPECT_NEAR(paper.height(), c.inches.height(), 0.02);
    }
  }
}

// A requisition with a long maker's name and a remark of several lines, in both date forms: every header label
// prints whole, the remark grows over as many lines as it needs and the column titles move down below it.
TEST_F(NotePaperTest, TheRequisitionsHeaderPrintsItsDateMakerAndLongRemarkWhole) {
  StockNote note;
  note.number = QStringLiteral("1131218001");
  note.departmentCode = QStringLiteral("D1");
  note.departmentName = QStringLiteral("生產部");
  note.person = QStringLiteral("司馬大中");
  note.maker = QStringLiteral("歐陽小明");
  note.lines = {{1, QStringLiteral("A"), QStringLiteral("甲"), 0, 2, QStringLiteral("個")}};
  note.note = QStringLiteral("請於本週五前備齊所有材料，並依照製令順序分批領用；如有短缺請立即通知採購人員補足，"
                             "不得以其他規格之材料代替使用，以免影響產品品質與交期。");
  QStringList names;
  for (int i = 1; i <= 31; ++i) names << QStringLiteral("Label%1").arg(i) << QStringLiteral("Lab%1").arg(i);
  names << QStringLiteral("LabD1");
  for (const int ymd : {0, 1}) {
    SCOPED_TRACE(ymd);
    session.gYMDate = ymd;
    note.date = 20241218;  // shown as 113/12/18 or 2024/12/18
    for (const int mode : {1, 3}) {
      session.gPrintMode = mode;
      const report::Report r = stockNoteReport(requisitionNote(), note);
      const report::Document doc = report::laidOut(r);
      const QStringList cut = ganu::test::labelsNotWhole(doc, names);
      EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
      const std::vector<const report::Item*> remark = doc.pages[0].find(QStringLiteral("Lab6"));
      const std::vector<const report::Item*> titles = doc.pages[0].find(QStringLiteral("Lab21"));
      ASSERT_EQ(remark.size(), 1u);
      ASSERT_EQ(titles.size(), 1u);
      const int lines = (report::textWidth(note.note, remark[0]->font) + remark[0]->rect.width() - 1) / remark[0]->rect.width();
      EXPECT_GE(remark[0]->rect.height(), lines * 240);
      EXPECT_GT(titles[0]->rect.top(), remark[0]->rect.bottom());
    }
  }
}

// An inspection note with long names and a remark of several lines, in both date forms and on both papers: every
// header label, the column titles of both rows included, prints whole in the print faces.
TEST_F(NotePaperTest, TheInspectionNotesHeaderPrintsEveryLabelWhole) {
  InspectionNote note;
  note.number = QStringLiteral("1131218001");
  note.supplierCode = QStringLiteral("S1");
  note.supplierName = QStringLiteral("大同精密");
  note.kind = QStringLiteral("採購");
  note.sourceNo = QStringLiteral("1131218002");
  note.inspector = QStringLiteral("司馬大中");
  note.maker = QStringLiteral("歐陽小明");
  note.department = QStringLiteral("品管部");
  note.lines = {{QStringLiteral("A"), QStringLiteral("甲"), 12.5, 100, QStringLiteral("個"), 10, 1, 12.5,
                 QStringLiteral("合格")}};
  note.note = QStringLiteral("抽驗十件其中一件表面刮傷，已通知廠商改善；其餘依規格驗收入庫，"
                             "下批請附出廠檢驗報告，以便核對尺寸與材質是否符合圖面要求。");
  QStringList names;
  for (int i = 1; i <= 31; ++i) names << QStringLiteral("Label%1").arg(i) << QStringLiteral("Lab%1").arg(i);
  names << QStringLiteral("LabD1");
  for (const int ymd : {0, 1}) {
    session.gYMDate = ymd;
    note.date = 20241218;
    for (const int mode : {1, 3}) {
      SCOPED_TRACE(QStringLiteral("date form %1, mode %2").arg(ymd).arg(mode).toStdString());
      session.gPrintMode = mode;
      const report::Document doc = report::laidOut(inspectionReport(note));
      const QStringList cut = ganu::test::labelsNotWhole(doc, names);
      EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
      const std::vector<const report::Item*> remark = doc.pages[0].find(QStringLiteral("Lab8"));
      const std::vector<const report::Item*> titles = doc.pages[0].find(QStringLiteral("Lab21"));
      ASSERT_EQ(remark.size(), 1u);
      ASSERT_EQ(titles.size(), 1u);
      EXPECT_GT(titles[0]->rect.top(), remark[0]->rect.bottom());
    }
  }
}

}  // namespace
}  // namespace ganu::production::notes::test
