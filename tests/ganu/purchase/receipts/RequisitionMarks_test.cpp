// The receipt's marks on requisition lines: marking as a table of partial and complete cases, taking marks back
// among the marks of neighbouring receipts (one receipt's number never found inside another's), more lines removed
// in one edit than the old list held, the chooser among several candidate lines, and the import of open lines.
#include "ganu/core/SaveRun.h"
#include "ganu/purchase/receipts/RequisitionImport.h"
#include "tests/ganu/purchase/receipts/ReceiptFixture.h"

namespace ganu::purchase::receipts::testing {
namespace {

using platform::Answer;

TEST_F(ReceiptTest, AMarkIsPartialOrCompleteByTheDeliveredShareAndCompletesEarlierPartialMarks) {
  struct Case {
    const char* name;
    const char* marks;   // the requisition line's list before
    double ordered;
    double delivered;    // link field 6: delivered including this receipt line
    const char* ratio;   // DvrMks
    const char* after;
  };
  const Case cases[] = {
      {"empty list, complete at the threshold", "", 100, 95, "95", "進貨R2"},
      {"empty list, just below", "", 100, 94.99, "95", "分進貨R2"},
      {"partial list completed", "分進貨R1", 100, 100, "95", "進貨R1,進貨R2"},
      {"partial list stays partial", "分進貨R1", 100, 50, "95", "分進貨R1,分進貨R2"},
      {"another ratio", "", 10, 8, "80", "進貨R2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session.gConnAddDoc->execute(QStringLiteral("UPDATE 請採單明細 SET 數量 = ?, 單號 = ?, 已交量 = 0 WHERE 編號 = 'Q1' AND 項次 = 2"),
                                 {c.ordered, QString::fromUtf8(c.marks)});
    const QString link = requisitionLinkText({QStringLiteral("Q1"), QStringLiteral("B"), {}, {}, c.ordered, c.delivered});
    const double ratio = text::roundHalfAway(text::readNumber(QString::fromUtf8(c.ratio)) / 100, 2);
    const std::vector<int> marked = inSaveRun(&Session::gConnAddDoc, {}, [&](SaveRun& run) {
      return MarkReqLines(run, {{3, link, 7}}, QStringLiteral("R2"), ratio);
    });
    EXPECT_EQ(marked, std::vector<int>{3});
    EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 單號, 已交量 FROM 請採單明細 WHERE 編號 = 'Q1' AND 項次 = 2"),
              QStringLiteral("%1 7").arg(QString::fromUtf8(c.after)).toStdString());
  }
}

TEST_F(ReceiptTest, LinesWithoutARequisitionLinkFirstOrALineNoLongerThereMarkNothing) {
  inSaveRun(&Session::gConnAddDoc, {}, [&](SaveRun& run) {
  // The first linked line is no requisition link: nothing is marked, as the save's check says.
  EXPECT_TRUE(MarkReqLines(run, {{1, QStringLiteral("採\nP1"), 1}, {2, q1Link(2, 1), 1}}, QStringLiteral("R"), 0.95).empty());
  // A link whose requisition line changed (another ordered quantity) is passed over.
  const QString stale = requisitionLinkText({QStringLiteral("Q1"), QStringLiteral("B"), {}, {}, 49, 1});
  EXPECT_EQ(MarkReqLines(run, {{1, stale, 1}, {2, q1Link(1, 1), 1}}, QStringLiteral("R"), 0.95), std::vector<int>{2});
  });
}

// Taking marks back: one mark of this receipt per removed line, matched as a whole entry, so that R1's marks never
// match inside R10's or R1A's, whatever the case of the number.
TEST_F(ReceiptTest, RemovedLinesTakeOneMarkOfTheirReceiptBackAmongNeighbours) {
  struct Case {
    const char* before;
    double delivered;
    const char* after;
  };
  const Case cases[] = {
      {"進貨R0,分進貨R1,進貨R2", 30, "進貨R0,進貨R2 20"},
      {"分進貨R1", 10, " 0"},
      {"進貨R1,進貨R2", 10, "進貨R2 0"},
      {"進貨R10,分進貨r1", 10, "進貨R10 0"},
      {"進貨R10,進貨R1A", 10, "進貨R10,進貨R1A 10"},  // no mark of R1: nothing taken
      {"分進貨R1,分進貨R1", 20, "分進貨R1 10"},       // received twice by R1, one removed line: one mark
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    session.gConnAddDoc->execute(
        QStringLiteral("UPDATE 請採單明細 SET 單號 = ?, 已交量 = ? WHERE 編號 = 'Q1' AND 項次 = 2"),
        {QString::fromUtf8(c.before), c.delivered});
    const RequisitionUnmarks plan = planReqUnmarks({QStringLiteral("B\nB名\n1000\n10\n個\n1\n")}, QStringLiteral("S1"),
                                                   QStringLiteral("R1"));
    inSaveRun(&Session::gConnAddDoc, {}, [&](SaveRun& run) { applyReqUnmarks(run, plan); });
    EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT IFNULL(單號, ''), 已交量 FROM 請採單明細 WHERE 編號 = 'Q1' AND 項次 = 2"),
              c.after);
  }
}

