// The manufacturing order window keyed by keyboard only: New proposes the day's number, the product and quantity
// typed, the explosion fills the lines by level, Alt + I stores header and lines; Edit and a second explosion
// replace the lines; Delete takes the lines with the header. An apostrophe in a line stops the save.
#include <QComboBox>
#include <algorithm>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/production/manufacturing/frmMarkg.h"
#include "tests/ganu/production/records/ProductionFixture.h"
#include "platform/settings/Settings.h"
#include "tests/support/KeyInput.h"

namespace ganu::production::manufacturing::test {
namespace {

using ganu::test::focused;
using ganu::test::pressKey;
using ganu::test::typeText;
using platform::Answer;

class frmMarkgTest : public ProductionTest {
 protected:
  frmMarkg* open() {
    auto* w = new frmMarkg;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->productPick = [](QWidget*) { return std::make_pair(QStringLiteral("A"), QStringLiteral("A名")); };
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    window_.reset(w);
    return w;
  }
  std::vector<std::string> gridRows(frmMarkg* w) const {
    std::vector<std::string> out;
    for (int r = 1; r < w->fa->Rows(); ++r)
      out.push_back(QString(w->fa->TextMatrix(r, 0) + "|" + w->fa->TextMatrix(r, 1) + "|" + w->fa->TextMatrix(r, 2) + "|" +
                            w->fa->TextMatrix(r, 3) + "|" + w->fa->TextMatrix(r, 4))
                        .toStdString());
    return out;
  }
  // A button pressed from the keyboard: the focus on it and the space bar.
  static void pressButton(QPushButton* b) {
    b->setFocus();
    pressKey(b, Qt::Key_Space);
  }
  static void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    typeText(box, text);
  }
  // A new order of the picked product A, `quantity` typed and exploded.
  static void explodeNew(frmMarkg* w, const QString& quantity) {
    pressKey(w, Qt::Key_A, Qt::AltModifier);
    pressButton(w->Command1);
    typeInto(box(w, QStringLiteral("生產數量")), quantity);
    pressButton(w->Command2);
  }
  std::unique_ptr<frmMarkg> window_;
};

TEST_F(frmMarkgTest, AnOrderIsKeyedExplodedStoredEditedAndDeletedByKeyboard) {
  session.gPrtLevel = 3;
  frmMarkg* w = open();
  EXPECT_EQ(w->statusText(1), "資料錄: 0/0");
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(w->mode(), records::RecordMode::Adding);
  EXPECT_EQ(box(w, QStringLiteral("編號"))->text(), "11301150001");
  EXPECT_EQ(box(w, QStringLiteral("製單員"))->text(), "王小明");
  pressButton(w->Command1);  // 品項選取
  EXPECT_EQ(box(w, QStringLiteral("產品號"))->text(), "A");
  box(w, QStringLiteral("生產數量"))->setFocus();
  box(w, QStringLiteral("生產數量"))->selectAll();
  typeText(box(w, QStringLiteral("生產數量")), QStringLiteral("10"));
  box(w, QStringLiteral("訂單編號"))->setFocus();
  typeText(box(w, QStringLiteral("訂單編號")), QStringLiteral("O1"));
  pressButton(w->Command2);  // 產生新製令明細
  EXPECT_EQ(gridRows(w), (std::vector<std::string>{"1|A　A名|10|個|自製", "2|└ B　B名|20|組|○切割○焊接",
                                                   "3|　└ D　D名|60|支|外購", "4|　└ E　E名|20|支|外購",
                                                   "5|└ C　C名|10|片|委外加工", "6|　└ D　D名|20|支|外購", "||||"}));
  EXPECT_EQ(w->fa->CellForeColor(3, 1), QColor(0, 128, 0));
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT 編號, 日期, 產品號, 生產數量, 完成數量, 生產單位, 製單員, 訂單編號 FROM 製令單"),
            "11301150001 20240115 A 10 0 支 王小明 O1");
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT 項次, 品項, 數量 FROM 製令單明細 WHERE 項次 IN (1, 6) ORDER BY 項次"),
            "1 A　A名 10|6 　└ D　D名 20");

  // Edit: two levels for 2 pieces.
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Editing);
  session.gPrtLevel = 2;
  box(w, QStringLiteral("生產數量"))->setFocus();
  box(w, QStringLiteral("生產數量"))->selectAll();
  typeText(box(w, QStringLiteral("生產數量")), QStringLiteral("2"));
  pressButton(w->Command2);
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT 項次, 品項, 數量 FROM 製令單明細 ORDER BY 項次"),
            "1 A　A名 2|2 └ B　B名 4|3 └ C　C名 2");

  // Delete: the lines go with the header.
  prompter->queue(Answer::Yes);
  pressKey(w, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(prompter->last().text, "確定要刪除製令單嗎?");
  EXPECT_EQ(orders(), "\n");
}

