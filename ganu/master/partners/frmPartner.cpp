/*
 * Edits customers or suppliers in one window class, with a PartnerSide giving the table, captions,
 * limits and columns that differ. Controls are addressed by field number: columnOf() maps a number
 * to its column, field() to its widget, and showRecord() and form() carry values between the
 * record and the screen through them. The base record window drives the work and calls the steps
 * here to prepare, show, validate, plan and write a record; planSave() leaves its rename decision
 * in renamePlanned_ for writeDetails(). Keys and focus changes come in through eventFilter(), and
 * order_ decides where Enter goes next.
 */
#include "ganu/master/partners/frmPartner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/ShownValue.h"
#include "platform/widgets/TypingLimit.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/master/partners/PartnerCard.h"
#include "ganu/master/partners/PartnerDialogs.h"
#include "ganu/master/partners/TradeHistory.h"
#include "ganu/master/partners/frmPartnerSET.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::partners {

namespace {

using records::RecordMode;

// The columns of the fields 21 to 33 (0 to 20 are the side's first text columns).
const char16_t* const kLaterColumns[] = {u"建檔日",   u"折扣率",   u"月結天數", u"信用額度", u"帳款額度",
                                         u"銀行名稱", u"戶名",     u"銀行帳號", u"帳款科目", u"票據科目",
                                         u"交貨方式", u"備註二",   u"交易週期"};

// Feeds the base class constructor, which runs before this window's own members exist, so it works
// from its argument alone.
records::RecordParameters parametersOf(const PartnerSide& side) {
  records::RecordParameters p;
  p.functionItem = side.functionNo;
  p.functionName = side.table;
  p.title = side.title;
  p.database = &Session::gConnMaster;
  p.headerTable = side.table;
  p.numbering.kind = records::RecordNumbering::Kind::MasterCode;
  p.numbering.prefix = side.defaultPrefix;
  p.numbering.settingSection = kSettings;
  p.numbering.settingKey = side.key(1);
  p.emptyDeleteText = side.emptyDeleteText;
  p.deleteQuestion = side.deleteQuestion;
  p.deleteTitle = side.deleteTitle;
  p.widthTwips = 12060;
  p.heightTwips = 8200;
  return p;
}

// The fields that take digits only and those that take a decimal number.
bool digitsField(int i) {
  using F = frmPartner;
  return i == F::kPostcode || i == F::kTaxId || i == F::kDeliveryPostcode || i == F::kInvoicePostcode ||
         i == F::kTermDays;
}
bool decimalField(int i) {
  using F = frmPartner;
  return i == F::kDiscount || i == F::kCreditLimit || i == F::kAccountLimit;
}

QLabel* caption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// A box followed by small widgets (counter buttons, a unit) in one row.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets, bool stretch = false) {
  // The boxes were created as children of the window; here they become children of the row, so
  // they move, hide and get disabled together with the group box that holds it.
  auto* w = new QWidget(parent);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(2);
  for (QWidget* x : widgets) {
    x->setParent(w);
    h->addWidget(x);
  }
  if (stretch) h->addStretch();
  return w;
}

QGridLayout* tightGrid(QWidget* parent) {
  auto* g = new QGridLayout(parent);
  g->setContentsMargins(4, 2, 4, 2);
  g->setHorizontalSpacing(3);
  g->setVerticalSpacing(1);
  return g;
}

}  // namespace

// The base class is built first and supplies Toolbar1, which is used below. The field map is
// handed over after build() has filled it.
frmPartner::frmPartner(const PartnerSide& side, QWidget* parent)
    : RecordWindow(parametersOf(side), parent), side_(side), fields_(this, [] {
        records::FieldStyle s;
        s.selectOnFocus = true;
        return s;
      }()) {
  setObjectName(side.windowName);
  settings_ = loadPartnerSettings(side);
  build();
  setFieldMap(&fields_);
  // The tooltips of the find, print and settings keys differ between the two editors.
  Toolbar1->action(records::keys::Settings)->setToolTip(side.settingsTip);
  if (!side.customer) {
    Toolbar1->action(records::keys::Find)->setToolTip(QStringLiteral("列印報表"));
    Toolbar1->action(records::keys::Print)->setToolTip(QString());
  }
}

// --- The controls ---------------------------------------------------------------------------------------------

