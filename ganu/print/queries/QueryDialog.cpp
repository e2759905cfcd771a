/*
 * Runs one search dialog in three variants: entry of conditions, result grid, totals, and the jump
 * to a found record. The constructor only builds controls; the first showing calls load, which
 * settles the kind, reads the columns into context_ and fills the rows from stored settings.
 * Command1_Click then gathers the boxes into a QueryInput, lets BuildQuery and runQuery do the
 * work and shows the rows. Handlers depend on context_ being set and on LoadDone, which is off
 * while the boxes are refilled. ToPrtNo holds the chosen number when the dialog closes, and is
 * emptied by the exit button.
 */
#include "ganu/print/queries/QueryDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

#include "ganu/core/Dates.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/dialogs/frmToExcel.h"
#include "ganu/print/queries/CustomCondition.h"
#include "ganu/print/queries/frmFindSet.h"
#include "ganu/print/queries/frmPrtSQ.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::queries {

// A replaceable function object: the dialog calls whatever is assigned here, so the pick window
// can be exchanged without touching the handlers. The next two work the same way.
std::function<std::optional<QuickPick>(QWidget*, int)> QueryDialog::quickPick = [](QWidget* parent, int list) {
  return frmPrtSQ::pick(parent, list);
};

// Hands over the dialog's grid as well as its kind. Command4_Click rereads the stored settings
// after this returns, so a replacement has to have stored its changes by then.
std::function<void(QueryDialog&)> QueryDialog::runColumnSettings = [](QueryDialog& dialog) {
  frmFindSet::run(dialog.kind(), dialog.fa, &dialog);
};

std::function<QString(QWidget*)> QueryDialog::pickPhrase = dialogs::askPhrase;

// Nothing is read here, because STy and SetTy may still be set by the caller before the dialog is
// shown; resolveKind looks at them then.
QueryDialog::QueryDialog(Variant variant, QWidget* parent) : QDialog(parent), variant_(variant) {
  buildControls();
  closeOnEscape(this);
}

