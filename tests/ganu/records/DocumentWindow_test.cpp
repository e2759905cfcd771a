// The document half of the record window: a window over 出貨單 and 出貨單明細 built only from a field map, a line
// map and its own rules, posting stock and a voucher from the base's hooks.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/records/RecordWindow.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordFixture.h"

namespace ganu::records {
namespace {

using platform::Answer;

// A delivery-note window of the kind forty windows will be: its columns, its texts and its own rules only.
class frmTestDvr : public RecordWindow {
 public:
  static Parameters parametersOfNote() {
    Parameters p;
    p.functionItem = 34;
    p.functionName = QStringLiteral("出貨單");
    p.title = QStringLiteral("出貨管理");
    p.database = &Session::gConnTrade;
    p.headerTable = QStringLiteral("出貨單");
    p.detailTables = {QStringLiteral("出貨單明細")};
    p.numbering.kind = RecordNumbering::Kind::Document;
    p.numbering.settingSection = QStringLiteral("Trade");
    p.numbering.settingKey = QStringLiteral("DvrANum");
    p.stockSign = Sign::Minus;
    p.emptyDeleteText = QStringLiteral("出貨單資料庫尚內無資料!");
    p.deleteQuestion = QStringLiteral("確定要刪除出貨單嗎?");
    return p;
  }

  frmTestDvr() : RecordWindow(parametersOfNote()) {
    for (int i = 0; i < 5; ++i) Txt[i] = new QLineEdit(this);
    date = new QLineEdit(this);
    stockBox = new QCheckBox(QStringLiteral("出貨"), this);
    voucherBox = new QCheckBox(QStringLiteral("自動拋轉傳票"), this);
    stockMode = new QComboBox(this);
    stockMode->addItems({QStringLiteral("僅增減交易產品"), QStringLiteral("僅增減組成件"),
                         QStringLiteral("交易產品與組成件同時增減")});
    taxGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) taxGroup->addButton(new QRadioButton(this), i);

    fields = new FieldMap(this);
    fields->add({QStringLiteral("編號"), Txt[0]});
    fields->add({QStringLiteral("廠商名稱"), Txt[1]});
    fields->add({QStringLiteral("折扣率"), Txt[2], FieldKind::Number});
    fields->add({QStringLiteral("合計"), Txt[3], FieldKind::Number, formats::Amount});
    fields->add({QStringLiteral("對帳單號"), Txt[4], FieldKind::Text, {}, FieldAccess::Locked});
    fields->add({QStringLiteral("日期"), date, FieldKind::Date});
    fields->add({QStringLiteral("狀況"), stockBox, FieldKind::Flag});
    fields->add({QStringLiteral("拋轉傳票"), voucherBox, FieldKind::Flag});
    fields->add({QStringLiteral("Ts"), stockMode, FieldKind::Choice, {}, FieldAccess::Edit, true});
    fields->add({QStringLiteral("稅金種類"), taxGroup, FieldKind::Choice});
    setFieldMap(fields);

    fa = new grid::FlexGrid(this);
    LineMap& lines = setLineMap(*fa, {&Session::gConnTrade, QStringLiteral("出貨單明細")},
                                {{0, QStringLiteral("項次"), LineKind::LineNo},
                                 {1, QStringLiteral("品號")},
                                 {2, QStringLiteral("品名")},
                                 {3, QStringLiteral("庫存"), LineKind::Number, formats::Quantity, ::text::NonNumberRule::stored(0)},
                                 {4, QStringLiteral("數量"), LineKind::Number, formats::Quantity, ::text::NonNumberRule::stored(0)},
                                 {5, QStringLiteral("單位")},
                                 {6, QStringLiteral("單價"), LineKind::Number, formats::Price, ::text::NonNumberRule::refused()},
                                 {7, QStringLiteral("小計"), LineKind::Number, formats::Price, ::text::NonNumberRule::keptAs(0)},
                                 {8, QString(), LineKind::Computed},
                                 {9, QStringLiteral("單號")},
                                 {11, QStringLiteral("明細備註")}});
    lines.layout = [this] {
      fa->Clear();
      fa->setCols(13);
      fa->setRows(2);
      fa->setFixedRows(1);
      fa->setFixedCols(1);
    };
    lines.lineLoaded = [this](int row) {
      fa->setTextMatrix(row, 8, grid::formatNumber(fa->ValueMatrix(row, 3) - fa->ValueMatrix(row, 4),
                                                   session().gQtyFmt));
    };
    addDeletedLineList(&deletedOrders);
  }