TEST_F(frmMarkgTest, AnApostropheInALineStopsTheSaveOnThatLine) {
  frmMarkg* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  pressButton(w->Command1);
  pressButton(w->Command2);
  w->fa->setTextMatrix(2, 1, QStringLiteral("└ B'　B名"));
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(prompter->last().title, "字元錯誤");
  EXPECT_EQ(w->mode(), records::RecordMode::Adding);
  EXPECT_EQ(w->fa->Row(), 2);
  EXPECT_EQ(orders(), "\n");
}

TEST_F(frmMarkgTest, LinesAreTypedDeletedAndLeftAloneByF9FromTheKeyboard) {
  session.gPrtLevel = 2;
  frmMarkg* w = open();
  explodeNew(w, QStringLiteral("1"));
  ASSERT_EQ(w->fa->Rows(), 5);
  // A line typed into the entry row gets a new entry row after it.
  w->fa->select(4, 1);
  ganu::test::typeCell(w->fa, QStringLiteral("F"));
  EXPECT_EQ(w->fa->Rows(), 6);
  // F9 looks nothing up.
  w->fa->select(2, 1);
  const std::vector<std::string> before = gridRows(w);
  pressKey(w->fa, Qt::Key_F9);
  EXPECT_EQ(gridRows(w), before);
  // Delete removes the current line and numbers the lines again; the entry row stays.
  pressKey(w->fa, Qt::Key_Delete);
  EXPECT_EQ(gridRows(w), (std::vector<std::string>{"1|A　A名|1|個|自製", "2|└ C　C名|1|片|委外加工", "3|F|||", "||||"}));
  w->fa->select(4, 1);
  pressKey(w->fa, Qt::Key_Delete);
  EXPECT_EQ(w->fa->Rows(), 5);
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT 項次, 品項 FROM 製令單明細 ORDER BY 項次"), "1 A　A名|2 └ C　C名|3 F");
}

// The quantity is the number its box starts with, read as every typed number is ("1,200" is 1200), and 0 for a
// text that starts with none or with one that is not finite: the explosion and the save take it without a word.
TEST_F(frmMarkgTest, TheQuantityIsTheNumberItsBoxStartsWithElse0) {
  session.gPrtLevel = 1;
  frmMarkg* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  pressButton(w->Command1);
  const struct {
    QString typed;
    const char* exploded;
  } cases[] = {{QStringLiteral("abc"), "0"},     {QStringLiteral("12abc"), "12"}, {QStringLiteral("1,200"), "1200"},
               {QStringLiteral(" 1 2"), "12"},   {QStringLiteral("1e400"), "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    prompter->clear();
    typeInto(box(w, QStringLiteral("生產數量")), c.typed);
    pressButton(w->Command2);
    EXPECT_TRUE(prompter->shown.empty());
    ASSERT_FALSE(gridRows(w).empty());
    EXPECT_EQ(w->fa->TextMatrix(1, 2), c.exploded);
  }
  typeInto(box(w, QStringLiteral("完成數量")), QStringLiteral("3x"));
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT 生產數量, 完成數量 FROM 製令單"), "0 3");
}

TEST_F(frmMarkgTest, TheExplosionButtonWorksOnlyWhileAddingOrEditing) {
  frmMarkg* w = open();
  EXPECT_FALSE(w->Command2->isEnabled());
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(w->Command2->isEnabled());
  pressKey(w, Qt::Key_C, Qt::AltModifier);
  EXPECT_FALSE(w->Command2->isEnabled());
}

}  // namespace
}  // namespace ganu::production::manufacturing::test