void frmPartner::build() {
  for (int i = 0; i < kFieldCount; ++i) {
    // These two slots get no line edit: field 32 is the multi-line CusTxt32, and the cycle is left
    // out on a side without one. Code that walks CusTxt by number must therefore expect a gap, as
    // field(), fieldText() and indexOf() do.
    if (i == kNote2 || (i == kCycle && !side_.hasCycle)) continue;
    CusTxt[std::size_t(i)] = new QLineEdit(this);
    CusTxt[std::size_t(i)]->setObjectName(QStringLiteral("CusTxt_%1").arg(i));
  }
  CusTxt32 = new QPlainTextEdit(this);
  CusTxt32->setObjectName(QStringLiteral("CusTxt_32"));
  CusTxt32->setLineWrapMode(QPlainTextEdit::NoWrap);
  CusTxt32->setTabChangesFocus(true);
  // Typing limits by field number, 0 to 20; a 0 means that no limit is set. The code at index 0
  // takes 10, while the addresses at 11 and 13 take 80 or stay unlimited, depending on the side.
  const int limits[] = {10, side_.nameLimit, 20, 40, 3, 80, side_.phoneLimit, side_.phoneLimit, 8, 2,
                        3,  side_.addressLimits ? 80 : 0, 3, side_.addressLimits ? 80 : 0, 50, 0, 0, 40,
                        side_.contactLimit, 20, 8};
  for (int i = 0; i < 21; ++i)
    if (limits[i] > 0) platform::limitTyping(CusTxt[std::size_t(i)], limits[i]);
  for (int k = 0; k < 6; ++k) {
    Cmb_Cus[std::size_t(k)] = new QComboBox(this);
    Cmb_Cus[std::size_t(k)]->setObjectName(QStringLiteral("Cmb_Cus_%1").arg(k));
    Cmb_Cus[std::size_t(k)]->setEditable(true);
    // Text typed into a choice box is kept as the value of the record but does not become an entry
    // of the list.
    Cmb_Cus[std::size_t(k)]->setInsertPolicy(QComboBox::NoInsert);
    // The activated signal comes from a choice made by the user, not from setCurrentIndex() or
    // setEditText(), so showing a record or preparing a new one does not run choiceChosen().
    onSignal(Cmb_Cus[std::size_t(k)], &QComboBox::activated, [this, k](int index) { choiceChosen(k, index); });
  }
  // These two lists are fixed and filled once; fillChoiceLists() refills the other four.
  Cmb_Cus[2]->addItems(grades());
  Cmb_Cus[4]->addItems(invoiceModes());
  Check1 = new QCheckBox(QStringLiteral("暫停往來"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check2 = new QCheckBox(side_.mirrorCaption, this);
  Check2->setObjectName(QStringLiteral("Check2"));
  for (int i = 0; i < 3; ++i) {
    RTxt[std::size_t(i)] = new QLineEdit(this);
    RTxt[std::size_t(i)]->setObjectName(QStringLiteral("RTxt_%1").arg(i));
    RTxt[std::size_t(i)]->setReadOnly(true);
  }
  // The first index is the counter number that count() looks up in its rules: 0 discount, 1
  // closing day, 2 term days, 3 cycle. Without a cycle the last pair stays null, which
  // applyModeEditability() checks for.
  for (int c = 0; c < 4; ++c) {
    if (c == 3 && !side_.hasCycle) continue;
    for (int d = 0; d < 2; ++d) {
      auto* b = new QToolButton(this);
      b->setObjectName(QStringLiteral("UpDown%1_%2").arg(c + 1).arg(d));
      b->setArrowType(d == 0 ? Qt::UpArrow : Qt::DownArrow);
      // Without a focus of their own, the arrows leave the cursor in the field the user is working
      // in.
      b->setFocusPolicy(Qt::NoFocus);
      b->setFixedSize(16, 12);
      onSignal(b, &QToolButton::clicked, [this, c, d] { count(c, d == 0 ? 1 : -1); });
      UpDown[std::size_t(c)][std::size_t(d)] = b;
    }
  }
  for (int k = 0; k < 2; ++k) {
    Command1[std::size_t(k)] = new QPushButton(QStringLiteral("同"), this);
    Command1[std::size_t(k)]->setObjectName(QStringLiteral("Command1_%1").arg(k));
    Command1[std::size_t(k)]->setToolTip(QStringLiteral("同公司地址"));
    Command1[std::size_t(k)]->setFocusPolicy(Qt::NoFocus);
    onSignal(Command1[std::size_t(k)], &QPushButton::clicked, [this, k] { copyAddress(k); });
  }
  Command5 = new QPushButton(QStringLiteral("速查"), this);
  Command5->setObjectName(QStringLiteral("Command5"));
  onSignal(Command5, &QPushButton::clicked, [this] { quickFind(); });
  // The third character of the company postcode brings up the area and the phone code. A line edit
  // also reports text set by the program, so the check on editing() keeps a record that is merely
  // browsed from being changed.
  onSignal(CusTxt[kPostcode], &QLineEdit::textChanged, [this](const QString& text) {
    if (editing() && text.size() >= 3) FillAreaFromPostcode(4, true);
  });

  // Every field through the field map, which locks and colours them by mode; the window shows and writes them.
  for (int i = 0; i < kFieldCount; ++i)
    if (QWidget* w = field(i)) fields_.add(records::Field(columnOf(i), w, records::FieldKind::Text, {},
                                                         records::FieldAccess::Manual));
  // Box k belongs to choiceColumns()[k]; form() and showRecord() use the same pairing, so boxes
  // and columns must keep one order.
  for (int k = 0; k < 6; ++k)
    fields_.add(records::Field(side_.choiceColumns()[k], Cmb_Cus[std::size_t(k)], records::FieldKind::Text, {},
                               records::FieldAccess::Manual));
  fields_.add(records::Field(QStringLiteral("暫停往來"), Check1, records::FieldKind::Flag, {},
                             records::FieldAccess::Manual));
  fields_.add(
      records::Field(side_.mirrorFlag, Check2, records::FieldKind::Flag, {}, records::FieldAccess::Manual));

  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  // The pages are built after the controls because they only arrange what exists by now, apart
  // from the history page, which makes its own. Each page is created without a parent and belongs
  // to SSTab1 once it is added.
  SSTab1->addTab(buildBasicTab(), QStringLiteral("  &1. 基 本 資 料    "));
  SSTab1->addTab(buildFurtherTab(), QStringLiteral("  &2. 進 階 資 料    "));
  SSTab1->addTab(buildHistoryTab(), QStringLiteral("  &3. 交  易 資 料    "));

  // The Enter order of the fields (33 is outside it).
  auto* c = Cmb_Cus.data();
  // Every entry must be a real widget, since moveFocus() and firstBoxToFill() use the entries
  // without a null check. That is why the cycle, which one side may lack, cannot simply be added
  // here.
  order_ = {CusTxt[kCode],         CusTxt[kName],         CusTxt[kShortName],        CusTxt[kInvoiceTitle],
            CusTxt[kPostcode],     CusTxt[kAddress],      CusTxt[kPhone],            CusTxt[kFax],
            CusTxt[kTaxId],        CusTxt[kClosingDay],   CusTxt[kDeliveryPostcode], CusTxt[kDeliveryAddress],
            CusTxt[kInvoicePostcode], CusTxt[kInvoiceAddress], CusTxt[kEmail],   CusTxt[kWebsite],
            CusTxt[kNote1],        c[0],                  CusTxt[kOwner],            CusTxt[kContact],
            c[1],                  CusTxt[kContactPhone], CusTxt[kPerson],           CusTxt[kCreated],
            CusTxt[kDiscount],     c[2],                  c[3],                      c[4],
            c[5],                  CusTxt[kTermDays],     CusTxt[kCreditLimit],      CusTxt[kAccountLimit],
            CusTxt[kBank],         CusTxt[kAccountName],  CusTxt[kAccountNo],        CusTxt[kReceivableAccount],
            CusTxt[kNoteAccount],  CusTxt[kDeliveryMethod], Check2,                  Check1,
            CusTxt32};
}

QWidget* frmPartner::buildBasicTab() {
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(4);

  Frame[0] = new QGroupBox(tab);
  Frame[0]->setObjectName(QStringLiteral("Frame1"));
  auto* f1 = tightGrid(Frame[0]);
  const QString captions1[] = {side_.codeCaption,         side_.nameCaption,    QStringLiteral("簡稱："),
                               QStringLiteral("發票抬頭："), QStringLiteral("公司地址："), QStringLiteral("電話："),
                               QStringLiteral("傳真："),     QStringLiteral("統一編號："), QStringLiteral("結  帳  日：")};
  // Nine captions serve ten fields, because the postcode and the address share row 4.
  for (int r = 0; r < 9; ++r) f1->addWidget(caption(captions1[r], Frame[0]), r, 0);
  for (int i = 0; i < 4; ++i) f1->addWidget(CusTxt[std::size_t(i)], i, 1);
  CusTxt[kPostcode]->setFixedWidth(40);
  f1->addWidget(row(Frame[0], {CusTxt[kPostcode], CusTxt[kAddress]}), 4, 1);
  // The shared row moves the later fields up by one: field 6, the phone, stands in row 5 and field
  // 8, the tax number, in row 7.
  for (int i = 6; i < 9; ++i) f1->addWidget(CusTxt[std::size_t(i)], i - 1, 1);
  CusTxt[kClosingDay]->setFixedWidth(50);
  f1->addWidget(row(Frame[0], {CusTxt[kClosingDay], UpDown[1][0], UpDown[1][1]}, true), 8, 1);

  Frame[1] = new QGroupBox(tab);
  Frame[1]->setObjectName(QStringLiteral("Frame2"));
  auto* f2 = tightGrid(Frame[1]);
  f2->addWidget(caption(QStringLiteral("送貨地址："), Frame[1]), 0, 0);
  f2->addWidget(caption(QStringLiteral("發票地址："), Frame[1]), 1, 0);
  for (int k = 0; k < 2; ++k) {
    // k = 0 takes fields 10 and 11, k = 1 takes 12 and 13. An address always has the number after
    // its postcode, and copyAddress(), OpenFieldHelper() and FillAreaFromPostcode() count on that.
    QLineEdit* code = CusTxt[std::size_t(10 + 2 * k)];
    code->setFixedWidth(40);
    Command1[std::size_t(k)]->setFixedWidth(32);
    f2->addWidget(row(Frame[1], {code, CusTxt[std::size_t(11 + 2 * k)], Command1[std::size_t(k)]}), k, 1, 1, 3);
  }
  f2->addWidget(caption(QStringLiteral("電子郵件："), Frame[1]), 2, 0);
  f2->addWidget(CusTxt[kEmail], 2, 1);
  f2->addWidget(caption(QStringLiteral("網址："), Frame[1]), 2, 2);
  f2->addWidget(CusTxt[kWebsite], 2, 3);
  f2->addWidget(caption(QStringLiteral("備  註  一："), Frame[1]), 3, 0);
  f2->addWidget(CusTxt[kNote1], 3, 1, 1, 3);

  Frame[2] = new QGroupBox(tab);
  Frame[2]->setObjectName(QStringLiteral("Frame3"));
  auto* f3 = tightGrid(Frame[2]);
  auto* percent = new QLabel(QStringLiteral("%"), Frame[2]);
  auto* days = new QLabel(QStringLiteral("天"), Frame[2]);
  CusTxt[kDiscount]->setFixedWidth(50);
  CusTxt[kTermDays]->setFixedWidth(50);
  const std::pair<QString, QWidget*> items[] = {
      {QStringLiteral("行  業  別："), Cmb_Cus[0]},
      {QStringLiteral("負  責  人："), CusTxt[kOwner]},
      {QStringLiteral("連  絡  人："), CusTxt[kContact]},
      {QStringLiteral("職稱："), Cmb_Cus[1]},
      {QStringLiteral("連絡電話："), CusTxt[kContactPhone]},
      {side_.personCaption, CusTxt[kPerson]},
      {QStringLiteral("建檔日期："), CusTxt[kCreated]},
      {QStringLiteral("最近交易日："), RTxt[kLastTradeDate]},
      {QStringLiteral("折  扣  率："), row(Frame[2], {CusTxt[kDiscount], UpDown[0][0], UpDown[0][1], percent}, true)},
      {side_.table + QStringLiteral("等級："), Cmb_Cus[2]},
      {QStringLiteral("信  用  度："), Cmb_Cus[3]},
      {QStringLiteral("發票模式："), Cmb_Cus[4]},
      {QStringLiteral("請款方式："), Cmb_Cus[5]},
      {QStringLiteral("款期天數："), row(Frame[2], {CusTxt[kTermDays], UpDown[2][0], UpDown[2][1], days}, true)},
  };
  for (int n = 0; n < 14; ++n) {
    // The fourteen items fill two blocks of seven rows, each a caption column and a field column.
    // Item 9 goes to row 2, column 2: 9 / 7 gives 1 as a whole number, and times 2 gives column 2,
    // so the division must come first.
    const int r = n % 7, c = n / 7 * 2;
    f3->addWidget(caption(items[n].first, Frame[2]), r, c);
    f3->addWidget(items[n].second, r, c + 1);
  }

  grid->addWidget(Frame[0], 0, 0);
  grid->addWidget(Frame[2], 0, 1);
  grid->addWidget(Frame[1], 1, 0, 1, 2);
  grid->addWidget(Command5, 2, 1, Qt::AlignRight);
  grid->setColumnStretch(0, 5);
  grid->setColumnStretch(1, 6);
  return tab;
}

QWidget* frmPartner::buildFurtherTab() {
  auto* tab = new QWidget;
  auto* outer = new QVBoxLayout(tab);
  outer->setContentsMargins(4, 4, 4, 4);
  Frame[3] = new QGroupBox(tab);
  Frame[3]->setObjectName(side_.customer ? QStringLiteral("Frame4") : QStringLiteral("Frame5"));
  outer->addWidget(Frame[3]);
  auto* f = tightGrid(Frame[3]);
  const QString captions[] = {QStringLiteral("信用額度："), QStringLiteral("帳款額度："), QStringLiteral("銀行名稱："),
                              QStringLiteral("戶名："),     QStringLiteral("銀行帳號："), QStringLiteral("帳款科目："),
                              QStringLiteral("票據科目："), QStringLiteral("交貨方式：")};
  // Rows 0 to 7 show fields 24 to 31, so the captions must stay in the order of the field numbers.
  for (int r = 0; r < 8; ++r) {
    f->addWidget(caption(captions[r], Frame[3]), r, 0);
    f->addWidget(CusTxt[std::size_t(24 + r)], r, 1);
  }
  f->addWidget(caption(QStringLiteral("預  收  款："), Frame[3]), 8, 0);
  f->addWidget(RTxt[kAdvanceReceived], 8, 1);
  f->addWidget(caption(QStringLiteral("未  付  款："), Frame[3]), 9, 0);
  f->addWidget(RTxt[kUnpaid], 9, 1);
  if (side_.hasCycle) {
    CusTxt[kCycle]->setFixedWidth(50);
    f->addWidget(caption(QStringLiteral("交易週期："), Frame[3]), 10, 0);
    f->addWidget(row(Frame[3], {CusTxt[kCycle], UpDown[3][0], UpDown[3][1], new QLabel(QStringLiteral("月"))}, true), 10,
                 1);
  }
  f->addWidget(row(Frame[3], {Check2, Check1}, true), 0, 2);
  f->addWidget(new QLabel(QStringLiteral("備   註 二："), Frame[3]), 1, 2);
  // The note starts in row 2 and spans nine rows, which takes it down to row 10, the row of the
  // cycle.
  f->addWidget(CusTxt32, 2, 2, 9, 1);
  f->setColumnStretch(1, 1);
  f->setColumnStretch(2, 1);
  outer->addStretch();
  return tab;
}

// The controls of this page are not in the field map and not in one of the frames, so the period
// and the product filter stay usable while a record is only browsed and survive a move to another
// record.
QWidget* frmPartner::buildHistoryTab() {
  auto* tab = new QWidget;
  auto* v = new QVBoxLayout(tab);
  v->setContentsMargins(4, 4, 4, 4);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("查詢期間："), tab));
  for (int i = 0; i < 2; ++i) {
    MBox_Imp[std::size_t(i)] = new QLineEdit(tab);
    MBox_Imp[std::size_t(i)]->setObjectName(QStringLiteral("MBox_Imp_%1").arg(i));
    MBox_Imp[std::size_t(i)]->setFixedWidth(100);
    Cmd_Date[std::size_t(i)] = new QToolButton(tab);
    Cmd_Date[std::size_t(i)]->setObjectName(QStringLiteral("Cmd_Date_%1").arg(i));
    Cmd_Date[std::size_t(i)]->setArrowType(Qt::DownArrow);
    onSignal(Cmd_Date[std::size_t(i)], &QToolButton::clicked, [this, i] { pickDate(i); });
    top->addWidget(MBox_Imp[std::size_t(i)]);
    top->addWidget(Cmd_Date[std::size_t(i)]);
    // The sign between the two dates is added after the first pair only.
    if (i == 0) top->addWidget(new QLabel(QStringLiteral("~"), tab));
  }
  Combo1 = new QComboBox(tab);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->addItems({QStringLiteral("品名"), QStringLiteral("品號")});
  Txt4 = new QLineEdit(tab);
  Txt4->setObjectName(QStringLiteral("Txt4"));
  Cmd_FSQ = new QPushButton(QStringLiteral("..."), tab);
  Cmd_FSQ->setObjectName(QStringLiteral("Cmd_FSQ"));
  Cmd_FSQ->setFixedWidth(32);
  onSignal(Cmd_FSQ, &QPushButton::clicked, [this] { pickProduct(); });
  Cmd_RestView = new QToolButton(tab);
  Cmd_RestView->setObjectName(QStringLiteral("Cmd_RestView"));
  Cmd_RestView->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  Cmd_RestView->setToolTip(QStringLiteral("重新整理"));
  onSignal(Cmd_RestView, &QToolButton::clicked, [this] { FillTradeHistory(); });
  top->addSpacing(12);
  top->addWidget(Combo1);
  top->addWidget(Txt4, 1);
  top->addWidget(Cmd_FSQ);
  top->addWidget(Cmd_RestView);
  v->addLayout(top);
  fa = new grid::FlexGrid(tab);
  fa->setObjectName(QStringLiteral("fa"));
  v->addWidget(fa, 1);
  return tab;
}

