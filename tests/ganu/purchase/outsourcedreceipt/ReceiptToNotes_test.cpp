// The conversion of a stored outsourced receipt into customer delivery notes: whole, selective, merged and repeated
// conversions with the notes, stock, amounts and receipt marks they write; the earlier note deleted or changed only
// while no statement or reviewed voucher took it; a conversion made meanwhile; a failure at every write; the
// command's questions; and the dialog's lines, marks, customers and remembered settings.
#include "ganu/purchase/outsourcing/ReceiptToNotes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "ganu/core/SaveRun.h"
#include "ganu/documents/MergeOrNewDialog.h"
#include "ganu/purchase/outsourcing/OutsourcedLines.h"
#include "ganu/purchase/outsourcing/ReceiptConversion.h"
#include "ganu/purchase/outsourcing/frmDEntImpToDvr.h"
#include "ganu/sales/delivery/DeliveryWriting.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/outsourcedreceipt/OutsourcedReceiptFixture.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::purchase::outsourcing::test {
namespace {

constexpr int kMarkColumn = 0;  // the conversion list's mark of a chosen line

using platform::Answer;

struct StoredLine {
  const char* code;
  double quantity, delivered;
  const char* spec = "S";
  const char* mark = "";
};

class ReceiptToNotesTest : public OutsourcedReceiptTest {
 protected:
  ReceiptToNotesTest() {
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO 客戶 (編號, 名稱) VALUES ('C1', '甲公司'), ('C2', '乙公司'), ('C12', '丙公司')"));
    storeReceipt("R1", {{"A", 10, 10}, {"B", 5, 5}, {"C", 4, 0}});
    storeReceipt("R2", {{"A", 8, 8}, {"B", 6, 6}, {"C", 4, 4, ""}});
  }

  void storeReceipt(const char* number, const std::vector<StoredLine>& lines, int taxMode = 2, double rate = 0) {
    session.gConnSubTrade->execute(
        QStringLiteral("INSERT INTO 委入單 (編號, 廠商編號, 廠商名稱, 製單員, 業務員, 備註, 日期, 請款日期, 匯率, 幣別, "
                       "付款方式, 稅金種類, 折扣率, 狀況, 對帳單號, Nu) VALUES (?, 'F1', '加工廠', '王小明', '李業務', '急件', "
                       "20240110, 20240131, 1, 'NT$', '月結', ?, ?, 1, '未入帳', 10)"),
        {QString::fromUtf8(number), taxMode, rate});
    for (size_t i = 0; i < lines.size(); ++i) {
      const StoredLine& l = lines[i];
      const QString code = QString::fromUtf8(l.code);
      session.gConnSubTrade->execute(
          QStringLiteral("INSERT INTO 委入單明細 (編號, 項次, 品號, 品名, 規格, 加工種類, 數量, 單位, 單價, 小計, 已交量, 單號, "
                         "明細備註) VALUES (?, ?, ?, ?, ?, '電鍍', ?, '個', 10, ?, ?, ?, ?)"),
          {QString::fromUtf8(number), int(i) + 1, code, QString(code + QStringLiteral("名")), QString::fromUtf8(l.spec),
           l.quantity, 10 * l.quantity, l.delivered, QString::fromUtf8(l.mark), QString(QStringLiteral("工令") + code)});
    }
  }

  // The notes with their lines, the receipts' links and marks, and the stock of A, B and C.
  std::string state() const {
    return rows(&Session::gConnTrade,
                "SELECT 編號, 廠商編號, 廠商名稱, 狀況, 稅金種類, 折扣款, 合計, 稅金, 總計, 應款 FROM 出貨單 ORDER BY 編號") +
           "\n" +
           rows(&Session::gConnTrade, "SELECT 編號, 項次, 品號, 品名, 數量, 小計, 明細備註 FROM 出貨單明細 ORDER BY 編號, 項次") +
           "\n" + receiptRows("SELECT 編號, IFNULL(批轉來源, '') FROM 委入單 ORDER BY 編號") + "\n" +
           receiptRows("SELECT 編號, 項次, IFNULL(單號, ''), 已交量 FROM 委入單明細 ORDER BY 編號, 項次") + "\nstock " +
           allStock().toStdString();
  }

  static NoteRunChoice choose(bool whole, std::vector<NoteLineChoice> lines, bool takeStock = true) {
    NoteRunChoice c;
    c.customerCode = QStringLiteral("C1");
    c.customerName = QStringLiteral("甲公司");
    c.whole = whole;
    c.takeStock = takeStock;
    c.lines = std::move(lines);
    return c;
  }
  static NoteLineChoice line(int lineNo, double quantity, const char* target = nullptr, const char* proposed = "") {
    NoteLineChoice l;
    l.lineNo = lineNo;
    l.quantity = quantity;
    l.merge = target != nullptr;
    l.target = QString::fromUtf8(target ? target : "");
    l.proposed = QString::fromUtf8(proposed);
    return l;
  }
  QStringList convert(const char* receipt, const NoteRunChoice& c) {
    const QString number = QString::fromUtf8(receipt);
    return ConvertReceiptToDeliveryNotes(number, c, noteHistoryOf(number));
  }