  std::array<QLineEdit*, 5> Txt{};
  QLineEdit* date;
  QCheckBox* stockBox;
  QCheckBox* voucherBox;
  QComboBox* stockMode;
  QButtonGroup* taxGroup;
  grid::FlexGrid* fa;
  FieldMap* fields;
  DeletedLines deletedOrders{2};

  LineMap& lines() { return *lineMap(); }
  void setLine(int row, const QString& code, double quantity) {
    if (fa->Rows() <= row) fa->setRows(row + 1);
    fa->setTextMatrix(row, 1, code);
    fa->setTextMatrix(row, 2, code + QStringLiteral("名"));
    fa->setTextMatrix(row, 3, QStringLiteral("100"));  // stock on hand as the window looked it up
    fa->setTextMatrix(row, 4, QString::number(quantity));
    fa->setTextMatrix(row, 8, QString::number(100 - quantity));
    lines().ensureEntryRow();
    lines().renumber();
  }

 protected:
  void prepareNewRecord() override {
    Txt[3]->setText(QStringLiteral("0"));
    Txt[4]->setText(QStringLiteral("未入帳"));
    stockBox->setChecked(true);
    taxGroup->button(0)->setChecked(true);
  }
  bool validateSave() override { return !Txt[0]->text().isEmpty(); }
  std::optional<RecordPostings> planSave() override {
    RecordPostings postings;
    const GridLines source = lines().lineSource(8);
    const QString number = Txt[0]->text();
    if (stockBox->isChecked()) {
      const int Ts = stockMode->currentIndex();
      const int decision = AnalyzeStockShortage(source, 0, Ts, 1, QStringLiteral("出"), controller().giveBack());
      if (decision == 0) return std::nullopt;
      if (decision == 2) postings.stock = PostDocStockFromAnalysis(source, Sign::Minus, QStringLiteral("出貨單"), Ts, number);
    }
    if (voucherBox->isChecked()) {
      const QString total = QString::number(text::readNumber(Txt[3]->text()));
      const PostingLines lines{PostingLine::byName(true, QStringLiteral("應收帳款"), text::readNumber(total)),
                               PostingLine::byName(false, QStringLiteral("銷貨收入"), text::readNumber(total))};
      postings.voucher = PlanVoucherFromDocument(QStringLiteral("出貨單:") + number, lines, QStringLiteral("轉帳"),
                                                 text::readNumber(total), QString(), DateStrToLong(date->text()));
    }
    return postings;
  }
  void writeRecord(db::Snapshot& records, SaveRun& run) override {
    RecordWindow::writeRecord(records, run);
    records.setValue(QStringLiteral("Nu"), numbersAutomatic() ? 10 : 0);
  }
};

class DocumentWindowTest : public test::DocumentTest {
 protected:
  DocumentWindowTest() {
    for (const char* code : {"A", "B", "C", "D", "E", "X"}) addProduct(QString::fromUtf8(code), 100);
    setBill(QStringLiteral("A"), {{QStringLiteral("X"), 2}});
  }
  frmTestDvr* open() {
    auto* w = new frmTestDvr;
    w->show();
    return w;
  }
  // A note of five lines (A to E, quantities 1 to 5) typed and saved in the window, in stock mode `Ts`.
  QString addNote(frmTestDvr* w, int Ts, bool voucher) {
    w->RunToolbarKey(keys::New);
    w->Txt[1]->setText(QStringLiteral("甲客戶"));
    w->Txt[3]->setText(QStringLiteral("1,500"));
    w->stockMode->setCurrentIndex(Ts);
    w->voucherBox->setChecked(voucher);
    int row = 1;
    for (const char* code : {"A", "B", "C", "D", "E"}) w->setLine(row, QString::fromUtf8(code), row), ++row;
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(w->mode(), RecordMode::Browse);
    return w->Txt[0]->text();
  }
  static QColor colour(QWidget* box) { return box->palette().color(QPalette::Base); }
  static void focus(QWidget* box, bool in) {
    QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut);
    QCoreApplication::sendEvent(box, &event);
  }
  QVariant storedHeader(const QString& column, const QString& number) const {
    return session.gConnTrade->scalar(
        QStringLiteral("SELECT ") + db::quoteId(column) + QStringLiteral(" FROM 出貨單 WHERE 編號 = ?"), {number});
  }
};