// The base class handles the event first, so that the positions of the toolbar and the status bar
// are read after it; the pages take the height between the two.
void frmPartner::resizeEvent(QResizeEvent* event) {
  RecordWindow::resizeEvent(event);
  const int top = Toolbar1->geometry().bottom() + 1;
  SSTab1->setGeometry(0, top, width(), stbTool->geometry().top() - top);
}

// --- Fields ---------------------------------------------------------------------------------------------------

QString frmPartner::columnOf(int i) const {
  // An empty name means that the field has no column on this side; form(), showRecord() and the
  // field map leave it out.
  if (i < 0 || i >= kFieldCount || (i == kCycle && !side_.hasCycle)) return {};
  if (i == kClosingDay) return QStringLiteral("結帳日");
  // The closing day, field 9, is not in the side's list, so later fields read one place lower:
  // field 8 reads entry 8, field 10 entry 9 and field 20 entry 19.
  if (i <= 20) return side_.textColumns()[i < 9 ? i : i - 1];
  // Field 21 reads entry 0, the creation date, and field 33 entry 12, the cycle. An insertion into
  // the table must go together with a change of the field numbers.
  return QString::fromUtf16(kLaterColumns[i - 21]);
}

// Returns null for a number out of range and for the cycle on a side without one, so callers test
// the result.
QWidget* frmPartner::field(int i) const {
  if (i == kNote2) return CusTxt32;
  if (i < 0 || i >= kFieldCount) return nullptr;
  return CusTxt[std::size_t(i)];
}

