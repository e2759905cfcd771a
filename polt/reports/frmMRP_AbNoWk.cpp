/*
 * Runs the window in which abnormality reports are browsed, written, closed and printed. The
 * reports read from the database stay in rows_, and pos_ is the one shown, or -1 for none.
 * FormMode is empty while browsing and otherwise holds the adding or editing text. Toolbar
 * commands pass through RunCommand, after which RefreshState derives the buttons and the status
 * line from the mode, the row count and InputSql. ShowRecord carries a row into the boxes and
 * formValues carries the boxes back, both through the same column tables. Form_Load has to run
 * before the commands have rows to work on.
 */
#include "polt/reports/frmMRP_AbNoWk.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/db/Error.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/text/Literal.h"
#include "platform/services/Twips.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/ShownValue.h"
#include "platform/widgets/TypingLimit.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/Helpers.h"
#include "polt/core/RocDates.h"
#include "polt/core/Session.h"
#include "polt/reports/ReportLayouts.h"
#include "polt/reports/WindowParts.h"
#include "polt/reports/frmMRP_AbNoWkP.h"
#include "polt/reports/frmMRP_AbNoWkS.h"
#include "polt/reports/frmMRP_AbNoWkg.h"
#include "polt/reports/frmTxt.h"
#include "polt/reports/frmUser_Sel.h"
#include "polt/shell/Named.h"
#include "polt/shell/ShellHooks.h"
#include "polt/shell/frmDate.h"

namespace polt::reports {

using shell::named;

// The dialogs this window creates are run through this function, so replacing it lets a caller set
// their results without a modal loop.
std::function<void(QDialog&)> frmMRP_AbNoWk::showDialog = [](QDialog& d) { d.exec(); };
// The shell's hook is looked up at each call. Without one the path is empty, which CmdFile_Click
// treats the same as a cancelled choice.
std::function<QString(QWidget*)> frmMRP_AbNoWk::choosePicture = [](QWidget*) {
  const auto& choose = shell::shellHooks().chooseFile;
  return choose ? choose(QStringLiteral("開啟圖檔"),
                         QStringLiteral("所有圖檔 (*.bmp *.ico *.wmf *.jpg *.gif);;點陣圖 (*.bmp);;圖示檔(*.ico);;中繼檔 (*.wmf);;"
                                        "Jpeg檔 (*.jpg);;Gif檔 (*.gif);;所有檔案 (*)"),
                         QString())
                : QString();
};
// Set this before a window is built: the customer search button is enabled or disabled once, in
// buildControls, by whether a function is present.
std::function<std::optional<std::pair<QString, QString>>(QWidget*)> frmMRP_AbNoWk::searchCustomer;

namespace {

// These texts are both the values of FormMode and what the second status panel shows, so changing
// one changes the visible text as well.
const QString kAdding = QStringLiteral("新增");
const QString kEditing = QStringLiteral("修改");
// ShowRecord puts this prefix before the stored persons and formValues takes it off again; a label
// text set without it would still be stored as it stands.
const QString kPersons = QStringLiteral("相關人員：");
constexpr int kMultiLine[] = {7, 9, 11, 12, 20};

// Columns of the text boxes Txt_Abs(0) .. (24).
const char* const kBoxColumns[25] = {"編號", "客戶名稱", "發料單號", "貨品編號", "品名規格", "退修量", "退製量", "異常事項", "受理人",
                                     "異常原因", "指定處理", "異常處理", "防止對策", "填寫人", "說明一", "說明二", "說明三",
                                     "重工費用", "報廢費用", "補料費用", "備註", "主管結案", "電話", "傳真", "連絡人"};
// Columns of the check boxes that are stored one by one.
const std::pair<int, const char*> kCheckColumns[] = {{0, "客戶"},       {1, "廠內"},       {2, "附件有"},     {3, "附件圖"},
                                                     {4, "附件相"},     {7, "圖面找出"},   {19, "確認一OK"}, {20, "確認一NO"},
                                                     {21, "確認二OK"}, {22, "確認二NO"}, {23, "確認三OK"}, {24, "確認三NO"},
                                                     {27, "連絡"}};
// The position is the index of the date box in MBox_Imp. It is not the order on the tab, where box
// 4 stands right beside box 0.
const char* const kDateColumns[5] = {"受理日期", "交貨日期", "完成日期", "結案日期", "預完成日"};
// The check boxes of 相關單位, in the order of its thirteen characters.
constexpr int kUnitBoxes[13] = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 25, 26};

bool isMultiLine(int i) {
  for (int m : kMultiLine)
    if (m == i) return true;
  return false;
}

// A command that failed: a file another workstation holds in the busy box, anything else as "執行錯誤,代碼:  number
// description" titled "系統錯誤".
void reportExecutionError(const std::exception& e) {
  if (platform::reportBusyFailure(e)) return;
  QString text = QString::fromStdString(e.what());
  if (const auto* numbered = dynamic_cast<const platform::NumberedError*>(&e))
    text = QString::number(numbered->number()) + QLatin1Char(' ') + numbered->description();
  platform::inform(QStringLiteral("執行錯誤,代碼:  ") + text, QStringLiteral("系統錯誤"));
}

}  // namespace

// Only builds the controls. Reading the reports is left to Form_Load, so a caller can set InputSql
// and the EditMd values in between.
frmMRP_AbNoWk::frmMRP_AbNoWk(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmMRP_AbNoWk"));
  setWindowTitle(QStringLiteral("製品異常處理單"));
  buildControls();
}

frmMRP_AbNoWk::~frmMRP_AbNoWk() = default;

