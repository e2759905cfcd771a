// The outsourced receipt's marks on the lines it takes: marks and delivered quantities written by a save (full
// and partial, twins left alone, both kinds in one save, vanished sources passed over), taken back by lines
// removed in an edit and by a deleted receipt (one mark each, through a chooser the user may decline), a receipt
// converted from a delivery giving back only its own quantities, a failure at every write of such a save, and a
// receipt given a line elsewhere, whose delete is refused until it is shown again.
#include "ganu/purchase/outsourcing/frmDEntImp.h"

#include <QDialog>
#include <QPushButton>

#include "ganu/core/WindowRegistry.h"
#include "ganu/purchase/outsourcing/OutsourcedLines.h"
#include "ganu/purchase/outsourcing/ReceiptConversion.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/outsourcedreceipt/OutsourcedReceiptFixture.h"

namespace ganu::purchase::outsourcing::test {
namespace {

using platform::Answer;
const QString kNo = QStringLiteral("1130115001");  // the receipt's first automatic number

class ReceiptLinksTest : public OutsourcedReceiptTest {
 protected:
  ReceiptLinksTest() {
    setBoth("1");  // a delete takes every mark back: each case starts from the fixture's sources
    // Work order W1 with twin lines 1 and 2, and a line of another size; delivery D1 of F1 and D2 of another supplier.
    session.gConnAddDoc->execute(QStringLiteral(
        "INSERT INTO 託工單明細 (編號, 品號, 規格, 加工種類, 數量, 單號1, 項次) VALUES "
        "('W1', 'A', '10mm', '電鍍', 100, '', 1), ('W1', 'A', '10mm', '電鍍', 100, '', 2), "
        "('W1', 'B', '', '烤漆', 100, '委入分A1', 3), ('W1', 'C', '', '電鍍', 100, '委入A1,委入A12', 4)"));
    storeDelivery(QStringLiteral("D1"), {{QStringLiteral("A"), 100}, {QStringLiteral("B"), 100}, {QStringLiteral("A"), 50}});
    session.gConnSubTrade->execute(QStringLiteral("UPDATE 委出單明細 SET 已交量 = 7, 單號 = '分委B1,分委B2' WHERE 項次 = 2"));
  }