QString frmPartner::fieldText(int i) const {
  if (i == kNote2) return CusTxt32->toPlainText();
  const QLineEdit* box = i >= 0 && i < kFieldCount ? CusTxt[std::size_t(i)] : nullptr;
  return box ? box->text() : QString();
}

void frmPartner::setFieldText(int i, const QString& text) {
  if (i == kNote2) {
    CusTxt32->setPlainText(text);
  } else if (QLineEdit* box = i >= 0 && i < kFieldCount ? CusTxt[std::size_t(i)] : nullptr) {
    platform::showValue(box, text);
  }
}

// Returns -1 for a widget that is not a numbered field, such as a choice box or a check box;
// eventFilter() then handles those separately. Empty slots are skipped before the comparison.
int frmPartner::indexOf(QObject* o) const {
  if (o == CusTxt32) return 32;
  for (int i = 0; i < kFieldCount; ++i)
    if (CusTxt[std::size_t(i)] && CusTxt[std::size_t(i)] == o) return i;
  return -1;
}

// Collects what is on screen, untrimmed and keyed by column name. writeRecord() and the mirrored
// record both start from this same picture of the window.
PartnerForm frmPartner::form() const {
  PartnerForm f;
  for (int i = 0; i < kFieldCount; ++i)
    if (!columnOf(i).isEmpty()) f.texts.insert(columnOf(i), fieldText(i));
  for (int k = 0; k < 6; ++k) f.texts.insert(side_.choiceColumns()[k], Cmb_Cus[std::size_t(k)]->currentText());
  f.suspended = Check1->isChecked();
  f.mirrored = Check2->isChecked();
  return f;
}