// Positions are in twips and converted by twipsRect. The places given to the grid, the totals and
// the tax box are provisional, as layoutControls sets them again.
void QueryDialog::buildControls() {
  auto tw = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), tw(100, 60, 8000, 2230));
  Frame1->setTitle(QStringLiteral("查詢條件"));
  auto inFrame = [this](int l, int t, int w, int h) { return platform::twipsRect(Frame1, l, t, w, h); };
  for (int i = 0; i < 5; ++i) {
    // Rows stand 380 apart and are 330 high: the fifth starts at 1820 and ends at 2150, inside the
    // frame's 2230.
    const int top = 300 + i * 380;
    // Connector i - 1 stands at the start of row i and joins it to the row above, so there are
    // four connectors for five rows.
    if (i > 0) {
      CmbAO[i - 1] = placeChild<QComboBox>(Frame1, QStringLiteral("CmbAO(%1)").arg(i - 1), inFrame(100, top, 900, 330));
      connect(CmbAO[i - 1], &QComboBox::activated, this, [this, i] { CmbAO_Click(i - 1); });
    }
    CmbSql[i] = placeChild<QComboBox>(Frame1, QStringLiteral("CmbSql(%1)").arg(i), inFrame(1060, top, 2500, 330));
    connect(CmbSql[i], &QComboBox::activated, this, [this, i] { CmbSql_Click(i); });
    CmbBy[i] = placeChild<QComboBox>(Frame1, QStringLiteral("CmbBy(%1)").arg(i), inFrame(3620, top, 900, 330));
    CmbTxt[i] = placeChild<QComboBox>(Frame1, QStringLiteral("CmbTxt(%1)").arg(i), inFrame(4580, top, 2900, 330));
    CmbTxt[i]->setEditable(true);
    // The filter sits on the inner line edit, and eventFilter finds the row by comparing the
    // watched object with these line edits.
    CmbTxt[i]->lineEdit()->installEventFilter(this);
    connect(CmbTxt[i], &QComboBox::editTextChanged, this, [this, i] { CmbTxt_Change(i); });
    Cmd_FSQ[i] = placeChild<QPushButton>(Frame1, QStringLiteral("Cmd_FSQ(%1)").arg(i), inFrame(7520, top, 380, 330));
    Cmd_FSQ[i]->setText(QStringLiteral("..."));
    connect(Cmd_FSQ[i], &QPushButton::clicked, this, [this, i] { Cmd_FSQ_Click(i); });
  }
  LabSql = placeChild<QLabel>(this, QStringLiteral("LabSql"), tw(100, 2400, 2000, 300));
  LabSql->setText(QStringLiteral("使用自訂查詢語法："));
  SqlTxt = placeChild<QLineEdit>(this, QStringLiteral("SqlTxt"), tw(2120, 2380, 5980, 330));

  LabPRT1 = placeChild<QLabel>(this, QStringLiteral("LabPRT(1)"), tw(100, 2820, 1300, 300));
  LabPRT1->setText(QStringLiteral("查詢期間："));
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), tw(3160, 2820, 240, 300));
  Label1->setText(QStringLiteral("~"));
  // The calendar button and the two month arrows share one place beside each box; load shows the
  // set that fits the kind's period. The arrows are 165 high each, together as high as the box.
  for (int b = 0; b < 2; ++b) {
    const int left = b == 0 ? 1420 : 3420;
    MBox_Imp[b] = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp(%1)").arg(b), tw(left, 2800, 1300, 330));
    Cmd_Date[b] = placeChild<QPushButton>(this, QStringLiteral("Cmd_Date(%1)").arg(b), tw(left + 1320, 2800, 380, 330));
    Cmd_Date[b]->setText(QStringLiteral("..."));
    connect(Cmd_Date[b], &QPushButton::clicked, this, [this, b] { Cmd_Date_Click(b); });
    UpDnUp[b] = placeChild<QToolButton>(this, QStringLiteral("UpDn(%1)Up").arg(b), tw(left + 1320, 2800, 300, 165));
    UpDnUp[b]->setArrowType(Qt::UpArrow);
    connect(UpDnUp[b], &QToolButton::clicked, this, [this, b] { UpDn_Click(b, 1); });
    UpDnDown[b] = placeChild<QToolButton>(this, QStringLiteral("UpDn(%1)Down").arg(b), tw(left + 1320, 2965, 300, 165));
    UpDnDown[b]->setArrowType(Qt::DownArrow);
    connect(UpDnDown[b], &QToolButton::clicked, this, [this, b] { UpDn_Click(b, -1); });
  }

  auto button = [&](QPushButton*& b, const char* name, const char* caption, int top) {
    b = placeChild<QPushButton>(this, QLatin1String(name), tw(8300, top, 1700, 360));
    b->setText(QString::fromUtf8(caption));
    // A QDialog otherwise makes its push buttons auto-default, and Enter in a text box could then
    // press this one.
    b->setAutoDefault(false);
  };
  button(Command1, "Command1", "查  詢 (&F)", 120);
  button(Command5, "Command5", "前  往 (&T)", 540);
  button(Command4, "Command4", "設  定 (&S)", 960);
  button(Cmd_Excel, "Cmd_Excel", "轉 Excel (&E)", 1380);
  button(CmdExit, "CmdExit", "離  開 (&X)", 1800);
  connect(Command1, &QPushButton::clicked, this, &QueryDialog::Command1_Click);
  connect(Command5, &QPushButton::clicked, this, &QueryDialog::Command5_Click);
  connect(Command4, &QPushButton::clicked, this, &QueryDialog::Command4_Click);
  connect(Cmd_Excel, &QPushButton::clicked, this, &QueryDialog::Cmd_Excel_Click);
  connect(CmdExit, &QPushButton::clicked, this, &QueryDialog::CmdExit_Click);
  // The print buttons stand in a second column beside the others.
  CmdPr = placeChild<QPushButton>(this, QStringLiteral("CmdPr"), tw(10100, 120, 1320, 360));
  CmdPr->setText(QStringLiteral("列  印 (&P)"));
  CmdPr->setAutoDefault(false);
  Cmd_LabPr = placeChild<QPushButton>(this, QStringLiteral("Cmd_LabPr"), tw(10100, 540, 1320, 360));
  Cmd_LabPr->setText(QStringLiteral("標  籤"));
  Cmd_LabPr->setToolTip(QStringLiteral("標籤列印"));
  Cmd_LabPr->setAutoDefault(false);
  Cmd_LabPr->setVisible(variant_ != Variant::Document);
  connect(CmdPr, &QPushButton::clicked, this, &QueryDialog::CmdPr_Click);
  connect(Cmd_LabPr, &QPushButton::clicked, this, &QueryDialog::Cmd_LabPr_Click);
  Check2 = placeChild<QCheckBox>(this, QStringLiteral("Check2"), tw(8300, 2380, 3200, 330));
  Check2->setText(variant_ == Variant::Document ? QStringLiteral("使用設定記憶的欄寬") : QStringLiteral("使用記憶欄寬"));
  Check1 = placeChild<QCheckBox>(this, QStringLiteral("Check1"), tw(100, 7470, 1900, 330));
  Check1->setText(QStringLiteral("不計算營業稅"));
  Check1->setVisible(variant_ == Variant::Document);

  // Only the first row takes a condition until a connector opens the next one.
  for (int i = 1; i < 5; ++i) setRowEnabled(i, false);
  for (QComboBox* box : CmbAO) box->setEnabled(false);

  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), tw(100, 3250, 11300, 3900));
  fa->setEditable(grid::EditMode::None);
  fa->setSortOnHeaderClick(true);
  fa->onDblClick = [this] { Command5_Click(); };

  // The number of captions also decides which totals are visible. The product variant has none,
  // yet shows three value labels whose texts carry the whole total.
  QStringList captions;
  if (variant_ == Variant::Master) captions = {QStringLiteral("金額合計："), QStringLiteral("餘額合計：")};
  if (variant_ == Variant::Document)
    captions = {QStringLiteral("數量合："), QStringLiteral("單價合："), QStringLiteral("小計合："), QStringLiteral("均價：")};
  for (int i = 0; i < 4; ++i) {
    LabTotal[i] = placeChild<QLabel>(this, QStringLiteral("LabTotal(%1)").arg(i), tw(100, 7300, 100, 300));
    // QStringList::value returns an empty text past the end of the list, and placeTotals takes an
    // empty caption as having no width.
    LabTotal[i]->setText(captions.value(i));
    LabTotal[i]->setVisible(i < captions.size());
    LabTotalValue[i] = placeChild<QLabel>(this, QStringLiteral("LabTotalValue(%1)").arg(i), tw(100, 7300, 100, 300));
    LabTotalValue[i]->setVisible(i < captions.size() || (variant_ == Variant::Product && i < 3));
  }
  // The size must be set before the layout, which works from the current width and height. The
  // kind is not settled yet, so load lays everything out again.
  resize(platform::twipsToPx(this, 11520), platform::twipsToPx(this, 7800));
  layoutControls();
}