namespace ganu::production::manufacturing::test {
namespace {

TEST_F(frmMarkgTest, TheFindBoxAndF4WorkFromTheKeyboard) {
  const auto order = [](const char* number, const char* product, double quantity) {
    MfgOrder o;
    o.number = QString::fromUtf8(number);
    o.date = 20240115;
    o.productCode = QString::fromUtf8(product);
    o.productName = o.productCode + QStringLiteral("名");
    o.quantity = quantity;
    return o;
  };
  MfgOrderLine line;
  line.item = QStringLiteral("F　F名");
  line.quantity = 2;
  line.unit = QStringLiteral("個");
  saveMfgOrder(order("11301150001", "A", 1), {}, true);
  saveMfgOrder(order("11301150002", "F", 2), {line}, true);
  frmMarkg* w = open();
  EXPECT_EQ(box(w, QStringLiteral("編號"))->text(), "11301150002");
  w->TxtFind->setFocus();
  typeText(w->TxtFind, QStringLiteral("11301150001"));
  pressKey(w->TxtFind, Qt::Key_Return);
  EXPECT_EQ(box(w, QStringLiteral("編號"))->text(), "11301150001");
  EXPECT_EQ(w->statusText(1), "資料錄: 1/2");
  w->TxtFind->selectAll();
  typeText(w->TxtFind, QStringLiteral("999"));
  pressKey(w->TxtFind, Qt::Key_Return);
  EXPECT_EQ(w->TxtFind->text(), "查無999");
  EXPECT_EQ(w->TxtFind->selectedText(), "查無999");
  EXPECT_EQ(box(w, QStringLiteral("編號"))->text(), "11301150001");
  w->RunToolbarKey(records::keys::Last);
  pressKey(w->TxtFind, Qt::Key_F4);
  EXPECT_TRUE(w->fa->hasFocus());
  EXPECT_EQ(w->fa->Row(), 1);
  // 查詢: the order the search dialog chose.
  w->findDialog = [](QWidget*) { return std::optional<QString>(QStringLiteral("11301150001")); };
  pressKey(w, Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(box(w, QStringLiteral("編號"))->text(), "11301150001");
  // Closing keeps the line column widths.
  w->close();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Mark"), QStringLiteral("MkgLWs")), "4000,700,700,4600,700,2000,");
}

}  // namespace
}  // namespace ganu::production::manufacturing::test

namespace ganu::production::manufacturing::test {
namespace {

TEST_F(frmMarkgTest, AFailureAtEveryWriteOfSaveAndDeleteLeavesTheOrderAsItWas) {
  session.gPrtLevel = 3;
  installWriteCounters({{&Session::gConnProd, {QStringLiteral("製令單"), QStringLiteral("製令單明細")}}});
  frmMarkg* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  pressButton(w->Command1);
  typeInto(box(w, QStringLiteral("生產數量")), QStringLiteral("1"));
  pressButton(w->Command2);
  const auto state = [&] { return orders(); };
  const auto save = [&] {
    pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
    return w->mode() == records::RecordMode::Browse;
  };
  EXPECT_GT(failEachWriteInTurn(&Session::gConnProd, save, state), 6);
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT COUNT(*) FROM 製令單明細"), "6");
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  session.gPrtLevel = 2;
  pressButton(w->Command2);
  EXPECT_GT(failEachWriteInTurn(&Session::gConnProd, save, state), 3);
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT COUNT(*) FROM 製令單明細"), "3");
  const auto remove = [&] {
    prompter->queue(Answer::Yes);
    pressKey(w, Qt::Key_D, Qt::AltModifier);
    return rows(&Session::gConnProd, "SELECT COUNT(*) FROM 製令單") == "0";
  };
  EXPECT_GT(failEachWriteInTurn(&Session::gConnProd, remove, state), 2);
  EXPECT_EQ(orders(), "\n");
}

}  // namespace
}  // namespace ganu::production::manufacturing::test

namespace ganu::production::manufacturing::test {
namespace {

TEST_F(frmMarkgTest, ATallerWindowGivesTheLinesTheHeightBelowTheHeader) {
  frmMarkg* w = open();
  const int before = w->fa->height();
  w->resize(w->width(), w->height() + 200);
  EXPECT_EQ(w->fa->height(), before + 200);
  EXPECT_EQ(w->Frame2->height() - w->fa->height(), w->fa->twipsToPixels(400));
}

}  // namespace
}  // namespace ganu::production::manufacturing::test

namespace ganu::production::manufacturing::test {
namespace {

TEST_F(frmMarkgTest, TheDateAndDepartmentButtonsFillTheirBoxes) {
  documents::DocumentDialogs dialogs = documents::documentDialogs();
  dialogs.pickDate = [](QWidget*, qint32) { return std::optional<qint32>(20240301); };
  dialogs.pickDepartment = [](QWidget*) { return std::optional<QString>(QStringLiteral("生管部")); };
  const documents::DocumentDialogs previous = documents::setDocumentDialogs(dialogs);
  frmMarkg* w = open();
  EXPECT_FALSE(w->Cmd_Date0->isEnabled());
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  pressButton(w->Cmd_Date0);
  EXPECT_EQ(w->MBox_Imp0->text(), LongToDateStr(20240301));
  pressButton(w->Cmd_Part);
  EXPECT_EQ(box(w, QStringLiteral("部門"))->text(), "生管部");
  pressButton(w->Command1);
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT 日期, 部門 FROM 製令單"), "20240301 生管部");
  documents::setDocumentDialogs(previous);
}

}  // namespace
}  // namespace ganu::production::manufacturing::test

namespace ganu::production::manufacturing::test {
namespace {

TEST_F(frmMarkgTest, F3AndADoubleClickOnTheItemColumnPickTheLinesProduct) {
  session.gPrtLevel = 3;
  frmMarkg* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  pressButton(w->Command1);
  typeInto(box(w, QStringLiteral("生產數量")), QStringLiteral("1"));
  pressButton(w->Command2);
  int picks = 0;
  QString code = QStringLiteral("F");
  w->productPick = [&](QWidget*) {
    ++picks;
    return std::make_pair(code, code.isEmpty() ? QString() : code + QStringLiteral("名"));
  };
  const std::vector<std::string> before = gridRows(w);
  // A level-3 line keeps its branch; the product line gets a blank before the code; the other cells stay.
  w->fa->select(3, 1);
  pressKey(w->fa, Qt::Key_F3);
  w->fa->select(1, 1);
  pressKey(w->fa, Qt::Key_F3);
  std::vector<std::string> expected = before;
  expected[0] = "1| F　F名|1|個|自製";
  expected[2] = "3|　└ F　F名|6|支|外購";
  EXPECT_EQ(gridRows(w), expected);
  // A double click picks into a level-2 line; the cell's editor it opened does not write over the pick.
  doubleClickCell(w->fa, 5, 1);
  EXPECT_FALSE(w->fa->isEditing());
  EXPECT_EQ(w->fa->TextMatrix(5, 1), "└ F　F名");
  // F3 off the item column, and a cancelled pick, change nothing.
  w->fa->select(2, 2);
  pressKey(w->fa, Qt::Key_F3);
  EXPECT_EQ(picks, 3);
  code.clear();
  w->fa->select(2, 1);
  pressKey(w->fa, Qt::Key_F3);
  EXPECT_EQ(w->fa->TextMatrix(2, 1), "└ B　B名");
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT 品項 FROM 製令單明細 WHERE 項次 IN (1, 3, 5) ORDER BY 項次"),
            " F　F名|　└ F　F名|└ F　F名");
  // Browsing: no pick.
  picks = 0;
  w->fa->select(1, 1);
  pressKey(w->fa, Qt::Key_F3);
  EXPECT_EQ(picks, 0);
}

// Enter while a cell of column 1 or 2 of the entry row is edited appends a new entry row, whatever was typed;
// another column, or an edit ended by another key, appends none.
TEST_F(frmMarkgTest, EnterInTheEntryRowsItemOrQuantityCellAppendsAnEntryRow) {
  struct Case {
    int col;
    const char* text;
    Qt::Key end;
    int rowsAfter;
  };
  const Case cases[] = {{1, "F", Qt::Key_Return, 3}, {1, "", Qt::Key_Return, 3}, {2, "5", Qt::Key_Enter, 3},
                        {3, "個", Qt::Key_Return, 2}, {1, "F", Qt::Key_Tab, 2},   {6, "x", Qt::Key_Return, 2}};
  frmMarkg* w = open();
  for (const Case& c : cases) {
    pressKey(w, Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(w->fa->Rows(), 2);
    w->fa->select(1, c.col);
    ganu::test::typeCell(w->fa, QString::fromUtf8(c.text), c.end);
    EXPECT_EQ(w->fa->Rows(), c.rowsAfter) << "column " << c.col << " text " << c.text;
    pressKey(w, Qt::Key_C, Qt::AltModifier);
  }
}

TEST_F(frmMarkgTest, TheWindowOpensMaximisedWithItsCaptions) {
  frmMarkg* w = open();
  EXPECT_TRUE(w->isMaximized());
  EXPECT_EQ(w->windowTitle(), "製令單管理 - 無資料 [" + session.gUserName + "]");
  EXPECT_EQ(w->Frame1->title(), "製令單");
  EXPECT_EQ(w->Frame2->title(), "製令單明細 (F4)");
  EXPECT_EQ(w->Command1->text(), "品項選取");
  EXPECT_EQ(w->Command2->text(), "產生新製令明細");
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(w->windowTitle(), "製令單管理 - 新增模式 [" + session.gUserName + "]");
  pressButton(w->Command1);
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(w->windowTitle(), "製令單管理 - 流覽模式 ( 11301150001 ) [" + session.gUserName + "]");
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(w->windowTitle(), "製令單管理 - 修改模式 ( 11301150001 ) [" + session.gUserName + "]");
}

}  // namespace
}  // namespace ganu::production::manufacturing::test

namespace ganu::production::manufacturing::test {
namespace {

// A stored order shows its line quantities in the quantity format; a quantity shown rounded keeps its stored value
// through an edit that leaves its cell alone, and a quantity typed over is the number typed.
TEST_F(frmMarkgTest, StoredLinesShowTheQuantityDecimalsAndKeepTheFiguresTheyRound) {
  session.gPrtLevel = 2;
  session.gQtyFmt = QStringLiteral("0.00");
  frmMarkg* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  pressButton(w->Command1);
  typeInto(box(w, QStringLiteral("生產數量")), QStringLiteral("1.25"));
  pressButton(w->Command2);
  EXPECT_EQ(w->fa->TextMatrix(2, 2), "2.5");  // the explosion writes plain numbers
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(gridRows(w), (std::vector<std::string>{"1|A　A名|1.25|個|自製", "2|└ B　B名|2.50|組|○切割○焊接",
                                                   "3|└ C　C名|1.25|片|委外加工", "||||"}));
  session.gQtyFmt = QStringLiteral("0");
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  pressKey(w, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(w->fa->TextMatrix(2, 2), "3");
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  w->fa->select(3, 2);
  ganu::test::typeCell(w->fa, QStringLiteral("4"));
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT 項次, 數量 FROM 製令單明細 ORDER BY 項次"), "1 1.25|2 2.5|3 4");
}

}  // namespace
}  // namespace ganu::production::manufacturing::test

namespace ganu::production::manufacturing::test {
namespace {

// A user at the keyboard alone: New leaves the focus in the date box and Tab walks the header as it lies; F3 in
// the product code box picks the product, the remark takes typing, and the explosion and the save follow.
TEST_F(frmMarkgTest, AnOrderIsKeyedWithTheKeyboardAloneFromTheDateBox) {
  session.gPrtLevel = 2;
  frmMarkg* w = open();
  ganu::test::Keyboard keys(w->fa);
  keys.press(Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(focused(), w->MBox_Imp0);
  std::vector<QWidget*> walked;
  for (int i = 0; i < 16 && focused() != w->fa; ++i) {
    keys.press(Qt::Key_Tab);
    walked.push_back(focused());
  }
  const std::vector<QWidget*> header = {box(w, QStringLiteral("訂單編號")), box(w, QStringLiteral("產品號")), w->Command1, box(w, QStringLiteral("生產數量")), box(w, QStringLiteral("完成數量")), box(w, QStringLiteral("製單員")),
                                        box(w, QStringLiteral("部門")), box(w, QStringLiteral("備註")), w->fa};
  auto at = walked.begin();
  for (QWidget* box : header) {
    at = std::find(at, walked.end(), box);
    ASSERT_NE(at, walked.end()) << box->objectName().toStdString() << " not reached in its place by Tab";
  }
  box(w, QStringLiteral("產品號"))->setFocus();
  keys.press(Qt::Key_F3);
  EXPECT_EQ(box(w, QStringLiteral("產品號"))->text(), "A");
  EXPECT_EQ(box(w, QStringLiteral("產品名"))->text(), "A名");
  box(w, QStringLiteral("生產數量"))->setFocus();
  box(w, QStringLiteral("生產數量"))->selectAll();
  keys.type(QStringLiteral("5"));
  box(w, QStringLiteral("備註"))->setFocus();
  EXPECT_FALSE(box(w, QStringLiteral("備註"))->isReadOnly());
  keys.type(QStringLiteral("rush"));
  w->Command2->setFocus();
  keys.press(Qt::Key_Space);
  keys.press(Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT 產品號, 產品名, 生產數量, 備註 FROM 製令單"), "A A名 5 rush");
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT 項次, 品項, 數量 FROM 製令單明細 ORDER BY 項次"),
            "1 A　A名 5|2 └ B　B名 10|3 └ C　C名 5");
  // Browsing: the remark takes no typing.
  EXPECT_TRUE(box(w, QStringLiteral("備註"))->isReadOnly());
}

// An order without a product to make is refused, the focus in the product code box, where F3 picks one.
TEST_F(frmMarkgTest, AnOrderWithoutAProductIsRefused) {
  frmMarkg* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(prompter->last().text, "產品編號空白,請重新輸入!");
  EXPECT_EQ(prompter->last().title, "產品編號空白");
  EXPECT_EQ(w->mode(), records::RecordMode::Adding);
  EXPECT_EQ(focused(), box(w, QStringLiteral("產品號")));
  EXPECT_EQ(orders(), "\n");
}

}  // namespace
}  // namespace ganu::production::manufacturing::test

namespace ganu::production::manufacturing::test {
namespace {

// The order the window shows is read back through its field map as the order stored, every header column in its
// own field, and prints from that record.
TEST_F(frmMarkgTest, TheOrderOnScreenIsTheStoredOrder) {
  MfgOrder stored;
  stored.number = QStringLiteral("11301150001");
  stored.date = 20240115;
  stored.productCode = QStringLiteral("A");
  stored.productName = QStringLiteral("A名");
  stored.quantity = 12.5;
  stored.finished = 3;
  stored.unit = session.gUnitList.section(QLatin1Char('|'), 0, 0);
  stored.maker = QStringLiteral("王小明");
  stored.department = QStringLiteral("生管部");
  stored.orderNo = QStringLiteral("O1");
  stored.note = QStringLiteral("急件");
  saveMfgOrder(stored, {}, true);
  frmMarkg* w = open();
  const MfgOrder shown = w->orderOnScreen();
  const std::pair<QString, QString> texts[] = {
      {shown.number, stored.number},         {shown.productCode, stored.productCode}, {shown.productName, stored.productName},
      {shown.unit, stored.unit},             {shown.maker, stored.maker},             {shown.department, stored.department},
      {shown.orderNo, stored.orderNo},       {shown.note, stored.note}};
  for (const auto& [got, want] : texts) EXPECT_EQ(got, want);
  EXPECT_EQ(shown.date, stored.date);
  EXPECT_EQ(shown.quantity, stored.quantity);
  EXPECT_EQ(shown.finished, stored.finished);
}

}  // namespace
}  // namespace ganu::production::manufacturing::test