void frmPartner::fillChoiceLists() {
  // Refilled lists keep the text each box shows, so a record on screen keeps its values.
  const QStringList* lists[] = {&settings_.industries, &settings_.jobTitles, nullptr, &settings_.creditStandings,
                                nullptr, nullptr};
  // Held in a named variable because lists[5] points to it until the loop ends. The null entries
  // are the boxes whose lists never change.
  const QStringList billing = billingMethods();
  lists[5] = &billing;
  for (int k = 0; k < 6; ++k) {
    if (!lists[k]) continue;
    QComboBox* box = Cmb_Cus[std::size_t(k)];
    const QString shown = box->currentText();
    box->clear();
    box->addItems(*lists[k]);
    // Adding entries to an emptied box selects the first one and puts its text in the box, so the
    // text saved before clear() has to be put back last.
    box->setEditText(shown);
  }
}

// --- The record pipeline's steps -------------------------------------------------------------------------------

void frmPartner::prepareWindow() {
  // The frame 150 twips from the screen's left and 200 from its top.
  platform::placeFromScreenCorner(this, QPoint(twipsToPx(150), twipsToPx(200)));
  fillChoiceLists();
  Combo1->setCurrentIndex(0);
  Txt4->clear();
  SetupHistoryGrid(*fa);
  // The period: the previous calendar month.
  const QDate today = platform::clock().today();
  // Both ends are reckoned from the first of this month. On 15 March they are 1 February and the
  // last day of February, leap years included; in January they fall in December of the year
  // before.
  const QDate first = QDate(today.year(), today.month(), 1);
  const QString mask = DateInputMask(session().gDateMask);
  // The mask goes in before the dates, so that they are entered into a box that already has its
  // final format.
  for (QLineEdit* box : MBox_Imp) box->setInputMask(mask);
  MBox_Imp[0]->setText(LongToDateStr(DateToLong(first.addMonths(-1))));
  MBox_Imp[1]->setText(LongToDateStr(DateToLong(first.addDays(-1))));
}

void frmPartner::clearForm() {
  fields_.clear();
  // An empty form shows a cycle of 0 and not a blank. The read-only boxes below are outside the
  // field map, so its clear() does not reach them.
  if (side_.hasCycle) CusTxt[kCycle]->setText(QStringLiteral("0"));
  for (QLineEdit* box : RTxt) box->clear();
}

void frmPartner::showRecord() {
  const db::Snapshot& r = records();
  for (int i = 0; i < kFieldCount; ++i) {
    const QString column = columnOf(i);
    if (column.isEmpty()) continue;
    const QVariant value = r.value(column);
    // The creation date is stored as a number and needs turning into a date text; the value is
    // clamped to 32 bits first, so an oversized one cannot overflow. The other fields are shown as
    // plain text.
    setFieldText(i, i == kCreated ? LongToDateStr(text::clampToInt<qint32>(NzNum(value))) : NzStr(value));
  }
  // Setting the text and not an index also shows a stored value that is no longer in the list.
  for (int k = 0; k < 6; ++k) Cmb_Cus[std::size_t(k)]->setEditText(NzStr(r.value(side_.choiceColumns()[k])));
  Check1->setChecked(NzNum(r.value(QStringLiteral("暫停往來"))) != 0);
  Check2->setChecked(NzNum(r.value(side_.mirrorFlag)) != 0);
  // Reads the code back from its box, so it has to follow the loop that fills the fields.
  RTxt[kLastTradeDate]->setText(GetLastTradeDate(side_.lastTradeTable, fieldText(kCode)));
  if (!settings_.showTrading) return;
  // Opening shows its record before the period applies: that refresh finds nothing, so the list starts empty
  // (the refresh button or the next record fills it) and 交易歷史 is emptied as by any refresh.
  if (loading_)
    stageOpeningHistory();
  else
    FillTradeHistory();
}

void frmPartner::applyModeEditability(RecordMode m) {
  // The first call ends the opening phase: from then on showRecord() fills the trading history
  // instead of staging an empty one.
  loading_ = false;
  fields_.applyMode(m);
  const bool edit = m != RecordMode::Browse;
  // These locks come after applyMode(), which sets every mapped field by the mode and would
  // otherwise open them again. The creation date is never typed by hand, and the code is closed to
  // typing while numbers are automatic.
  CusTxt[kCreated]->setReadOnly(true);
  if (edit && numbersAutomatic()) fields_.lock(CusTxt[kCode]);
  for (auto& pair : UpDown)
    for (QToolButton* b : pair)
      if (b) b->setEnabled(edit);
  // The customer editor disables its frames outside the edit states; the supplier editor only locks its boxes.
  if (side_.customer)
    for (QGroupBox* f : Frame) f->setEnabled(edit);
  // One button has two uses: it copies a partner into a new record, or finds one while browsing.
  // In an edit it is off, since either would disturb the open record. It stands outside the
  // frames, so a customer window that disables them while browsing still offers it.
  Command5->setText(m == RecordMode::Adding ? QStringLiteral("複製") : QStringLiteral("速查"));
  Command5->setEnabled(m != RecordMode::Editing);
}

// The checks go from cheap to costly and stop at the first that fails, with the focus on the field
// to correct. Blank fields are judged on trimmed text, so a name of spaces counts as empty.
bool frmPartner::validateSave() {
  const QString code = fieldText(kCode).trimmed();
  const QString name = fieldText(kName).trimmed();
  if (code.isEmpty()) {
    platform::inform(QStringLiteral("編號空白,請重新輸入!"), QStringLiteral("編號空白"));
    focusField(kCode);
    return false;
  }
  if (name.isEmpty()) {
    platform::inform(QStringLiteral("名稱空白,請重新輸入!"), QStringLiteral("名稱空白"));
    focusField(kName);
    return false;
  }
  if (!ConfirmDuplicateName(side_.table, code, name, modeText())) {
    focusField(kName);
    return false;
  }
  // Applies to new records alone. A typed code that exists is refused, while an automatic one is
  // replaced and the save goes on. A code changed in an edit is not looked up here; its clash is
  // reported by reportDuplicateNumber().
  if (mode() == RecordMode::Adding && CodeExistsInBasic(side_.table, code)) {
    if (!numbersAutomatic()) {
      platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
      focusField(kCode);
      return false;
    }
    setFieldText(kCode, proposeNumber());  // taken meanwhile by another workstation: the next free code, silently
  }
  return true;
}

// A code another partner holds (a typed code changed in an edit, or one stored meanwhile by another workstation)
// gets the editor's own duplicate message, as the check before a new record's save gives it.
void frmPartner::reportDuplicateNumber(const platform::ErrorText&) {
  platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
  focusField(kCode);
}

