// The delivery-note window: opening on the last note with its caption and status texts, a note keyed in by
// keyboard alone, Esc and Enter, the settings taking effect, and nothing changing in browse mode.
#include "ganu/sales/delivery/frmDDvr.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/Pickers.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/master/picker/HandOver.h"
#include "ganu/master/picker/Windows.h"
#include "ganu/master/picker/frmPRTList.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/support/RecordingProductPicker.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::delivery {
namespace {

using platform::Answer;
using records::RecordMode;
namespace keys = records::keys;

class DeliveryWindowTest : public test::DocumentTest {
 protected:
  DeliveryWindowTest() {
    session.gPrtNoLabel = QStringLiteral("產品編號");
    session.gPrtNaLabel = QStringLiteral("品名規格");
    session.gTaxRateOut = 0.05;
    session.gDefTax = 2;
    session.gQtyFmt = QStringLiteral("0");
    session.gPriceFmt = QStringLiteral("0");
    session.gAmtFmt = QStringLiteral("0");
    session.gCUnit = 1;
    for (const char* code : {"A", "B", "C", "D", "E"}) {
      addProduct(QString::fromUtf8(code), 100);
      session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 售價 = 10, 單位 = '個' WHERE 編號 = ?"),
                                   {QString::fromUtf8(code)});
    }
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 產品單位 (編號, 單位一, 數量一, 訂價一) VALUES ('E', '箱', 12, 100)"));
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 客戶 (編號, 名稱, 連絡人, 連絡電話, 公司地址, 折扣率) VALUES "
        "('C1', '甲公司', '陳一', '02-1234', '台北市', 90), ('C2', '乙公司', '林二', '03-5678', '新竹市', 0)"));
    documents::DocumentDialogs d = documents::documentDialogs();
    d.pickPhrase = [](QWidget*) { return QStringLiteral("片語"); };
    d.pickPartner = [this](QWidget*, const QString&) {
      ++partnerPicks;
      return std::optional<documents::CodeAndName>({QStringLiteral("C2"), QStringLiteral("乙公司")});
    };
    d.pickInvoiceNumber = [](QWidget*) { return std::optional<QString>(QStringLiteral("AB12345678")); };
    d.pickDate = [](QWidget*, qint32) { return std::optional<qint32>(20240301); };
    previous_ = documents::setDocumentDialogs(d);
  }
  ~DeliveryWindowTest() override { documents::setDocumentDialogs(previous_); }

  // A stored note with `lines` lines of product A, one unit each at 10.
  void storeNote(const QString& number, const QString& customer, int lines) {
    session.gConnTrade->execute(
        QStringLiteral("INSERT INTO 出貨單 (編號, 廠商編號, 廠商名稱, 製單員, 折扣率, 合計, 稅金, 總計, 應款, 對帳單號, 匯率, "
                       "日期, 幣別, 稅金種類, Ts, Nu, 狀況) VALUES (?, ?, '名', '王小明', 100, ?, 0, ?, ?, '未入帳', 1, "
                       "20240110, 'NT$', 0, 0, 0, 0)"),
        {number, customer, 10 * lines, 10 * lines, 10 * lines});
    for (int i = 1; i <= lines; ++i)
      session.gConnTrade->execute(
          QStringLiteral("INSERT INTO 出貨單明細 (編號, 品號, 品名, 庫存, 數量, 單位, 單價, 小計, 項次) "
                         "VALUES (?, 'A', 'A名', 100, 1, '個', 10, 10, ?)"),
          {number, i});
  }
  frmDDvr* open() {
    auto* w = new frmDDvr;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  static void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { ganu::test::pressKey(w, k, m); }
  static QWidget* focused() { return ganu::test::focused(); }
  // Types a text key by key, Chinese characters as the input method hands them over.
  static void typeText(QWidget* w, const QString& text) { ganu::test::typeText(w, text); }
  // Types into the grid's current cell and ends the edit with `end`.
  static void typeCell(frmDDvr* w, const QString& text, Qt::Key end = Qt::Key_Return) {
    ganu::test::typeCell(w->fa, text, end);
  }
  QString storedLines(const QString& number) const {
    return ganu::test::rowTexts(
               *session.gConnTrade,
               QStringLiteral("SELECT 項次, 品號, 數量, 單位, 單價, 小計 FROM 出貨單明細 WHERE 編號 = ? ORDER BY 項次"),
               {number}, QLatin1Char(' '))
        .join(QLatin1Char('|'));
  }

  int partnerPicks = 0;

 private:
  documents::DocumentDialogs previous_;
};