  static QString workOrderLink(int lineNo, const char* code, const char* spec, const char* process, double received) {
    return sourceLinkText({SourceLink::Kind::WorkOrder, QStringLiteral("W1"), lineNo, QString::fromUtf8(code),
                           QString::fromUtf8(spec), QString::fromUtf8(process), 100, received});
  }
  static QString deliveryLink(int lineNo, const char* code, double ordered, double received) {
    return sourceLinkText({SourceLink::Kind::Delivery, QStringLiteral("D1"), lineNo, QString::fromUtf8(code),
                           QString(), QStringLiteral("電鍍"), ordered, received});
  }
  // A receipt of F1 whose lines carry the link records as the imports leave them.
  frmDEntImp* linkedReceipt(const std::vector<std::pair<Line, QString>>& lines) {
    std::vector<Line> plain;
    for (const auto& l : lines) plain.push_back(l.first);
    frmDEntImp* w = newReceipt(plain, false);
    for (size_t i = 0; i < lines.size(); ++i) {
      const int row = int(i) + 1;
      w->fa->setTextMatrix(row, receiptcol::kRecord, lines[i].second);
      // The specification and process as the import copies them from the source line.
      if (const std::optional<SourceLink> link = parseSourceLink(lines[i].second)) {
        w->fa->setTextMatrix(row, linecol::kSpec, link->specification);
        w->fa->setTextMatrix(row, linecol::kProcess, link->process);
      }
    }
    return w;
  }
  std::string workOrders() const {
    return rows(&Session::gConnAddDoc, "SELECT 項次, 單號1 FROM 託工單明細 ORDER BY 項次");
  }
  std::string deliveries() const {
    return rows(&Session::gConnSubTrade, "SELECT 項次, 已交量, IFNULL(單號, '') FROM 委出單明細 ORDER BY 編號, 項次");
  }
  static void setBoth(const char* on) {
    for (const char* key : {"EntImpDelEwk", "EntImpDelEd"})
      platform::SaveSetting(QStringLiteral("Trade"), QString::fromUtf8(key), QString::fromUtf8(on));
  }
};

TEST_F(ReceiptLinksTest, ASaveMarksTheSourceLinesItTookAndTellsHowMany) {
  struct Case {
    const char* name;
    std::vector<std::pair<Line, QString>> lines;
    const char* workOrders;
    const char* deliveries;
    std::vector<const char*> messages;
  };
  const std::string untouchedWork = "1 |2 |3 委入分A1|4 委入A1,委入A12";
  const std::string untouchedDelivery = "1 0 |2 7 分委B1,分委B2|3 0 ";
  const Case cases[] = {
      {"95 of 100 is full at 95 %, only the twin named",
       {{{"A", 95, 1}, workOrderLink(2, "A", "10mm", "電鍍", 95)}},
       "1 |2 委入1130115001|3 委入分A1|4 委入A1,委入A12", nullptr, {"從託工單委入 1 筆資料。"}},
      {"94 of 100 is a part; a full take-over makes earlier parts full",
       {{{"A", 94, 1}, workOrderLink(1, "A", "10mm", "電鍍", 94)}, {{"B", 100, 1}, workOrderLink(3, "B", "", "烤漆", 100)}},
       "1 委入分1130115001|2 |3 委入A1,委入1130115001|4 委入A1,委入A12", nullptr, {"從託工單委入 2 筆資料。"}},
      {"delivery lines: 99 of 100 a part, the whole a full mark, quantities added",
       {{{"A", 99, 1}, deliveryLink(1, "A", 100, 99)}, {{"B", 93, 1}, deliveryLink(2, "B", 100, 100)}},
       nullptr, "1 99 分委1130115001|2 100 委B1,委B2,委1130115001|3 0 ", {"從委出單匯入委入 2 筆資料。"}},
      {"both kinds in one save",
       {{{"A", 95, 1}, workOrderLink(1, "A", "10mm", "電鍍", 95)}, {{"A", 50, 1}, deliveryLink(3, "A", 50, 50)}},
       "1 委入1130115001|2 |3 委入分A1|4 委入A1,委入A12", "1 0 |2 7 分委B1,分委B2|3 50 委1130115001",
       {"從託工單委入 1 筆資料。", "從委出單匯入委入 1 筆資料。"}},
      {"a vanished source line is passed over in silence",
       {{{"A", 5, 1}, workOrderLink(9, "A", "10mm", "電鍍", 5)}, {{"A", 5, 1}, deliveryLink(7, "A", 5, 5)}},
       nullptr, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string work = workOrders(), delivery = deliveries();
    frmDEntImp* w = linkedReceipt(c.lines);
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w));
    EXPECT_EQ(workOrders(), c.workOrders ? c.workOrders : untouchedWork);
    EXPECT_EQ(deliveries(), c.deliveries ? c.deliveries : untouchedDelivery);
    ASSERT_EQ(prompter->shown.size(), c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i) EXPECT_EQ(prompter->shown[i].text, c.messages[i]);
    // A marked line forgets its record, so a second save marks nothing again; an unmarked one keeps it.
    w->RunToolbarKey(keys::Edit);
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(workOrders(), c.workOrders ? c.workOrders : untouchedWork);
    EXPECT_EQ(deliveries(), c.deliveries ? c.deliveries : untouchedDelivery);
    // Back to the fixture's sources for the next case.
    prompter->answers.push_back(Answer::Yes);
    w->RunToolbarKey(keys::Delete);
    closeWindows();
    session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單明細 SET 單號1 = CASE 項次 WHEN 3 THEN '委入分A1' WHEN 4 "
                                                "THEN '委入A1,委入A12' ELSE '' END"));
    session.gConnSubTrade->execute(QStringLiteral("UPDATE 委出單明細 SET 已交量 = CASE 項次 WHEN 2 THEN 7 ELSE 0 END, "
                                                  "單號 = CASE 項次 WHEN 2 THEN '分委B1,分委B2' ELSE '' END"));
  }
}