TEST_F(ReceiptTest, SeveralCandidateLinesAreDecidedByTheChooserBeforeTheRun) {
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 請採單明細 SET 單號 = '分進貨R1', 已交量 = 5 WHERE 品號 = 'A'"));
  QString kind;
  int asked = 0;
  documents::LineChooserScope chooser([&](const QString& dialog, const QString& k) {
    ++asked;
    kind = dialog + QLatin1Char(' ') + k;
    EXPECT_EQ(session.gPickCnt, 2);
    EXPECT_EQ(session.gPickBuf.at(0, 3), "3");        // the removed line's quantity
    EXPECT_EQ(session.gPickBuf.at(2, 4), "藍");       // the second candidate's specification
    session.gPickBuf.at(0, 0) = QStringLiteral("Q1");
    session.gPickBuf.at(0, 1) = QStringLiteral("3");  // the chosen 項次
  });
  const RequisitionUnmarks plan =
      planReqUnmarks({QStringLiteral("A\nA名\n1000\n3\n個\n1\n")}, QStringLiteral("S1"), QStringLiteral("R1"));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(kind, "frmDvrDelEw 進貨單");
  inSaveRun(&Session::gConnAddDoc, {}, [&](SaveRun& run) { applyReqUnmarks(run, plan); });
  EXPECT_EQ(requisitionLines(), "Q1 1 5 分進貨R1|Q1 2 0 |Q1 3 2 |Q2 1 0 ");
}

// The old list of removed lines held twenty; every line removed in one edit takes its mark back.
TEST_F(ReceiptTest, MoreThanTwentyLinesDeletedInOneEditAllTakeTheirMarksBack) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("ImpDelEp"), QStringLiteral("1"));
  session.gConnAddDoc->execute(QStringLiteral("DELETE FROM 請採單明細"));
  std::vector<Line> lines;
  for (int i = 1; i <= 22; ++i) {
    session.gConnAddDoc->execute(
        QStringLiteral("INSERT INTO 請採單明細 (編號, 品號, 規格, 數量, 已交量, 廠商, 項次) VALUES ('Q1', 'C', ?, 1, 0, '甲', ?)"),
        {QString::number(i), i});
    lines.push_back({"C", 1, 1, requisitionLinkText({QStringLiteral("Q1"), QStringLiteral("C"), QString::number(i), {}, 1, 1})});
  }
  frmDIMP* w = newReceipt(lines, 0);
  prompter->queue(Answer::Ok);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  ASSERT_EQ(rows(&Session::gConnAddDoc, "SELECT COUNT(*) FROM 請採單明細 WHERE 單號 = '進貨1130115001'"), "22");
  // Every removed line of C has the same candidates; the chooser, answered with nothing, takes the first line
  // still holding a mark that no earlier removed line takes.
  int asked = 0;
  documents::LineChooserScope chooser([&](const QString&, const QString&) { ++asked; });
  w->RunToolbarKey(keys::Edit);
  for (int i = 0; i < 22; ++i) {
    w->fa->setRow(1);
    w->documentLines()->deleteLine();
  }
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT COUNT(*) FROM 請採單明細 WHERE IFNULL(單號, '') = '' AND 已交量 = 0"), "22");
  EXPECT_EQ(asked, 21);  // the last removed line has one candidate left
  EXPECT_EQ(stock(), "A=1000\nB=1000\nC=1000\nD=1000");
}