std::optional<records::RecordPostings> frmPartner::planSave() {
  // Cleared at the start of each plan, as an earlier save may have left it set and writeDetails()
  // would then rename documents nobody was asked about.
  renamePlanned_ = false;
  records::RecordPostings postings;
  // The mirror code is checked for a new record with the mirror box ticked; a failed check returns
  // no postings at all, unlike the empty postings of an ordinary save.
  if (mode() == RecordMode::Adding && Check2->isChecked() && !CheckMirrorCode(side_, fieldText(kCode).trimmed()))
    return std::nullopt;
  // The rename question comes before the save begins, so that the record and the documents are written together.
  if (mode() == RecordMode::Editing && settings_.askRename && fieldText(kName).trimmed() != nameAtEdit_.trimmed()) {
    // Reached when the trimmed names differ, so added or removed outer spaces do not raise the
    // question. With any answer but Yes the record gets its new name and existing documents keep
    // the old one.
    const QString question = QStringLiteral("重大更新！\n變更") + side_.table +
                             QStringLiteral("名稱，請問是否同時修正系統內全部單據名稱？");
    if (platform::prompter().message(question, QStringLiteral("變更名稱"), platform::Icon::Information,
                                     platform::Buttons::YesNo) == platform::Answer::Yes) {
      renamePlanned_ = true;
      postings.files = renameFiles(side_);
    }
  }
  return postings;
}

void frmPartner::writeRecord(db::Snapshot& r, SaveRun&) {
  for (const auto& [column, value] : storedValues(side_, form())) r.setValue(column, value);
}

// Both steps write through the same run as the record. The mirrored record is stored on each save
// with the box ticked, for new and edited partners alike; the rename needs the decision of
// planSave() and the old name kept by editStarted().
void frmPartner::writeDetails(SaveRun& run) {
  if (Check2->isChecked()) StoreMirrorRecord(run, side_, form());
  if (renamePlanned_)
    PropagatePartnerRename(run, side_, lockedNumber(), nameAtEdit_.trimmed(), fieldText(kName).trimmed());
}

// Used both for the number offered to a new record and by validateSave() when that number has been
// taken in the meantime.
QString frmPartner::proposeNumber() { return GetNextCode(side_.table, settings_.prefix, settings_.serialWidth); }

void frmPartner::prepareNewRecord() {
  // Each box takes its first entry, and a box with an empty list is left alone. As no choice is
  // activated, the first grade does not bring its discount along; the discount starts from the 0
  // set below.
  for (QComboBox* box : Cmb_Cus) {
    if (box->count() > 0) box->setCurrentIndex(0);
  }
  setFieldText(kClosingDay, QStringLiteral("25"));
  setFieldText(kCreated, FormatDispDate(platform::clock().today()));
  setFieldText(kDiscount, QStringLiteral("0"));
  setFieldText(kTermDays, QStringLiteral("0"));
  if (side_.hasCycle) setFieldText(kCycle, QStringLiteral("0"));
  Check1->setChecked(false);
  Check2->setChecked(false);
}

// Keeps the name as it was before the user's changes: planSave() compares with it, and the rename
// looks for it in the documents.
void frmPartner::editStarted() { nameAtEdit_ = fieldText(kName); }

std::optional<QString> frmPartner::chooseRecordToFind() {
  return partnerDialogs().findPartner(this, side_);
}

void frmPartner::runSettings() {
  partnerDialogs().editSettings(this, side_);
  // The settings are read again whether or not the dialog changed them, and before the lists,
  // which are filled from settings_.
  settings_ = loadPartnerSettings(side_);
  fillChoiceLists();
}

// --- The trading history ----------------------------------------------------------------------------------------

void frmPartner::FillTradeHistory() {
  try {
    const BusyCursor busy;  // gone before an error box shows
    const HistoryFilter filter{Combo1->currentText(), Txt4->text()};
    // An empty filter text is passed on as it is; the code comes from the box, so the record must
    // be on screen before this runs.
    std::vector<HistoryLine> lines = readHistoryLines(side_, fieldText(kCode), DateStrToLong(MBox_Imp[0]->text()),
                                                      DateStrToLong(MBox_Imp[1]->text()), filter);
    showHistory(*fa, lines);
    // The workstation's 交易歷史 receives the lines as soon as the list is on screen: nothing waits for that copy.
    QTimer::singleShot(0, this, [this, staged = std::move(lines)] {
      // This runs later from the event loop, where the outer try no longer covers it, so it
      // catches its own errors. The lines were moved into the lambda after the list was drawn, and
      // the timer is tied to the window: if that is destroyed first, the copy is dropped.
      try {
        stageHistory(staged);
      } catch (const std::exception& e) {
        platform::showError(e, QStringLiteral(" "), QStringLiteral("查詢錯誤"));
      }
    });
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QStringLiteral("查詢錯誤"));
  }
}

// Stages an empty set of lines. An error is shown and ends here, so the record being displayed
// still opens.
void frmPartner::stageOpeningHistory() {
  try {
    stageHistory({});
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QStringLiteral("查詢錯誤"));
  }
}

// The picker starts from the date in the box, and a cancelled pick leaves that date. The list is
// not read again until the refresh button is pressed or another record is shown.
void frmPartner::pickDate(int i) {
  QLineEdit* box = MBox_Imp[std::size_t(i)];
  if (const std::optional<qint32> date = partnerDialogs().pickDate(this, DateStrToLong(box->text())))
    box->setText(LongToDateStr(*date));
}

void frmPartner::pickProduct() {
  const std::optional<CodeAndText> product = partnerDialogs().pickProduct(this);
  if (!product) return;
  // The filter box receives the code or the name to match what Combo1 says it filters by. Changing
  // Combo1 afterwards does not convert the text.
  Txt4->setText(Combo1->currentText() == QStringLiteral("品號") ? product->first : product->second);
}

void frmPartner::quickFind() {
  const std::optional<CodeAndText> picked =
      partnerDialogs().pickPartner(this, side_.table, mode() == RecordMode::Adding);
  // A cancelled pick and a pick without a code both leave the window as it is.
  if (!picked || picked->first.isEmpty()) return;
  if (mode() == RecordMode::Adding) {
    // Copying a partner into a new record: its code and name marked "-1", nothing else of it.
    setFieldText(kCode, picked->first + QStringLiteral("-1"));
    // A partner "A01" named "X" gives a new record "A01-1" named "X-1". Both stay open to the
    // checks of validateSave() like values entered by hand.
    setFieldText(kName, picked->second + QStringLiteral("-1"));
    return;
  }
  // The partner may have been deleted between the pick and this point, so its existence is checked
  // before the window moves to it.
  if (!CodeExistsInBasic(side_.table, picked->first)) {
    platform::inform(QStringLiteral("查無選取資料！"), QStringLiteral("速查"));
    // The record on display may be gone too: the set's row is shown as stored.
    recordController().showStoredRow();
    ShowModeState();
    return;
  }
  // Found as the find key finds it: a partner another workstation deleted meanwhile is not found, and the record on
  // display stays, shown as stored now.
  recordController().showRecordOf(picked->first);
  ShowModeState();
}

