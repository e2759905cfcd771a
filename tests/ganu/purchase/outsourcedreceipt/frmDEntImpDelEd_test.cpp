// The chooser of the outsourced-delivery line a removed receipt line meant: its text and candidates, the preset
// first candidate, OK on another row, and a decline by Cancel or the close box that names no candidate.
#include "ganu/purchase/outsourcing/frmDEntImpDelEd.h"

#include <QLabel>
#include <QPushButton>

#include "ganu/core/PickBuffer.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/purchase/outsourcedreceipt/OutsourcedReceiptFixture.h"

namespace ganu::purchase::outsourcing::test {
namespace {

constexpr int kDateColumn = 2;  // 日期, the second listed column

class ChooserTest : public OutsourcedReceiptTest {
 protected:
  ChooserTest() {
    PickBuffer& buf = session.gPickBuf;
    const char* removed[] = {"P001", "N", "S", "T", "5", "個", "5", "3"};
    for (int b = 0; b < 8; ++b) buf.at(0, b) = QString::fromUtf8(removed[b]);
    const char* candidates[2][7] = {{"D1", "20240110", "P001", "N", "10", "個", "1"},
                                    {"D2", "20240112", "P001", "N", "20", "個", "4"}};
    for (int r = 0; r < 2; ++r)
      for (int b = 0; b < 7; ++b) buf.at(r + 1, b) = QString::fromUtf8(candidates[r][b]);
    session.gPickCnt = 2;
  }
  std::string answer() const {
    return QString(session.gPickBuf.at(0, 0) + QLatin1Char('/') + session.gPickBuf.at(0, 1)).toStdString();
  }
};

TEST_F(ChooserTest, ShowsTheRemovedLineAndItsCandidatesAndAnswersWithTheChosenOne) {
  frmDEntImpDelEd dialog;
  dialog.load();
  EXPECT_EQ(dialog.windowTitle(), "刪除委入單明細同時刪除委出單紀錄");
  EXPECT_EQ(dialog.Label1->text(), "系統檢查您所刪除之委入單明細：3.P001；N；S；T；5，可能與下列委出單"
                                   "委出單紀錄關聯，請選擇要刪除委入單紀錄之委出單明細。");
  ASSERT_EQ(dialog.fa->Rows(), 3);
  EXPECT_EQ(dialog.fa->TextMatrix(2, kDateColumn), "20240112");  // the date number as passed
  EXPECT_EQ(answer(), "D1/1");                          // preset
  dialog.fa->select(2, 1);
  dialog.Cmd_Ok->click();
  EXPECT_EQ(answer(), "D2/4");
}

TEST_F(ChooserTest, CancelOrTheCloseBoxDeclines) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox);
    frmDEntImpDelEd dialog;
    dialog.show();
    ASSERT_EQ(answer(), "D1/1");
    if (closeBox)
      dialog.close();
    else
      dialog.Cmd_Cancel->click();
    EXPECT_EQ(answer(), "/");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    session.gPickBuf.at(0, 0) = QStringLiteral("P001");
  }
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test