TEST_F(DeliveryWindowTest, OpensOnTheLastNoteWithItsCaptionStatusAndLines) {
  frmDDvr* empty = open();
  EXPECT_EQ(empty->windowTitle(), "出貨管理 - 無資料 [王小明]");
  EXPECT_EQ(empty->statusText(1), "資料錄: 0/0");
  EXPECT_EQ(empty->statusText(2), "無資料");
  EXPECT_EQ(empty->fa->Rows(), 2);
  empty->RunToolbarKey(keys::New);
  EXPECT_EQ(empty->statusText(1), "資料錄: 1/1");
  empty->RunToolbarKey(keys::Cancel);
  empty->close();

  storeNote(QStringLiteral("D1"), QStringLiteral("C2"), 1);
  storeNote(QStringLiteral("D2"), QStringLiteral("C1"), 3);
  frmDDvr* w = open();
  EXPECT_EQ(w->windowTitle(), "出貨管理 - 流覽模式 ( D2 ) [王小明]");
  EXPECT_EQ(w->statusText(1), "資料錄: 2/2");
  EXPECT_EQ(w->statusText(2), "流覽模式");
  EXPECT_EQ(w->Lab_Imp->text(), "陳一 02-1234 台北市");
  EXPECT_EQ(w->Lab_Imp->toolTip(), "陳一 02-1234 台北市");
  EXPECT_EQ(ganu::test::box(*w, "折扣率")->text(), "100");  // shown as stored, nothing recomputed
  EXPECT_EQ(ganu::test::box(*w, "總計")->text(), "30");
  ASSERT_EQ(w->fa->Rows(), 5);
  EXPECT_EQ(w->fa->TextMatrix(0, 1), "產品編號");
  EXPECT_EQ(w->fa->TextMatrix(0, 8), "新庫存");
  EXPECT_EQ(w->fa->TextMatrix(3, 8), "99");
  EXPECT_TRUE(w->fa->ColHidden(10));
  EXPECT_TRUE(w->fa->ColHidden(12));
  EXPECT_TRUE(ganu::test::box(*w, "廠商編號")->isReadOnly());
  EXPECT_FALSE(w->Cmd_FacData->isEnabled());
  w->RunToolbarKey(keys::Previous);
  EXPECT_EQ(w->windowTitle(), "出貨管理 - 流覽模式 ( D1 ) [王小明]");
  EXPECT_EQ(w->statusText(1), "資料錄: 1/2");
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->windowTitle(), "出貨管理 - 新增模式 [王小明]");
  EXPECT_EQ(w->statusText(1), "資料錄: 3/3");
  EXPECT_EQ(w->statusText(2), "新增模式");
  EXPECT_EQ(ganu::test::box(*w, "編號")->text(), "1130115001");
  EXPECT_EQ(ganu::test::box(*w, "對帳單號")->text(), "未入帳");
  EXPECT_EQ(ganu::test::box(*w, "匯率")->text(), "1");
  EXPECT_EQ(ganu::test::box<QComboBox>(*w, "幣別")->currentText(), "NT$");
  EXPECT_TRUE(w->Op[2]->isChecked());
  EXPECT_TRUE(ganu::test::box<QCheckBox>(*w, "狀況")->isChecked());
  EXPECT_EQ(w->Lab_Imp->text(), QString());
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(w->windowTitle(), "出貨管理 - 流覽模式 ( D2 ) [王小明]");  // the last note, not the one before New
  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(w->windowTitle(), "出貨管理 - 修改模式 ( D2 ) [王小明]");
  EXPECT_EQ(w->statusText(2), "修改模式");
}

TEST_F(DeliveryWindowTest, DateBoxesAreTypedInTheSessionsDateForm) {
  session.gDateMask = QStringLiteral("####/##/##");
  storeNote(QStringLiteral("D1"), QStringLiteral("C1"), 1);
  frmDDvr* w = open();
  for (QLineEdit* box : w->MBox_Imp) EXPECT_EQ(box->inputMask(), "0000/00/00;_") << box->objectName().toStdString();
  EXPECT_EQ(ganu::test::box(*w, "日期")->text(), LongToDateStr(20240110));
}