// --- Field aids ---------------------------------------------------------------------------------------------------

void frmPartner::showTabOf(QWidget* w) {
  // Finds the page by ancestry, so it also works for boxes nested in a row inside a frame.
  for (int t = 0; t < SSTab1->count(); ++t)
    if (SSTab1->widget(t)->isAncestorOf(w)) SSTab1->setCurrentIndex(t);
}

void frmPartner::focusField(int i) {
  QWidget* w = field(i);
  if (!w) return;
  // The page comes to the front first, because a widget on a hidden page does not take the focus
  // until it is shown.
  showTabOf(w);
  w->setFocus();
  // The caret goes behind the text: after an area has been filled in, that is where the street
  // belongs.
  if (auto* box = qobject_cast<QLineEdit*>(w)) box->setCursorPosition(int(box->text().size()));
}

// Walks the Enter order past disabled widgets and read-only line edits. When the code box is
// read-only, the name comes next and is returned if it is open.
QWidget* frmPartner::firstBoxToFill() const {
  for (QWidget* w : order_) {
    const auto* box = qobject_cast<const QLineEdit*>(w);
    if (w->isEnabled() && !(box && box->isReadOnly())) return w;
  }
  return nullptr;
}

// Fills in a suggestion as the user arrives at an empty field and leaves existing text alone. With
// a short name length of 4, a name of ten characters suggests its first four; the invoice title
// takes the whole name.
void frmPartner::fieldEntered(int i) {
  if (!editing()) return;
  if (i == kShortName && fieldText(kShortName).isEmpty())
    setFieldText(kShortName, fieldText(kName).left(settings_.shortNameLength));
  if (i == kInvoiceTitle && fieldText(kInvoiceTitle).isEmpty()) setFieldText(kInvoiceTitle, fieldText(kName));
}

void frmPartner::moveFocus(QWidget* from, bool forward) {
  const auto it = std::find(order_.begin(), order_.end(), from);
  if (it == order_.end()) return;
  // A signed position, because a step back from the first field gives -1. The loop tests the range
  // before it looks at the entry, and a run off either end leaves the focus where it is.
  std::ptrdiff_t at = it - order_.begin();
  do {
    // Disabled widgets are passed over, for instance the term days after a billing method without
    // a payment period. Read-only boxes are enabled and so are still visited.
    at += forward ? 1 : -1;
  } while (at >= 0 && at < std::ptrdiff_t(order_.size()) && !order_[std::size_t(at)]->isEnabled());
  if (at < 0 || at >= std::ptrdiff_t(order_.size())) return;
  QWidget* target = order_[std::size_t(at)];
  showTabOf(target);
  target->setFocus();
}

// Returns true when the key is used up and must not reach the box, false to let the box handle it.
bool frmPartner::fieldKey(int i, QKeyEvent* key) {
  const int k = key->key();
  if (k == Qt::Key_F3) {
    if (editing() && settings_.helperInput) OpenFieldHelper(i);
    return true;
  }
  if (k == Qt::Key_F5) {
    const QString phrase = partnerDialogs().pickPhrase(this);
    if (!phrase.isEmpty()) setFieldText(i, fieldText(i) + phrase);
    return true;
  }
  if (k == Qt::Key_F6) {
    SavePhraseFromSelection(i == kNote2 ? CusTxt32->textCursor().selectedText()
                                        : CusTxt[std::size_t(i)]->selectedText());
    return true;
  }
  if (i == kNote2) return false;  // the multi-line note keeps its keys
  if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) {
    // Down moves on in every mode, Enter only while editing, but both are used up either way. The
    // cycle is not in order_, so nothing follows it.
    if (i != kCycle && (editing() || k == Qt::Key_Down)) moveFocus(field(i), true);
    return true;
  }
  if (k == Qt::Key_Up) {
    // The cycle has no place in order_, so its way back to the note is given here. The code is the
    // first field and has nothing before it.
    if (i == kCycle) focusField(kNote2);
    else if (i != kCode) moveFocus(field(i), false);
    return true;
  }
  const QString typed = key->text();
  // Keys without text and control characters such as Backspace, code 8, pass straight to the box;
  // the number filters below judge printable characters.
  if (typed.isEmpty() || typed.at(0).unicode() < 32) return false;
  const int code = typed.at(0).unicode();
  // A filter result of 0 means the character is refused: the comparison gives true and the box
  // never sees the key. The decimal filter also gets the present text, as its answer may depend on
  // what is already there.
  if (digitsField(i)) return KeyDigitsOnly(code) == 0;
  if (decimalField(i)) return KeyDecimalOnly(code, fieldText(i)) == 0;
  return false;
}

bool frmPartner::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut &&
      type != QEvent::MouseButtonDblClick)
    return RecordWindow::eventFilter(watched, event);
  // The cast is valid only after the widget test. Events of other windows, including the drop-down
  // list of a choice box, are left to the base class.
  if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
    return RecordWindow::eventFilter(watched, event);
  if (RecordWindow::eventFilter(watched, event)) return true;  // Alt + a key's letter
  if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
    // A choice box is light green while it has the focus.
    for (QComboBox* box : Cmb_Cus)
      if (watched == box || watched == box->lineEdit()) {
        QPalette palette = box->palette();
        // An editable choice box contains a line edit of its own, so the event may arrive on
        // either and both are tested. The event is only observed: false lets the box take or lose
        // the focus as usual.
        palette.setColor(QPalette::Base, type == QEvent::FocusIn ? QColor(240, 255, 240) : QPalette().color(QPalette::Base));
        box->setPalette(palette);
        return false;
      }
  }
  if (type == QEvent::FocusOut) return false;
  const int i = indexOf(watched);
  if (i >= 0) {
    if (type == QEvent::FocusIn) {
      if (!(i == kCode && numbersAutomatic())) fieldEntered(i);
      return false;
    }
    if (type == QEvent::MouseButtonDblClick) {
      // Using up the double click keeps the box from selecting a word behind the helper. With the
      // helper setting off, or outside an edit, the usual selection remains.
      if (editing() && settings_.helperInput) {
        OpenFieldHelper(i);
        return true;
      }
      return false;
    }
    return fieldKey(i, static_cast<QKeyEvent*>(event));
  }
  // The choice boxes (or their text boxes) and the check boxes move on with Enter while editing.
  if (type == QEvent::KeyPress && editing()) {
    const int k = static_cast<QKeyEvent*>(event)->key();
    if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
    QWidget* w = static_cast<QWidget*>(watched);
    for (QComboBox* box : Cmb_Cus)
      if (w == box || w == box->lineEdit()) {
        // order_ holds the choice box and not its inner line edit, so the search has to start from
        // the box even when the key arrived on the line edit.
        moveFocus(box, true);
        return true;
      }
    if (w == Check1 || w == Check2) {
      moveFocus(w, true);
      return true;
    }
  }
  return false;
}

