// The requisition and stock-in windows: the stock after save, edit, cancel, close and delete of each kind as a
// table of cases; every write of a save and a delete failing in turn; a note keyed in by keyboard alone; a delete
// refused while another computer edits the note; a line load that fails keeps the window's notes; the day's numbers
// and the number mode; the unknown products offered with the line's stock; the settings command.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "ganu/core/Dates.h"
#include "ganu/core/EditLocks.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/production/notes/frmDGPrt.h"
#include "ganu/production/notes/frmDGPrt_SET.h"
#include "ganu/production/notes/frmDInStock.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/production/notes/NoteFixture.h"
#include "tests/support/KeyInput.h"

namespace ganu::production::notes::test {
namespace {

using ganu::test::focused;
using ganu::test::pressKey;
using platform::Answer;
using records::RecordMode;
namespace keys = records::keys;

class StockNoteWindowTest : public NoteTest {
 protected:
  StockNoteWindow* openKind(const StockNoteKind& kind) {
    if (&kind == &requisitionNote()) return open<frmDGPrt>();
    return open<frmDInStock>();
  }
  // New, the lines, the stock box, save.
  static void saveNew(StockNoteWindow* w, const std::vector<std::pair<QString, double>>& lines, bool ticked) {
    w->RunToolbarKey(keys::New);
    putLines(w->fa, lines);
    w->Chk0->setChecked(ticked);
    w->RunToolbarKey(keys::Save);
  }
  std::string notesOf(const StockNoteKind& kind) const {
    const std::string header = "SELECT 編號, 狀況 FROM " + kind.displayName.toStdString() + " ORDER BY 編號";
    const std::string lines = "SELECT 編號, 項次, 品號, 數量 FROM " + kind.lineTable.toStdString() + " ORDER BY 編號, 項次";
    return rows(&Session::gConnAddDoc, header.c_str()) + "\n" + rows(&Session::gConnAddDoc, lines.c_str());
  }
};

// What each step leaves of A and B, as moved from 100 by a requisition; a stock-in note moves the other way.
TEST_F(StockNoteWindowTest, StockFollowsSaveEditCancelCloseAndDeleteOfEachKind) {
  struct Step {
    const char* what;
    std::function<void(StockNoteWindow*)> act;
    double movedA, movedB;  // as a requisition moves them
  };
  const auto edit = [](std::vector<std::pair<QString, double>> lines, bool ticked) {
    return [lines, ticked](StockNoteWindow* w) {
      w->RunToolbarKey(keys::Edit);
      putLines(w->fa, lines);
      w->Chk0->setChecked(ticked);
      w->RunToolbarKey(keys::Save);
    };
  };
  const Step steps[] = {
      {"new, ticked: two lines of A, one of B, one unknown code", [](StockNoteWindow* w) {
         saveNew(w, {{"A", 3}, {"B", 4}, {"A", 2}, {"NOPE", 9}}, true);
       }, -5, -4},
      {"edit started: nothing moves", [](StockNoteWindow* w) { w->RunToolbarKey(keys::Edit); }, -5, -4},
      {"edit cancelled", [](StockNoteWindow* w) { w->RunToolbarKey(keys::Cancel); }, -5, -4},
      {"edited to 7 of A", edit({{"A", 7}}, true), -7, 0},
      {"edited, unticked", edit({{"A", 7}}, false), 0, 0},
      {"edited, ticked again with 1 of B", edit({{"A", 7}, {"B", 1}}, true), -7, -1},
      {"edit closed", [this](StockNoteWindow* w) {
         w->RunToolbarKey(keys::Edit);
         putLines(w->fa, {{"A", 50}});
         prompter->queue(Answer::Ok);
         w->close();
       }, -7, -1},
      {"deleted", [this](StockNoteWindow* w) {
         prompter->queue(Answer::Yes);
         w->RunToolbarKey(keys::Delete);
       }, 0, 0},
      {"new, unticked", [](StockNoteWindow* w) { saveNew(w, {{"A", 3}}, false); }, 0, 0},
      {"new, ticked without lines: stored unticked", [](StockNoteWindow* w) { saveNew(w, {}, true); }, 0, 0},
  };
  for (const StockNoteKind* kind : {&requisitionNote(), &stockInNote()}) {
    SCOPED_TRACE(kind->displayName.toStdString());
    StockNoteWindow* w = openKind(*kind);
    const double sign = kind->sign == Sign::Minus ? 1 : -1;
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.act(w);
      EXPECT_EQ(stockOfAB(), QStringLiteral("A=%1 B=%2").arg(100 + sign * step.movedA).arg(100 + sign * step.movedB).toStdString());
    }
    EXPECT_EQ(notesOf(*kind), "1130115001 0|1130115002 0\n1130115001 1 A 3");
  }
}

TEST_F(StockNoteWindowTest, AFailureAtEveryWriteOfSaveAndDeleteLeavesStockAndNoteAsTheyWereAndTheRetryStoresOnce) {
  const std::vector<ganu::test::WrittenFile> files = {
      {&Session::gConnAddDoc, {QStringLiteral("領料單"), QStringLiteral("領料單明細"), QStringLiteral("入庫單"), QStringLiteral("入庫單明細")}},
      {&Session::gConnMaster, {QStringLiteral("產品")}}};
  installWriteCounters(files);
  backup(files);
  for (const StockNoteKind* kind : {&requisitionNote(), &stockInNote()}) {
    SCOPED_TRACE(kind->displayName.toStdString());
    const double sign = kind->sign == Sign::Minus ? -1 : 1;
    const auto state = [&] { return stockOfAB() + "\n" + notesOf(*kind); };
    for (ConnectionMember file : {&Session::gConnAddDoc, &Session::gConnMaster}) {
      SCOPED_TRACE(file == &Session::gConnAddDoc ? "notes file" : "master file");
      StockNoteWindow* w = openKind(*kind);
      // A new note, saved with each write failing in turn: the retry stores it once.
      const auto saveAgain = [&] {
        w->RunToolbarKey(keys::Save);
        return w->mode() == RecordMode::Browse;
      };
      w->RunToolbarKey(keys::New);
      putLines(w->fa, {{"A", 3}, {"B", 4}});
      w->Chk0->setChecked(true);
      EXPECT_GT(failEachWriteInTurn(file, saveAgain, state), 1);
      EXPECT_EQ(stockOfAB(), QStringLiteral("A=%1 B=%2").arg(100 + sign * 3).arg(100 + sign * 4).toStdString());
      // An edit to 6 of A alone: the give-back and the new posting together or not at all.
      w->RunToolbarKey(keys::Edit);
      putLines(w->fa, {{"A", 6}});
      EXPECT_GT(failEachWriteInTurn(file, saveAgain, state), 1);
      EXPECT_EQ(stockOfAB(), QStringLiteral("A=%1 B=100").arg(100 + sign * 6).toStdString());
      EXPECT_EQ(notesOf(*kind), "1130115001 1\n1130115001 1 A 6");
      const auto remove = [&] {
        prompter->queue(Answer::Yes);
        w->RunToolbarKey(keys::Delete);
        return w->records().isEmpty();
      };
      EXPECT_GT(failEachWriteInTurn(file, remove, state), 1);
      EXPECT_EQ(stockOfAB(), "A=100 B=100");
      EXPECT_EQ(notesOf(*kind), "\n");
      failAt(file, 0);
      window_.reset();
      restore(files);
    }
  }
}

// Each stock note keyed in without the mouse: Alt + A, the header by Enter, F4 to the lines, each line's code looked
// up by Enter, its quantity, then Enter through 單位 and 新庫存 to the next line's code; Alt + I stores it. The
// requisition takes 3 of A and 1,500 of B out; the stock-in note then brings them back in.
TEST_F(StockNoteWindowTest, EachStockNoteIsKeyedInByKeyboardAlone) {
  struct Case {
    const StockNoteKind* kind;
    const char* newStockA;
    const char* newStockB;
    const char* stock;
  };
  const Case cases[] = {{&requisitionNote(), "97.00", "-1,400.00", "A=97 B=-1400"},
                        {&stockInNote(), "100.00", "100.00", "A=100 B=100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind->displayName.toStdString());
    StockNoteWindow* w = openKind(*c.kind);
    ganu::test::Keyboard keys(w->fa);
    keys.press(Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(w->mode(), RecordMode::Adding);
    EXPECT_EQ(box(w, QStringLiteral("編號"))->text(), "1130115001");
    EXPECT_EQ(box(w, w->kind().personColumn)->text(), session.gUserName);
    EXPECT_TRUE(w->Chk0->isChecked());  // Sys / ADStkDGPrt (ADStkInStk), "1" unless set
    EXPECT_EQ(focused(), w->MBox_Imp0);
    keys.enter();
    ASSERT_EQ(focused(), box(w, QStringLiteral("部門編號")));
    keys.type(QStringLiteral("D1"));
    for (int i = 0; i < 3; ++i) keys.enter();
    ASSERT_EQ(focused(), box(w, QStringLiteral("備註")));
    keys.type(QStringLiteral("line 3"));
    keys.press(Qt::Key_F4);
    ASSERT_EQ(focused(), w->fa);
    ganu::test::keyLine(keys, QStringLiteral("A"), {{4, QStringLiteral("3")}, {5}, {6}}, 1);
    EXPECT_EQ(w->fa->TextMatrix(1, stocknote::kNewStock), c.newStockA);
    ganu::test::keyLine(keys, QStringLiteral("B"), {{4, QStringLiteral("1,500")}, {5}, {6}}, 2);
    EXPECT_EQ(w->fa->TextMatrix(2, stocknote::kNewStock), c.newStockB);
    keys.press(Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
    const std::string header = "SELECT 編號, 部門編號, " + c.kind->personColumn.toStdString() + ", 備註, 狀況, 日期 FROM " +
                               c.kind->displayName.toStdString();
    EXPECT_EQ(rows(&Session::gConnAddDoc, header.c_str()),
              "1130115001 D1 " + session.gUserName.toStdString() + " line 3 1 20240115");
    const std::string lines = "SELECT 項次, 品號, 品名, 數量, 單位 FROM " + c.kind->lineTable.toStdString() + " ORDER BY 項次";
    EXPECT_EQ(rows(&Session::gConnAddDoc, lines.c_str()), "1 A A名 3 個|2 B B名 1500 ");
    EXPECT_EQ(stockOfAB(), c.stock);
    EXPECT_EQ(w->Lab_Imp->text(), "生產部");
    EXPECT_EQ(w->windowTitle(),
              c.kind->captionStem + " - 流覽模式 ( 1130115001 ) [" + session.gUserName + "]");
  }
}

TEST_F(StockNoteWindowTest, ADeleteWaitsForTheEditLockAndGivesTheStockBackOnce) {
  StockNoteWindow* w = open<frmDInStock>();
  saveNew(w, {{"A", 5}}, true);
  ASSERT_EQ(stockOfAB(), "A=105 B=100");
  ganu::test::Workstation& other = secondComputer();
  ASSERT_TRUE(other.run([] { return AcquireDocLock(kStockInFunction, QStringLiteral("1130115001")); }));
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, "編號：1130115001 正被 " + other.session.gComputerName + " 使用中，請稍後！");
  EXPECT_EQ(stockOfAB(), "A=105 B=100");
  other.run([] { ReleaseDocLock(kStockInFunction, QStringLiteral("1130115001")); });
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(stockOfAB(), "A=100 B=100");
  EXPECT_EQ(notesOf(stockInNote()), "\n");
  EXPECT_TRUE(lockHolders(kStockInFunction, QStringLiteral("1130115001")).isEmpty());
}

// The header pickers while adding: F3 in the date box opens the date picker while Sys / AutoKeyF3 is 1, the
// department picker gives the code and its name, the employee picker the person; in browse mode none opens.
TEST_F(StockNoteWindowTest, TheHeaderPickersFillTheirBoxes) {
  documents::DocumentDialogs dialogs = documents::documentDialogs();
  int dates = 0;
  dialogs.pickDate = [&dates](QWidget*, qint32) {
    ++dates;
    return std::optional<qint32>(20240301);
  };
  dialogs.pickDepartmentEntry = [](QWidget*) { return std::optional<documents::CodeAndName>({"D1", "生產部"}); };
  dialogs.pickStaff = [](QWidget*) { return std::optional<documents::CodeAndName>({"李四", "生產部"}); };
  const documents::DocumentDialogs previous = documents::setDocumentDialogs(dialogs);
  StockNoteWindow* w = open<frmDInStock>();
  w->Cmd_Part->click();
  EXPECT_EQ(box(w, QStringLiteral("部門編號"))->text(), "");
  w->RunToolbarKey(keys::New);
  pressKey(w->MBox_Imp0, Qt::Key_F3);
  EXPECT_EQ(w->MBox_Imp0->text(), LongToDateStr(20240301));
  w->Cmd_Part->click();
  w->Cmd_User0->click();
  EXPECT_EQ(box(w, QStringLiteral("部門編號"))->text(), "D1");
  EXPECT_EQ(w->Lab_Imp->text(), "生產部");
  EXPECT_EQ(box(w, w->kind().personColumn)->text(), "李四");
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 日期, 部門編號, 入庫人 FROM 入庫單"), "20240301 D1 李四");
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("AutoKeyF3"), QStringLiteral("0"));
  w->settingsDialog = {};
  w->RunToolbarKey(keys::Settings);
  w->RunToolbarKey(keys::New);
  pressKey(w->MBox_Imp0, Qt::Key_F3);
  EXPECT_EQ(dates, 1);
  documents::setDocumentDialogs(previous);
}

// A quantity shown rounded: an edit saved unchanged keeps the stored 12.4 and posts what it gives back.
TEST_F(StockNoteWindowTest, AQuantityShownRoundedPostsWhatIsStored) {
  session.gQtyFmt = QStringLiteral("0");
  session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 領料單 (編號, 狀況) VALUES ('1130115001', 1)"));
  session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 領料單明細 (編號, 項次, 品號, 數量) VALUES ('1130115001', 1, 'A', 12.4)"));
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 87.6 WHERE 編號 = 'A'"));
  StockNoteWindow* w = open<frmDGPrt>();
  EXPECT_EQ(w->fa->TextMatrix(1, stocknote::kQuantity), "12");
  w->RunToolbarKey(keys::Edit);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(stockOfAB(), "A=87.6 B=100");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 數量 FROM 領料單明細"), "12.4");
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(stockOfAB(), "A=100 B=100");
}

// Another workstation, in a process of its own, raises a line of the note shown here and saves (a requisition's A
// from 5 to 8, a stock-in note's B from 3 to 5, each with its stock); an edit here of 備註 alone then keeps the
// stored figure and the stock it moved, with no message.
TEST_F(StockNoteWindowTest, AnEditOfTheRemarkAloneKeepsTheStockOfALineRaisedElsewhere) {
  struct Case {
    const StockNoteKind* kind;
    const char* code;
    double stored, raised;
  };
  const Case cases[] = {{&requisitionNote(), "A", 5, 8}, {&stockInNote(), "B", 3, 5}};
  std::vector<std::unique_ptr<ganu::test::ChildStep>> others;
  for (const Case& c : cases) {
    const QString header = db::quoteId(c.kind->displayName), lines = db::quoteId(c.kind->lineTable);
    const QString code = QString::fromUtf8(c.code);
    const double sign = c.kind->sign == Sign::Minus ? -1 : 1;
    session.gConnAddDoc->execute(QStringLiteral("INSERT INTO ") + header + QStringLiteral(" (編號, 狀況) VALUES ('1130115001', 1)"));
    session.gConnAddDoc->execute(QStringLiteral("INSERT INTO ") + lines +
                                     QStringLiteral(" (編號, 項次, 品號, 數量) VALUES ('1130115001', 1, ?, ?)"),
                                 {code, c.stored});
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 庫存 + ? WHERE 編號 = ?"), {sign * c.stored, code});
    others.push_back(anotherProcess([=](Session& other) {
      other.gConnAddDoc->execute(QStringLiteral("UPDATE ") + lines + QStringLiteral(" SET 數量 = ? WHERE 編號 = '1130115001'"), {c.raised});
      other.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 庫存 + ? WHERE 編號 = ?"),
                                 {sign * (c.raised - c.stored), code});
    }));
  }
  ASSERT_EQ(stockOfAB(), "A=95 B=103");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.kind->displayName.toStdString());
    StockNoteWindow* w = openKind(*c.kind);
    ASSERT_EQ(w->fa->TextMatrix(1, stocknote::kQuantity).toDouble(), c.stored);
    ASSERT_TRUE(others[i]->run());
    prompter->clear();
    w->RunToolbarKey(keys::Edit);
    box(w, QStringLiteral("備註"))->setText(QStringLiteral("改備註"));
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), RecordMode::Browse);
    EXPECT_TRUE(prompter->shown.empty()) << shownTexts().join(QLatin1Char('|')).toStdString();
    const std::string stored = "SELECT h.備註, l.數量 FROM " + c.kind->displayName.toStdString() + " h JOIN " +
                               c.kind->lineTable.toStdString() + " l ON l.編號 = h.編號";
    EXPECT_EQ(rows(&Session::gConnAddDoc, stored.c_str()), "改備註 " + QString::number(c.raised).toStdString());
  }
  EXPECT_EQ(stockOfAB(), "A=92 B=105");
}