// A new user keys a whole note in without the mouse: every key goes to the widget that has the focus, as the
// window leaves it. Five lines: A and B by their codes (B at a price typed over), a code no product holds, which
// opens the product picker to find C, then D, and E in boxes of twelve from its unit list.
TEST_F(DeliveryWindowTest, AWholeNoteIsKeyedInByKeyboardAlone) {
  PickersScope pickerScope({picker::productPickerWindow(), nullptr});
  frmDDvr* w = open();
  const auto press = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(focused(), k, m); };
  const auto type = [](const QString& text) {
    for (QChar c : text) typeText(focused(), QString(c));  // the first key opens a cell's editor, the rest go there
  };
  const auto cell = [w] { return QStringLiteral("%1,%2").arg(w->fa->Row()).arg(w->fa->Col()); };

  press(Qt::Key_A, Qt::AltModifier);  // 新增
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(focused(), ganu::test::box(*w, "日期"));  // the number is drawn: the delivery date is the first box to fill
  press(Qt::Key_Return);
  EXPECT_EQ(focused(), ganu::test::box(*w, "廠商編號"));
  type(QStringLiteral("C1"));
  press(Qt::Key_Return);  // the customer lookup
  EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), "甲公司");
  EXPECT_EQ(ganu::test::box(*w, "折扣率")->text(), "90");
  for (QWidget* next : std::initializer_list<QWidget*>{ganu::test::box(*w, "廠商名稱"), ganu::test::box(*w, "製單員"), ganu::test::box(*w, "請款日期"), ganu::test::box(*w, "批轉單號"), ganu::test::box(*w, "業務員")}) {
    EXPECT_EQ(focused(), next);
    if (next == ganu::test::box(*w, "業務員")) break;
    press(Qt::Key_Return);
  }
  type(QStringLiteral("李業務"));
  press(Qt::Key_Return);
  ASSERT_EQ(focused(), w->fa);
  EXPECT_EQ(cell(), "1,1");

  // Walks one line from its quantity on: Enter in every column shown up to 備註, then the next line. The extra
  // column (off by default) and the link record behind 備註 are hidden: the cursor never rests there.
  ASSERT_TRUE(w->fa->ColHidden(10));
  ASSERT_TRUE(w->fa->ColHidden(12));
  const auto finishLine = [&](int row, const QString& quantity) {
    SCOPED_TRACE(row);
    ASSERT_EQ(cell(), QStringLiteral("%1,4").arg(row));
    type(quantity);
    press(Qt::Key_Return);
    for (int col : {5, 6, 7, 8, 9, 11}) {
      EXPECT_EQ(cell(), QStringLiteral("%1,%2").arg(row).arg(col));
      press(Qt::Key_Return);
    }
    EXPECT_EQ(cell(), QStringLiteral("%1,1").arg(row + 1));
  };
  type(QStringLiteral("A"));
  press(Qt::Key_Return);
  EXPECT_EQ(w->fa->TextMatrix(1, 2), "A名");
  finishLine(1, QStringLiteral("1"));

  type(QStringLiteral("B"));
  press(Qt::Key_Return);
  type(QStringLiteral("2"));
  press(Qt::Key_Return);
  press(Qt::Key_Return);  // the unit as it is
  ASSERT_EQ(cell(), "2,6");
  type(QStringLiteral("15"));  // typed over the selling price of 10
  press(Qt::Key_Return);
  EXPECT_EQ(cell(), "2,7");
  EXPECT_EQ(w->fa->TextMatrix(2, 7), "30");
  for (int col : {7, 8, 9, 11}) {
    EXPECT_EQ(cell(), QStringLiteral("2,%1").arg(col));
    press(Qt::Key_Return);
  }
  EXPECT_EQ(cell(), "3,1");

  // No product holds "Z": the product picker opens, addressed to this note; a search and Enter take C.
  type(QStringLiteral("Z"));
  press(Qt::Key_Return);
  picker::frmPRTList* list = picker::frmPRTList::instance();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(list));
  EXPECT_EQ(focused(), list->Text1);
  type(QStringLiteral("C"));
  press(Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(picker::frmPRTList::instance(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_EQ(focused(), w->fa);
  EXPECT_EQ(w->fa->TextMatrix(3, 1), "C");
  finishLine(3, QStringLiteral("3"));

  type(QStringLiteral("D"));
  press(Qt::Key_Return);
  finishLine(4, QStringLiteral("4"));

  // E from its unit list: F2 opens the list, Down takes 箱 of 12 at 100, Enter keeps the cursor on the unit.
  type(QStringLiteral("E"));
  press(Qt::Key_Return);
  type(QStringLiteral("5"));
  press(Qt::Key_Return);
  ASSERT_EQ(cell(), "5,5");
  ASSERT_FALSE(w->documentLines()->unitList().isEmpty());
  press(Qt::Key_F2);
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  EXPECT_EQ(cell(), "5,5");
  EXPECT_EQ(w->fa->TextMatrix(5, 5), "箱");
  EXPECT_EQ(w->fa->TextMatrix(5, 7), "500");
  press(Qt::Key_Return);
  EXPECT_EQ(cell(), "5,6");
  EXPECT_EQ(w->fa->Rows(), 7);  // the blank entry line stays last

  // Totals: 10 + 30 + 30 + 40 + 500 = 610 at 90 %: a discount of 61, 549 before tax, 576 with it (27.45).
  EXPECT_EQ(ganu::test::box(*w, "折扣款")->text(), "61");
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "549");
  EXPECT_EQ(ganu::test::box(*w, "總計")->text(), "576");
  // F4 from the header goes to the lines, on the first line's code.
  ganu::test::box(*w, "業務員")->setFocus();
  press(Qt::Key_F4);
  EXPECT_EQ(focused(), w->fa);
  EXPECT_EQ(cell(), "1,1");

  press(Qt::Key_I, Qt::AltModifier);  // 存檔
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(storedLines("1130115001"),
            "1 A 1 個 10 10|2 B 2 個 15 30|3 C 3 個 10 30|4 D 4 個 10 40|5 E 5 箱 100 500");
  EXPECT_EQ(NzStr(session.gConnTrade->scalar(
                QStringLiteral("SELECT 廠商編號 || '/' || 業務員 || '/' || 總計 || '/' || Nu FROM 出貨單"))),
            "C1/李業務/576.0/10");
  EXPECT_EQ(stock("E"), 95);
}

// The window is placed by its frame, whole on the screen with its title bar; after a print to PDF it is in front
// again, though the window system handed the activation to the main window when the file chooser closed.
TEST_F(DeliveryWindowTest, TheWindowIsPlacedByItsFrameAndStaysInFrontAfterAPrint) {
  storeNote(QStringLiteral("D1"), QStringLiteral("C1"), 2);
  QWidget mainWindow;
  mainWindow.resize(400, 300);
  mainWindow.show();
  frmDDvr* w = open();
  QApplication::processEvents();
  const QRect area = w->screen()->availableGeometry();
  const QRect frame = w->frameGeometry();
  EXPECT_TRUE(area.contains(frame)) << frame.y();
  EXPECT_EQ(frame.topLeft(), area.topLeft() + QPoint(0, platform::twipsToPx(w, 10)));
  EXPECT_LT(frame.top(), w->geometry().top());  // the title bar above the client area, on the screen

  const test::PdfPrintScope prints(
      [this](const records::PrintRequest&) {
        session.gPrintMode = 1;
        session.gPickBuf[1] = QStringLiteral("0");
        return true;
      },
      [&](const QString&, const QString&) {
        mainWindow.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
        return tempPath(QStringLiteral("front.pdf"));
      });
  w->RunToolbarKey(keys::Print);
  EXPECT_TRUE(QFile::exists(tempPath(QStringLiteral("front.pdf"))));
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}

TEST_F(DeliveryWindowTest, NothingInTheHeaderOrTheLinesChangesInBrowseMode) {
  storeNote(QStringLiteral("D1"), QStringLiteral("C1"), 2);
  frmDDvr* w = open();
  const QString name = ganu::test::box(*w, "廠商名稱")->text();
  // Phrase key, pickers, invoice picker, spinner, grid keys.
  ganu::test::box(*w, "廠商名稱")->setFocus();
  key(ganu::test::box(*w, "廠商名稱"), Qt::Key_F5);
  w->pickPartner();
  w->Cmd_AcPyn->click();
  w->UpDownUp->click();
  key(ganu::test::box(*w, "日期"), Qt::Key_F3);
  w->fa->setFocus();
  w->fa->select(1, 1);
  key(w->fa, Qt::Key_Delete);
  key(w->fa, Qt::Key_F9);
  key(ganu::test::box(*w, "廠商編號"), Qt::Key_Return);
  EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), name);
  EXPECT_EQ(ganu::test::box(*w, "廠商編號")->text(), "C1");
  EXPECT_EQ(ganu::test::box(*w, "發票號碼")->text(), QString());
  EXPECT_EQ(ganu::test::box(*w, "折扣率")->text(), "100");
  EXPECT_EQ(ganu::test::box(*w, "日期")->text(), LongToDateStr(20240110));
  EXPECT_EQ(partnerPicks, 0);
  ASSERT_EQ(w->fa->Rows(), 4);
  EXPECT_EQ(w->fa->TextMatrix(1, 1), "A");
  // The product picker's picks do not reach a browsed note.
  session.gPickBuf[0] = QStringLiteral("P9");
  session.gPickBuf[100] = QStringLiteral("別的");
  session.gPickCnt = 1;
  picker::HandOverPicks(QStringLiteral("出貨"));
  EXPECT_EQ(w->fa->TextMatrix(1, 1), "A");
  EXPECT_TRUE(prompter->shown.empty());

  // While editing they land in this grid, and the header aids work.
  w->RunToolbarKey(keys::Edit);
  w->fa->select(2, 1);
  picker::HandOverPicks(QStringLiteral("出貨"));
  EXPECT_EQ(w->fa->TextMatrix(2, 1), "P9");
  ganu::test::box(*w, "廠商名稱")->setFocus();
  key(ganu::test::box(*w, "廠商名稱"), Qt::Key_F5);
  EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), name + "片語");
  w->Cmd_AcPyn->click();
  EXPECT_EQ(ganu::test::box(*w, "發票號碼")->text(), "AB12345678");
  w->pickPartner();
  EXPECT_EQ(ganu::test::box(*w, "廠商編號")->text(), "C2");
  EXPECT_EQ(ganu::test::box(*w, "折扣率")->text(), "100");  // a rate of 0 means none
  w->Cmd_Date[0]->click();
  EXPECT_EQ(ganu::test::box(*w, "日期")->text(), LongToDateStr(20240301));
  w->RunToolbarKey(keys::Cancel);
  // Cancelled: the picker's target is gone again and the stored note shows.
  picker::HandOverPicks(QStringLiteral("出貨"));
  EXPECT_EQ(w->fa->TextMatrix(2, 1), "A");
  EXPECT_EQ(ganu::test::box(*w, "廠商編號")->text(), "C1");
}