  // The receipt window on `number`, its conversion dialog answering `choice` and counting its openings.
  frmDEntImp* openOn(const char* number, const std::function<std::optional<NoteRunChoice>(int, const QString&)>& dialog) {
    frmDEntImp* w = open();
    EXPECT_TRUE(w->goToRecord(QString::fromUtf8(number)));
    w->noteDialog = [dialog](QWidget*, int oldALSake, const QString& earlier) { return dialog(oldALSake, earlier); };
    return w;
  }
};

TEST_F(ReceiptToNotesTest, WholeSelectiveMergedAndRepeatedConversions) {
  NoteRunChoice again = choose(true, {line(1, 2), line(2, 1), line(3, 3)});
  NoteRunChoice replace = choose(true, {line(1, 1), line(2, 0), line(3, 0)}, false);
  replace.removeEarlier = true;
  NoteRunChoice chosen = choose(false, {line(1, 4), line(3, 2)});
  chosen.processInName = true;
  chosen.remarkAsName = true;
  NoteRunChoice merged = chosen;
  merged.lines = {line(1, 1, "1130115002", "1130115002"), line(2, 3, "1130115001"), line(3, 1)};
  merged.takeStock = false;
  struct Step {
    const char* name;
    const char* receipt;
    NoteRunChoice choice;
    const char* notes;
    const char* expected;
  };
  const Step steps[] = {
      {"whole, new: every line (one of none too) into one note taxed at the sales rate, its goods out of stock, the "
       "receipt lines' 已交量 as they were", "R1",
       choose(true, {line(1, 10), line(2, 5), line(3, 0)}), "1130115001",
       "1130115001 C1 甲公司 1 2 0 150 15 165 165\n"
       "1130115001 1 A A名《S 10 100 工令A|1130115001 2 B B名《S 5 50 工令B|1130115001 3 C C名《S 0 0 工令C\n"
       "R1 出貨1130115001|R2 \nR1 1  10|R1 2  5|R1 3  0|R2 1  8|R2 2  6|R2 3  4\nstock A=90\nB=95\nC=100\nD=100"},
      {"whole again, kept: each quantity added once to the note's line of that item, amounts and stock following",
       "R1", again, "1130115001",
       "1130115001 C1 甲公司 1 2 0 210 21 231 231\n"
       "1130115001 1 A A名《S 12 120 工令A|1130115001 2 B B名《S 6 60 工令B|1130115001 3 C C名《S 3 30 工令C\n"
       "R1 出貨1130115001|R2 \nR1 1  10|R1 2  5|R1 3  0|R2 1  8|R2 2  6|R2 3  4\nstock A=88\nB=94\nC=97\nD=100"},
      {"whole again, the earlier note deleted: its stock back, the new note under the number freed, no stock", "R1",
       replace, "1130115001",
       "1130115001 C1 甲公司 0 2 0 10 1 11 11\n"
       "1130115001 1 A A名《S 1 10 工令A|1130115001 2 B B名《S 0 0 工令B|1130115001 3 C C名《S 0 0 工令C\n"
       "R1 出貨1130115001|R2 \nR1 1  10|R1 2  5|R1 3  0|R2 1  8|R2 2  6|R2 3  4\nstock A=100\nB=100\nC=100\nD=100"},
      {"chosen lines into one new note, the remark as the item name with the process, each line marked", "R2", chosen,
       "1130115002",
       "1130115001 C1 甲公司 0 2 0 10 1 11 11|1130115002 C1 甲公司 1 2 0 60 6 66 66\n"
       "1130115001 1 A A名《S 1 10 工令A|1130115001 2 B B名《S 0 0 工令B|1130115001 3 C C名《S 0 0 工令C|"
       "1130115002 1 A 工令A《S《電鍍 4 40 A名《S《電鍍|1130115002 2 C 工令C《《電鍍 2 20 C名《《電鍍\n"
       "R1 出貨1130115001|R2 \nR1 1  10|R1 2  5|R1 3  0|R2 1 出貨1130115002 8|R2 2  6|R2 3 出貨1130115002 4\n"
       "stock A=96\nB=100\nC=98\nD=100"},
      {"again: topped up into its own note, appended to another earlier one, new into a third", "R2", merged,
       "1130115002\n1130115001\n1130115003",
       "1130115001 C1 甲公司 0 2 0 40 4 44 44|1130115002 C1 甲公司 1 2 0 70 7 77 77|1130115003 C1 甲公司 0 2 0 10 1 11 11\n"
       "1130115001 1 A A名《S 1 10 工令A|1130115001 2 B B名《S 0 0 工令B|1130115001 3 C C名《S 0 0 工令C|"
       "1130115001 4 B 工令B《S《電鍍 3 30 B名《S《電鍍|1130115002 1 A 工令A《S《電鍍 5 50 A名《S《電鍍|"
       "1130115002 2 C 工令C《《電鍍 2 20 C名《《電鍍|1130115003 1 C 工令C《《電鍍 1 10 C名《《電鍍\n"
       "R1 出貨1130115001|R2 \nR1 1  10|R1 2  5|R1 3  0|R2 1 出貨1130115002 8|R2 2 出貨1130115001 6|R2 3 出貨1130115003 4\n"
       "stock A=95\nB=100\nC=98\nD=100"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(convert(s.receipt, s.choice).join(QLatin1Char('\n')), s.notes);
    EXPECT_EQ(state(), s.expected);
  }
}

// A line without a specification is named without the mark and takes its product; a specification line (while
// specification stock is on) its variant. Each line stores the stock it took from, as it stood before the note.
TEST_F(ReceiptToNotesTest, ANoteLineShowsTheStockItTakesFromAndNamesNoEmptySpecification) {
  session.gTradStSpe = 1;
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品規格 (編號, 規格, 庫存, 項次) VALUES ('B', '紅', 40, 1)"));
  storeReceipt("R3", {{"A", 10, 10, ""}, {"B", 5, 5, "紅"}});
  convert("R3", choose(true, {line(1, 10), line(2, 5)}));
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 項次, 品名, 庫存, 數量 FROM 出貨單明細 ORDER BY 項次"), "1 A名 100 10|2 B名《紅 40 5");
  EXPECT_EQ(allStock().toStdString(), "A=90\nB=100\nC=100\nD=100");
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 庫存 FROM 產品規格"), "35");
}

// Notes deleted in the delivery window take their marks off the receipts they were made of: the whole
// conversion's link and a line's mark. A note keyed by hand under a freed number is then none of the receipt's:
// converting the receipt whole again, even asked to delete the earlier note, writes a note of its own.
TEST_F(ReceiptToNotesTest, ADeletedNoteUnlinksItsReceiptAndALaterNoteUnderItsNumberIsNeverTheReceipts) {
  convert("R1", choose(true, {line(1, 10), line(2, 5), line(3, 0)}));
  convert("R2", choose(false, {line(1, 4)}));
  {
    sales::delivery::frmDDvr notes;
    notes.addProductsDialog = [](QWidget*) {};
    notes.show();
    for (const char* number : {"1130115001", "1130115002"}) {
      ASSERT_TRUE(notes.goToRecord(QString::fromUtf8(number)));
      prompter->queue(Answer::Yes);
      notes.RunToolbarKey(records::keys::Delete);
    }
    ASSERT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單"), "0");
  }
  EXPECT_EQ(receiptRows("SELECT 編號, IFNULL(批轉來源, '') FROM 委入單 ORDER BY 編號"), "R1 |R2 ");
  EXPECT_EQ(receiptRows("SELECT 編號, 項次, IFNULL(單號, '') FROM 委入單明細 WHERE 單號 <> '' ORDER BY 編號, 項次"), "");

  sales::delivery::NoteContent hand;
  hand.header.customerCode = QStringLiteral("C2");
  hand.lines.push_back({QStringLiteral("D"), QStringLiteral("D名"), QStringLiteral("個"), 100, 7, 10, 70, {}, {}});
  inSaveRun(&Session::gConnTrade, sales::delivery::noteFiles(),
            [&](SaveRun& run) { sales::delivery::WriteNote(run, QStringLiteral("1130115001"), hand); });
  const auto handKeyed = [this] {
    return rows(&Session::gConnTrade, "SELECT * FROM 出貨單 WHERE 編號 = '1130115001'") + "\n" +
           rows(&Session::gConnTrade, "SELECT * FROM 出貨單明細 WHERE 編號 = '1130115001'");
  };
  const std::string before = handKeyed();
  NoteRunChoice again = choose(true, {line(1, 1), line(2, 1), line(3, 1)});
  again.removeEarlier = true;
  EXPECT_EQ(convert("R1", again).join(QLatin1Char(',')), "1130115002");
  EXPECT_EQ(handKeyed(), before);
}

TEST_F(ReceiptToNotesTest, ANoteStoresTheAmountsItsWindowComputesInEveryTaxMode) {
  struct Case {
    int taxMode;
    double rate;
    const char* expected;  // 折扣款 合計 稅金 總計
  };
  const Case cases[] = {{2, 0, "0 150 15 165"}, {1, 0, "0 136 14 150"}, {0, 90, "15 135 0 135"}, {2, 90, "15 135 14 149"}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taxMode);
    const QByteArray number = "T" + QByteArray::number(++n);
    storeReceipt(number.constData(), {{"A", 10, 10}, {"B", 5, 5}}, c.taxMode, c.rate);
    const QString note = convert(number.constData(), choose(false, {line(1, 10), line(2, 5)})).value(0);
    EXPECT_EQ(rows(&Session::gConnTrade, ("SELECT 折扣款, 合計, 稅金, 總計 FROM 出貨單 WHERE 編號 = '" + note.toStdString() + "'").c_str()),
              c.expected);
  }
}

TEST_F(ReceiptToNotesTest, ANoteAStatementOrAReviewedVoucherTookIsNeitherDeletedNorChanged) {
  convert("R1", choose(true, {line(1, 10), line(2, 5), line(3, 0)}));
  const std::string converted = state();
  session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單 SET 對帳單號 = 'S-1'"));
  NoteRunChoice replace = choose(true, {line(1, 1), line(2, 1), line(3, 1)});
  replace.removeEarlier = true;
  for (bool remove : {true, false}) {
    replace.removeEarlier = remove;
    try {
      convert("R1", replace);
      ADD_FAILURE() << "converted over a stamped note";
    } catch (const sales::delivery::NoteTaken& e) {
      EXPECT_EQ(e.description(), remove ? "出貨單:1130115001 已產生對帳單，不能刪除！" : "出貨單:1130115001 已產生對帳單，不能修改！");
    }
    EXPECT_EQ(state(), converted);
  }
  // A line merged into the stamped note is refused the same way.
  EXPECT_THROW(convert("R2", choose(false, {line(1, 1, "1130115001")})), sales::delivery::NoteTaken);
  EXPECT_EQ(state(), converted);
}

TEST_F(ReceiptToNotesTest, TheNotesARunDeletesOrChangesAreNamedOnceEach) {
  using Changed = std::vector<std::pair<QString, bool>>;
  NoteRunChoice removing = choose(true, {line(1, 1)});
  removing.removeEarlier = true;
  // Chosen lines never touch the earlier whole note unless they are merged into it.
  NoteRunChoice chosenOnly = choose(false, {line(1, 1), line(2, 1, "N2"), line(3, 1, "N2")});
  NoteRunChoice chosenRemoving = chosenOnly;
  chosenRemoving.removeEarlier = true;
  const struct {
    const char* name;
    NoteRunChoice choice;
    const char* earlier;
    Changed changed;
  } cases[] = {
      {"whole, no earlier note", choose(true, {line(1, 1)}), "", {}},
      {"whole, added to the earlier note", choose(true, {line(1, 1)}), "N1", {{"N1", false}}},
      {"whole, the earlier note deleted", removing, "N1", {{"N1", true}}},
      {"chosen lines, merged twice into one note", chosenOnly, "N1", {{"N2", false}}},
      {"chosen lines after the earlier note is deleted", chosenRemoving, "N1", {{"N1", true}, {"N2", false}}},
      {"a line merged into a note of chosen lines", choose(false, {line(1, 1, "N1")}), "", {{"N1", false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(notesChangedBy(c.choice, QString::fromUtf8(c.earlier)), c.changed);
  }
}

TEST_F(ReceiptToNotesTest, AConversionMadeMeanwhileWritesNothing) {
  const NoteHistory seen = noteHistoryOf(QStringLiteral("R2"));
  convert("R2", choose(false, {line(2, 6)}));
  const std::string before = state();
  EXPECT_THROW(ConvertReceiptToDeliveryNotes(QStringLiteral("R2"), choose(false, {line(2, 6)}), seen), ConvertedMeanwhile);
  EXPECT_EQ(state(), before);
}

TEST_F(ReceiptToNotesTest, AFailureAtEveryWriteLeavesTheStateBeforeAndNeverReportsSuccess) {
  convert("R1", choose(true, {line(1, 10), line(2, 5), line(3, 0)}));
  convert("R2", choose(false, {line(1, 8)}));
  installWriteCounters({{&Session::gConnTrade, {"出貨單", "出貨單明細", "出貨單明細組件"}},
                        {&Session::gConnSubTrade, {"委入單", "委入單明細"}},
                        {&Session::gConnMaster, {"產品"}}});
  // The whole receipt again with its note deleted, and chosen lines topped up, appended and new: every file is written.
  NoteRunChoice replace = choose(true, {line(1, 3), line(2, 2), line(3, 1)});
  replace.removeEarlier = true;
  const NoteRunChoice merged =
      choose(false, {line(1, 1, "1130115002", "1130115002"), line(2, 2, "1130115002", "1130115002"), line(3, 4)});
  for (const auto& [receipt, choice] : {std::pair{"R1", replace}, std::pair{"R2", merged}}) {
    for (ConnectionMember file : {&Session::gConnTrade, &Session::gConnSubTrade, &Session::gConnMaster}) {
      frmDEntImp* w = openOn(receipt, [&](int, const QString&) { return std::optional<NoteRunChoice>(choice); });
      const int n = failEachWriteInTurn(file, [&] {
        prompter->answers.assign({Answer::Ok, Answer::Ok, Answer::No});
        w->convertToDeliveryNotes();
        return prompter->last().title == QStringLiteral("拋轉完成");
      }, [this] { return state(); }, QStringLiteral("錯誤"));
      EXPECT_GT(n, 1);
      failAt(file, 0);
      closeWindows();
    }
  }
  // Converted once per round: the whole receipt's note replaced each time, R2's lines topped up in its note.
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, 項次, 品號, 數量 FROM 出貨單明細 WHERE 編號 = '1130115002' ORDER BY 項次"),
            "1130115002 1 A 11|1130115002 2 B 6");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單"), "5");
}

TEST_F(ReceiptToNotesTest, TheCommandAsksOnEarlierConversionsAndShowsTheMarksAsStored) {
  std::vector<std::pair<int, QString>> opened;
  NoteRunChoice next = choose(false, {line(1, 8), line(2, 6)});
  frmDEntImp* w = openOn("R2", [&](int oldALSake, const QString& earlier) {
    opened.emplace_back(oldALSake, earlier);
    return std::optional<NoteRunChoice>(next);
  });
  prompter->answers.push_back(Answer::No);
  w->convertToDeliveryNotes();
  EXPECT_EQ(prompter->last().text, "拋轉出貨單，單號：1130115001\r\n完成！\r\n請問是否自動開啟出貨單？");
  EXPECT_EQ(prompter->last().title, "拋轉完成");
  EXPECT_EQ(w->fa->TextMatrix(2, receiptcol::kMarks), "出貨1130115001");  // the window shows what is stored
  // Again: the marks named once each; Cancel stops before the dialog.
  convert("R2", choose(false, {line(3, 4)}));
  prompter->clear();
  prompter->answers.push_back(Answer::Cancel);
  w->convertToDeliveryNotes();
  EXPECT_EQ(prompter->last().text, "本委外入庫單已分批轉出貨單，編號：1130115001,1130115002，\r確定重新再轉一次嗎？");
  EXPECT_EQ(prompter->last().title, "已轉出貨單");
  EXPECT_EQ(opened.size(), 1u);
  // A receipt converted whole and in lines asks both questions; the second decides that only the whole is offered.
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委入單 SET 批轉來源 = '出貨1130115002' WHERE 編號 = 'R2'"));
  prompter->clear();
  prompter->answers.assign({Answer::Ok, Answer::Ok, Answer::No});
  next = choose(true, {line(1, 1), line(2, 1), line(3, 1)});
  w->convertToDeliveryNotes();
  ASSERT_EQ(prompter->shown.size(), 3u);
  EXPECT_EQ(prompter->shown[1].text, "本委外入庫單已轉出貨單，編號：1130115002，\r確定重新再轉一次嗎？");
  // A whole conversion names its one note without a line break after it.
  EXPECT_EQ(prompter->shown[2].text, "拋轉出貨單，單號：1130115002完成！\r\n請問是否自動開啟出貨單？");
  EXPECT_EQ(opened.back(), std::make_pair(0, QStringLiteral("1130115002")));
  EXPECT_EQ(ganu::test::box(*w, "批轉來源")->text(), "出貨1130115002");
  // A note locked on another computer, or stamped, is refused before anything is written.
  const auto refused = [&](const char* text) {
    const std::string before = state();
    prompter->clear();
    prompter->answers.assign({Answer::Ok, Answer::Ok});
    w->convertToDeliveryNotes();
    EXPECT_EQ(prompter->last().text, text);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(lockHolders(30, QStringLiteral("R2")).isEmpty());
  };
  session.gConnOther->execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (34, 'PC-TWO', '1130115002')"));
  refused("編號：1130115002 正被 PC-TWO 使用中，請稍後！");
  session.gConnOther->execute(QStringLiteral("DELETE FROM LgFun"));
  session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單 SET 對帳單號 = 'S-1' WHERE 編號 = '1130115002'"));
  refused("出貨單:1130115002 已產生對帳單，不能修改！");
  // The receipt locked on another computer: nothing is asked.
  session.gConnOther->execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (30, 'PC-TWO', 'R2')"));
  prompter->clear();
  w->convertToDeliveryNotes();
  EXPECT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, "編號：R2 正被 PC-TWO 使用中，請稍後！");
}

TEST_F(ReceiptToNotesTest, AReceiptWithoutLinesIsNotConverted) {
  storeReceipt("R3", {});
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委入單 SET 批轉來源 = '委D1' WHERE 編號 = 'R3'"));
  bool asked = false;
  frmDEntImp* w = openOn("R3", [&](int, const QString&) {
    asked = true;
    return std::optional<NoteRunChoice>();
  });
  prompter->answers.push_back(Answer::Ok);
  w->convertToDeliveryNotes();
  ASSERT_EQ(prompter->shown.size(), 2u);
  EXPECT_EQ(prompter->shown[0].text, "本委外入庫單已轉出貨單，編號：委D1，\r確定重新再轉一次嗎？");
  EXPECT_EQ(prompter->last().text, "本委外入庫單尚未輸入明細，無法執行拋轉作業！");
  EXPECT_EQ(prompter->last().title, "無法拋轉");
  EXPECT_FALSE(asked);
}

// A receipt made in one piece from an outsourced delivery and then converted whole into a note: deleting it still
// gives the delivery its quantities back and frees the delivery's link.
TEST_F(ReceiptToNotesTest, AReceiptMadeFromADeliveryGivesItBackAfterItsConversionIntoANote) {
  storeDelivery(QStringLiteral("D1"), {{QStringLiteral("A"), 10}});
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委出單 SET 批轉單號 = '委R1'"));
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委出單明細 SET 已交量 = 10"));
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委入單 SET 批轉來源 = '委D1' WHERE 編號 = 'R1'"));
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委入單明細 SET 規格 = '' WHERE 編號 = 'R1'"));
  convert("R1", choose(true, {line(1, 10), line(2, 5), line(3, 0)}));
  EXPECT_EQ(receiptRows("SELECT 批轉來源 FROM 委入單 WHERE 編號 = 'R1'"), "出貨1130115001");
  frmDEntImp* w = open();
  ASSERT_TRUE(w->goToRecord(QStringLiteral("R1")));
  prompter->answers.push_back(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(receiptRows("SELECT COUNT(*) FROM 委入單 WHERE 編號 = 'R1'"), "0");
  EXPECT_EQ(receiptRows("SELECT IFNULL(批轉單號, ''), (SELECT 已交量 FROM 委出單明細) FROM 委出單"), " 0");
}

class ReceiptToNotesDialogTest : public ReceiptToNotesTest {
 protected:
  ReceiptToNotesDialogTest() {
    // W1 went into R1 whole; W2 and W4 have lines R1 took; W3's line names R10, another receipt.
    session.gConnAddDoc->execute(QStringLiteral(
        "INSERT INTO 託工單 (編號, 廠商編號, 廠商名稱, 批轉單號) VALUES ('W1', 'C1', '甲公司', '委入R1'), "
        "('W2', 'C12', '丙公司', ''), ('W3', 'C2', '乙公司', ''), ('W4', 'C1', '甲公司', '')"));
    session.gConnAddDoc->execute(QStringLiteral(
        "INSERT INTO 託工單明細 (編號, 項次, 品號, 單號1) VALUES ('W2', 1, 'A', '委入R9,委入分R1'), ('W3', 1, 'A', '委入R10'), "
        "('W4', 1, 'B', '委入R1')"));
  }
  std::unique_ptr<frmDEntImpToDvr> dialogOn(const char* number, int oldALSake) {
    frmDEntImp* w = open();
    EXPECT_TRUE(w->goToRecord(QString::fromUtf8(number)));
    return std::make_unique<frmDEntImpToDvr>(*w->fa, QString::fromUtf8(number), oldALSake);
  }
};

TEST_F(ReceiptToNotesDialogTest, TheLinesTheirMarksAndTheCaption) {
  session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 委入單明細 (編號, 項次, 品號, 數量, 已交量) VALUES ('R1', 4, 'SalesTax', 1, 1)"));
  auto dialog = dialogOn("R1", 2);
  ASSERT_EQ(dialog->fa->Rows(), 4);  // the sales-tax line is not offered
  EXPECT_EQ(dialog->windowTitle(), "拋轉委外入庫單 (共3個)");
  const char* third[] = {"", "C", "C名", "S", "電鍍", "4", "0", "個", "10.00", "40.00", "0", "", "", "工令C"};
  for (int col = 0; col < 14; ++col) EXPECT_EQ(dialog->fa->TextMatrix(3, col).toStdString(), third[col]) << col;
  EXPECT_EQ(dialog->fa->TextMatrix(1, kMarkColumn), "●");
  EXPECT_EQ(dialog->fa->CellForeColor(3, 1), QColor(91, 91, 255));  // nothing to convert: unmarked, light blue
  EXPECT_TRUE(dialog->Op1[0]->isChecked());
  dialog->clickRow(3);
  EXPECT_EQ(dialog->windowTitle(), "拋轉委外入庫單 (共3項)");
  EXPECT_TRUE(dialog->Op1[0]->isChecked());
  dialog->clickRow(1);
  EXPECT_TRUE(dialog->Op1[1]->isChecked());
  dialog->fa->setTextMatrix(2, frmDEntImpToDvr::kQuantityColumn, QStringLiteral("2.5"));
  dialog->fa->setTextMatrix(3, frmDEntImpToDvr::kQuantityColumn, QStringLiteral("abc"));  // no number: converted as 0
  dialog->accept();
  EXPECT_EQ(dialog->ALShake, 1);
  const NoteRunChoice c = dialog->choice();
  ASSERT_EQ(c.lines.size(), 2u);
  EXPECT_EQ(c.lines[0].lineNo, 2);
  EXPECT_EQ(c.lines[0].quantity, 2.5);
  EXPECT_EQ(c.lines[1].quantity, 0);
  EXPECT_FALSE(c.whole);
}

// The quantity to convert reads as every number cell reads it: a refused text is answered in the cell and the
// note ships what the cell held before.
TEST_F(ReceiptToNotesDialogTest, ATypedQuantityIsReadAsEveryNumberCellReadsIt) {
  auto dialog = dialogOn("R1", 2);
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  ganu::test::typeNumberForms(dialog->fa, 1, frmDEntImpToDvr::kQuantityColumn, *prompter, ::text::NonNumberRule::stored(0));
  dialog->accept();
  ASSERT_EQ(dialog->ALShake, 1);
  EXPECT_EQ(convert("R1", dialog->choice()).join(QLatin1Char(',')).toStdString(), "1130115001");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 品號, 數量 FROM 出貨單明細 ORDER BY 項次"), "A 12|B 5");
}

TEST_F(ReceiptToNotesDialogTest, TabGoesFromTheCustomerThroughTheLinesToOkAndCancel) {
  auto dialog = dialogOn("R1", 2);
  dialog->show();
  QApplication::setActiveWindow(dialog.get());
  // The grid keeps Tab for its cells: the walk below it starts again from the process check.
  const std::pair<QWidget*, std::vector<QWidget*>> walks[] = {
      {dialog->Combo1, {dialog->customerCode(), dialog->Cmd_FacData, dialog->ChkMc, dialog->fa}},
      {dialog->ChkA, {dialog->Op2[0], dialog->Cmd_Ok, dialog->Cmd_Cancel}}};
  for (const auto& [start, expected] : walks) {
    start->setFocus(Qt::TabFocusReason);
    for (QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
  }
}

TEST_F(ReceiptToNotesDialogTest, EarlierConversionsDecideWhatIsOffered) {
  // Converted whole before: only the whole receipt, every line marked, yet unmarking one converts the chosen lines.
  auto whole = dialogOn("R1", 0);
  EXPECT_FALSE(whole->Op1[1]->isEnabled());
  EXPECT_EQ(whole->markedCount(), 3);
  whole->clickRow(2);
  EXPECT_TRUE(whole->Op1[1]->isChecked());
  whole->accept();
  EXPECT_EQ(whole->ALShake, 1);
  // Converted line by line before: chosen lines only, even with every line marked.
  auto lines = dialogOn("R2", 1);
  EXPECT_FALSE(lines->Op1[0]->isEnabled());
  EXPECT_TRUE(lines->Op1[1]->isChecked());
  EXPECT_EQ(lines->markedCount(), 3);
  lines->accept();
  EXPECT_EQ(lines->ALShake, 1);
  EXPECT_FALSE(lines->choice().whole);
  // Nothing marked: refused, the dialog stays open.
  auto none = dialogOn("R2", 2);
  for (int row = 1; row <= 3; ++row) none->clickRow(row);
  none->accept();
  EXPECT_EQ(prompter->last().text, "未選取要拋轉之項目！");
  EXPECT_EQ(prompter->last().title, "未選取");
  EXPECT_EQ(none->ALShake, 2);
}

TEST_F(ReceiptToNotesDialogTest, TheWorkOrdersSuggestTheCustomerAndTheRemarkCheckIsRememberedPerCustomer) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DcEiToChCus"), QStringLiteral("C12、"));
  auto dialog = dialogOn("R1", 2);
  QStringList names;
  for (int i = 0; i < dialog->Combo1->count(); ++i) names << dialog->Combo1->itemText(i);
  EXPECT_EQ(names, (QStringList{QStringLiteral("甲公司"), QStringLiteral("丙公司")}));
  EXPECT_EQ(dialog->customerCode()->text(), "C1");
  EXPECT_FALSE(dialog->ChkMc->isChecked());  // C1 is only part of the remembered C12
  dialog->chooseCustomerName(QStringLiteral("丙公司"));
  EXPECT_EQ(dialog->customerCode()->text(), "C12");
  EXPECT_TRUE(dialog->ChkMc->isChecked());
  // Typing a code: the name as it stands after the key, the check as remembered for that customer.
  dialog->customerCode()->setText(QStringLiteral("C"));
  QTest::keyClick(dialog->customerCode(), Qt::Key_2);
  EXPECT_EQ(dialog->Combo1->currentText(), "乙公司");
  EXPECT_FALSE(dialog->ChkMc->isChecked());
  dialog->ChkMc->setChecked(true);
  dialog->ChkA->setChecked(true);
  dialog->reject();
  EXPECT_EQ(dialog->ALShake, 2);
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcEiToChCus"), QString()), "C12、C2、");
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcEiToDvrA"), QString()), "1");
  auto next = dialogOn("R2", 2);  // no work order: no customer, the process check as stored
  EXPECT_EQ(next->Combo1->count(), 0);
  EXPECT_TRUE(next->customerCode()->text().isEmpty());
  EXPECT_TRUE(next->ChkA->isChecked());
}

// Each conversion offers what the receipt's lines received, however often the receipt was converted before: a
// receipt converted again in place of its earlier note ships its goods once.
TEST_F(ReceiptToNotesDialogTest, ASecondAndThirdConversionOfferAndShipWhatTheLinesReceived) {
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    auto dialog = dialogOn("R1", run == 1 ? 2 : 0);
    EXPECT_EQ(dialog->fa->TextMatrix(1, frmDEntImpToDvr::kQuantityColumn), "10");
    EXPECT_EQ(dialog->fa->TextMatrix(2, frmDEntImpToDvr::kQuantityColumn), "5");
    if (dialog->markedCount() < 3) dialog->clickRow(3);  // C received nothing: marked by hand, the whole receipt goes
    dialog->accept();
    ASSERT_EQ(dialog->ALShake, 0);
    NoteRunChoice c = dialog->choice();
    c.removeEarlier = run > 1;
    EXPECT_EQ(convert("R1", c).join(QLatin1Char(',')).toStdString(), "1130115001");
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 品號, 數量 FROM 出貨單明細 ORDER BY 項次"), "A 10|B 5|C 0");
    EXPECT_EQ(receiptRows("SELECT 項次, 已交量 FROM 委入單明細 WHERE 編號 = 'R1' ORDER BY 項次"), "1 10|2 5|3 0");
    EXPECT_EQ(allStock().toStdString(), "A=90\nB=95\nC=100\nD=100");
  }
}

// The merge-or-new choice reads the conversion grid by its captions: each marked line with the note it went into.
TEST_F(ReceiptToNotesDialogTest, TheMergeOrNewChoiceProposesTheNoteEachMarkedLineWentInto) {
  convert("R2", choose(false, {line(1, 8)}));
  auto dialog = dialogOn("R2", 1);
  dialog->clickRow(3);  // C is left as it stands
  documents::MergeOrNewDialog ask(documents::MergeOrNewKind::deliveries());
  ask.sourceGrid = dialog->fa;
  ask.load();
  ASSERT_EQ(ask.fa->Rows(), 3);
  EXPECT_EQ(ask.fa->TextMatrix(1, documents::MergeOrNewDialog::kChoice), "併單");
  EXPECT_EQ(ask.fa->TextMatrix(1, documents::MergeOrNewDialog::kTarget), "1130115001");
  EXPECT_EQ(ask.fa->TextMatrix(2, documents::MergeOrNewDialog::kChoice), "新單");
  EXPECT_EQ(ask.fa->TextMatrix(2, documents::MergeOrNewDialog::kCode), "B");
  ask.accept();
  EXPECT_EQ(ask.sYn, 1);
  NoteRunChoice c = dialog->choice();
  applyMergeAnswers(c, session.gPickBuf);
  ASSERT_EQ(c.lines.size(), 2u);
  EXPECT_TRUE(c.lines[0].merge);
  EXPECT_EQ(c.lines[0].target, "1130115001");
  EXPECT_EQ(c.lines[0].proposed, "1130115001");
  EXPECT_FALSE(c.lines[1].merge);
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test