// The note on screen, read through the maps: the stored header, and each line's quantity as it is stored while its
// cell shows it rounded, as typed once the cell is changed; a line without a code is no line of the note.
TEST_F(StockNoteWindowTest, TheNoteOnScreenHoldsTheStoredFiguresUntilACellChanges) {
  session.gQtyFmt = QStringLiteral("0");
  session.gConnAddDoc->execute(QStringLiteral(
      "INSERT INTO 入庫單 (編號, 日期, 部門編號, 入庫人, 製單員, 備註, 狀況) VALUES ('1130115001', 20240115, 'D1', '李四', '王五', '備', 1)"));
  session.gConnAddDoc->execute(QStringLiteral(
      "INSERT INTO 入庫單明細 (編號, 項次, 品號, 品名, 數量) VALUES ('1130115001', 1, 'A', 'A名', 12.4), ('1130115001', 2, 'B', 'B名', 2.6)"));
  StockNoteWindow* w = open<frmDInStock>();
  StockNote note = w->noteOnScreen();
  EXPECT_EQ(note.number, "1130115001");
  EXPECT_EQ(note.date, 20240115);
  EXPECT_EQ(note.departmentCode, "D1");
  EXPECT_EQ(note.person, "李四");
  EXPECT_EQ(note.maker, "王五");
  EXPECT_EQ(note.note, "備");
  EXPECT_TRUE(note.posted);
  ASSERT_EQ(note.lines.size(), 2u);
  EXPECT_EQ(note.lines[0].quantity, 12.4);
  EXPECT_EQ(note.lines[1].quantity, 2.6);
  w->RunToolbarKey(keys::Edit);
  w->fa->setTextMatrix(2, stocknote::kQuantity, QStringLiteral("5"));
  note = w->noteOnScreen();
  ASSERT_EQ(note.lines.size(), 2u);
  EXPECT_EQ(note.lines[0].quantity, 12.4);
  EXPECT_EQ(note.lines[1].quantity, 5);
  w->RunToolbarKey(keys::Cancel);
}