namespace {

// The grid's height rules (inner height less 3000, 2700 or 2900) are those of a grid whose top lies at 2350; this
// grid starts lower, below the custom condition and the period rows, and keeps the bottom edge they give.
constexpr int kGridTop = 3250;
constexpr int kRuleGridTop = 2350;

}  // namespace

// Places what depends on the window size. It runs after building, after each resize and again in
// load, since the kind's period changes the heights.
void QueryDialog::layoutControls() {
  const int w = int(platform::pxToTwips(this, width()));
  const int h = int(platform::pxToTwips(this, height()));
  const bool period = kind_.period != PeriodStyle::None;
  if (variant_ == Variant::Master && h < 2800) return;
  int heightLess = 2700;  // the product variant, and the master variant without a period
  if (variant_ == Variant::Master && period) heightLess = 3000;
  if (variant_ == Variant::Document) heightLess = 2900;
  // Example at a height of 7800 for a document: 7800 - 2900 + 2350 - 3250 gives a grid 4000 high,
  // whose bottom edge lies at 7250. A master kind with a period gets 3900 and a product 4200.
  const int gridHeight = h - heightLess + kRuleGridTop - kGridTop;
  const int gridBottom = kGridTop + gridHeight;
  // A size the grid cannot take is skipped; the rest is still placed.
  if (gridHeight > 0 && w > 200) fa->setGeometry(platform::twipsRect(this, 100, kGridTop, w - 200, gridHeight));

  int captionTop = gridBottom + 45;
  int valueTop = gridBottom + 45;
  if (variant_ == Variant::Master) {
    // Without a period the totals keep the place they were given at the opening.
    if (!period && totalsPlaced_) return;
    // The captions stand 10 twips lower than their values here; in the document variant the
    // difference is 30.
    captionTop = gridBottom + 55;
  }
  if (variant_ == Variant::Document) {
    // The tax box and the totals hang from the window's bottom edge in this variant, not from the
    // grid.
    Check1->setGeometry(platform::twipsRect(this, 100, h - 300, 1900, 330));
    valueTop = h - 300;
    captionTop = valueTop + 30;
  }
  placeTotals(captionTop, valueTop);
}