// A number picked from the invoice stock while 發票日期 shows another day asks to change it to today: No keeps the
// day, Yes puts today's date; a note already dated today is not asked about.
TEST_F(DeliveryWindowTest, APickedInvoiceNumberOffersTodayAsTheInvoiceDate) {
  storeNote(QStringLiteral("D1"), QStringLiteral("C1"), 1);
  session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單 SET 發票日期 = 20240114"));
  frmDDvr* w = open();
  w->RunToolbarKey(keys::Edit);
  QLineEdit* date = ganu::test::box(*w, "發票日期");
  ASSERT_EQ(date->text(), LongToDateStr(20240114));
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    prompter->clear();
    prompter->queue(answer);
    ganu::test::box(*w, "發票號碼")->clear();
    w->Cmd_AcPyn->click();
    EXPECT_EQ(ganu::test::box(*w, "發票號碼")->text(), "AB12345678");
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, "發票日期不為今天，請問是否自動變更？");
    EXPECT_EQ(prompter->last().title, "發票日期");
    EXPECT_EQ(prompter->last().buttons, platform::Buttons::YesNo);
    EXPECT_EQ(date->text(), LongToDateStr(answer == Answer::Yes ? 20240115 : 20240114));
  }
  prompter->clear();
  w->Cmd_AcPyn->click();
  EXPECT_TRUE(prompter->shown.empty());
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 發票號碼, 發票日期 FROM 出貨單"), "AB12345678 20240115");
}