// A line whose source line the save does not find keeps its link record in the hidden column after the save (and
// the next save tries it again), while a marked line's record goes.
TEST_F(ReceiptLinksTest, ALineWhoseSourceIsNotFoundKeepsItsLinkRecordAfterTheSave) {
  const QString vanished = workOrderLink(9, "A", "10mm", "電鍍", 5);
  frmDEntImp* w = linkedReceipt({{{"A", 95, 1}, workOrderLink(2, "A", "10mm", "電鍍", 95)}, {{"A", 5, 1}, vanished}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(w->fa->TextMatrix(1, receiptcol::kRecord), "");
  EXPECT_EQ(w->fa->TextMatrix(2, receiptcol::kRecord), vanished);
  // The source line appears meanwhile: the next save marks it.
  session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 託工單明細 (編號, 品號, 規格, 加工種類, 數量, 單號1, 項次) "
                                              "VALUES ('W1', 'A', '10mm', '電鍍', 100, '', 9)"));
  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(w->fa->TextMatrix(2, receiptcol::kRecord), vanished);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(w->fa->TextMatrix(2, receiptcol::kRecord), "");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 單號1 FROM 託工單明細 WHERE 項次 = 9"), "委入分1130115001");
}

TEST_F(ReceiptLinksTest, LinesRemovedInAnEditTakeOneMarkBackOnlyWhenSavedAndSet) {
  struct Case {
    const char* setting;
    bool save;
    const char* workOrders;
    const char* deliveries;
  };
  const char* markedWork = "1 委入1130115001|2 |3 委入分A1|4 委入A1,委入A12";
  const char* markedDelivery = "1 0 |2 7 分委B1,分委B2|3 50 委1130115001";
  const Case cases[] = {{"1", true, "1 |2 |3 委入分A1|4 委入A1,委入A12", "1 0 |2 7 分委B1,分委B2|3 0 "},
                        {"1", false, markedWork, markedDelivery},
                        {"0", true, markedWork, markedDelivery}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.setting << c.save);
    frmDEntImp* w = linkedReceipt({{{"A", 100, 1}, workOrderLink(1, "A", "10mm", "電鍍", 100)},
                                   {{"A", 50, 1}, deliveryLink(3, "A", 50, 50)},
                                   {{"D", 1, 1}, QString()}});
      w->RunToolbarKey(keys::Save);
    ASSERT_EQ(workOrders(), markedWork);
    ASSERT_EQ(deliveries(), markedDelivery);
    setBoth(c.setting);
    w->settingsDialog = [](QWidget*) {};
    w->RunToolbarKey(keys::Settings);
    w->RunToolbarKey(keys::Edit);
    for (int i = 0; i < 2; ++i) {
      w->fa->setRow(1);
      w->documentLines()->deleteLine();
    }
    w->RunToolbarKey(c.save ? keys::Save : keys::Cancel);
    ASSERT_TRUE(browsing(w));
    EXPECT_EQ(workOrders(), c.workOrders);
    EXPECT_EQ(deliveries(), c.deliveries);
    EXPECT_EQ(w->deletedLines().count(), 0);
    setBoth("1");
    w->RunToolbarKey(keys::Settings);
    prompter->answers.push_back(Answer::Yes);
    w->RunToolbarKey(keys::Delete);
    closeWindows();
  }
}