TEST_F(ReceiptTest, LinesDeletedInACancelledEditOrWithoutTheSettingKeepTheirMarks) {
  frmDIMP* w = newReceipt({{"B", 10, 20, q1Link(2, 10)}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  const std::string marked = requisitionLines();
  ASSERT_EQ(marked, "Q1 1 0 |Q1 2 10 分進貨1130115001|Q1 3 4 分進貨X0|Q2 1 0 ");
  for (const char* setting : {"0", "1"}) {
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("ImpDelEp"), QString::fromUtf8(setting));
    w->settingsDialog = [](QWidget*) {};
    w->RunToolbarKey(keys::Settings);  // the settings are read again
    w->RunToolbarKey(keys::Edit);
    w->fa->setRow(1);
    w->documentLines()->deleteLine();
    if (setting[0] == '1') {
      w->RunToolbarKey(keys::Cancel);
    } else {
      w->RunToolbarKey(keys::Save);
      ASSERT_TRUE(saved(w));
    }
    EXPECT_EQ(requisitionLines(), marked) << setting;
  }
}

TEST_F(ReceiptTest, OpenRequisitionLinesAreWrittenOverTheGridFromTheCurrentRow) {
  const std::vector<OpenReqLine> open = ListOpenReqLines(QStringLiteral("甲"));
  ASSERT_EQ(open.size(), 3u);  // Q1 line 3 is partly received ("分"): still open
  EXPECT_EQ(open[2].receive, 6);
  session.gSpecMark = QStringLiteral("#");
  frmDIMP* w = newReceipt({{"D", 1, 1, {}}, {"D", 2, 1, {}}, {"D", 3, 1, {}}});
  w->fa->setTextMatrix(2, frmDIMP::kNote, QStringLiteral("備"));
  const int next = WriteReqLinesToReceipt(*w->fa, 2, {open[0], open[1], open[2]}, true, 300);
  EXPECT_EQ(next, 5);
  ASSERT_EQ(w->fa->Rows(), 6);  // three lines written from row 2, the fourth appended, one entry row
  EXPECT_EQ(w->fa->TextMatrix(2, frmDIMP::kName), "A名#紅");
  EXPECT_EQ(w->fa->TextMatrix(2, frmDIMP::kNote), "備");  // columns 9 to 11 stay
  EXPECT_EQ(w->fa->TextMatrix(3, frmDIMP::kName), "B名");
  EXPECT_EQ(w->fa->TextMatrix(4, frmDIMP::kQuantity), "6");
  EXPECT_EQ(w->fa->TextMatrix(4, frmDIMP::kAmount), "60");
  EXPECT_EQ(w->fa->TextMatrix(4, frmDIMP::kRecord), q1Link(3, 6));
  EXPECT_EQ(w->fa->TextMatrix(1, frmDIMP::kCode), "D");
  EXPECT_EQ(w->fa->TextMatrix(5, frmDIMP::kCode), "");
  EXPECT_EQ(WriteReqLinesToReceipt(*w->fa, 2, {open[0]}, false, 300), 3);
  EXPECT_EQ(w->fa->TextMatrix(2, frmDIMP::kName), "A名 紅");
}

}  // namespace
}  // namespace ganu::purchase::receipts::testing