// A note another workstation deleted (giving its stock back) while it is shown here: the delete here gives nothing
// back a second time.
TEST_F(StockNoteWindowTest, ANoteDeletedElsewhereIsNotGivenBackTwice) {
  StockNoteWindow* w = open<frmDGPrt>();
  saveNew(w, {{"A", 5}}, true);
  ASSERT_EQ(stockOfAB(), "A=95 B=100");
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 庫存 + 5 WHERE 編號 = 'A'"));
  session.gConnAddDoc->execute(QStringLiteral("DELETE FROM 領料單"));
  session.gConnAddDoc->execute(QStringLiteral("DELETE FROM 領料單明細"));
  prompter->queue(Answer::Yes);
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(stockOfAB(), "A=100 B=100");
}

// A line table that cannot be read while notes are shown: the error box, and the window keeps its notes, so the
// next move shows them again once the table can be read.
TEST_F(StockNoteWindowTest, ALineLoadThatFailsKeepsTheWindowsNotes) {
  StockNoteWindow* w = open<frmDInStock>();
  saveNew(w, {{"A", 1}}, false);
  saveNew(w, {{"B", 2}}, false);
  session.gConnAddDoc->execute(QStringLiteral("ALTER TABLE 入庫單明細 RENAME TO 入庫單明細舊"));
  w->RunToolbarKey(keys::First);
  EXPECT_EQ(prompter->last().title, "系統錯誤");
  session.gConnAddDoc->execute(QStringLiteral("ALTER TABLE 入庫單明細舊 RENAME TO 入庫單明細"));
  w->RunToolbarKey(keys::First);
  EXPECT_EQ(w->statusText(1), "資料錄: 1/2");
  EXPECT_EQ(w->fa->TextMatrix(1, stocknote::kCode), "A");
  w->RunToolbarKey(keys::Next);
  EXPECT_EQ(w->fa->TextMatrix(1, stocknote::kCode), "B");
}