void frmPartner::printRecord() { printPartnerCard(side_, CusTxt[kCode]->text(), this); }

// Opens the input aid that suits the field; a field without one just gets the focus back. A
// cancelled aid returns no value and the text stays as it was.
void frmPartner::OpenFieldHelper(int i) {
  PartnerDialogs& d = partnerDialogs();
  // Shared by the simple fields: the limit is the length passed to the keypad, and digits tells
  // whether it is asked for digits alone.
  auto keypad = [&](int limit, bool digits) {
    if (const std::optional<QString> text = d.keypad(this, fieldText(i), limit, digits)) setFieldText(i, *text);
  };
  if (i == kPostcode || i == kDeliveryPostcode || i == kInvoicePostcode) {
    if (const std::optional<QString> text = d.keypad(this, fieldText(i), 3, true)) {
      setFieldText(i, *text);
      // Passing false leaves the phone and the fax out of this call; the delivery and invoice
      // postcodes have no bearing on them.
      FillAreaFromPostcode(i, false);
    }
  } else if (i == kAddress || i == kDeliveryAddress || i == kInvoiceAddress) {
    // The postcode of an address is the field before it, so i - 1 and i go in together and come
    // back together.
    const std::optional<CodeAndText> chosen = d.postalWindow(this, fieldText(i - 1), fieldText(i));
    // The window may have changed the shared address-copy switch.
    settings_.copyAddress = addressCopyOn();
    if (chosen) {
      setFieldText(i - 1, chosen->first);
      setFieldText(i, chosen->second);
      // Only the company address spreads: with the switch on, its postcode and address overwrite
      // those for delivery and invoices. Choosing a delivery or invoice address changes that pair
      // alone.
      if (i == kAddress && settings_.copyAddress)
        for (int n : {kPostcode, kDeliveryPostcode, kInvoicePostcode}) {
          setFieldText(n, chosen->first);
          setFieldText(n + 1, chosen->second);
        }
    }
  } else if (i == kPhone || i == kFax) {
    keypad(30, false);
  } else if (i == kTaxId) {
    keypad(8, true);
  } else if (i == kClosingDay) {
    keypad(2, true);
  } else if (i == kEmail || i == kWebsite || i == kNote1) {
    keypad(50, false);
  } else if (i == kDiscount || i == kTermDays) {
    keypad(3, true);
  }
  // Runs last, so the focus ends on the field the aid was opened for, even if filling the area had
  // moved it to the address.
  focusField(i);
}

// Puts the area of a postcode in front of the address that follows it. An unknown postcode leaves
// the address alone, yet the phone part below still runs when it is asked for.
void frmPartner::FillAreaFromPostcode(int index, bool fillPhone) {
  const QString postcode = fieldText(index);
  if (const std::optional<QString> area = partnerDialogs().areaOfPostcode(postcode)) {
    const int address = index + 1;
    const QString now = fieldText(address);
    if (now.isEmpty()) {
      setFieldText(address, *area);
      // An address that already begins with the area needs nothing, so repeating the same postcode
      // does not add it twice. Otherwise the user decides, and the area is put before the text:
      // "區" and "路1號" become "區路1號".
      focusField(address);
    } else if (!now.startsWith(*area)) {
      if (platform::prompter().message(QStringLiteral("地址已輸入是否再加入郵遞區號的地區？"), QStringLiteral("地址"),
                                       platform::Icon::Information,
                                       platform::Buttons::OkCancel) == platform::Answer::Ok) {
        setFieldText(address, *area + now);
        focusField(address);
      }
    }
  }
  if (!fillPhone) return;
  // An existing phone number is never replaced. The postcode is read as a number and clamped to
  // the range of int before the lookup.
  if (fieldText(kPhone).isEmpty())
    setFieldText(kPhone, PhoneAreaCodeFromPostcode(text::clampToInt<int>(text::readNumber(postcode))));
  // The fax takes whatever the phone now holds: the area code just filled in, or the full number
  // if one was already there.
  if (fieldText(kFax).isEmpty()) setFieldText(kFax, fieldText(kPhone));
}

// k is the number of the choice box: the grade (2) sets its discount, the billing method (5) rules
// the term days, and the other boxes have no side effect.
void frmPartner::choiceChosen(int k, int index) {
  if (k == 2) {
    setFieldText(kDiscount, text::numberText(settings_.discountOf(index)));
  } else if (k == 5) {
    // Only the monthly terms with a payment period keep the days open.
    const bool withDays = index == 0 || index == 1;
    // The days return to 0 before the box is closed, so no value stays behind in a field the user
    // can no longer change.
    if (!withDays) setFieldText(kTermDays, QStringLiteral("0"));
    CusTxt[kTermDays]->setEnabled(withDays);
  }
}

void frmPartner::count(int counter, int step) {
  struct Rule {
    int field;
    double low, high;
  };
  // The order must match the first index of UpDown. An upper bound of 1e300 stands for no
  // practical limit, while the closing day has to stay between 1 and 31.
  static const Rule rules[] = {
      {kDiscount, 0, 1e300}, {kClosingDay, 1, 31}, {kTermDays, 0, 1e300}, {kCycle, 0, 1e300}};
  const Rule& r = rules[counter];
  if (QLineEdit* box = CusTxt[std::size_t(r.field)]) stepNumberBox(box, step, r.low, r.high);
}

// 0 fills the delivery address and 1 the invoice address from the company's. Text already there is
// overwritten without a question.
void frmPartner::copyAddress(int which) {
  const int code = which == 0 ? kDeliveryPostcode : kInvoicePostcode;
  setFieldText(code, fieldText(kPostcode));
  setFieldText(code + 1, fieldText(kAddress));
}

}  // namespace ganu::partners