TEST_F(ReceiptLinksTest, SeveralCandidateDeliveryLinesAreChosenAndTheChooserMayBeDeclined) {
  setBoth("1");
  // Two receipt lines of A take delivery lines 1 and 3 of D1: a removed line of A has two candidates.
  frmDEntImp* w = linkedReceipt({{{"A", 10, 1}, deliveryLink(1, "A", 100, 10)}, {{"A", 10, 1}, deliveryLink(3, "A", 50, 10)}});
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(deliveries(), "1 10 分委1130115001|2 7 分委B1,分委B2|3 10 分委1130115001");
  QStringList shown;
  QString answer;  // empty: the chooser is closed without a choice
  documents::LineChooserScope chooser([&](const QString& dialog, const QString&) {
    shown << dialog + QLatin1Char(' ') + session.gPickBuf.at(0, 7) + QLatin1Char(' ') + session.gPickBuf.at(1, 0) +
                 QLatin1Char('/') + session.gPickBuf.at(1, 6) + QLatin1Char(' ') + session.gPickBuf.at(2, 6);
    session.gPickBuf.at(0, 0) = answer.isEmpty() ? QString() : QStringLiteral("D1");
    session.gPickBuf.at(0, 1) = answer;
  });
  w->RunToolbarKey(keys::Edit);
  w->fa->setRow(2);
  w->documentLines()->deleteLine();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), records::RecordMode::Editing);  // declined: nothing written, the edit goes on
  EXPECT_EQ(deliveries(), "1 10 分委1130115001|2 7 分委B1,分委B2|3 10 分委1130115001");
  EXPECT_EQ(receiptRows("SELECT COUNT(*) FROM 委入單明細"), "2");
  answer = QStringLiteral("3");
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(shown.join('|').toStdString(), "frmDEntImpDelEd 2 D1/1 3|frmDEntImpDelEd 2 D1/1 3");
  EXPECT_EQ(deliveries(), "1 10 分委1130115001|2 7 分委B1,分委B2|3 0 ");
}

TEST_F(ReceiptLinksTest, ADeletedReceiptTakesItsMarksBackOrGivesAConvertedDeliveryItsOwnQuantities) {
  setBoth("1");
  frmDEntImp* w = linkedReceipt({{{"A", 100, 1}, workOrderLink(1, "A", "10mm", "電鍍", 100)},
                                 {{"A", 50, 1}, deliveryLink(3, "A", 50, 50)}});
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(workOrders(), "1 委入1130115001|2 |3 委入分A1|4 委入A1,委入A12");
  // Converted whole into a delivery note since: the link names the note, and the marks still go with the receipt.
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委入單 SET 批轉來源 = '出貨N1'"));
  w->showStoredRecord(kNo);
  prompter->clear();
  prompter->answers.push_back(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, "確定要刪除委入單嗎?");
  EXPECT_EQ(workOrders(), "1 |2 |3 委入分A1|4 委入A1,委入A12");
  EXPECT_EQ(deliveries(), "1 0 |2 7 分委B1,分委B2|3 0 ");
  closeWindows();

  // D1 converted whole (its lines' 已交量 grow by their 數量, over the fixture's 7 on line 2); then another
  // receipt's 7 on line 2: both must survive the delete.
  const QString receipt = ConvertDeliveryToReceipt(QStringLiteral("D1"), QString(), ReceiptChoice{});
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委出單明細 SET 已交量 = 已交量 + 7 WHERE 項次 = 2"));
  ASSERT_EQ(deliveries(), "1 100 |2 114 分委B1,分委B2|3 50 ");
  w = open();
  w->RunToolbarKey(keys::Last);
  ASSERT_EQ(ganu::test::box(*w, "編號")->text(), receipt);
  prompter->clear();
  prompter->answers.push_back(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, "確定要刪除委入單嗎?\r\n(同時還原委出單整批拋轉之已交量)");
  EXPECT_EQ(deliveries(), "1 0 |2 14 分委B1,分委B2|3 0 ");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT IFNULL(批轉單號, '') FROM 委出單 WHERE 編號 = 'D1'"), "");
  EXPECT_EQ(workOrders(), "1 |2 |3 委入分A1|4 委入A1,委入A12");
}