// The input boxes are created first, under Frame1, and placed on the tabs afterwards; adding them
// to a tab's layout moves them under that tab. Their index decides the column they are stored in,
// so an index must stay in step with the column tables above.
void frmMRP_AbNoWk::buildControls() {
  Toolbar1 = named(new QToolBar(this), QStringLiteral("Toolbar1"));
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
  struct Button {
    const char* key;
    const char* caption;
    char alt;
    const char* tip;
    bool separatorAfter;
  };
  const Button list[] = {{"mButton1", "新增(&A)", 'A', "進入新增模式", false}, {"mButton2", "修改(&E)", 'E', "修改這筆資料", false},
                         {"mButton3", "刪除(&D)", 'D', "刪除這筆資料", true},  {"mButton4", "取消(&C)", 'C', "取消寫入資料", false},
                         {"mButton5", "存檔(&I)", 'I', "確定寫入資料", true},  {"mButton6", "首筆(&F)", 'F', "切換到第一筆資料", false},
                         {"mButton7", "上筆(&G)", 'G', "切換到上一筆資料", false}, {"mButton8", "下筆(&N)", 'N', "切換到下一筆資料", false},
                         {"mButton9", "末筆(&L)", 'L', "切換到最後一筆資料", true}, {"mButton10", "查詢(&Q)", 'Q', "列印報表", false},
                         {"mButton11", "列印(&P)", 'P', "", true},           {"mButton12", "設定(&S)", 'S', "客戶/廠商相關參數設定", false},
                         {"mButton13", "離開(&X)", 'X', "關閉程式", false}};
  for (const Button& b : list) {
    QAction* action = Toolbar1->addAction(QString::fromUtf8(b.caption));
    const QString key = QString::fromLatin1(b.key);
    action->setObjectName(key);
    action->setToolTip(QString::fromUtf8(b.tip));
    // Qt numbers its letter keys consecutively, so the distance from 'A' finds the key: 'E' - 'A'
    // is 4, and Key_A + 4 is Key_E. The letter must be a capital.
    action->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_A + (b.alt - 'A'))));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, key] { RunCommand(key); });
    buttons[key] = action;
    if (b.separatorAfter) Toolbar1->addSeparator();
  }
  buttons[QStringLiteral("mButton12")]->setEnabled(false);
  // Every key stays on the bar, 離開 included: the window is never laid out narrower than the whole bar, however
  // it is sized when it opens.
  Toolbar1->setMinimumWidth(Toolbar1->sizeHint().width());

  Frame1 = named(new QGroupBox(QStringLiteral("異常處理單"), this), QStringLiteral("Frame1"));
  for (int i = 0; i < 25; ++i) {
    QWidget* box;
    if (isMultiLine(i)) {
      auto* edit = new QPlainTextEdit(Frame1);
      // Lets eventFilter see the keys before the box does, which the phrase shortcuts depend on.
      edit->installEventFilter(this);
      box = edit;
    } else {
      auto* edit = new QLineEdit(Frame1);
      if (i == 22 || i == 23) platform::limitTyping(edit, 30);
      if (i == 24) platform::limitTyping(edit, 8);
      // The form number and the closing mark are filled in by the program, so the user can read
      // and copy them but not type there.
      if (i == 0 || i == 21) {
        edit->setReadOnly(true);
        edit->setStyleSheet(QStringLiteral("background: #E0E0E0"));
      }
      box = edit;
    }
    Txt_Abs[size_t(i)] = named(box, QStringLiteral("Txt_Abs%1").arg(i));
  }
  static const char* checkCaptions[28] = {"客戶", "廠內製品異常處理單", "有", "無附圖面", "有附相片", "退回修改，數量", "退回重作，數量",
                                          "圖面已找出", "會計", "採購", "生管", "業務", "司機", "拆圖", "程式", "沖床", "折板",
                                          "焊接", "塗裝", "OK", "NO(不行)", "OK", "NO(不行)", "OK", "NO(不行)", "組立", "出貨", "已連絡"};
  for (int i = 0; i < 28; ++i)
    Chk_Abs[size_t(i)] = named(new QCheckBox(QString::fromUtf8(checkCaptions[i]), Frame1), QStringLiteral("Chk_Abs%1").arg(i));
  // From 2011 on the ROC year has three digits (2011 - 1911 = 100), so the mask needs one place
  // more. The choice is made once from today's date and holds for all five boxes.
  const QString mask = platform::clock().today().year() >= 2011 ? QStringLiteral("999/99/99;_") : QStringLiteral("99/99/99;_");
  for (int i = 0; i < 5; ++i) {
    MBox_Imp[size_t(i)] = named(new QLineEdit(Frame1), QStringLiteral("MBox_Imp%1").arg(i));
    MBox_Imp[size_t(i)]->setInputMask(mask);
    MBox_Imp[size_t(i)]->setMinimumWidth(MBox_Imp[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) + 16);
    Cmd_Date[size_t(i)] = named(new QPushButton(QStringLiteral(" …"), Frame1), QStringLiteral("Cmd_Date%1").arg(i));
    Cmd_Date[size_t(i)]->setMaximumWidth(Cmd_Date[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral(" …")) + 24);
    connect(Cmd_Date[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmd_Date_Click(i); });
  }
  for (int i = 0; i < 3; ++i) {
    Cmd_User[size_t(i)] = named(new QPushButton(QStringLiteral(" …"), Frame1), QStringLiteral("Cmd_User%1").arg(i));
    connect(Cmd_User[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmd_User_Click(i); });
  }
  Command1 = named(new QPushButton(QStringLiteral(" …"), Frame1), QStringLiteral("Command1"));
  Command1->setEnabled(bool(searchCustomer));
  connect(Command1, &QPushButton::clicked, this, [this] {
    if (!searchCustomer) return;
    if (const auto picked = searchCustomer(this); picked && !picked->first.isEmpty()) setBoxText(1, picked->first);
  });
  Command2 = named(new QPushButton(QStringLiteral("取回製品資料"), Frame1), QStringLiteral("Command2"));
  Command3 = named(new QPushButton(QStringLiteral("結案"), Frame1), QStringLiteral("Command3"));
  connect(Command2, &QPushButton::clicked, this, &frmMRP_AbNoWk::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &frmMRP_AbNoWk::Command3_Click);
  Label1_17 = named(new QLabel(kPersons, Frame1), QStringLiteral("Label1_17"));
  Label1_17->setWordWrap(true);

  SSTab1 = named(new QTabWidget(Frame1), QStringLiteral("SSTab1"));
  auto label = [](QWidget* parent, const char* text) { return new QLabel(QString::fromUtf8(text), parent); };
  // Tab 1: acceptance.
  auto* tab1 = new QWidget;
  auto* g1 = new QGridLayout(tab1);
  // Takes two grid columns: the caption goes in `column`, and the date box with its picker button
  // in the one after it.
  auto dateRow = [&](QGridLayout* g, int row, int column, const char* caption, int i) {
    g->addWidget(label(tab1, caption), row, column);
    auto* h = new QHBoxLayout;
    h->addWidget(MBox_Imp[size_t(i)]);
    h->addWidget(Cmd_Date[size_t(i)]);
    g->addLayout(h, row, column + 1);
  };
  g1->addWidget(label(tab1, "表單編號"), 0, 0);
  g1->addWidget(Txt_Abs[0], 0, 1);
  dateRow(g1, 0, 2, "受理日期", 0);
  dateRow(g1, 0, 4, "預計完成日", 4);
  g1->addWidget(label(tab1, "客戶名稱"), 1, 0);
  auto* customer = new QHBoxLayout;
  customer->addWidget(Txt_Abs[1]);
  customer->addWidget(Command1);
  g1->addLayout(customer, 1, 1);
  g1->addWidget(label(tab1, "發料單號"), 1, 2);
  g1->addWidget(Txt_Abs[2], 1, 3);
  dateRow(g1, 1, 4, "交貨日期", 1);
  g1->addWidget(label(tab1, "貨品編號"), 2, 0);
  g1->addWidget(Txt_Abs[3], 2, 1);
  g1->addWidget(label(tab1, "品名規格"), 2, 2);
  g1->addWidget(Txt_Abs[4], 2, 3, 1, 3);
  auto* attachments = new QHBoxLayout;
  attachments->addWidget(label(tab1, "附件"));
  for (int i : {2, 3, 4, 5}) attachments->addWidget(Chk_Abs[size_t(i)]);
  attachments->addWidget(Txt_Abs[5]);
  attachments->addWidget(Chk_Abs[6]);
  attachments->addWidget(Txt_Abs[6]);
  g1->addLayout(attachments, 3, 0, 1, 6);
  g1->addWidget(label(tab1, "異常事項(抱怨內容)及要求事項"), 4, 0, 1, 6);
  g1->addWidget(Txt_Abs[7], 5, 0, 1, 6);
  dateRow(g1, 6, 0, "希望異常處理完成日期(期限)", 2);
  g1->addWidget(Chk_Abs[7], 6, 2);
  g1->addWidget(label(tab1, "受理人"), 6, 3);
  auto* acceptor = new QHBoxLayout;
  acceptor->addWidget(Txt_Abs[8]);
  acceptor->addWidget(Cmd_User[0]);
  g1->addLayout(acceptor, 6, 4, 1, 2);
  auto* contact = new QHBoxLayout;
  contact->addWidget(label(tab1, "客戶資料 電話："));
  contact->addWidget(Txt_Abs[22]);
  contact->addWidget(label(tab1, "傳真："));
  contact->addWidget(Txt_Abs[23]);
  contact->addWidget(label(tab1, "連絡人："));
  contact->addWidget(Txt_Abs[24]);
  contact->addWidget(Chk_Abs[27]);
  g1->addLayout(contact, 7, 0, 1, 6);
  g1->addWidget(label(tab1, "管理單位主管OK結案："), 8, 0);
  auto* closing = new QHBoxLayout;
  closing->addWidget(Txt_Abs[21]);
  closing->addWidget(Command3);
  g1->addLayout(closing, 8, 1);
  dateRow(g1, 8, 2, "結案日期", 3);
  SSTab1->addTab(tab1, QStringLiteral(" &1 受理項目  "));
  // Tab 2: cause and units.
  auto* tab2 = new QWidget;
  auto* g2 = new QGridLayout(tab2);
  auto* cause = label(tab2, "異常原因(判別說明，用書寫順序詳加說明)");
  cause->setObjectName(QStringLiteral("Label1_13"));
  g2->addWidget(cause, 0, 0, 1, 9);
  g2->addWidget(Txt_Abs[9], 1, 0, 1, 9);
  g2->addWidget(label(tab2, "相關單位"), 2, 0);
  g2->addWidget(label(tab2, "管理："), 2, 1);
  for (int i = 8; i <= 12; ++i) g2->addWidget(Chk_Abs[size_t(i)], 2, i - 6);
  g2->addWidget(label(tab2, "製造："), 3, 1);
  int column = 2;
  // The box numbers jump from 18 to 25, so the column is counted separately: boxes 13 to 18 take
  // columns 2 to 7, and 25 and 26 take 8 and 9.
  for (int i : {13, 14, 15, 16, 17, 18, 25, 26}) g2->addWidget(Chk_Abs[size_t(i)], 3, column++);
  g2->addWidget(Label1_17, 4, 0, 1, 9);
  g2->addWidget(label(tab2, "處理人"), 5, 0);
  auto* handler = new QHBoxLayout;
  handler->addWidget(Txt_Abs[10]);
  handler->addWidget(Cmd_User[1]);
  g2->addLayout(handler, 5, 1, 1, 3);
  g2->addWidget(label(tab2, "異常處理 (處理說明，用書寫順序詳加說明)"), 6, 0, 1, 9);
  g2->addWidget(Txt_Abs[11], 7, 0, 1, 9);
  SSTab1->addTab(tab2, QStringLiteral(" &2 改正、受理單位  "));
  // Tab 3: results.
  auto* tab3 = new QWidget;
  auto* g3 = new QGridLayout(tab3);
  g3->addWidget(label(tab3, "再發防止對策 (處理說明，用書寫順序詳加說明)"), 0, 0, 1, 6);
  g3->addWidget(Txt_Abs[12], 1, 0, 1, 6);
  g3->addWidget(label(tab3, "填寫人"), 2, 0);
  auto* writer = new QHBoxLayout;
  writer->addWidget(Txt_Abs[13]);
  writer->addWidget(Cmd_User[2]);
  g3->addLayout(writer, 2, 1);
  const char* confirmations[] = {"單位主管確認(簽名)：", "受  理  人確認(簽名)：", "客        戶確認(簽名)："};
  // Each confirmation has an OK box, a NO box and an explanation: k = 1 uses check boxes 21 and 22
  // and text box 15.
  for (int k = 0; k < 3; ++k) {
    g3->addWidget(label(tab3, confirmations[k]), 3 + k, 0);
    g3->addWidget(Chk_Abs[size_t(19 + 2 * k)], 3 + k, 1);
    g3->addWidget(Chk_Abs[size_t(20 + 2 * k)], 3 + k, 2);
    g3->addWidget(label(tab3, "說明："), 3 + k, 3);
    g3->addWidget(Txt_Abs[size_t(14 + k)], 3 + k, 4, 1, 2);
  }
  auto* costs = new QHBoxLayout;
  costs->addWidget(label(tab3, "重工費用："));
  costs->addWidget(Txt_Abs[17]);
  costs->addWidget(label(tab3, "報廢費用："));
  costs->addWidget(Txt_Abs[18]);
  costs->addWidget(label(tab3, "補料費用："));
  costs->addWidget(Txt_Abs[19]);
  g3->addLayout(costs, 6, 0, 1, 6);
  g3->addWidget(label(tab3, "備註"), 7, 0);
  g3->addWidget(Txt_Abs[20], 8, 0, 1, 6);
  SSTab1->addTab(tab3, QStringLiteral(" &3 結果確認  "));
  // Tabs 4 to 7: pictures.
  static const char* pictureTabs[] = {"圖一", "圖二", "圖三", "圖四"};
  for (int i = 0; i < 4; ++i) {
    auto* tab = new QWidget;
    auto* g = new QGridLayout(tab);
    Image1[size_t(i)] = named(new QLabel(tab), QStringLiteral("Image1_%1").arg(i));
    Image1[size_t(i)]->setFrameShape(QFrame::Box);
    Image1[size_t(i)]->setScaledContents(true);
    Image1[size_t(i)]->setMinimumSize(320, 200);
    Txt[size_t(i)] = named(new QLineEdit(tab), QStringLiteral("Txt%1").arg(i));
    CmdFile[size_t(i)] = named(new QPushButton(QStringLiteral("..."), tab), QStringLiteral("CmdFile%1").arg(i));
    connect(CmdFile[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdFile_Click(i); });
    g->addWidget(Image1[size_t(i)], 0, 0, 1, 3);
    g->addWidget(label(tab, "圖檔位置："), 1, 0);
    g->addWidget(Txt[size_t(i)], 1, 1);
    g->addWidget(CmdFile[size_t(i)], 1, 2);
    SSTab1->addTab(tab, QString::fromUtf8(pictureTabs[i]));
  }
  auto* frame = new QVBoxLayout(Frame1);
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(Chk_Abs[0]);
  kinds->addWidget(Chk_Abs[1]);
  kinds->addStretch();
  kinds->addWidget(Command2);
  frame->addLayout(kinds);
  frame->addWidget(SSTab1);
  auto* status = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    stbPanel[i] = named(new QLabel(this), QStringLiteral("stbTool%1").arg(i + 1));
    stbPanel[i]->setFrameShape(QFrame::Panel);
    stbPanel[i]->setFrameShadow(QFrame::Sunken);
    status->addWidget(stbPanel[i], i < 2 ? 2 : 1);
  }
  // Time and date are set once, while the window is built, and show when it was opened rather than
  // the running time.
  stbPanel[2]->setText(platform::clock().now().time().toString(QStringLiteral("HH:mm")));
  stbPanel[3]->setText(DateToRocText(platform::clock().today()));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Toolbar1);
  layout->addWidget(Frame1, 1);
  layout->addLayout(status);
  resize(980, 620);
  move(platform::twipsToPx(this, 200), platform::twipsToPx(this, 500));
}