// A user without the query right: Enter in the quick-find box is refused as the find key is, and the note shown
// stays.
TEST_F(DeliveryWindowTest, TheQuickFindAsksForTheQueryRight) {
  storeNote(QStringLiteral("D1"), QStringLiteral("C1"), 1);
  storeNote(QStringLiteral("D2"), QStringLiteral("C1"), 2);
  setRights(QStringLiteral("P00001"), 34, QStringLiteral("1111011"));
  frmDDvr* w = open();
  prompter->clear();
  w->TxtFind->setFocus();
  w->TxtFind->setText(QStringLiteral("D1"));
  key(w->TxtFind, Qt::Key_Return);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, "使用者：王小明 無[查詢]權限！");
  EXPECT_EQ(prompter->last().title, "權限不足");
  EXPECT_EQ(ganu::test::box(*w, "編號")->text(), "D2");
  EXPECT_EQ(w->TxtFind->text(), "D1");
}

TEST_F(DeliveryWindowTest, TheQuickFindBoxEmptiesWhenAKeyShowsAnotherNote) {
  for (const char* number : {"D1", "D2", "D3"}) storeNote(QString::fromUtf8(number), QStringLiteral("C1"), 1);
  frmDDvr* w = open();
  for (Qt::Key move : {Qt::Key_N, Qt::Key_G, Qt::Key_F, Qt::Key_L}) {
    w->TxtFind->setFocus();
    w->TxtFind->setText(QStringLiteral("D2"));
    key(w->TxtFind, Qt::Key_Return);
    ASSERT_EQ(ganu::test::box(*w, "編號")->text(), "D2");
    EXPECT_EQ(w->TxtFind->text(), "D2");
    key(w->TxtFind, move, Qt::AltModifier);
    EXPECT_NE(ganu::test::box(*w, "編號")->text(), "D2") << move;
    EXPECT_EQ(w->TxtFind->text(), "") << move;
  }
}