// The totals in one row from the left (after the tax box in the document variant), each caption before its value.
void QueryDialog::placeTotals(int captionTop, int valueTop) {
  const bool document = variant_ == Variant::Document;
  // The tax box reaches from 100 to 2000, so the document totals begin at 2100.
  int left = document ? 2100 : 100;
  for (int i = 0; i < 4; ++i) {
    const bool captioned = !LabTotal[i]->text().isEmpty();
    const int captionWidth = captioned ? (document ? 900 : 1300) : 0;
    const int valueWidth = variant_ == Variant::Product ? 3400 : (document ? 1300 : 1500);
    if (captioned) LabTotal[i]->setGeometry(platform::twipsRect(this, left, captionTop, captionWidth, 300));
    LabTotalValue[i]->setGeometry(platform::twipsRect(this, left + captionWidth, valueTop, valueWidth, 300));
    // A document total takes 900 + 1300 + 100, which puts the four at 2100, 4400, 6700 and 9000.
    // Product totals without captions stand at 100, 3700 and 7300.
    left += captionWidth + valueWidth + (document ? 100 : 200);
  }
  totalsPlaced_ = true;
}

// F5 adds a picked phrase to a value box, F6 stores the selected text as a phrase. Returning true
// keeps the key from the line edit; everything else goes on to QDialog.
bool QueryDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (QComboBox* box : CmbTxt) {
      if (watched != box->lineEdit() || (key != Qt::Key_F5 && key != Qt::Key_F6)) continue;
      if (key == Qt::Key_F5) {
        const QString phrase = pickPhrase(this);
        // The phrase goes to the end of the text, wherever the cursor stands. Setting the text
        // also triggers CmbTxt_Change, which can open the next connector.
        if (!phrase.isEmpty()) box->setEditText(box->currentText() + phrase);
      } else {
        SavePhraseFromSelection(box->lineEdit()->selectedText());
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void QueryDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  layoutControls();
}

void QueryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // load sets this flag at its very start, so hiding and showing the dialog again keeps the
  // entered conditions and the result.
  if (loaded_) return;
  // A file held past the busy wait at the opening read: said once, and the dialog does not open.
  if (!platform::openingRead(*this, [this] { load(); })) return;
  // A master or product query whose table or stored lists cannot be read ends the opening: back to the caller, which gets no
  // answer. The document search stays open with what it loaded.
  if (!LoadDone && variant_ != Variant::Document) QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

// Settles kind_, STy and SetTy together; it has to come before anything that uses kind_.keys() or
// the period style.
void QueryDialog::resolveKind() {
  if (variant_ == Variant::Product) {
    kind_ = productKind();
    return;
  }
  const QueryKind* known = variant_ == Variant::Document ? findDocumentKind(STy) : findMasterKind(STy);
  // Without a name from the caller the first kind of the variant's list is taken.
  if (STy.isEmpty()) known = variant_ == Variant::Document ? &documentKinds().front() : &masterKinds().front();
  // kind_ is a copy, so changing its setTy below leaves the shared list of kinds as it is. A table
  // name not in the list still gets a kind through otherKind.
  kind_ = known ? *known : otherKind(variant_, STy, SetTy);
  // Filled only after the lookup above, which needs to know whether the caller gave a name.
  if (STy.isEmpty()) STy = kind_.table;
  if (SetTy.isEmpty()) SetTy = kind_.setTy;
  kind_.setTy = SetTy;  // the caller's prefix holds
}

// Every stored setting of this dialog is read from the section of the current kind, so the result
// depends on resolveKind having run.
QString QueryDialog::readKey(const QString& key) const { return platform::GetSetting(kind_.keys().section, key); }

// Reads the kind's columns; a missing table or an unopened file shows the database's error and stops loading. A
// file held by another workstation is a failed opening read: raised to the opening, which does not open the dialog.
bool QueryDialog::readColumns() {
  return platform::readSayingFailures([&] {
    db::Connection& connection = openConnection(kind_.database);
    QueryContext context = QueryContext::read(connection, variant_, kind_.table);
    // Raises the database's error before context_ is assigned. With a table missing, context_
    // therefore stays as it was, and the handlers that test it do nothing or show a message.
    context.catalog().requireTables(connection);
    context_ = std::move(context);
  }, [](const std::exception& e) { platform::showError(e); });
}

// The order matters: kind first, then the period boxes and layout, then the columns, and last the
// condition rows, which need the columns. Any early return leaves the dialog without LoadDone, and
// showEvent then closes it unless it is a document search.
void QueryDialog::load() {
  loaded_ = true;
  resolveKind();
  const Session& s = session();
  setWindowTitle(kind_.captionHead() + QStringLiteral(" [") + s.gUserName + QLatin1Char(']'));
  ToPrtNo.clear();
  Check2->setChecked(text::readNumber(readKey(kind_.keys().useWidths)) != 0);

  // A month kind also counts as having a period: both boxes are shown, but with arrows in place of
  // the calendar buttons and without a date mask.
  const bool month = kind_.period == PeriodStyle::Month;
  const bool period = kind_.period != PeriodStyle::None;
  for (QWidget* w : {static_cast<QWidget*>(LabPRT1), static_cast<QWidget*>(Label1),
                     static_cast<QWidget*>(MBox_Imp[0]), static_cast<QWidget*>(MBox_Imp[1])})
    w->setVisible(period);
  for (int b = 0; b < 2; ++b) {
    Cmd_Date[b]->setVisible(period && !month);
    UpDnUp[b]->setVisible(month);
    UpDnDown[b]->setVisible(month);
    if (period && !month) MBox_Imp[b]->setInputMask(DateInputMask(s.gDateMask));
  }
  LabPRT1->setText(month ? QStringLiteral("對帳期間：")
                         : variant_ == Variant::Master ? QStringLiteral("期間：") : QStringLiteral("查詢期間："));
  if (period) {
    const auto [from, to] = defaultPeriod(kind_, platform::clock().today());
    MBox_Imp[0]->setText(from);
    MBox_Imp[1]->setText(to);
  }
  // The kind's period decides where the totals go: placed afresh for it.
  totalsPlaced_ = false;
  // Needed even though the size is unchanged, because the period style decides how much height the
  // grid gives up.
  layoutControls();

  if (!readColumns()) return;
  FldAll = defaultColumns(kind_, context_->catalog());
  QStringList headings;
  // Cuts off the table part at the first dot. Without a dot indexOf returns -1, so mid(0) keeps
  // the whole name.
  for (const QString& name : FldAll) headings << name.mid(name.indexOf(QLatin1Char('.')) + 1);
  showColumnHeadings(headings);
  OrderStr = context_->orderClause(readKey(kind_.keys().sort));
  // Holds CmbTxt_Change back while LoadQuerySet fills the boxes; it is set again only when that
  // succeeds.
  LoadDone = false;
  if (!LoadQuerySet()) return;
  LoadDone = true;
}

void QueryDialog::showColumnHeadings(const QStringList& names) {
  // One heading row and one empty row, so the grid has a row 1 before the first search. Column 0
  // stays free and the names start at column 1.
  fa->setRows(2);
  fa->setCols(int(names.size()) + 1);
  fa->Clear();
  for (int c = 0; c < names.size(); ++c) fa->setTextMatrix(0, c + 1, names.at(c));
}

void QueryDialog::setRowEnabled(int row, bool enabled) {
  for (QWidget* w : {static_cast<QWidget*>(CmbSql[row]), static_cast<QWidget*>(CmbBy[row]),
                     static_cast<QWidget*>(CmbTxt[row]), static_cast<QWidget*>(Cmd_FSQ[row])})
    w->setEnabled(enabled);
}

// Resets the whole entry area, so conditions typed before are lost. Used at the opening and again
// after the column settings.
bool QueryDialog::LoadQuerySet() {
  const Session& s = session();
  const QueryKeys keys = kind_.keys();
  std::optional<RuntimeError> failure;
  try {
    FldShow = shownColumns(*context_, FldAll, readKey(keys.fields), readKey(keys.shown),
                           columnsKeptOut(kind_, s.gPriceRight, s.gConfNoteRight, s.gStockPriceRight));
  } catch (const RuntimeError& e) {
    // The error is kept and shown at the end, after the rows have been reset. The empty FldShow
    // then makes Command1_Click refuse to search.
    FldShow.clear();
    failure = e;
  }
  for (QComboBox* box : CmbAO) {
    box->clear();
    box->addItems({QStringLiteral("AND"), QStringLiteral("OR"), QString()});
    // Index 2 is the blank entry, meaning that no further row is joined.
    box->setCurrentIndex(2);
    box->setEnabled(false);
  }
  for (int i = 0; i < 5; ++i) {
    CmbSql[i]->clear();
    CmbSql[i]->addItems(FldShow);
    // Only the first row starts with a field chosen. Index -1 leaves the others with an empty
    // text, which BuildQuery ignores.
    CmbSql[i]->setCurrentIndex(i == 0 ? 0 : -1);
    CmbBy[i]->clear();
    CmbTxt[i]->clearEditText();
    setRowEnabled(i, i == 0);
  }
  if (failure) {
    platform::showError(*failure);
    return false;
  }
  // The activated signal comes from user choices only, so setting the field in code does not run
  // CmbSql_Click and the first row's operators have to be filled here.
  CmbBy[0]->addItems(firstRowOperators(variant_));
  CmbBy[0]->setCurrentIndex(0);
  return true;
}

// --- Condition rows ------------------------------------------------------------------------------------------------

void QueryDialog::CmbSql_Click(int row) {
  CmbBy[row]->clear();
  if (!context_) return;
  // The choice depends on the field, so changing the field discards the chosen operator and
  // selects the first one offered.
  CmbBy[row]->addItems(operatorsFor(*context_, CmbSql[row]->currentText()));
  CmbBy[row]->setCurrentIndex(0);
}

// Choosing AND or OR opens the row below the connector; choosing the blank closes that row and
// empties it, so that no old value remains in it.
void QueryDialog::CmbAO_Click(int connector) {
  const bool on = !CmbAO[connector]->currentText().isEmpty();
  const int row = connector + 1;
  setRowEnabled(row, on);
  if (!on) {
    CmbSql[row]->setCurrentIndex(-1);
    CmbBy[row]->clear();
    CmbTxt[row]->clearEditText();
  }
}

void QueryDialog::CmbTxt_Change(int row) {
  // The last row has no connector after it, hence the limit of 3. Emptying a value again does not
  // close a connector that is already open.
  if (!LoadDone || row > 3 || CmbTxt[row]->currentText().isEmpty()) return;
  CmbAO[row]->setEnabled(true);
}

void QueryDialog::Cmd_FSQ_Click(int row) {
  const std::optional<QuickPick> pick = quickPick(this, kind_.quickPickList());
  if (!pick || pick->code.isEmpty()) return;
  // Column 1 stands for the code; a pick in another column enters the name. A pick without a code
  // was dropped above.
  CmbTxt[row]->setEditText(pick->column == 1 ? pick->code : pick->name);
}

void QueryDialog::Cmd_Date_Click(int box) { dialogs::datePickerInput(MBox_Imp[box], this); }

void QueryDialog::UpDn_Click(int box, int months) { MBox_Imp[box]->setText(stepMonth(MBox_Imp[box]->text(), months)); }

// --- Search --------------------------------------------------------------------------------------------------------

QueryInput QueryDialog::input() const {
  QueryInput in;
  // A closed row is passed on with an empty field. It thus adds no condition, and it is not
  // checked as a date either.
  for (int i = 0; i < 5; ++i)
    in.rows[size_t(i)] = {CmbSql[i]->isEnabled() ? CmbSql[i]->currentText() : QString(), CmbBy[i]->currentText(),
                          CmbTxt[i]->currentText()};
  for (int j = 0; j < 4; ++j) in.connectors[size_t(j)] = CmbAO[j]->isEnabled() ? CmbAO[j]->currentText() : QString();
  in.customCondition = SqlTxt->text();
  in.periodFrom = MBox_Imp[0]->text();
  in.periodTo = MBox_Imp[1]->text();
  in.hasPeriod = kind_.period != PeriodStyle::None;
  // Joined with the comma that storedEntries splits at, so the select list keeps the order of
  // FldShow.
  in.shownColumns = FldShow.join(QLatin1Char(','));
  return in;
}

void QueryDialog::Command1_Click() {
  // Covers a failed opening, where there is no context, and column settings that could not be
  // read, where FldShow is empty.
  if (!context_ || FldShow.isEmpty()) {
    platform::inform(QStringLiteral("無查詢條件或錯誤!"), QStringLiteral("查詢錯誤"));
    return;
  }
  BuiltQuery built = BuildQuery(*context_, input());
  if (built.refused) {
    // BuildQuery has already shown the message, so all that is left is to put the cursor where the
    // date must be corrected.
    if (built.refusedRow >= 0) CmbTxt[built.refusedRow]->setFocus();
    return;
  }
  // Stored before the run, so built_ describes the latest search that passed the date check even
  // if it then fails or finds nothing.
  built_ = built;
  std::optional<db::Recordset> rows;
  try {
    rows = runQuery(openConnection(kind_.database), *context_, built_, OrderStr);
  } catch (const std::exception& e) {
    platform::showError(e);
    return;
  }
  if (!rows) return;
  // Leaves before the grid and totals are touched: after an empty result they still show the
  // previous search.
  if (rows->isEmpty()) {
    platform::inform(QStringLiteral("查無資料，請重新設定查詢條件!"), QStringLiteral("查無資料"));
    return;
  }
  BusyCursor busy;
  // Widths come last, because ApplyWidths goes by the number of columns the grid has for this
  // result.
  bindResult(*rows);
  showTotals(*rows);
  ApplyWidths();
}

void QueryDialog::bindResult(const db::Recordset& rows) {
  // Kept beyond this call, so the result remains at hand after the grid is filled.
  FindRs = rows;
  showRows(*fa, rows);
  // Selects the first result row, which Command5_Click takes if the user moves no further.
  fa->select(1, kNumberColumn);
}

void QueryDialog::showTotals(const db::Recordset& rows) {
  const Session& s = session();
  // A total without a value leaves its label as it was, so the text of an earlier search can
  // remain there.
  auto put = [](QLabel* label, const std::optional<QString>& value) {
    if (value) label->setText(*value);
  };
  switch (variant_) {
    case Variant::Master: {
      const Totals t = masterTotals(rows, s.gPriceFmt);
      put(LabTotalValue[0], t.amount);
      put(LabTotalValue[1], t.balance);
      break;
    }
    case Variant::Product: {
      const Totals t = productTotals(rows, s.gQtyFmt, s.gPriceFmt);
      LabTotalValue[0]->setText(t.stock);
      LabTotalValue[1]->setText(t.cost);
      LabTotalValue[2]->setText(t.price);
      break;
    }
    case Variant::Document: {
      if (s.gStockPriceRight == 1) break;  // the price columns are kept out, and so are the totals
      const Totals t = documentTotals(rows, Check1->isChecked(), s.gPriceFmt);
      put(LabTotalValue[0], t.quantity);
      put(LabTotalValue[1], t.unitPrice);
      put(LabTotalValue[2], t.subtotal);
      put(LabTotalValue[3], t.average);
      break;
    }
  }
}

void QueryDialog::ApplyWidths() {
  if (!Check2->isChecked()) return;
  const std::vector<int> widths = storedWidths(readKey(kind_.keys().widths));
  // Stored width k belongs to grid column k + 1, since column 0 holds no field. With a grid of 3
  // columns just the first two widths are used; surplus ones are ignored.
  for (size_t k = 0; k < widths.size() && int(k) + 1 < fa->Cols(); ++k) fa->setColWidth(int(k) + 1, widths[k]);
}

// --- Go-to, leave, export, settings --------------------------------------------------------------------------------

void QueryDialog::Command5_Click() {
  if (fa->Rows() < 2) return;
  // Falls back to the first data row when the heading or no row is current.
  const int row = fa->Row() >= 1 ? fa->Row() : 1;
  ToPrtNo = fa->Cols() > kNumberColumn ? fa->TextMatrix(row, kNumberColumn) : QString();
  // A local copy, so the jump below does not depend on the member once accept() has ended the
  // dialog.
  const QString number = ToPrtNo;
  accept();
  // Before any search row 1 is empty, and so is the number: the dialog closes without opening a
  // window.
  if (OpenRecordOnGoTo && !number.isEmpty()) openRecordWindow(number);
}

// The kind's record window: its one instance, the loaded one or a new one; null when the window is not part of
// the program yet.
QWidget* QueryDialog::recordWindow() const {
  if (!isWindowRegistered(kind_.recordWindow)) return nullptr;
  return loadWindow(kind_.recordWindow);
}

void QueryDialog::openRecordWindow(const QString& number) {
  try {
    QWidget* window = recordWindow();
    if (!window) return;  // without its window the number alone is the answer
    // show() alone would leave a minimised window minimised.
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
    // Called by name, so this code needs no knowledge of the window's class. The window has to
    // offer goToRecord as a slot or invokable method taking a QString; otherwise the call has no
    // effect beyond Qt's warning.
    QMetaObject::invokeMethod(window, "goToRecord", Qt::DirectConnection, Q_ARG(QString, number));
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

void QueryDialog::CmdExit_Click() {
  // Emptied before closing, so that a number from an earlier go-to is not taken for an answer.
  ToPrtNo.clear();
  reject();
}

void QueryDialog::Cmd_Excel_Click() {
  // The product variant needs its name given here, because resolveKind returns for it before STy
  // is filled.
  dialogs::frmToExcel::exportGrid(*fa, variant_ == Variant::Product ? QStringLiteral("產品") : STy, this);
}

void QueryDialog::Command4_Click() {
  if (!context_) return;
  // Remembered before the settings run, so that a new search starts only if the columns or the
  // sort order really changed.
  const QStringList shownBefore = FldShow;
  const QString orderBefore = OrderStr;
  runColumnSettings(*this);
  LoadDone = false;
  // On failure LoadDone stays off, and OrderStr keeps its former value.
  if (!LoadQuerySet()) return;
  OrderStr = context_->orderClause(readKey(kind_.keys().sort));
  LoadDone = true;
  // LoadQuerySet has just emptied the rows, so this search runs with the custom condition and the
  // period boxes alone.
  if (FldShow != shownBefore || OrderStr != orderBefore) Command1_Click();
}

// accept() and reject() both end here, so the width choice is stored however the dialog is left.
// Without loaded_ the kind is not settled and there is no section to write to.
void QueryDialog::done(int result) {
  if (loaded_)
    platform::RememberSetting(kind_.keys().section, kind_.keys().useWidths,
                            Check2->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  QDialog::done(result);
}

}  // namespace ganu::queries