const QColor kGrey(234, 234, 234), kWhite(255, 255, 255), kCyan(221, 255, 255);

TEST_F(DocumentWindowTest, TheFieldMapShowsWritesClearsAndStylesTheHeader) {
  frmTestDvr* w = open();
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("1130115001"));
  EXPECT_EQ(w->date->text(), FormatDispDate(QDate(2024, 1, 15)));  // a cleared date is today
  EXPECT_EQ(colour(w->Txt[1]), kWhite);
  EXPECT_FALSE(w->Txt[1]->isReadOnly());
  // The automatic number and the statement stamp stay locked in grey while the rest is open.
  EXPECT_TRUE(w->Txt[0]->isReadOnly());
  EXPECT_EQ(colour(w->Txt[0]), kGrey);
  EXPECT_TRUE(w->Txt[4]->isReadOnly());
  EXPECT_EQ(colour(w->Txt[4]), kGrey);
  focus(w->Txt[1], true);
  EXPECT_EQ(colour(w->Txt[1]), kCyan);
  focus(w->Txt[1], false);
  EXPECT_EQ(colour(w->Txt[1]), kWhite);
  focus(w->Txt[4], true);  // a locked box takes no focus colour
  EXPECT_EQ(colour(w->Txt[4]), kGrey);

  w->Txt[1]->setText(QStringLiteral("甲客戶"));
  w->Txt[2]->setText(QStringLiteral("95"));
  w->Txt[3]->setText(QStringLiteral("1,234.5"));
  w->date->setText(LongToDateStr(20240110));
  w->voucherBox->setChecked(false);
  w->stockMode->setCurrentIndex(2);
  w->taxGroup->button(1)->setChecked(true);
  w->setLine(1, QStringLiteral("A"), 1);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  const QString number = QStringLiteral("1130115001");
  const std::pair<const char*, QVariant> stored[] = {
      {"廠商名稱", QStringLiteral("甲客戶")}, {"折扣率", 95.0},  {"合計", 1234.5}, {"對帳單號", QStringLiteral("未入帳")},
      {"日期", 20240110},                    {"狀況", 1},       {"拋轉傳票", 0},   {"Ts", 2},
      {"稅金種類", 1},                       {"Nu", 10},
  };
  for (const auto& [column, value] : stored)
    EXPECT_EQ(NzStr(storedHeader(QString::fromUtf8(column), number)), NzStr(value)) << column;

  // Shown as stored: the amount in its format, the rate as it stands; browse locks everything in grey.
  EXPECT_EQ(w->Txt[3]->text(), QStringLiteral("1,235"));
  EXPECT_EQ(w->Txt[2]->text(), QStringLiteral("95"));
  EXPECT_EQ(w->date->text(), LongToDateStr(20240110));
  EXPECT_TRUE(w->stockBox->isChecked());
  EXPECT_FALSE(w->stockBox->isEnabled());
  EXPECT_FALSE(w->stockMode->isEnabled());
  EXPECT_FALSE(w->taxGroup->button(1)->isEnabled());
  for (QLineEdit* box : w->Txt) {
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(colour(box), kGrey);
  }
  focus(w->Txt[1], true);
  EXPECT_EQ(colour(w->Txt[1]), kGrey);

  // New clears the fields but keeps the list marked to be kept; typed numbers open the number box.
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DvrANum"), QStringLiteral("0"));
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->Txt[1]->text(), QString());
  EXPECT_EQ(w->Txt[0]->text(), QString());
  EXPECT_FALSE(w->Txt[0]->isReadOnly());
  EXPECT_EQ(w->stockMode->currentIndex(), 2);
  EXPECT_EQ(w->fa->Rows(), 2);
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(DocumentWindowTest, TheLineMapLoadsRenumbersKeepsTheEntryRowAndStoresOnlyLinesWithACode) {
  frmTestDvr* w = open();
  const QString number = addNote(w, 0, false);
  ASSERT_EQ(w->fa->Rows(), 7);  // captions, five lines, the entry row
  EXPECT_EQ(w->fa->TextMatrix(1, 0), QStringLiteral("1"));
  EXPECT_EQ(w->fa->TextMatrix(5, 1), QStringLiteral("E"));
  EXPECT_EQ(w->fa->TextMatrix(5, 4), QStringLiteral("5.00"));
  EXPECT_EQ(w->fa->TextMatrix(6, 1), QString());
  EXPECT_EQ(w->lines().lineCount(), 5);
  EXPECT_EQ(w->lines().lineSource(8).line(4).quantity, 5);

  w->RunToolbarKey(keys::Edit);
  w->fa->setTextMatrix(2, 1, QString());  // a line without a code is not stored, whatever else it holds
  w->setLine(6, QStringLiteral("X"), 7);
  EXPECT_EQ(w->fa->Rows(), 8);
  EXPECT_EQ(w->fa->TextMatrix(6, 0), QStringLiteral("6"));
  EXPECT_EQ(w->fa->TextMatrix(7, 0), QString());
  // What is still typed in a cell is part of the save.
  w->fa->select(1, 4);
  ASSERT_TRUE(w->fa->EditCell());
  w->fa->setEditText(QStringLiteral("9"));
  ASSERT_TRUE(w->fa->isEditing());
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  const db::Recordset stored = session.gConnTrade->query(
      QStringLiteral("SELECT 項次, 品號, 數量 FROM 出貨單明細 WHERE 編號 = ? ORDER BY 項次"), {number});
  QStringList lines;
  for (const auto& row : stored.rows()) lines << NzStr(row[0]) + QLatin1Char(':') + NzStr(row[1]) + QLatin1Char('=') + NzStr(row[2]);
  EXPECT_EQ(lines.join(QLatin1Char(',')), QStringLiteral("1:A=9,3:C=3,4:D=4,5:E=5,6:X=7"));
  EXPECT_EQ(allStock(), QStringLiteral("A=91\nB=100\nC=97\nD=96\nE=95\nX=93"));
  // Shown again as stored, with the new stock of each line.
  EXPECT_EQ(w->fa->Rows(), 7);
  EXPECT_EQ(w->fa->TextMatrix(2, 0), QStringLiteral("3"));
  EXPECT_EQ(w->fa->TextMatrix(1, 8), QStringLiteral("91.00"));
}