TEST_F(DeliveryWindowTest, EscAndEnterInEachMode) {
  storeNote(QStringLiteral("D1"), QStringLiteral("C1"), 1);
  storeNote(QStringLiteral("D2"), QStringLiteral("C1"), 2);
  frmDDvr* w = open();
  // Quick find: Enter shows the note; an unknown number shows "查無" before it, selected.
  w->TxtFind->setFocus();
  QTest::keyClicks(w->TxtFind, QStringLiteral("D1"));
  key(w->TxtFind, Qt::Key_Return);
  EXPECT_EQ(ganu::test::box(*w, "編號")->text(), "D1");
  EXPECT_EQ(w->statusText(1), "資料錄: 1/2");
  w->TxtFind->setText(QStringLiteral("X9"));
  key(w->TxtFind, Qt::Key_Return);
  EXPECT_EQ(w->TxtFind->text(), "查無X9");
  EXPECT_EQ(w->TxtFind->selectedText(), "查無X9");
  EXPECT_EQ(ganu::test::box(*w, "編號")->text(), "D1");
  // Enter in a header box does nothing while browsing.
  ganu::test::box(*w, "廠商編號")->setFocus();
  key(ganu::test::box(*w, "廠商編號"), Qt::Key_Return);
  EXPECT_EQ(focused(), ganu::test::box(*w, "廠商編號"));

  // Editing: Enter in the quick-find box does nothing; Esc asks before closing and Cancel keeps the edit.
  w->RunToolbarKey(keys::Edit);
  w->TxtFind->setText(QStringLiteral("D2"));
  key(w->TxtFind, Qt::Key_Return);
  EXPECT_EQ(ganu::test::box(*w, "編號")->text(), "D1");
  prompter->queue(Answer::Cancel);
  key(ganu::test::box(*w, "廠商名稱"), Qt::Key_Escape);
  EXPECT_EQ(prompter->last().text, "本功能目前為 [修改] 狀態，確定離開嗎？");
  EXPECT_EQ(prompter->last().title, "關閉出貨單");
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  w->RunToolbarKey(keys::Cancel);
  // Browsing: Esc closes without a question.
  const size_t asked = prompter->shown.size();
  key(ganu::test::box(*w, "廠商名稱"), Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(prompter->shown.size(), asked);
}

TEST_F(DeliveryWindowTest, TheSettingsTakeEffect) {
  storeNote(QStringLiteral("D1"), QStringLiteral("C1"), 2);
  frmDDvr* w = open();
  w->fa->setColWidth(1, 2500);  // dragged by the user
  w->settingsDialog = [](QWidget*) {
    const QString trade = QStringLiteral("Trade");
    platform::SaveSetting(trade, QStringLiteral("DvrLHW"), QStringLiteral("500"));
    platform::SaveSetting(trade, QStringLiteral("DvrSmOt"), QStringLiteral("1"));
    platform::SaveSetting(trade, QStringLiteral("DvrANum"), QStringLiteral("0"));
    platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("ADStkDvr"), QStringLiteral("0"));
  };
  w->RunToolbarKey(keys::Settings);
  // The widths are taken over, the lines reloaded at the new height; the extra column waits for a reopening.
  EXPECT_TRUE(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DvrLWs")).startsWith("2500,3200,"));
  EXPECT_EQ(w->fa->RowHeight(1), 500);
  EXPECT_TRUE(w->fa->ColHidden(10));
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(ganu::test::box(*w, "編號")->text(), QString());  // numbers typed by the user now
  EXPECT_FALSE(ganu::test::box(*w, "編號")->isReadOnly());
  EXPECT_FALSE(ganu::test::box<QCheckBox>(*w, "狀況")->isChecked());
  w->RunToolbarKey(keys::Cancel);
  w->close();
  frmDDvr* again = open();
  EXPECT_FALSE(again->fa->ColHidden(10));
  EXPECT_EQ(again->fa->TextMatrix(0, 10), "其他");
  EXPECT_EQ(again->fa->ColWidth(1), 2500);
}

TEST_F(DeliveryWindowTest, GridKeysAndDeletedLinesWithoutALimit) {
  storeNote(QStringLiteral("D1"), QStringLiteral("C1"), 25);
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DvrDelOd"), QStringLiteral("1"));
  frmDDvr* w = open();
  w->RunToolbarKey(keys::Edit);
  w->fa->setFocus();
  for (int i = 0; i < 22; ++i) {
    w->fa->select(1, 1);
    key(w->fa, Qt::Key_Delete);
  }
  EXPECT_EQ(w->documentLines()->orderLines.count(), 22);  // every deleted line kept for the unlinking
  EXPECT_EQ(w->documentLines()->orderLines.entries().first(), "A\nA名\n100\n1\n個\n10\n\n1\n");
  EXPECT_EQ(w->fa->Rows(), 5);
  EXPECT_EQ(w->fa->TextMatrix(3, 0), "3");
  EXPECT_EQ(ganu::test::box(*w, "總計")->text(), "30");  // three lines left of the exempt note: the totals recomputed
  // F7 copies the line above into the entry line, F8 inserts an empty line, F9 makes the sales-tax line.
  w->fa->select(4, 1);
  key(w->fa, Qt::Key_F7);
  EXPECT_EQ(w->fa->TextMatrix(4, 1), "A");
  EXPECT_EQ(w->fa->TextMatrix(4, 4), "0");
  EXPECT_EQ(w->fa->Rows(), 6);
  w->fa->select(2, 1);
  key(w->fa, Qt::Key_F8);
  EXPECT_EQ(w->fa->TextMatrix(2, 1), QString());
  EXPECT_EQ(w->fa->TextMatrix(3, 1), "A");
  EXPECT_EQ(w->fa->TextMatrix(5, 0), "5");
  key(w->fa, Qt::Key_F9);
  EXPECT_EQ(w->fa->TextMatrix(2, 1), "SalesTax");
  EXPECT_EQ(w->fa->Col(), 6);
  // F10: the list-price discount; a close without OK changes nothing.
  documents::DocumentDialogs d = documents::documentDialogs();
  std::optional<documents::DiscountResult> answer;
  d.listPriceDiscount = [&](QWidget*, double) { return answer; };
  documents::setDocumentDialogs(d);
  w->fa->select(1, 6);
  key(w->fa, Qt::Key_F10);
  EXPECT_EQ(w->fa->TextMatrix(1, 6), "10");
  answer = documents::DiscountResult{0.8, 8};
  key(w->fa, Qt::Key_F10);
  EXPECT_EQ(w->fa->TextMatrix(1, 6), "8");
  EXPECT_EQ(w->fa->TextMatrix(1, 7), "8");
  EXPECT_EQ(w->fa->TextMatrix(1, 11), "折0.8");
  // Any other key empties the lists.
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(w->documentLines()->orderLines.count(), 0);
}

TEST_F(DeliveryWindowTest, ANewRateRepricesTheLinesOnceAndARateOfZeroIsNeverADivisor) {
  storeNote(QStringLiteral("D1"), QStringLiteral("C1"), 1);
  session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單明細 SET 單價 = 300, 數量 = 2, 小計 = 600"));
  frmDDvr* w = open();
  w->RunToolbarKey(keys::Edit);
  ganu::test::box(*w, "匯率")->setText(QStringLiteral("0"));
  key(ganu::test::box(*w, "匯率"), Qt::Key_Return);
  EXPECT_TRUE(prompter->shown.empty());  // no offer to divide by 0
  EXPECT_EQ(w->fa->TextMatrix(1, 6), "300");
  ganu::test::box(*w, "匯率")->setText(QStringLiteral("30"));
  prompter->queue(Answer::No);
  key(ganu::test::box(*w, "匯率"), Qt::Key_Return);
  EXPECT_EQ(prompter->last().title, "匯率變更");
  EXPECT_EQ(w->fa->TextMatrix(1, 6), "300");
  prompter->queue(Answer::Yes);
  key(ganu::test::box(*w, "匯率"), Qt::Key_Return);  // still converted from the rate of 1
  EXPECT_EQ(w->fa->TextMatrix(1, 6), "10");
  EXPECT_EQ(w->fa->TextMatrix(1, 7), "20");
  EXPECT_EQ(w->rememberedRate(), 30);
}

}  // namespace
}  // namespace ganu::sales::delivery