TEST_F(StockNoteWindowTest, ANumberTakenMeanwhileIsReplacedOrRefusedByTheNumberMode) {
  StockNoteWindow* w = open<frmDGPrt>();
  w->settingsDialog = {};
  for (const char* mode : {"1", "0"}) {
    SCOPED_TRACE(mode);
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DGprtANum"), QString::fromUtf8(mode));
    w->RunToolbarKey(keys::Settings);  // reads the number mode again
    w->RunToolbarKey(keys::New);
    const QString proposed = box(w, QStringLiteral("編號"))->text();
    session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 領料單 (編號) VALUES (?)"), {proposed});
    putLines(w->fa, {{"A", 1}});
    w->RunToolbarKey(keys::Save);
    if (QString::fromUtf8(mode) == QStringLiteral("1")) {
      EXPECT_EQ(w->mode(), RecordMode::Browse);
      EXPECT_EQ(box(w, QStringLiteral("編號"))->text(), QString::number(proposed.toLongLong() + 1));
    } else {
      // Said once, with the next free number put in its place: the box takes no typing, the next save stores it.
      EXPECT_EQ(w->mode(), RecordMode::Adding);
      EXPECT_EQ(prompter->last().text, "編號重複，請重新輸入！");
      EXPECT_EQ(prompter->last().title, "編號重複");
      EXPECT_EQ(box(w, QStringLiteral("編號"))->text(), QString::number(proposed.toLongLong() + 1));
      prompter->clear();
      w->RunToolbarKey(keys::Save);
      EXPECT_TRUE(prompter->shown.empty());
      EXPECT_EQ(w->mode(), RecordMode::Browse);
      EXPECT_EQ(box(w, QStringLiteral("編號"))->text(), QString::number(proposed.toLongLong() + 1));
    }
  }
}