TEST_F(ReceiptLinksTest, AFailureAtEveryWriteOfAMarkingSaveLeavesTheStateBeforeAndTheRetryMarksOnce) {
  installWriteCounters({{&Session::gConnSubTrade, {"委入單", "委入單明細", "委出單明細"}},
                        {&Session::gConnAddDoc, {"託工單明細"}}});
  const auto state = [this] {
    return receiptRows("SELECT COUNT(*) FROM 委入單明細") + "\n" + workOrders() + "\n" + deliveries();
  };
  frmDEntImp* w = linkedReceipt({{{"A", 100, 1}, workOrderLink(1, "A", "10mm", "電鍍", 95)},
                                 {{"A", 50, 1}, deliveryLink(3, "A", 50, 50)}});
  for (ConnectionMember file : {&Session::gConnAddDoc, &Session::gConnSubTrade}) {
    failEachWriteInTurn(file, [&] {
      w->RunToolbarKey(keys::Save);
      return browsing(w);
    }, state);
    failAt(file, 0);
    EXPECT_EQ(state(), "2\n1 委入1130115001|2 |3 委入分A1|4 委入A1,委入A12\n1 0 |2 7 分委B1,分委B2|3 50 委1130115001");
    prompter->answers.push_back(Answer::Yes);
    w->RunToolbarKey(keys::Delete);
    ASSERT_EQ(state(), "0\n" + std::string("1 |2 |3 委入分A1|4 委入A1,委入A12\n1 0 |2 7 分委B1,分委B2|3 0 "));
    closeWindows();
    w = linkedReceipt({{{"A", 100, 1}, workOrderLink(1, "A", "10mm", "電鍍", 95)},
                       {{"A", 50, 1}, deliveryLink(3, "A", 50, 50)}});
  }
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test

namespace ganu::purchase::outsourcing::test {
namespace {

// Stands in for an import dialog: writes one linked line into the receipt that opened it, unless it is cancelled.
class ImportStandIn : public QDialog {
 public:
  ImportStandIn(QString link, bool cancel) : link_(std::move(link)), cancel_(cancel) {}
  int exec() override {
    ++opened;
    auto* receipt = qobject_cast<frmDEntImp*>(property("targetWindow").value<QObject*>());
    if (!receipt || property("sOpenEntimp").toInt() != 0 || cancel_) return Rejected;
    grid::FlexGrid* fa = receipt->fa;
    const int row = std::max(1, fa->Row());
    if (row == fa->Rows() - 1) fa->setRows(fa->Rows() + 1);
    const QString cells[] = {QString::number(row), QStringLiteral("A"), QStringLiteral("A名"), QString(),
                             QStringLiteral("電鍍"), QStringLiteral("50"), QStringLiteral("個"), QStringLiteral("2"),
                             QStringLiteral("100")};
    for (int col = 0; col < 9; ++col) fa->setTextMatrix(row, col, cells[col]);
    fa->setTextMatrix(row, receiptcol::kRecord, link_);
    setProperty("sOpenEntimp", 1);
    return Accepted;
  }
  static inline int opened = 0;

 private:
  QString link_;
  bool cancel_;
};

TEST_F(ReceiptLinksTest, TheImportButtonsTakeLinesInThatTheSaveMarksAndTheTotalsFollow) {
  struct Case {
    const char* dialog;
    bool cancel;
    const char* total;
    const char* deliveries;
  };
  const Case cases[] = {{"frmDEntIFromED", false, "105", "1 0 |2 7 分委B1,分委B2|3 50 委1130115001"},
                        {"frmDEntIFromED", true, "0", "1 0 |2 7 分委B1,分委B2|3 0 "},
                        {"frmDEntIFromWk", false, "105", "1 0 |2 7 分委B1,分委B2|3 0 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dialog << c.cancel);
    const QString name = QString::fromUtf8(c.dialog);
    const bool fromDelivery = name.endsWith(QStringLiteral("ED"));
    const QString link = fromDelivery ? deliveryLink(3, "A", 50, 50) : workOrderLink(1, "A", "", "電鍍", 50);
    registerWindow(name, [&] { return new ImportStandIn(link, c.cancel); });
    ImportStandIn::opened = 0;
    frmDEntImp* w = newReceipt({}, false);
    (fromDelivery ? w->Command4 : w->Command1)->click();
    EXPECT_EQ(ImportStandIn::opened, 1);
    EXPECT_EQ(ganu::test::box(*w, "總計")->text(), c.total);  // 100 with 5 % on top once the lines came in
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(deliveries(), c.deliveries);
    unregisterWindow(name);
    if (browsing(w)) {
      prompter->answers.push_back(Answer::Yes);
      w->RunToolbarKey(keys::Delete);
    } else {
      w->RunToolbarKey(keys::Cancel);
    }
    closeWindows();
  }
}

TEST_F(ReceiptLinksTest, TheProductAnalysisShowsTheReceiptLinesAlways) {
  frmDEntImp* w = newReceipt({{"A", 5, 1}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_TRUE(w->Command3->isEnabled());
  w->Command3->click();
  EXPECT_EQ(shortage->shown, 1);
  EXPECT_EQ(shortage->lastRows, 1);
  EXPECT_EQ(stock(QStringLiteral("A")), 105);  // the analysis moves nothing
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test

namespace ganu::purchase::outsourcing::test {
namespace {

TEST_F(ReceiptLinksTest, ARenumberedReceiptTakesItsMarksAlong) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("EntImpANum"), QStringLiteral("0"));
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單明細 SET 單號1 = '委入分R1' WHERE 項次 = 2"));
  frmDEntImp* w = linkedReceipt({{{"A", 100, 1}, workOrderLink(1, "A", "10mm", "電鍍", 100)},
                                 {{"A", 50, 1}, deliveryLink(3, "A", 50, 50)}});
  ganu::test::box(*w, "編號")->setText(QStringLiteral("R"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  // A work order and a delivery converted whole into it name it too.
  session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 託工單 (編號, 批轉單號) VALUES ('W1', '委入R')"));
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委出單 SET 批轉單號 = '委R'"));
  w->RunToolbarKey(keys::Edit);
  ganu::test::box(*w, "編號")->setText(QStringLiteral("R2"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  // R1's mark is another receipt's: it stays.
  EXPECT_EQ(workOrders(), "1 委入R2|2 委入分R1|3 委入分A1|4 委入A1,委入A12");
  EXPECT_EQ(deliveries(), "1 0 |2 7 分委B1,分委B2|3 50 委R2");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 批轉單號 FROM 託工單") + " " +
                rows(&Session::gConnSubTrade, "SELECT 批轉單號 FROM 委出單"),
            "委入R2 委R2");
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test

namespace ganu::purchase::outsourcing::test {
namespace {

// A receipt of A 20 from delivery line D1/1 is given a second line of A 30 from the same line in another window
// (50 received, two marks). The delete here, planned from the one line it read, is refused with the reload question
// and writes nothing; shown again, the receipt is deleted and takes back the 50 and both marks.
TEST_F(ReceiptLinksTest, AReceiptGivenALineElsewhereTakesBackWhatItStoresFromItsDelivery) {
  frmDEntImp* w = linkedReceipt({{{"A", 20, 1}, deliveryLink(1, "A", 100, 20)}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w)) << prompter->last().text.toStdString();
  ASSERT_EQ(deliveries(), "1 20 分委1130115001|2 7 分委B1,分委B2|3 0 ");

  frmDEntImp* other = open();
  other->RunToolbarKey(keys::Edit);
  ASSERT_EQ(other->mode(), records::RecordMode::Editing);
  putLines(other, {{"A", 20, 1}, {"A", 30, 1}});
  other->fa->setTextMatrix(2, receiptcol::kRecord, deliveryLink(1, "A", 100, 50));
  other->fa->setTextMatrix(2, linecol::kProcess, QStringLiteral("電鍍"));
  other->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(other)) << prompter->last().text.toStdString();
  ASSERT_EQ(deliveries(), "1 50 分委1130115001,分委1130115001|2 7 分委B1,分委B2|3 0 ");

  prompter->clear();  // every question answered 是: the delete question, the reload question
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(deliveries(), "1 50 分委1130115001,分委1130115001|2 7 分委B1,分委B2|3 0 ");
  EXPECT_EQ(receiptRows("SELECT COUNT(*) FROM 委入單明細"), "2");
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->last().text, "本資料已被其他使用者刪除,請問使否自動更新資料？");

  prompter->clear();
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(receiptRows("SELECT COUNT(*) FROM 委入單"), "0");
  EXPECT_EQ(deliveries(), "1 0 |2 7 分委B1,分委B2|3 0 ");
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test