// The cast relies on buildControls, which makes every box either a line edit or a plain text edit;
// a third kind of box would need its own branch here and in setBoxText.
QString frmMRP_AbNoWk::boxText(int i) const {
  QWidget* box = Txt_Abs[size_t(i)];
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
  return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

void frmMRP_AbNoWk::setBoxText(int i, const QString& text) {
  QWidget* box = Txt_Abs[size_t(i)];
  if (auto* line = qobject_cast<QLineEdit*>(box))
    platform::showValue(line, text);
  else
    static_cast<QPlainTextEdit*>(box)->setPlainText(text);
}

// Must run after construction and after InputSql is set. The result of the read and openingFailed
// are separate answers: the second ends the opening, while a read that merely failed still reaches
// RefreshState, which then shows the window as empty.
void frmMRP_AbNoWk::Form_Load() {
  // The reports are the window's opening read. A file held or damaged is said once, and the window does not open;
  // any other failure (a file gone) is said as "number,description", and the window opens with no report.
  const bool read = platform::openingRead(*this, [this] {
    rows_ = loadReports(connection(), InputSql.isEmpty() ? std::nullopt : std::optional<QString>(InputSql));
  }, [](const std::exception& e) { reportFailure(e, QString(), false, QStringLiteral(",")); });
  if (platform::openingFailed(*this)) return;
  if (read) {
    // The full set opens on its last report and a filtered set on its first. With 8 rows that is
    // position 7 or 0; without rows it is -1.
    pos_ = rows_.empty() ? -1 : InputSql.isEmpty() ? int(rows_.size()) - 1 : 0;
    if (pos_ >= 0) ShowRecord();
  }
  RefreshState();
}

db::Connection& frmMRP_AbNoWk::connection() { return windowConnection(connection_); }

// Derives the buttons and the status line anew from the present state, so it can be called after
// any change. The general rule by mode and row count comes first and the exceptions after it,
// since they may only switch a button off.
void frmMRP_AbNoWk::RefreshState() {
  const bool adding = FormMode == kAdding;
  const bool writing = !FormMode.isEmpty();
  const int count = rowCount();
  // While adding, the new report is counted though it is not in rows_ yet: with 12 rows the panel
  // shows 13/13. Browsing at position 4 shows 5/12.
  if (count > 0)
    stbPanel[0]->setText(QStringLiteral("資料錄: %1/%2").arg(adding ? count + 1 : pos_ + 1).arg(adding ? count + 1 : count));
  else
    stbPanel[0]->setText(adding ? QStringLiteral("資料錄: 1/1") : QStringLiteral("資料錄: 0/0"));
  stbPanel[1]->setText(writing ? FormMode : count > 0 ? QString() : QStringLiteral("無資料"));
  for (auto& [key, action] : buttons) {
    bool on;
    if (writing)
      on = key == QLatin1String("mButton4") || key == QLatin1String("mButton5");
    else if (count > 0)
      on = key != QLatin1String("mButton4") && key != QLatin1String("mButton5");
    else
      on = key == QLatin1String("mButton1") || key == QLatin1String("mButton13");
    if (key == QLatin1String("mButton12")) on = false;
    // A set limited by InputSql cannot be written from here; moving, searching, printing and
    // leaving keep the state chosen above.
    if (!InputSql.isEmpty() && (key == QLatin1String("mButton1") || key == QLatin1String("mButton2") ||
                                key == QLatin1String("mButton3") || key == QLatin1String("mButton4") ||
                                key == QLatin1String("mButton5")))
      on = false;
    action->setEnabled(on);
  }
  // The closing acts on the report being written, or on the stored report shown; the filtered set is read-only.
  Command3->setEnabled(writing || (InputSql.isEmpty() && pos_ >= 0 && pos_ < count));
  // Each refresh goes back to the first tab. Code that has just put the focus in a box on another
  // tab must therefore return without a refresh.
  SSTab1->setCurrentIndex(0);
}

// Shows the row from rows_ without reading the database; showStoredAt is the way to get the stored
// state first. An invalid position leaves the boxes as they are, so callers with no row to show
// call ClearForm instead.
void frmMRP_AbNoWk::ShowRecord() {
  if (pos_ < 0 || pos_ >= rowCount()) return;
  const AbnormalityReport& r = rows_[size_t(pos_)];
  for (int i = 0; i < 25; ++i) {
    const QString c = text::u(kBoxColumns[i]);
    setBoxText(i, abnormalityColumnKind(c) == ColumnKind::Number ? text::numberText(r.value(c).toDouble()) : NullToStr(r.value(c)));
  }
  // These two boxes have no column of their own: they are ticked when the quantity beside them is
  // not 0. The loop above must have filled the quantities first.
  Chk_Abs[5]->setChecked(text::readNumber(boxText(5)) != 0);
  Chk_Abs[6]->setChecked(text::readNumber(boxText(6)) != 0);
  for (const auto& [box, c] : kCheckColumns) Chk_Abs[size_t(box)]->setChecked(r.value(text::u(c)).toBool());
  for (int i = 0; i < 5; ++i) {
    const qint32 n = qint32(r.value(text::u(kDateColumns[i])).toLongLong());
    // A stored date of 0 means no date and empties the box; anything else is turned into ROC text.
    platform::showValue(MBox_Imp[size_t(i)], n ? RocNumToText(n) : QString());
  }
  // The loop below takes thirteen entries without checking the length, so unitsOf has to return at
  // least that many, even for a null column.
  const std::vector<bool> units = unitsOf(NullToStr(r.value(QStringLiteral("相關單位"))));
  for (int k = 0; k < 13; ++k) Chk_Abs[size_t(kUnitBoxes[k])]->setChecked(units[size_t(k)]);
  Label1_17->setText(kPersons + NullToStr(r.value(QStringLiteral("相關人員"))));
  for (int i = 0; i < 4; ++i) {
    const QString path = NullToStr(r.value(QStringLiteral("圖%1").arg(i + 1)));
    platform::showValue(Txt[size_t(i)], path);
    showPicture(i, path);
  }
}

// A path whose file is gone or cannot be read as a picture clears the image, while the path itself
// stays in its box and is kept by the next save.
void frmMRP_AbNoWk::showPicture(int i, const QString& path) {
  QImage picture;
  if (!path.isEmpty() && QFileInfo::exists(path)) picture.load(path);
  Image1[size_t(i)]->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

// Empties the controls only. FormMode, pos_ and rows_ stay as they are, and the caller has to set
// them to match the blank form.
void frmMRP_AbNoWk::ClearForm() {
  for (int i = 0; i < 25; ++i) setBoxText(i, QString());
  for (QLineEdit* t : Txt) t->clear();
  for (QLineEdit* m : MBox_Imp) m->setText(QString());
  for (QCheckBox* c : Chk_Abs) c->setChecked(false);
  Label1_17->setText(kPersons);
  for (QLabel* image : Image1) image->setPixmap(QPixmap());
}

// A box on a hidden tab cannot be seen by the user, so the tab that contains it is brought to the
// front before the focus is set.
void frmMRP_AbNoWk::focusBox(QWidget* box) {
  for (int t = 0; t < SSTab1->count(); ++t)
    if (SSTab1->widget(t)->isAncestorOf(box)) SSTab1->setCurrentIndex(t);
  box->setFocus();
}

// Infinity and not-a-number are refused like text that is no number, so neither can reach the
// database from a box.
std::optional<double> frmMRP_AbNoWk::typedNumber(int i) const {
  const std::optional<double> value = text::readTypedNumber(boxText(i));
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

bool frmMRP_AbNoWk::checkTypedValues() {
  // A number box holds one number (blanks skipped) and a date box a date or nothing, so that the save stores what
  // the user typed and never a part of it; the refused box keeps its text and takes the focus.
  for (int i = 0; i < 25; ++i) {
    if (abnormalityColumnKind(text::u(kBoxColumns[i])) != ColumnKind::Number || platform::acceptTypedNumber(boxText(i)))
      continue;
    focusBox(Txt_Abs[size_t(i)]);
    return false;
  }
  for (QLineEdit* date : MBox_Imp) {
    // displayText keeps the mask's blanks and slashes, where text() would leave out the blanks.
    // The date functions used here and in formValues are given this same form.
    const QString typed = date->displayText();
    if (isEmptyDateBox(typed) || readRocText(typed)) continue;
    platform::inform(text::kDateRefusedText, text::kDateRefusedTitle);
    focusBox(date);
    return false;
  }
  return true;
}

// The counterpart of ShowRecord. It expects checkTypedValues to have passed, because a number box
// it cannot read is stored as 0 without a message. Check boxes 5 and 6 are not collected, since
// they follow from the quantities.
AbnormalityReport frmMRP_AbNoWk::formValues() const {
  AbnormalityReport r;
  for (int i = 0; i < 25; ++i) {
    const QString c = text::u(kBoxColumns[i]);
    r.insert(c, abnormalityColumnKind(c) == ColumnKind::Number ? QVariant(typedNumber(i).value_or(0)) : QVariant(boxText(i)));
  }
  for (const auto& [box, c] : kCheckColumns) r.insert(text::u(c), Chk_Abs[size_t(box)]->isChecked());
  for (int i = 0; i < 5; ++i) r.insert(text::u(kDateColumns[i]), RocTextToNum(MBox_Imp[size_t(i)]->displayText()));
  std::vector<bool> units;
  // The order in kUnitBoxes decides the place in the stored text: box 8 is the first entry, box 18
  // the eleventh and box 25 the twelfth.
  for (int box : kUnitBoxes) units.push_back(Chk_Abs[size_t(box)]->isChecked());
  r.insert(QStringLiteral("相關單位"), unitsText(units));
  // The label is the only place that holds the persons between loading and saving, so its text
  // without the prefix is what gets stored.
  r.insert(QStringLiteral("相關人員"), Label1_17->text().remove(kPersons));
  for (int i = 0; i < 4; ++i) r.insert(QStringLiteral("圖%1").arg(i + 1), Txt[size_t(i)]->text());
  return r;
}

// Unknown keys and disabled buttons are ignored, so a direct call is bound by the same rules as a
// click. The state set by RefreshState is therefore what keeps, for example, editing from starting
// without a report. Branches that return early skip the refresh at the end.
void frmMRP_AbNoWk::RunCommand(const QString& key) {
  if (!buttons.count(key) || !buttons[key]->isEnabled()) return;
  try {
    if (key == QLatin1String("mButton1")) {
      New();
    } else if (key == QLatin1String("mButton2")) {
      // Nothing is read or copied here: the boxes already show the report, and the changed mode is
      // what lets the refresh enable saving and cancelling.
      FormMode = kEditing;
    } else if (key == QLatin1String("mButton3")) {
      Delete();
    } else if (key == QLatin1String("mButton4")) {
      Cancel();
    } else if (key == QLatin1String("mButton5")) {
      // Save refreshes by itself once it has finished. After a refusal it must not be refreshed,
      // as that would turn back to the first tab and away from the box to be corrected.
      Save();
      return;
    } else if (key == QLatin1String("mButton6")) {
      // The second argument tells where to look if the report is gone: from the first row onwards,
      // from the last row backwards.
      moveTo(0, 1);
    } else if (key == QLatin1String("mButton9")) {
      moveTo(rowCount() - 1, -1);
    } else if (key == QLatin1String("mButton7")) {
      if (pos_ <= 0) {
        platform::inform(QStringLiteral("資料已在第一筆!"), QStringLiteral("無法操作"));
        pos_ = 0;
        return;
      }
      moveTo(pos_ - 1, -1);
    } else if (key == QLatin1String("mButton8")) {
      if (pos_ >= rowCount() - 1) {
        platform::inform(QStringLiteral("資料已在最末筆!"), QStringLiteral("無法操作"));
        pos_ = rowCount() - 1;
        return;
      }
      moveTo(pos_ + 1, 1);
    } else if (key == QLatin1String("mButton10")) {
      frmMRP_AbNoWkS query(this);
      showDialog(query);
      if (!query.FindNum.isEmpty()) Find(query.FindNum);
    } else if (key == QLatin1String("mButton11")) {
      Print();
    } else if (key == QLatin1String("mButton13")) {
      close();
      return;
    }
  } catch (const std::exception& e) {
    // A command that failed ends any writing mode, and the refresh below then offers the browsing
    // buttons again.
    FormMode.clear();
    reportExecutionError(e);
  }
  RefreshState();
}

// An empty set makes the last row -1, which is ignored here, as is any other position outside the
// set.
void frmMRP_AbNoWk::moveTo(int row, int toward) {
  if (row < 0 || row >= rowCount()) return;
  showStoredAt(row, toward);
}

void frmMRP_AbNoWk::New() {
  BusyPointer busy;
  // The proposed number is read before the form changes: a read that fails leaves the report shown, still browsing.
  const QString number = NextFormNumber(connection(), platform::clock().today());
  FormMode = kAdding;
  // Clearing comes before the proposals below, since it would wipe them otherwise.
  ClearForm();
  setBoxText(0, number);
  MBox_Imp[0]->setText(DateToRocText(platform::clock().today()));
  for (int i : {17, 18, 19}) setBoxText(i, QStringLiteral("0"));
  // Values handed over by the caller fill the first four boxes after the number. The first one
  // decides for all four, so the others are ignored while it is empty.
  if (!EditMd1.isEmpty()) {
    setBoxText(1, EditMd1);
    setBoxText(2, EditMd2);
    setBoxText(3, EditMd3);
    setBoxText(4, EditMd4);
  }
  Chk_Abs[0]->setChecked(true);
}

// A refused input returns with FormMode unchanged and the boxes as typed, so the user can correct
// it and save again. Number and name are checked first, then the typed numbers and dates, and
// nothing is written before all of them pass.
void frmMRP_AbNoWk::Save() {
  if (boxText(0).isEmpty()) {
    platform::inform(QStringLiteral("編號空白,請重新輸入!"), QStringLiteral("編號空白"));
    Txt_Abs[0]->setFocus();
    return;
  }
  if (boxText(1).isEmpty()) {
    platform::inform(QStringLiteral("名稱空白,請重新輸入!"), QStringLiteral("名稱空白"));
    Txt_Abs[1]->setFocus();
    return;
  }
  if (!checkTypedValues()) return;
  try {
    AbnormalityReport values = formValues();
    if (FormMode == kAdding) {
      // The number is the window's own proposal: a number another workstation took meanwhile gives way to the
      // next free one.
      for (int attempt = 0;; ++attempt) {
        try {
          insertReport(connection(), values);
          break;
        } catch (const db::Error& e) {
          // Attempts run from 0 to 5, so at most six inserts are tried. Other errors are passed on
          // at once, and so is a conflict where the next number equals the one just refused, as
          // trying it again would fail the same way.
          if (e.kind() != db::ErrorKind::UniqueKey || attempt >= 5) throw;
          const QString next = NextFormNumber(connection(), platform::clock().today());
          if (next == values.value(QStringLiteral("編號")).toString()) throw;
          values.insert(QStringLiteral("編號"), next);
          setBoxText(0, next);
        }
      }
      // Added only after the insert succeeded, so a failed insert leaves rows_ and pos_ on the
      // report shown before.
      rows_.push_back(values);
      pos_ = rowCount() - 1;
    } else {
      updateReport(connection(), rows_[size_t(pos_)], values);
    }
    // The mode ends before the report is read back. The data is stored by now, and if the read
    // failed with the mode still on, another save of a new report would insert it a second time.
    FormMode.clear();
    // What another workstation stored beside this save shows with it.
    showStoredAt(pos_);
  } catch (const db::Error& e) {
    // A duplicate number keeps the mode and the typed values and returns without a refresh, so the
    // entry is not lost.
    if (e.kind() == db::ErrorKind::UniqueKey) {
      platform::inform(QString::number(db::ErrDuplicateKey) + QLatin1Char('\n') + QStringLiteral("編號重複，請重新輸入!"),
                       QStringLiteral("編號錯誤"));
      Txt_Abs[0]->setFocus();
      return;
    }
    FormMode.clear();
    reportExecutionError(e);
    // Other failures give up the typed values: the form goes back to the stored report, so that it
    // does not show changes that were never saved. After a failed insert that is the report shown
    // before adding began.
    showStoredAfterFailure();
  } catch (const std::exception& e) {
    FormMode.clear();
    platform::inform(QStringLiteral("執行錯誤,代碼:  ") + QString::fromStdString(e.what()), QStringLiteral("系統錯誤"));
    showStoredAfterFailure();
  }
  RefreshState();
}

// Reads the report again before showing it. With rows A, B, C and C shown at 2, a step back to B
// finds it deleted: B is erased, C moves to position 1 along with pos_, and A at 0 is tried next.
// pos_ moves to the target only after a successful read, so a read that throws leaves it on the
// report shown. Each failed try removes a row, so the loop ends.
void frmMRP_AbNoWk::showStoredAt(int row, int toward) {
  int at = row;
  while (at >= 0 && at < rowCount()) {
    if (const auto stored = loadReport(connection(), rows_[size_t(at)].value(QStringLiteral("編號")).toString())) {
      rows_[size_t(at)] = *stored;
      pos_ = at;
      ShowRecord();
      return;
    }
    // Deleted by another workstation: it leaves the set, the position of the report shown kept on it, and the one
    // beside it in the move's direction takes its place (the one on the other side at an end).
    rows_.erase(rows_.begin() + at);
    if (at < pos_) --pos_;
    // After the erase the next report already stands at the same index, so only a backward move
    // steps down. The limits turn back at the ends: erasing index 2 of 3 on a forward move gives
    // min(2, 1) = 1, and erasing the sole row gives -1, which ends the loop.
    at = std::min(std::max(toward < 0 ? at - 1 : at, 0), rowCount() - 1);
  }
  pos_ = -1;
  ClearForm();
}

// Does not let a second failure out, because its callers are already handling one and the user
// should see a single message.
void frmMRP_AbNoWk::showStoredAfterFailure() {
  try {
    showStoredAt(pos_);
  } catch (const std::exception&) {
    // The command's failure is said already; without a read the report shows as the window read it.
    if (pos_ >= 0 && pos_ < rowCount())
      ShowRecord();
    else
      ClearForm();
  }
}

void frmMRP_AbNoWk::Cancel() {
  // A cancelled new report leads to the last report, not to the one shown before adding. A
  // cancelled edit stays on its report, whose unchanged row overwrites the boxes.
  if (FormMode == kAdding && rowCount() > 0) pos_ = rowCount() - 1;
  if (rowCount() > 0)
    ShowRecord();
  else
    ClearForm();
  FormMode.clear();
}

void frmMRP_AbNoWk::Delete() {
  if (rowCount() == 0 || pos_ < 0) {
    platform::inform(QStringLiteral("客戶/廠商資料庫尚內無資料!"), QStringLiteral("無法刪除"));
    return;
  }
  const QString number = rows_[size_t(pos_)].value(QStringLiteral("編號")).toString();
  // The question names the report that goes.
  if (platform::prompter().message(QStringLiteral("確定要刪除異常單 ") + number + QStringLiteral(" 嗎?"), QStringLiteral("確認刪除維修"),
                                   platform::Icon::Question, platform::Buttons::YesNo) != platform::Answer::Yes)
    return;
  // The database comes first: if the deletion throws, the row stays in rows_ and the form still
  // matches what is stored.
  deleteReport(connection(), number);
  rows_.erase(rows_.begin() + pos_);
  --pos_;
  // The report before the deleted one is shown: after position 3 it is position 2. After position
  // 0 there is none before it, so the form is blank with pos_ at -1, and the command for the next
  // report then goes to row 0.
  if (pos_ < 0) {
    ClearForm();
    if (rowCount() > 0) pos_ = -1;
  } else {
    ShowRecord();
  }
}

void frmMRP_AbNoWk::Find(const QString& number) {
  // Searches rows_ as it is at the moment of the call, so it can be used again after the set has
  // been read anew.
  auto at = [&] {
    for (int i = 0; i < rowCount(); ++i)
      if (rows_[size_t(i)].value(QStringLiteral("編號")).toString() == number) return i;
    return -1;
  };
  int found = at();
  // The report as stored now, read once: while the set holds it, by itself; else (saved by another workstation
  // after this window read its set, or deleted by one since) the set is read again, with it or without it.
  if (const auto stored = found >= 0 ? loadReport(connection(), number) : std::nullopt) {
    rows_[size_t(found)] = *stored;
  } else {
    rows_ = loadReports(connection(), InputSql.isEmpty() ? std::nullopt : std::optional<QString>(InputSql));
    found = at();
  }
  if (found < 0) {
    platform::inform(QStringLiteral("查無資料,請重新輸入查詢條件!"), QStringLiteral("查無資料"));
    // The set read again may be shorter than before, so the position is pulled back to its last
    // row, or to -1 when it is empty.
    if (pos_ >= rowCount()) pos_ = rowCount() - 1;
    return;
  }
  pos_ = found;
  ShowRecord();
}

void frmMRP_AbNoWk::Print() {
  // The form prints the report as stored: the print command is off while the boxes hold unsaved edits.
  const auto stored = loadReport(connection(), boxText(0));
  // A report deleted since it was shown has nothing stored to print, so the command ends without a
  // preview.
  if (!stored) return;
  showReport(Rpt_AbNoWk(*stored, platform::clock().today(), QString()), this);
}

void frmMRP_AbNoWk::Cmd_Date_Click(int i) {
  shell::frmDate picker(this);
  picker.SelDate1 = RocTextToNum(MBox_Imp[size_t(i)]->displayText());
  showDialog(picker);
  // Any other answer from the picker leaves the date in the box untouched.
  if (picker.DaYN == 1) MBox_Imp[size_t(i)]->setText(RocNumToText(picker.SelDate1));
}

void frmMRP_AbNoWk::Cmd_User_Click(int i) {
  frmUser_Sel picker(this);
  if (platform::openingFailed(picker)) return;
  showDialog(picker);
  if (picker.mUser.isEmpty()) return;
  // The three buttons fill the boxes for the person accepting, the person handling and the person
  // writing, in that order.
  static const int boxes[] = {8, 10, 13};
  setBoxText(boxes[i], picker.mUser);
}

void frmMRP_AbNoWk::Command2_Click() {
  frmMRP_AbNoWkg picker(this);
  showDialog(picker);
  if (picker.GetDate1.isEmpty()) return;
  setBoxText(1, picker.GetDate1);
  setBoxText(2, picker.GetDate2);
  MBox_Imp[1]->setText(picker.GetDate7);
  setBoxText(3, picker.GetDate3);
  setBoxText(4, picker.GetDate4);
  setBoxText(5, text::numberText(picker.GetDate5));
  setBoxText(6, text::numberText(picker.GetDate5));
  // A job's Amount is its amount for one item: the job's value is the amount times the quantity.
  const QString value = text::numberText(picker.GetDate6 * picker.GetDate5);
  // 5 items at 120 each give 600, set in all three cost boxes as a starting value that the user
  // can change.
  for (int i : {17, 18, 19}) setBoxText(i, value);
  try {
    const JobPersons persons = jobPersons(connection(), picker.GetDateNu);
    // The unit boxes are not numbered in one run: process types 1 to 6 tick boxes 13 to 18, and
    // types 7 and 8 tick 25 and 26. Boxes ticked earlier stay ticked, as none is cleared here.
    for (int type : persons.processes) Chk_Abs[size_t(type <= 6 ? 12 + type : 18 + type)]->setChecked(true);
    Label1_17->setText(kPersons + persons.text);
    const CustomerContact contact = customerContact(connection(), picker.GetDate1);
    // A contact detail the customer record lacks leaves its box as it is instead of emptying it.
    if (contact.tel) setBoxText(22, *contact.tel);
    if (contact.fax) setBoxText(23, *contact.fax);
    if (contact.person) setBoxText(24, *contact.person);
  } catch (const std::exception& e) {
    reportFailure(e, QStringLiteral("錯誤"));
  }
}

// Without the password from the dialog nothing changes. What follows depends on the mode: an open
// edit only gets the values in its boxes, a report being browsed is written at once.
void frmMRP_AbNoWk::Command3_Click() {
  frmMRP_AbNoWkP dialog(this);
  showDialog(dialog);
  if (!dialog.Password) return;
  const QString today = DateToRocText(platform::clock().today());
  if (!FormMode.isEmpty()) {
    // Adding or editing: the closing is stored with the report by 存檔.
    setBoxText(21, QStringLiteral("OK"));
    MBox_Imp[3]->setText(today);
    return;
  }
  // Browsing a stored report: the closing is stored at once, on its own, so that what the form shows is stored.
  if (pos_ < 0 || pos_ >= rowCount() || !InputSql.isEmpty()) return;
  // Works on a copy, because the update needs the row as it was read beside the changed one, and
  // because a failed update must leave rows_ unchanged.
  AbnormalityReport closed = rows_[size_t(pos_)];
  closed.insert(QStringLiteral("主管結案"), QStringLiteral("OK"));
  closed.insert(QStringLiteral("結案日期"), DateToRocNum(platform::clock().today()));
  try {
    updateReport(connection(), rows_[size_t(pos_)], closed);
    if (const auto stored = loadReport(connection(), closed.value(QStringLiteral("編號")).toString())) rows_[size_t(pos_)] = *stored;
  } catch (const db::Error& e) {
    reportExecutionError(e);
    showStoredAfterFailure();
    RefreshState();
    return;
  }
  // Shown only after the update went through, so the form never claims a closing that failed.
  setBoxText(21, QStringLiteral("OK"));
  MBox_Imp[3]->setText(today);
}

void frmMRP_AbNoWk::CmdFile_Click(int i) {
  const QString path = choosePicture ? choosePicture(this) : QString();
  if (path.isEmpty()) {
    platform::inform(QStringLiteral("未選擇圖檔"), QStringLiteral("取消"));
    return;
  }
  // An existing file must be readable as a picture, otherwise the old path and image both stay. A
  // path without a file is still accepted and clears the image. The reader is used directly
  // because it can tell the reason for a failure.
  if (QFileInfo::exists(path)) {
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
      platform::prompter().message(reader.errorString(), QStringLiteral("無法載入圖檔"), platform::Icon::Warning);
      return;
    }
    Image1[size_t(i)]->setPixmap(QPixmap::fromImage(picture));
  } else {
    Image1[size_t(i)]->setPixmap(QPixmap());
  }
  Txt[size_t(i)]->setText(path);
}

void frmMRP_AbNoWk::AddPhrase(int box) {
  QString selected;
  // Qt marks line ends in a selection with the paragraph separator U+2029, which is turned into an
  // ordinary line feed before the phrase is stored. A box that is not multi-line gives an empty
  // phrase.
  if (auto* edit = qobject_cast<QPlainTextEdit*>(Txt_Abs[size_t(box)]))
    selected = edit->textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
  try {
    const QString number = addPhrase(connection(), selected);
    platform::inform(selected + QStringLiteral("存入辭庫完成!") + QLatin1Char('\n') + QStringLiteral("編號：") + number +
                         QStringLiteral("。"),
                     QStringLiteral("存入辭庫"));
  } catch (const std::exception& e) {
    reportFailure(e, QStringLiteral("錯誤"));
  }
}

// The library writes into the box through insertPhrase while its dialog is open. Insertion happens
// at the cursor and replaces a selection, and stored CR LF pairs become single line feeds so that
// no stray carriage returns enter the text.
void frmMRP_AbNoWk::openPhrases(int box) {
  frmTxt library(quint8(box), this);
  auto* edit = qobject_cast<QPlainTextEdit*>(Txt_Abs[size_t(box)]);
  library.insertPhrase = [edit](const QString& phrase) {
    if (edit) edit->insertPlainText(QString(phrase).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  };
  if (!platform::openingFailed(library)) showDialog(library);
}

bool frmMRP_AbNoWk::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The modifiers must be Ctrl alone, so Ctrl+Shift+A still reaches the box. Returning true
    // below swallows the key, which keeps the box from also selecting all its text on Ctrl+A.
    if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_A || key->key() == Qt::Key_S)) {
      for (int i : kMultiLine) {
        if (watched != Txt_Abs[size_t(i)]) continue;
        if (key->key() == Qt::Key_A)
          openPhrases(i);
        else
          AddPhrase(i);
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace polt::reports