// Unknown codes are offered with the line's stock figure; a requisition of more than a hundred unknown products
// offers every one of them, a hundred at a time.
TEST_F(StockNoteWindowTest, UnknownProductsAreOfferedWithTheLinesStockEvenPastAHundred) {
  StockNoteWindow* w = open<frmDGPrt>();
  std::vector<QStringList> offers;
  w->addProductsDialog = [&](QWidget*) {
    QStringList offer;
    for (int i = 0; i < session.gPickCnt; ++i)
      offer << session.gPickBuf.at(i, 0) + "/" + session.gPickBuf.at(i, 2) + "/" + session.gPickBuf.at(i, 3);
    offers.push_back(offer);
  };
  std::vector<std::pair<QString, double>> lines{{"A", 1}};
  for (int i = 1; i <= 130; ++i) lines.push_back({QStringLiteral("N%1").arg(i), 1});
  w->RunToolbarKey(keys::New);
  putLines(w->fa, lines);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_EQ(offers[0].size(), 100);
  EXPECT_EQ(offers[1].size(), 30);
  EXPECT_EQ(offers[0].front(), "N1/100/0");
  EXPECT_EQ(offers[1].back(), "N130/100/0");
  EXPECT_EQ(session.gAddPriceCol, "售價");
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT COUNT(*) FROM 領料單明細"), "131");
}

// The settings command: the note's own dialog; with width mode 0 the widths as dragged are kept at once, and the
// lines are laid out again with the row height and font size just stored.
TEST_F(StockNoteWindowTest, TheSettingsCommandShowsTheNotesOwnDialogAndLaysTheLinesOutAgain) {
  StockNoteWindow* w = open<frmDInStock>();
  saveNew(w, {{"A", 1}}, false);
  QString caption;
  QTimer::singleShot(0, [&caption] {
    auto* dialog = qobject_cast<frmDGPrt_SET*>(QApplication::activeModalWidget());
    if (!dialog) return;
    caption = dialog->windowTitle();
    dialog->Text1->setText(QStringLiteral("450"));
    dialog->CmdOK->click();
  });
  w->fa->setColWidth(2, 2500);
  pressKey(w, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(caption, "入庫單設定");
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DInStLHW")), "450");
  EXPECT_TRUE(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DGprtLWs")).startsWith(
      QStringLiteral("%1,2500,").arg(w->fa->ColWidth(1))));
  EXPECT_EQ(w->fa->TextMatrix(1, stocknote::kCode), "A");
  EXPECT_EQ(w->rowHeight(), 450);
}

}  // namespace
}  // namespace ganu::production::notes::test