namespace ganu::sales::delivery {
namespace {

// The picture of a note with lines for the documentation; written when GANU_SCREENSHOTS names a folder.
TEST_F(DeliveryWindowTest, Screenshot) {
  session.gConnTrade->execute(QStringLiteral(
      "INSERT INTO 出貨單 (編號, 廠商編號, 廠商名稱, 製單員, 業務員, 部門, 折扣率, 折扣款, 合計, 稅金, 總計, 應款, 對帳單號, 匯率, "
      "日期, 請款日期, 發票日期, 付款日期, 幣別, 付款方式, 稅金種類, Ts, Nu, 狀況, 單據附註) VALUES ('1130115001', 'C1', "
      "'甲公司', '王小明', '李業務', '業務部', 100, 0, 1450, 73, 1523, 1523, '未入帳', 1, 20240115, 20240115, 20240115, "
      "20240215, 'NT$', '月結現金', 2, 0, 10, 1, '下午送達')"));
  const char* lines[][4] = {{"A", "10", "個", "35"}, {"B", "20", "個", "20"}, {"C", "5", "個", "60"},
                            {"D", "12", "個", "15"}, {"E", "2", "箱", "120"}};
  int item = 0;
  for (const auto& l : lines) {
    const double quantity = QString::fromUtf8(l[1]).toDouble(), price = QString::fromUtf8(l[3]).toDouble();
    session.gConnTrade->execute(
        QStringLiteral("INSERT INTO 出貨單明細 (編號, 品號, 品名, 庫存, 數量, 單位, 單價, 小計, 項次) "
                       "VALUES ('1130115001', ?, ?, 100, ?, ?, ?, ?, ?)"),
        {QString::fromUtf8(l[0]), QString(QString::fromUtf8(l[0]) + QStringLiteral("名")), quantity, QString::fromUtf8(l[2]),
         price, quantity * price, ++item});
  }
  frmDDvr* w = open();
  QApplication::processEvents();
  const QImage picture = w->grab().toImage();
  EXPECT_FALSE(picture.isNull());
  const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
  if (!folder.isEmpty()) {
    EXPECT_TRUE(picture.save(folder + QStringLiteral("/delivery-note.png"), "PNG"));
  }
}

}  // namespace
}  // namespace ganu::sales::delivery

namespace ganu::sales::delivery {
namespace {

TEST_F(DeliveryWindowTest, HeaderRulesWhileEditing) {
  storeNote(QStringLiteral("D1"), QStringLiteral("C1"), 2);
  frmDDvr* w = open();
  // Another workstation changed the stored lines after the note was shown: the edit starts from the stored ones.
  session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單明細 SET 數量 = 7 WHERE 項次 = 2"));
  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(w->fa->TextMatrix(2, 4), "7");
  // An unknown customer code: no name, no information, the rate "100".
  ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("NONE"));
  ganu::test::box(*w, "廠商編號")->setFocus();
  key(ganu::test::box(*w, "廠商編號"), Qt::Key_Return);
  EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), QString());
  EXPECT_EQ(w->Lab_Imp->text(), QString());
  EXPECT_EQ(ganu::test::box(*w, "折扣率")->text(), "100");
  // A typed discount is overwritten; cash and receivable follow each other.
  ganu::test::box(*w, "折扣率")->setText(QStringLiteral("50"));
  EXPECT_EQ(ganu::test::box(*w, "折扣款")->text(), "10");  // half of the two stored amounts of 10
  ganu::test::box(*w, "折扣款")->setText(QStringLiteral("5"));
  EXPECT_EQ(ganu::test::box(*w, "折扣款")->text(), "10");
  w->Op[2]->click();  // tax added: 10 x 1.05 = 10.5, written as 11
  EXPECT_EQ(ganu::test::box(*w, "總計")->text(), "11");
  ganu::test::box(*w, "現款")->setText(QStringLiteral("12"));
  EXPECT_EQ(ganu::test::box(*w, "應款")->text(), "-1");
  ganu::test::box(*w, "應款")->setText(QStringLiteral("2"));
  EXPECT_EQ(ganu::test::box(*w, "現款")->text(), "9");
  w->UpDownDown->click();
  EXPECT_EQ(ganu::test::box(*w, "折扣率")->text(), "49");
  // The note box expands and the mode display collapses it.
  w->Cmd_Down->click();
  EXPECT_EQ(w->Cmd_Down->toolTip(), "關閉單據附註編輯");
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(w->Cmd_Down->toolTip(), "展開單據附註編輯");
  // Cancelled: the stored amounts as they are, nothing recomputed.
  EXPECT_EQ(ganu::test::box(*w, "折扣率")->text(), "100");
  EXPECT_EQ(ganu::test::box(*w, "總計")->text(), "20");
}