// A number column takes a text that is no number by the rule it declares (數量 0, 單價 refused, 小計 kept), where it
// is typed and again at the save, and never stores a figure the text overflowed to; the window's own check of a
// cell, though given the grid after the line map, runs after the map's, never in its place.
TEST_F(DocumentWindowTest, ANumberColumnTakesATextThatIsNoNumberByItsRule) {
  frmTestDvr* w = open();
  w->show();
  QApplication::setActiveWindow(w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  std::vector<QString> ownChecked;
  w->fa->onValidateEdit = [&](int, int, QString& text) {
    ownChecked.push_back(text);
    return true;
  };
  w->RunToolbarKey(keys::New);
  w->Txt[1]->setText(QStringLiteral("甲客戶"));
  w->setLine(1, QStringLiteral("A"), 1);
  const struct {
    int col;
    const char* typed;
    const char* taken;  // nullptr: refused with the number boxes' word
  } cases[] = {{4, "abc", "0"},     {4, "1e400", "0"},    {4, "1,200", "1200"}, {4, " ", ""},
               {6, "1e400", nullptr}, {6, "Infinity", nullptr}, {6, " 1 2", "12"},
               {7, "abc", "abc"},   {7, "1,200", "1200"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + " " + c.typed);
    prompter->clear();
    ownChecked.clear();
    w->fa->setTextMatrix(1, c.col, QStringLiteral("5"));
    w->fa->select(1, c.col);
    test::typeCell(w->fa, QString::fromUtf8(c.typed));
    if (w->fa->isEditing()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    const QString text = w->fa->TextMatrix(1, c.col);
    if (c.taken) {
      EXPECT_EQ(text, QString::fromUtf8(c.taken));
      EXPECT_TRUE(prompter->shown.empty());
      EXPECT_EQ(ownChecked, std::vector<QString>{text});  // after the map's, with what the map made of the text
    } else {
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().text, QStringLiteral("字元輸入錯誤，請輸入數字!"));
      EXPECT_TRUE(ownChecked.empty());
      EXPECT_EQ(text, QStringLiteral("5"));
    }
  }
  // At the save: a text its rule refuses, however it reached the cell, stops the save on its cell.
  w->fa->setTextMatrix(1, 4, QStringLiteral("1e400"));
  w->fa->setTextMatrix(1, 6, QStringLiteral("12abc"));
  w->fa->setTextMatrix(1, 7, QString(400, QLatin1Char('9')));
  w->fa->setTextMatrix(1, 3, QStringLiteral("1e400"));  // a column that stores 0 for it
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_NE(w->mode(), RecordMode::Browse);
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->last().text, QStringLiteral("字元輸入錯誤，請輸入數字!"));
  EXPECT_EQ(w->fa->Row(), 1);
  EXPECT_EQ(w->fa->Col(), 6);
  EXPECT_EQ(session.gConnTrade->scalar(QStringLiteral("SELECT COUNT(*) FROM 出貨單明細")).toInt(), 0);
  // The rest store their rule's figure, never the figure they overflowed to.
  w->fa->setTextMatrix(1, 6, QStringLiteral("2"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  const db::Recordset stored = session.gConnTrade->query(QStringLiteral("SELECT 庫存, 數量, 單價, 小計 FROM 出貨單明細"));
  ASSERT_EQ(stored.rowCount(), 1);
  QStringList figures;
  for (const QVariant& v : stored.rows()[0]) figures << NzStr(v);
  EXPECT_EQ(figures.join(QLatin1Char('|')), QStringLiteral("0|0|2|0"));
}

// An edit writes a loaded line back as stored now with the cells the user changed: what another workstation wrote
// meanwhile into other columns, and a column the map does not show, are kept. A line it removed meanwhile refuses
// the save, which then writes nothing.
TEST_F(DocumentWindowTest, AnEditWritesBackOnlyTheChangedCellsOfTheLinesAsStoredNow) {
  frmTestDvr* w = open();
  const QString number = addNote(w, 0, false);
  const auto lines = [&] {
    return test::DocumentTest::rows(&Session::gConnTrade,
                                    "SELECT 項次, 品號, 數量, IFNULL(單號, '-'), IFNULL(其他, '-') FROM 出貨單明細 "
                                    "ORDER BY 項次");
  };
  session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單明細 SET 其他 = '長' WHERE 項次 = 1"));
  w->RunToolbarKey(keys::Last);
  w->RunToolbarKey(keys::Edit);
  w->fa->setTextMatrix(1, 4, QStringLiteral("9"));
  session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單明細 SET 單號 = '訂Q' WHERE 項次 = 2"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(lines(), "1 A 9  長|2 B 2 訂Q -|3 C 3  -|4 D 4  -|5 E 5  -");

  w->RunToolbarKey(keys::Edit);
  w->fa->setTextMatrix(3, 4, QStringLiteral("7"));
  session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單明細 WHERE 項次 = 4"));
  const QString before = deliveryNotes() + allStock();
  prompter->clear();
  prompter->queue(Answer::No);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？"));
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_EQ(deliveryNotes() + allStock(), before);
  EXPECT_EQ(number, w->Txt[0]->text());
}

TEST_F(DocumentWindowTest, TheDeletedLineListsAreKeptForTheSaveAndEmptiedByEveryOtherKey) {
  frmTestDvr* w = open();
  addNote(w, 0, false);
  w->RunToolbarKey(keys::Edit);
  EXPECT_TRUE(w->deletedOrders.add(QStringLiteral("訂1")));
  EXPECT_TRUE(w->deletedOrders.add(QStringLiteral("訂2")));
  EXPECT_FALSE(w->deletedOrders.add(QStringLiteral("訂3")));  // full
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->deletedOrders.count(), 2);
  w->RunToolbarKey(keys::Previous);  // refused at the first note, but the key ran
  EXPECT_EQ(w->deletedOrders.count(), 0);
}

TEST_F(DocumentWindowTest, CancelAfterChangingLinesWritesNothingAndShowsTheStoredNote) {
  frmTestDvr* w = open();
  const QString number = addNote(w, 2, true);
  const QString saved = deliveryNotes() + allStock();
  w->RunToolbarKey(keys::Edit);
  w->setLine(1, QStringLiteral("X"), 50);
  w->Txt[3]->setText(QStringLiteral("9"));
  w->stockBox->setChecked(false);
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(deliveryNotes() + allStock(), saved);
  EXPECT_EQ(w->fa->TextMatrix(1, 1), QStringLiteral("A"));
  EXPECT_EQ(w->Txt[3]->text(), QStringLiteral("1,500"));
  EXPECT_TRUE(w->stockBox->isChecked());
  EXPECT_TRUE(lockHolders(34, number).isEmpty());
  EXPECT_EQ(w->controller().giveBack(), nullptr);
}

TEST_F(DocumentWindowTest, StockAndVoucherPostedFromTheHooksAreStoredAllOrNothingWithTheGiveBack) {
  const std::vector<test::WrittenFile>& files = test::deliveryFiles();
  QString number;
  {
    frmTestDvr* w = open();
    number = addNote(w, 2, true);
    delete w;
  }
  ASSERT_EQ(allStock(), QStringLiteral("A=99\nB=98\nC=97\nD=96\nE=95\nX=98"));
  installWriteCounters(files);
  backup(files);
  const QString before = deliveryNotes() + allStock();
  // The edit: A raised to 4, B taken out, a new line of D; the voucher replaced.
  const auto edit = [&](frmTestDvr* w) {
    w->RunToolbarKey(keys::Edit);
    EXPECT_EQ(w->mode(), RecordMode::Editing);
    w->fa->setTextMatrix(1, 4, QStringLiteral("4"));
    w->fa->setTextMatrix(2, 1, QString());
    w->setLine(6, QStringLiteral("D"), 2);
    w->Txt[3]->setText(QStringLiteral("2000"));
  };

  frmTestDvr* w = open();
  edit(w);
  prompter->queue(Answer::Yes);  // "已有傳票存在，請問是否重新拋轉？"
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  const QString after = deliveryNotes() + allStock();
  // Given back at edit start and posted anew in the same run: each product moved once by the new lines.
  EXPECT_TRUE(after.endsWith(QStringLiteral("A=96\nB=100\nC=97\nD=94\nE=95\nX=92")));
  EXPECT_TRUE(after.contains(QStringLiteral("出貨單:") + number + QStringLiteral("|2000")));
  std::vector<int> writes;
  for (const test::WrittenFile& f : files) writes.push_back(writesCounted(f.member));
  delete w;
  restore(files);
  ASSERT_EQ(deliveryNotes() + allStock(), before);

  w = open();
  edit(w);
  int failures = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    ASSERT_GT(writes[i], 0) << files[i].tables.first().toStdString();
    for (int n = 1; n <= writes[i]; ++n) {
      SCOPED_TRACE(files[i].tables.first().toStdString() + " write " + std::to_string(n));
      failAt(files[i].member, n);
      prompter->clear();
      prompter->queue(Answer::Yes);
      w->RunToolbarKey(keys::Save);
      EXPECT_EQ(deliveryNotes() + allStock(), before);
      EXPECT_EQ(prompter->last().title, QStringLiteral("系統錯誤"));
      EXPECT_EQ(w->mode(), RecordMode::Editing);
      EXPECT_EQ(w->fa->TextMatrix(6, 1), QStringLiteral("D"));  // what was typed stays
      EXPECT_EQ(lockHolders(34, number), QStringList{QStringLiteral("PC-ONE")});
      failAt(files[i].member, 0);
      ++failures;
    }
  }
  EXPECT_GT(failures, 20);
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(deliveryNotes() + allStock(), after);
}

}  // namespace
}  // namespace ganu::records