TEST_F(DeliveryWindowTest, MoneyBoxesRefuseAKeyThatCannotMakeANumberAsItIsTyped) {
  storeNote(QStringLiteral("D1"), QStringLiteral("C1"), 2);
  frmDDvr* w = open();
  w->RunToolbarKey(keys::Edit);
  struct Case {
    QLineEdit* box;
    const char* typed;
    const char* kept;
    std::vector<QString> messages;
  };
  const QString digits = QStringLiteral("字元輸入錯誤，請輸入數字!");
  const QString point = QStringLiteral("小數點重覆!");
  // A digit-group comma is part of the number, as the lines read "1,200" as 1200: 現款 shows it as the receivable
  // gives it back, 折扣款 as the rate gives it.
  for (const Case& c : {Case{ganu::test::box(*w, "折扣率"), "4a8.5", "48.5", {digits}},
                        Case{ganu::test::box(*w, "現款"), "-1.2.3", "1.23", {digits, point}},
                        Case{ganu::test::box(*w, "現款"), "1,200", "1200", {}},
                        Case{ganu::test::box(*w, "折扣款"), "1,200", nullptr, {}}}) {
    c.box->clear();
    c.box->setFocus();
    prompter->clear();
    typeText(c.box, QString::fromLatin1(c.typed));
    if (c.kept) {
      EXPECT_EQ(c.box->text(), c.kept) << c.typed;
    }
    std::vector<QString> shown;
    for (const auto& m : prompter->shown) {
      shown.push_back(m.text);
      EXPECT_EQ(m.title, "字元錯誤");
    }
    EXPECT_EQ(shown, c.messages) << c.typed;
  }
  w->RunToolbarKey(keys::Cancel);
}

TEST_F(DeliveryWindowTest, TheWindowFollowsItsHeightFromSixThousandTwips) {
  frmDDvr* w = open();
  const QRect totals = w->Frame3->geometry();
  w->resize(w->width(), platform::twipsToPx(w, 5999 - 595));
  EXPECT_EQ(w->Frame3->geometry(), totals);
  w->resize(w->width() + 100, platform::twipsToPx(w, 9000 - 595));
  EXPECT_GT(w->Frame3->y(), totals.y());
  EXPECT_GT(w->fa->height(), platform::twipsToPx(w, 3000));
}

}  // namespace
}  // namespace ganu::sales::delivery

namespace ganu::sales::delivery {
namespace {


TEST_F(DeliveryWindowTest, TheProductPickerIsAddressedToThisNoteAndOnlyWhileEditing) {
  auto picker = std::make_shared<ganu::test::RecordingProductPicker>();
  PickersScope scope({picker, nullptr});
  frmDDvr* w = open();
  picker->kind = QStringLiteral("報價");
  w->fa->setFocus();
  key(w->fa, Qt::Key_F3);  // browsing: nothing opens
  EXPECT_TRUE(picker->shown.isEmpty());
  w->RunToolbarKey(keys::New);
  ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("C1"));
  w->fa->setFocus();
  w->fa->select(1, 1);
  key(w->fa, Qt::Key_F3);
  EXPECT_EQ(picker->shown, QStringList{QString()});
  EXPECT_EQ(picker->kind, "出貨");
  EXPECT_EQ(picker->partner, "C1");
  // A name that several products hold: the lookup opens the picker addressed to this note, and fills nothing.
  picker->kind = QStringLiteral("報價");
  w->fa->select(1, 2);
  typeCell(w, QStringLiteral("名"));
  EXPECT_EQ(picker->kind, "出貨");
  EXPECT_EQ(picker->shown, (QStringList{QString(), QStringLiteral("名")}));
  EXPECT_EQ(w->fa->TextMatrix(1, 2), QStringLiteral("名"));
  // A code no product holds: the whole list opens, so that the user finds the product there; nothing is filled.
  picker->kind = QStringLiteral("報價");
  w->fa->select(1, 1);
  typeCell(w, QStringLiteral("名"));
  EXPECT_EQ(picker->kind, "出貨");
  EXPECT_EQ(picker->shown, (QStringList{QString(), QStringLiteral("名"), QString()}));
  EXPECT_EQ(w->fa->TextMatrix(1, 2), QStringLiteral("名"));
  EXPECT_EQ(w->fa->TextMatrix(1, 3), QString());
}

}  // namespace
}  // namespace ganu::sales::delivery

namespace ganu::sales::delivery {
namespace {

TEST_F(DeliveryWindowTest, HistoryPriceAndDeletingLinesOfANoteMadeFromAnOrder) {
  storeNote(QStringLiteral("D1"), QStringLiteral("C1"), 1);  // C1 bought A at 10
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 售價 = 20"));
  session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單 SET 批轉單號 = '訂O1'"));
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DvrHsPr"), QStringLiteral("1"));
  frmDDvr* w = open();
  // Editing a note made from an order asks first; Cancel changes nothing.
  prompter->queue(Answer::Cancel);
  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(prompter->last().title, "訂單拋轉單");
  EXPECT_EQ(prompter->last().text, "注意：本出貨係由訂單 O1 拋轉而來，\r\n若進行修改，可能會成與訂單關聯錯誤，確定要修改？");
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  // Del on the blank entry line asks, then deletes nothing.
  w->fa->setFocus();
  w->fa->select(2, 1);
  key(w->fa, Qt::Key_Delete);
  EXPECT_EQ(prompter->last().title, "明細刪除");
  EXPECT_EQ(prompter->last().text, "本單據為訂O1關聯之單據，確定刪除本明細？");
  EXPECT_EQ(w->fa->Rows(), 3);
  // The customer's last price of A, not the selling price; B was never delivered: its selling price.
  typeCell(w, QStringLiteral("A"));
  EXPECT_EQ(w->fa->TextMatrix(2, 6), "10");
  w->fa->select(3, 1);
  typeCell(w, QStringLiteral("B"));
  EXPECT_EQ(w->fa->TextMatrix(3, 6), "20");
}

}  // namespace
}  // namespace ganu::sales::delivery
