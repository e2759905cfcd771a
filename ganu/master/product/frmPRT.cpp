/*
 * Builds the tabbed editor for one row of 產品 with its five detail grids, and fills in the steps
 * its RecordWindow base leaves to it: clear, show, check, plan, write, delete. The data lives
 * twice, in the widgets and in form_. showForm and paintGrid carry it from form_ to the screen,
 * takeForm and pullGrid carry it back, so code that works on form_ has to pull first and paint
 * afterwards. A save passes through validateSave and planSave, which put the questions and keep
 * the answers in flags, and then writeRecord and writeDetails, which act on form_ and those flags
 * without asking again. The session's rights are laid over the mode's editability each time the
 * mode is applied.
 */
#include "ganu/master/product/Text.h"
#include "ganu/master/product/frmPRT.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTreeView>
#include <memory>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/core/Pickers.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/ShownValue.h"
#include "platform/widgets/TypingLimit.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/master/picker/PickTargets.h"
#include "ganu/master/product/AnalysisTree.h"
#include "ganu/master/product/ProductFiles.h"
#include "ganu/master/staff/FieldEntry.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "ganu/core/ProgramTitle.h"

namespace ganu::product {

namespace {

using platform::inform;
using records::FieldAccess;
using records::FieldKind;

// The flag columns of 產品 that the boxes Check_PRT0 .. Check_PRT4 show, in order.
const char* const kFlagColumns[] = {"外購", "自製", "委外加工", "暫停使用", "固定組成"};

// The settings that turn the general record window into the product editor: which tables make up a
// product, how its code is numbered, what the delete command asks and how large the window opens.
// Sizes are in twips, 1440 to the inch, so the window is 14400 / 1440 = 10 inches wide.
records::RecordParameters productWindow() {
  records::RecordParameters p;
  p.functionItem = 17;
  p.functionName = u("產品");
  p.title = u("產品管理");
  // A failed command shows the error number and description titled "錯誤", as every box of this window does.
  p.failureForm = records::FailureForm::Plain;
  p.database = &Session::gConnMaster;
  p.headerTable = u("產品");
  // A deleted product takes its own rows along, so that a product added later under its code inherits nothing.
  p.detailTables = {u("產品組成件"), u("產品之廠商"), u("產品加工流程"), u("產品規格"), u("產品詳規"), u("產品單位")};
  p.numbering.kind = records::RecordNumbering::Kind::MasterCode;
  p.numbering.settingSection = u("Settings");
  p.numbering.settingKey = u("PRTSet1");
  p.numbering.settingDefault = u("0");
  p.emptyDeleteText = u("產品資料庫尚內無資料!");
  p.deleteQuestion = u("確定要刪除產品嗎?");
  p.widthTwips = 14400;
  p.heightTwips = 9300;
  return p;
}

// The column of 產品 a Txt_PRT box shows; 24 and 25 are the mirrors of 13 and 14.
QString columnOfBox(int i) {
  // The two mirrors have no column of their own, so the boxes after them move up by two: box 23
  // reads entry 23 of productColumns(), box 26 entry 24 and box 32 entry 30. The combos use
  // entries 32 to 34 directly. Reordering productColumns() therefore moves values into other
  // boxes.
  if (i == 24) return u("合計成本");
  if (i == 25) return u("售價");
  return productColumns()[size_t(i < 24 ? i : i - 2)].name;
}

// Decides which boxes eventFilter holds to digits and a decimal point while typing. It plays no
// part in pasted text or in what takeForm stores, which is the text as it stands.
bool isNumberBox(int i) { return (i >= 2 && i <= 4) || (i >= 10 && i <= 19) || i == 24 || i == 25; }
bool isPriceBox(int i) { return (i >= 10 && i <= 17) || i >= 24; }

// The field movement of Enter (or Down) and Up; -1 stays, -2 the unit box.
int enterTarget(int i) {
  // Focus follows the eye over the first page, not the box numbers: code 0, name 1, cost 24, price
  // 25, then 2 to 9 and on to the unit combo. Boxes 10 to 20 step through to 21, where the chain
  // ends and the focus stays.
  if (i == 0) return 1;
  if (i == 1) return 24;
  if (i >= 2 && i <= 8) return i + 1;
  if (i == 9) return -2;
  if (i >= 10 && i <= 20) return i + 1;
  if (i == 22) return 23;
  if (i == 24) return 25;
  if (i == 25) return 2;
  return -1;
}
int upTarget(int i) {
  if (i == 1) return 0;
  if (i == 2) return 25;
  if (i >= 3 && i <= 8) return i - 1;
  if (i >= 10 && i <= 21) return i - 1;
  if (i == 22) return 9;
  if (i == 23) return 22;
  if (i == 24) return 1;
  return -1;
}

// A property of a dialog as text; empty when no dialog was shown.
QString propertyText(const QWidget* w, const char* name) { return w ? w->property(name).toString() : QString(); }

}  // namespace

frmPRT::frmPRT(QWidget* parent) : RecordWindow(productWindow(), parent) {
  setObjectName(u("frmPRT"));
  setWindowTitle(u("產品管理系統"));

  auto* frame7 = placeChild<QGroupBox>(this, u("Frame7"), twips(120, 840, 10000, 720), u("產品查詢分析"));
  Command10 = placeChild<QPushButton>(frame7, u("Command10"), twips(120, 300, 2400, 330), u("原物料庫存統計"));
  Command1 = placeChild<QPushButton>(frame7, u("Command1"), twips(2640, 300, 2400, 330), u("歷史交易資料"));
  Command2 = placeChild<QPushButton>(frame7, u("Command2"), twips(5160, 300, 2400, 330), u("組成成本分析"));

  SSTab1 = placeChild<QTabWidget>(this, u("SSTab1"), twips(120, 1620, 10000, 7300));
  const char* const pages[] = {"&1.基本資料", "&2.成本/售價分析", "&3.規格/出貨單位", "&4.組成件 ",
                               "&5.加工流程", " &6.廠商 ",          "&7.進階 "};
  std::array<QWidget*, 7> page{};
  for (int i = 0; i < 7; ++i) {
    // The page is made without a parent because addTab gives it to the tab widget, which then owns
    // it.
    page[size_t(i)] = new QWidget;
    page[size_t(i)]->setObjectName(QStringLiteral("Page%1").arg(i + 1));
    SSTab1->addTab(page[size_t(i)], u(pages[i]));
  }
  layOutPageBasic(page[0]);
  placeProductFiles(page[0]);
  layOutPageCosts(page[1]);
  layOutPageUnits(page[2]);
  layOutPageBom(page[3]);
  layOutPageRouting(page[4]);
  layOutPageSuppliers(page[5]);
  layOutPageAdvanced(page[6]);

  auto* frame2 = placeChild<QGroupBox>(this, u("Frame2"), twips(10200, 840, 4080, 8080), u("產品分析"));
  Check_PRT[4] = placeChild<QCheckBox>(frame2, u("Check_PRT4"), twips(120, 260, 3840, 300), u("固定本產品之組成及加工分析表"));
  TreeView1 = placeChild<QTreeView>(frame2, u("TreeView1"), twips(120, 620, 3840, 7320));
  // The model belongs to the window and outlives each product: clearForm empties it and
  // showAnalysisTree has it filled again, so the view never needs a new model.
  treeModel_ = new QStandardItemModel(this);
  TreeView1->setModel(treeModel_);
  TreeView1->setHeaderHidden(true);
  TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);

  // The ids equal the positions in Option_PRT and Op2, so checkedId() of the drawing group can
  // index Op2 directly. It gives -1 while no option is chosen, which clearForm and takeForm test
  // before indexing.
  measureGroup_ = new QButtonGroup(this);
  measureGroup_->addButton(Option_PRT[0], 0);
  measureGroup_->addButton(Option_PRT[1], 1);
  drawGroup_ = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) drawGroup_->addButton(Op2[size_t(i)], i);

  // The grids, boxes and option buttons exist from here on. Wiring them earlier would work on
  // pointers the layout methods have not set yet, and connectGrid also paints its grid at once.
  for (GridId id : kAllGrids) connectGrid(id);
  bomTarget_ = std::make_unique<picker::PickTargetRegistration>(u("組成件"), fa2);

  // The mirrors show the same text as their fields in every mode, both ways.
  const auto mirror = [this](int a, int b) {
    // One call covers one direction, hence two calls for each pair. The flag stops the echo: a
    // change in 13 writes 24, whose own signal would otherwise write 13 again. The signal also
    // fires for text set by code, so showForm fills 13 and 14 and gets 24 and 25 filled along with
    // them.
    onSignal(Txt_PRT[size_t(a)], &QLineEdit::textChanged, [this, b](const QString& t) {
      if (mirroring_) return;
      mirroring_ = true;
      Txt_PRT[size_t(b)]->setText(t);
      mirroring_ = false;
    });
  };
  mirror(13, 24);
  mirror(24, 13);
  mirror(14, 25);
  mirror(25, 14);

  onSignal(Command5, &QPushButton::clicked, [this] { quickPick(); });
  onSignal(Command6, &QPushButton::clicked, [this] { pickOutsourcer(); });
  onSignal(Cmd_Date0, &QPushButton::clicked, [this] { pickDate(); });
  onSignal(Command3, &QPushButton::clicked, [this] { NPrt_txt0->setText(Txt_PRT[1]->text()); });
  onSignal(Command4, &QPushButton::clicked, [this] { routingCostToProcessing(); });
  onSignal(Command7, &QPushButton::clicked, [this] { rollUpCosts(); });
  for (int i = 0; i < 3; ++i)
    onSignal(Command8[size_t(i)], &QPushButton::clicked, [this, i] { exportSupplierPrice(i); });
  onSignal(Command1, &QPushButton::clicked, [this] { openTradeHistory(); });
  onSignal(Command10, &QPushButton::clicked, [this] { openStockStatistics(); });
  onSignal(Command2, &QPushButton::clicked, [this] { analyseComposition(); });
  for (int i = 0; i < 2; ++i)
    onSignal(Cmd_OpenFile[size_t(i)], &QPushButton::clicked, [this, i] { chooseFile(i); });
  onSignal(Cmd_OpenFile2, &QPushButton::clicked, [this] { openDrawingFile(Txt_PRT[27]->text()); });
  // The component list is filled from the grid model, so cells just typed are pulled first. The
  // dialog gets no parameters; the price column is named in the session and has to be set before
  // it opens.
  onSignal(Command9, &QPushButton::clicked, [this] {
    pullGrid(GridId::Bom);
    form_.grids.fillComponentList();
    session().gAddPriceCol = u("成本");
    runDialogByName(u("frmPRT_Add2"), {});
  });
  onSignal(CmdPrtMk[0], &QPushButton::clicked, [this] { importProcessSteps(1); });
  onSignal(CmdPrtMk[1], &QPushButton::clicked, [this] { importProcessSteps(2); });
  onSignal(CmdPrtMk[2], &QPushButton::clicked, [this] { moveLine(GridId::Routing, true); });
  onSignal(CmdPrtMk[3], &QPushButton::clicked, [this] { moveLine(GridId::Routing, false); });
  onSignal(CmdPrtUp6, &QPushButton::clicked, [this] { moveLine(GridId::Suppliers, true); });
  onSignal(CmdPrtDw6, &QPushButton::clicked, [this] { moveLine(GridId::Suppliers, false); });
  for (int i = 0; i < 4; ++i)
    onSignal(Command11to14[size_t(i)], &QPushButton::clicked, [this, i] { copyDetailTexts(i); });
  // Pull, refresh, paint is the order to keep. Without the pull, the paint would put the model's
  // older text over components typed since; without the paint, the refreshed stock would stay in
  // the model.
  onSignal(Check1, &QCheckBox::toggled, [this](bool on) {
    platform::RememberSetting(u("Settings"), u("PRTSet33"), on ? u("1") : u("0"));
    pullGrid(GridId::Bom);
    form_.grids.refreshComponentStock(on);
    paintGrid(GridId::Bom);
  });
  // The base unit is repeated behind each of the three quantities on the unit page, so that a line
  // reads, say, "(1) 箱 = 12 個", and it has to follow the unit combo at once.
  onSignal(Cmb_PRT[0], &QComboBox::currentTextChanged, [this](const QString& unit) {
    for (int i = 0; i < 3; ++i) Label3[size_t(i)]->setText(unit);
  });
  // The activated signal reports a choice by the user and not setEditText, so showing a stored
  // product raises no message here. A large unit equal to the base unit is emptied again after the
  // message.
  for (int i = 3; i <= 5; ++i)
    onSignal(Cmb_PRT[size_t(i)], &QComboBox::activated, [this, i] {
      if (Cmb_PRT[size_t(i)]->currentText() != Cmb_PRT[0]->currentText()) return;
      inform(u("大單位不能與基本單位相同!"), programTitle());
      Cmb_PRT[size_t(i)]->setEditText(QString());
    });

  // The lists take typed text as it is, without completion (whose pop-up would be a window of its own).
  for (QComboBox* box : Cmb_PRT) box->setCompleter(nullptr);
  // The field map takes the widget pointers as they are now, so it comes after the last layout
  // call.
  mapFields();
  fitCaptions(this);
}

frmPRT::~frmPRT() {
  // The controls are deleted after this window's own parts: what they signal while they go (a list emptied, a
  // text cleared) must not reach the window any more.
  for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
  // The grids call back through function members and not through signals, so the disconnect above
  // does not reach them. They hold this window's pointer and have to be emptied one by one while
  // the grids still exist.
  for (GridId id : kAllGrids) {
    grid::FlexGrid* g = view(id);
    g->onBeforeEdit = nullptr;
    g->onAfterEdit = nullptr;
    g->onKeyDown = nullptr;
    g->onDblClick = nullptr;
    g->onKeyDownEdit = nullptr;
  }
}

// --- Layout --------------------------------------------------------------------------------------------------

void frmPRT::layOutPageBasic(QWidget* p) {
  // Places a right-aligned label and its box side by side and stores the box under its number. The
  // label sits 30 twips lower so that its text lines up with the text in the box. The number
  // decides the column as well, through columnOfBox.
  const auto labelled = [&](int index, const char* caption, int x, int y, int labelWidth, int boxWidth) {
    placeChild<QLabel>(p, QStringLiteral("Label_PRT%1").arg(index), twips(x, y + 30, labelWidth, 300), u(caption))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Txt_PRT[size_t(index)] =
        placeChild<QLineEdit>(p, QStringLiteral("Txt_PRT%1").arg(index), twips(x + labelWidth, y, boxWidth, 330));
  };
  LabPRT[0] = placeChild<QLabel>(p, u("LabPRT0"), twips(60, 150, 1200, 300));
  LabPRT[1] = placeChild<QLabel>(p, u("LabPRT1"), twips(60, 540, 1200, 300));
  for (QLabel* l : LabPRT) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Txt_PRT[0] = placeChild<QLineEdit>(p, u("Txt_PRT0"), twips(1260, 120, 2400, 330));
  platform::limitTyping(Txt_PRT[0], 30);
  Command5 = placeChild<QPushButton>(p, u("Command5"), twips(3720, 120, 720, 330), u("速查"));
  Txt_PRT[1] = placeChild<QLineEdit>(p, u("Txt_PRT1"), twips(1260, 510, 4500, 330));
  platform::limitTyping(Txt_PRT[1], 80);
  const char* const left[] = {"庫存：", "不堪品量：", "安全庫存：", "條碼編號：", "使用刀具：", "圖號：", "圖檔："};
  // Rows are 390 twips apart: box 2 stands at 900, box 8 at 900 + 390 * 6 = 3240, and box 9 below
  // continues at 3630. The caption array starts at box 2, hence the index i - 2.
  for (int i = 2; i <= 8; ++i) labelled(i, left[i - 2], 60, 900 + 390 * (i - 2), 1200, 2400);
  labelled(9, "備註：", 60, 3630, 1200, 2400);
  labelled(26, "規格說明：", 60, 4020, 1200, 2400);
  platform::limitTyping(Txt_PRT[26], 50);
  labelled(27, "繪檔：", 60, 4410, 1200, 2400);

  // Makes combos 0 to 2, the unit, category and currency; 3 to 5 are the large units on the unit
  // page. They are editable because a product may hold a value that its list does not offer.
  const auto combo = [&](int index, const char* caption, int y) {
    placeChild<QLabel>(p, QStringLiteral("Label_Cmb%1").arg(index), twips(3900, y + 30, 1100, 300), u(caption))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Cmb_PRT[size_t(index)] = placeChild<QComboBox>(p, QStringLiteral("Cmb_PRT%1").arg(index), twips(5000, y, 1800, 330));
    Cmb_PRT[size_t(index)]->setEditable(true);
  };
  combo(0, "單位：", 900);
  combo(1, "類別：", 1290);
  combo(2, "幣別：", 1680);
  labelled(24, "成本：", 3900, 2070, 1100, 1800);
  labelled(25, "售價：", 3900, 2460, 1100, 1800);
  placeChild<QLabel>(p, u("Label_Date"), twips(3900, 2880, 1100, 300), u("建檔日期："))
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  MBox_Imp0 = placeChild<QLineEdit>(p, u("MBox_Imp0"), twips(5000, 2850, 1400, 330));
  Cmd_Date0 = placeChild<QPushButton>(p, u("Cmd_Date0"), twips(6420, 2850, 380, 330), u("..."));
  placeChild<QLabel>(p, u("Label_Fac"), twips(3900, 3270, 1100, 300), u("委工廠商："))
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Txt_PRT[22] = placeChild<QLineEdit>(p, u("Txt_PRT22"), twips(5000, 3240, 900, 330));
  Txt_PRT[23] = placeChild<QLineEdit>(p, u("Txt_PRT23"), twips(5920, 3240, 1700, 330));
  Command6 = placeChild<QPushButton>(p, u("Command6"), twips(7640, 3240, 380, 330), u("..."));
  Check_PRT[3] = placeChild<QCheckBox>(p, u("Check_PRT3"), twips(5000, 3660, 1500, 300), u("暫停使用"));
  // Stays without text here; refreshTotals writes the sum of the product's own stock and its
  // variants into it.
  Label5 = placeChild<QLabel>(p, u("Label5"), twips(3900, 4050, 4400, 300));
}

void frmPRT::layOutPageCosts(QWidget* p) {
  const char* const captions[] = {"物料成本：", "加工成本：", "委外成本：", "合計成本：", "售價：",   "建議售價：",
                                  "成本量：",   "成本價：",   "加工薪資：", "劣品扣薪：", "加工時間："};
  for (int i = 10; i <= 20; ++i) {
    // Six rows to a column, filled downwards: box 17 gives column 7 / 6 = 1 and row 7 % 6 = 1, so
    // its label starts at x 3660 and y 510.
    const int column = (i - 10) / 6, row = (i - 10) % 6;
    const int x = 60 + column * 3600, y = 120 + 390 * row;
    placeChild<QLabel>(p, QStringLiteral("Label_PRT%1").arg(i), twips(x, y + 30, 1200, 300), u(captions[i - 10]))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Txt_PRT[size_t(i)] = placeChild<QLineEdit>(p, QStringLiteral("Txt_PRT%1").arg(i), twips(x + 1200, y, 2100, 330));
  }
  // Box 25 mirrors box 14, so both carry the same limit; otherwise a text typed into one might not
  // fit the other.
  platform::limitTyping(Txt_PRT[14], 20);
  platform::limitTyping(Txt_PRT[25], 20);
  for (int i : {14, 25}) Txt_PRT[size_t(i)]->setToolTip(u("可輸入文數字20字元"));
  for (int i : {17, 19, 20}) {
    platform::limitTyping(Txt_PRT[size_t(i)], 14);
    Txt_PRT[size_t(i)]->setToolTip(u("可輸入文數字14字元"));
  }
  placeChild<QLabel>(p, u("Label_PRT21"), twips(60, 2520, 1200, 300), u("機密備註："))
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Txt_PRT[21] = placeChild<QLineEdit>(p, u("Txt_PRT21"), twips(1260, 2490, 5940, 330));

  auto* frame4 = placeChild<QGroupBox>(p, u("Frame4"), twips(60, 3000, 2640, 1000), u("計量方式"));
  Option_PRT[0] = placeChild<QRadioButton>(frame4, u("Option_PRT0"), twips(120, 260, 2400, 300), u("單一客戶計量"));
  Option_PRT[1] = placeChild<QRadioButton>(frame4, u("Option_PRT1"), twips(120, 600, 2400, 300), u("全部客戶計量"));
  auto* frame6 = placeChild<QGroupBox>(p, u("Frame6"), twips(2820, 3000, 1800, 1300), u("生產類型"));
  const char* const kinds[] = {"外購", "自製", "委外加工"};
  // These are flags 0 to 2; flag 3 stands on the first page and flag 4 above the analysis tree.
  // The numbers must match the order of kFlagColumns, which showForm and takeForm use to find the
  // column.
  for (int i = 0; i < 3; ++i)
    Check_PRT[size_t(i)] =
        placeChild<QCheckBox>(frame6, QStringLiteral("Check_PRT%1").arg(i), twips(120, 260 + 320 * i, 1560, 300), u(kinds[i]));
  auto* frame1 = placeChild<QGroupBox>(p, u("Frame1"), twips(4740, 3000, 1600, 1300), u("圖形類別"));
  // The captions are also the stored values: takeForm writes the chosen caption into 圖類 and
  // showForm looks for the option whose caption equals it. After a change of wording, products
  // saved under the old caption would no longer select their option.
  const char* const classes[] = {"新圖", "舊圖", "設變"};
  for (int i = 0; i < 3; ++i)
    Op2[size_t(i)] =
        placeChild<QRadioButton>(frame1, QStringLiteral("Op2_%1").arg(i), twips(120, 260 + 320 * i, 1360, 300), u(classes[i]));
  Command4 = placeChild<QPushButton>(p, u("Command4"), twips(6480, 3100, 1000, 360), u("統計"));
  Command7 = placeChild<QPushButton>(p, u("Command7"), twips(6480, 3540, 1000, 360), u("計算"));
}

void frmPRT::layOutPageUnits(QWidget* p) {
  auto* frame3 = placeChild<QGroupBox>(p, u("Frame3"), twips(60, 60, 8400, 3000), u("規格品設定"));
  fa9 = placeChild<grid::FlexGrid>(frame3, u("fa9"), twips(120, 260, 8160, 2200));
  // Label3 serves two purposes. Entries 0 to 2 are the base unit texts of the lines below, while 6
  // and 7 are the caption and figure of the total variant stock.
  Label3[6] = placeChild<QLabel>(frame3, u("Label3_6"), twips(120, 2560, 1800, 300), u("規格品合計庫存："));
  Label3[7] = placeChild<QLabel>(frame3, u("Label3_7"), twips(1920, 2560, 1500, 300), u("0"));

  auto* frame5 = placeChild<QGroupBox>(p, u("Frame5"), twips(60, 3120, 8400, 2700), u("出貨單位/別名"));
  placeChild<QLabel>(frame5, u("Label_Big"), twips(360, 345, 900, 240), u("大單位"));
  placeChild<QLabel>(frame5, u("Label_Base"), twips(1320, 345, 1200, 240), u("基本單位"));
  placeChild<QLabel>(frame5, u("Label_BigPrice"), twips(2640, 345, 1400, 240), u("大單位訂價"));
  // Line n uses combo n + 3 for the large unit, SUnit_txt n for its quantity in base units and
  // SUnit_txt n + 3 for its price. unitEnter, showForm and takeForm count on these offsets.
  for (int n = 0; n < 3; ++n) {
    const int top = 600 + 360 * n;
    placeChild<QLabel>(frame5, QStringLiteral("Label_No%1").arg(n), twips(60, top + 30, 300, 300), QStringLiteral("(%1)").arg(n + 1));
    Cmb_PRT[size_t(n + 3)] = placeChild<QComboBox>(frame5, QStringLiteral("Cmb_PRT%1").arg(n + 3), twips(360, top, 735, 330));
    Cmb_PRT[size_t(n + 3)]->setEditable(true);
    placeChild<QLabel>(frame5, QStringLiteral("Label_Eq%1").arg(n), twips(1125, top + 30, 180, 300), u("="));
    SUnit_txt[size_t(n)] = placeChild<QLineEdit>(frame5, QStringLiteral("SUnit_txt%1").arg(n), twips(1320, top, 615, 330));
    Label3[size_t(n)] = placeChild<QLabel>(frame5, QStringLiteral("Label3_%1").arg(n), twips(1950, top + 30, 495, 300));
    placeChild<QLabel>(frame5, QStringLiteral("Label_Eq2%1").arg(n), twips(2480, top + 30, 150, 300), u("="));
    SUnit_txt[size_t(n + 3)] =
        placeChild<QLineEdit>(frame5, QStringLiteral("SUnit_txt%1").arg(n + 3), twips(2640, top, 975, 330));
  }
  placeChild<QLabel>(frame5, u("Label_Alias"), twips(120, 1800, 1200, 240), u("出貨別名："));
  NPrt_txt0 = placeChild<QLineEdit>(frame5, u("NPrt_txt0"), twips(120, 2040, 6255, 330));
  Command3 = placeChild<QPushButton>(frame5, u("Command3"), twips(6400, 2040, 1700, 330));
}

void frmPRT::layOutPageBom(QWidget* p) {
  fa2 = placeChild<grid::FlexGrid>(p, u("fa2"), twips(60, 60, 8400, 5400));
  Check1 = placeChild<QCheckBox>(p, u("Check1"), twips(60, 5560, 2200, 300), u("取得組成件庫存"));
  Command9 = placeChild<QPushButton>(p, u("Command9"), twips(2400, 5520, 2200, 360), u("查驗組成件資料"));
  placeChild<QLabel>(p, u("LabPRT27"), twips(4800, 5560, 1800, 300), u("組成件合計成本："));
  Label6 = placeChild<QLabel>(p, u("Label6"), twips(6600, 5560, 1800, 300), u("0"));
}

void frmPRT::layOutPageRouting(QWidget* p) {
  fa5 = placeChild<grid::FlexGrid>(p, u("fa5"), twips(60, 60, 8400, 5400));
  const char* const captions[] = {"匯入固定製程", "匯入全部製程", "上    移", "下    移"};
  // The position is the button's meaning: the constructor connects 0 and 1 to the two imports and
  // 2 and 3 to moving a line up and down.
  for (int i = 0; i < 4; ++i)
    CmdPrtMk[size_t(i)] =
        placeChild<QPushButton>(p, QStringLiteral("CmdPrtMk%1").arg(i), twips(60 + 2100 * i, 5520, 1980, 360), u(captions[i]));
}

void frmPRT::layOutPageSuppliers(QWidget* p) {
  fa3 = placeChild<grid::FlexGrid>(p, u("fa3"), twips(60, 60, 8400, 5400));
  CmdPrtUp6 = placeChild<QPushButton>(p, u("CmdPrtUp6"), twips(60, 5520, 1400, 360), u("上    移"));
  CmdPrtDw6 = placeChild<QPushButton>(p, u("CmdPrtDw6"), twips(1560, 5520, 1400, 360), u("下    移"));
  const char* const exports[] = {"匯為產品成本", "匯為加工成本", "匯為委外成本"};
  // The button number is handed to exportSupplierPrice as the choice of target: 0 product cost, 1
  // processing cost, 2 outsourcing cost, as the captions say.
  for (int i = 0; i < 3; ++i)
    Command8[size_t(i)] = placeChild<QPushButton>(p, QStringLiteral("Command8_%1").arg(i),
                                                  twips(3160 + 1760 * i, 5520, 1700, 360), u(exports[i]));
}

void frmPRT::layOutPageAdvanced(QWidget* p) {
  const char* const captions[] = {"外語名稱：", "物料類別：", "製令類別：", "包裝類別：", "包裝數量："};
  // Typing limits of boxes 28 to 32 in order; they must stay in step with the captions above.
  const int widths[] = {70, 12, 12, 12, 12};
  for (int i = 28; i <= 32; ++i) {
    const int y = 120 + 390 * (i - 28);
    placeChild<QLabel>(p, QStringLiteral("Label_PRT%1").arg(i), twips(60, y + 30, 1200, 300), u(captions[i - 28]))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Txt_PRT[size_t(i)] = placeChild<QLineEdit>(p, QStringLiteral("Txt_PRT%1").arg(i),
                                               twips(1260, y, i == 28 ? 6000 : 2000, 330));
    platform::limitTyping(Txt_PRT[size_t(i)], widths[i - 28]);
  }
  auto* frame8 = placeChild<QGroupBox>(p, u("Frame8"), twips(60, 2160, 8400, 3900), u("詳細規格說明"));
  fa7 = placeChild<grid::FlexGrid>(frame8, u("fa7"), twips(120, 260, 8160, 3000));
  const char* const buttons[] = {"複製到外語詳規", "搬移到外語詳規", "複製到詳規", "搬移到詳規"};
  // The order matters to copyDetailTexts, which reads the direction and copy or move from the
  // number: 0 and 1 go to the foreign text, 2 and 3 come back, and the odd ones move.
  for (int i = 0; i < 4; ++i)
    Command11to14[size_t(i)] = placeChild<QPushButton>(frame8, QStringLiteral("Command%1").arg(11 + i),
                                                       twips(120 + 2040 * i, 3360, 1980, 360), u(buttons[i]));
}

void frmPRT::mapFields() {
  records::FieldStyle style;
  style.selectOnFocus = true;
  // The fields are entered as Manual because showForm and takeForm carry the values here. This
  // window uses the map to open and close fields by mode and to lock single ones on top of that. A
  // new input has to be added here as well as in those two methods.
  fields_ = new records::FieldMap(this, style);
  for (int i = 0; i < 33; ++i)
    fields_->add({QStringLiteral("Txt_PRT%1").arg(i), Txt_PRT[size_t(i)], FieldKind::Text, {}, FieldAccess::Manual});
  for (int i = 0; i < 6; ++i) {
    fields_->add({QStringLiteral("Cmb_PRT%1").arg(i), Cmb_PRT[size_t(i)], FieldKind::Text, {}, FieldAccess::Manual});
    fields_->add({QStringLiteral("SUnit_txt%1").arg(i), SUnit_txt[size_t(i)], FieldKind::Text, {}, FieldAccess::Manual});
  }
  fields_->add({u("NPrt_txt0"), NPrt_txt0, FieldKind::Text, {}, FieldAccess::Manual});
  fields_->add({u("MBox_Imp0"), MBox_Imp0, FieldKind::Text, {}, FieldAccess::Manual, true});
  for (int i = 0; i < 5; ++i)
    fields_->add({QStringLiteral("Check_PRT%1").arg(i), Check_PRT[size_t(i)], FieldKind::Flag, {}, FieldAccess::Manual});
  fields_->add({u("Option_PRT"), measureGroup_, FieldKind::Choice, {}, FieldAccess::Manual});
  fields_->add({u("Op2"), drawGroup_, FieldKind::Choice, {}, FieldAccess::Manual, true});
  setFieldMap(fields_);
}

// --- Grids ---------------------------------------------------------------------------------------------------

grid::FlexGrid* frmPRT::view(GridId id) const {
  // Variants leaves the switch and gets fa9, as would an id without a case of its own. A new grid
  // therefore needs its case here, or it would paint into and read from the variant grid.
  switch (id) {
    case GridId::Bom:
      return fa2;
    case GridId::Suppliers:
      return fa3;
    case GridId::Routing:
      return fa5;
    case GridId::Details:
      return fa7;
    case GridId::Variants:
      break;
  }
  return fa9;
}

void frmPRT::connectGrid(GridId id) {
  grid::FlexGrid* g = view(id);
  g->setTabLeavesGrid(true);
  // Refusing the edit here is what protects single cells, since setEditable opens or closes a
  // whole grid. Line numbers and computed cells belong to the grid rules. A price right of 2
  // leaves price columns readable but closed, while a right of 1 hides them in paintGrid.
  g->onBeforeEdit = [this, id](int, int col) {
    if (!editing()) return false;
    const EntryColumn& c = form_.grids.grid(id).columns()[size_t(col)];
    if (c.kind == CellKind::LineNo || c.kind == CellKind::Computed) return false;
    return !(c.price && session().gPriceRight == 2);
  };
  g->onAfterEdit = [this, id](int row, int col) { cellEdited(id, row, col); };
  g->onKeyDown = [this, id](QKeyEvent* key) { return gridKey(id, key->key()); };
  if (id == GridId::Details)
    g->onKeyDownEdit = [this](int, int, QKeyEvent* key) {
      // While a cell is being edited the focus is in its editor, so the selected text is read from
      // there. The key counts as used up even if the focus widget is not a text box.
      if (!editing() || key->key() != Qt::Key_F6) return false;
      if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        SavePhraseFromSelection(editor->selectedText());
      return true;
    };
  // A double click does what F3 does in the same cell. Components and routing go through gridKey
  // itself, so that a chosen vendor gets the same write and repaint as by key.
  g->onDblClick = guarded([this, id] {
    if (!editing()) return;
    const int col = view(id)->Col();
    if (id == GridId::Variants && col == variantcol::kSpec) pickSpecPhrases();
    if (id == GridId::Suppliers && (col == suppliercol::kCode || col == suppliercol::kName)) pickSupplierIntoGrid();
    if ((id == GridId::Bom && (col == bomcol::kCode || col == bomcol::kName)) ||
        (id == GridId::Routing && (col == routingcol::kProcess || col == routingcol::kVendor)))
      gridKey(id, Qt::Key_F3);
  });
  paintGrid(id);
}

void frmPRT::paintGrid(GridId id) {
  const EntryGrid& m = form_.grids.grid(id);
  grid::FlexGrid* g = view(id);
  // setTextMatrix and the other calls below may report changes. While this flag is set cellEdited
  // ignores them, so the window's own painting is not taken for typing.
  painting_ = true;
  g->setRedraw(false);
  // The columns are set up when the counts differ, which is so at the first paint; later paints
  // keep the widths the user has dragged. A change of widths or choices without a change of the
  // column count would not show.
  if (g->Cols() != m.cols()) {
    g->setCols(m.cols());
    g->setFixedCols(1);
    g->setFixedRows(1);
    for (int c = 0; c < m.cols(); ++c) {
      const EntryColumn& col = m.columns()[size_t(c)];
      g->setColWidth(c, col.widthTwips);
      g->setColAlignment(c, col.align);
      if (col.kind == CellKind::Choice) g->setColComboList(c, col.choices);
    }
  }
  g->setRows(m.rows());
  for (int c = 0; c < m.cols(); ++c) g->setTextMatrix(0, c, m.text(0, c));
  // Cells that already show the right text are left alone, which spares a repaint of the whole
  // grid after each typed cell.
  for (int r = 1; r < m.rows(); ++r)
    for (int c = 0; c < m.cols(); ++c)
      if (g->TextMatrix(r, c) != m.text(r, c)) g->setTextMatrix(r, c, m.text(r, c));
  // Checked at each paint and not just at the set-up, as the right is read from the session.
  // applyFieldRights repaints the grids for this reason.
  for (int c = 0; c < m.cols(); ++c)
    g->setColHidden(c, m.columns()[size_t(c)].price && session().gPriceRight == 1);
  g->setRedraw(true);
  painting_ = false;
}

void frmPRT::pullGrid(GridId id) {
  // Wherever the texts differ the grid wins, computed cells included. A change made to the model
  // must therefore be painted before the next pull, or the old text on screen would overwrite it.
  // The steps are pull, change, paint.
  EntryGrid& m = form_.grids.grid(id);
  grid::FlexGrid* g = view(id);
  // What is still being typed belongs to the grid, as leaving the cell would store it.
  g->commitEditor();
  // The product picker writes into the grid itself, adding rows as it goes.
  if (g->Rows() > m.rows()) m.resizeRows(g->Rows());
  // Starts at 1 to leave the headings alone. The model has grown above if the grid was longer:
  // with 5 model rows and 7 grid rows it now has 7. If the model is the longer one, its extra rows
  // are kept as they are.
  for (int r = 1; r < std::min(g->Rows(), m.rows()); ++r)
    for (int c = 0; c < m.cols(); ++c)
      if (g->TextMatrix(r, c) != m.text(r, c)) m.setText(r, c, g->TextMatrix(r, c));
  // A line is started (numbered, an entry row appended) only by the grid's own after-edit rules: a figure typed
  // into the entry row stays there.
}

void frmPRT::cellEdited(GridId id, int row, int col) {
  if (painting_) return;
  pullGrid(id);
  // The grid rules may fill in other cells, start a line and choose where the cursor goes next.
  // Totals and paint follow, since both read the model, and the cursor is placed last, when the
  // target row exists in the grid.
  const GridCursor to = form_.grids.afterEdit(id, row, col);
  refreshTotals();
  paintGrid(id);
  view(id)->select(to.row, to.col);
}

bool frmPRT::gridKey(GridId id, int key) {
  // The result tells the grid whether the key is used up. A key that goes unhandled, or that
  // arrives while browsing, returns false and keeps its normal effect.
  if (!editing()) return false;
  grid::FlexGrid* g = view(id);
  EntryGrid& m = form_.grids.grid(id);
  pullGrid(id);
  const int row = g->Row(), col = g->Col();
  bool handled = true;
  switch (key) {
    case Qt::Key_Delete:
      // A variant that still has stock is deleted only after OK. On another answer the key still
      // counts as handled, so the grid does nothing with it either.
      if (id == GridId::Variants && row >= 1 && m.value(row, variantcol::kStock) > 0 &&
          platform::prompter().message(m.text(row, variantcol::kSpec) + u(" 規格已有庫存，確定要刪除?"), u("確定刪除"),
                                       platform::Icon::Information, platform::Buttons::OkCancel) != platform::Answer::Ok)
        return true;
      m.deleteRow(row);
      break;
    case Qt::Key_F7:
      m.copyAbove(row);
      break;
    case Qt::Key_F8:
      m.insertRow(row);
      break;
    case Qt::Key_F5:
      // Phrases go into the detail texts and are appended to the cell: "A" with the phrase "B"
      // becomes "AB". In the other grids and on the heading row the key is passed on.
      if (id != GridId::Details || row < 1) return false;
      if (const QString phrase = dialogs::askPhrase(this); !phrase.isEmpty())
        m.setText(row, col, m.text(row, col) + phrase);
      break;
    case Qt::Key_F3:
      if (id == GridId::Variants && col == variantcol::kSpec) {
        pickSpecPhrases();
        return true;
      }
      if (id == GridId::Suppliers && (col == suppliercol::kCode || col == suppliercol::kName)) {
        pickSupplierIntoGrid();
        return true;
      }
      if (id == GridId::Routing && col == routingcol::kProcess) {
        openProcessStepPicker();
        return true;
      }
      if (id == GridId::Routing && col == routingcol::kVendor) {
        // The dialog returns a vendor code, but the routing line keeps the short name, so it is
        // looked up. This case breaks instead of returning, because its write still needs the
        // totals and the repaint below.
        const std::unique_ptr<QWidget> picker = runDialogByName(u("frmCuFacSel"), {});
        const QString code = propertyText(picker.get(), "FacNum");
        if (code.isEmpty() || row < 1) return true;
        m.setText(row, routingcol::kVendor, GetShortNameByCode(code, u("廠商")));
        break;
      }
      if (id == GridId::Bom && (col == bomcol::kCode || col == bomcol::kName)) {
        // No repaint follows: the picker writes into fa2 and not into the model, and painting now
        // would put the old model text over its picks. The next pullGrid takes them over.
        if (const auto picker = pickers().productPicker) {
          // The picker writes its picks into the grid registered for its kind: this window's components.
          picker->setCaller(u("組成件"), QString());
          picker->showFiltered({});
        }
        return true;
      }
      return false;
    default:
      handled = false;
  }
  if (!handled) return false;
  // A row deleted, copied or inserted brings figures without passing the after-edit rules, so the
  // subtotals are worked out again here. The last row is the entry row and is left out, as are
  // lines without quantity and price.
  if (id == GridId::Bom)
    for (int r = 1; r < m.lastRow(); ++r)
      if (!m.text(r, bomcol::kQuantity).isEmpty() || !m.text(r, bomcol::kPrice).isEmpty())
        form_.grids.refreshSubtotal(r);
  refreshTotals();
  paintGrid(id);
  // The cursor keeps its row unless the grid became shorter: after the last of 6 rows is deleted,
  // row 6 becomes 5.
  g->select(std::min(row, m.lastRow()), col);
  return true;
}

void frmPRT::moveLine(GridId id, bool up) {
  pullGrid(id);
  const int row = view(id)->Row();
  EntryGrid& m = form_.grids.grid(id);
  // The model refuses a move beyond its ends and changes nothing then, so there is nothing to
  // paint after the message.
  if (!(up ? m.moveUp(row) : m.moveDown(row))) {
    if (up)
      inform(u("無法再上移!"), u("無法上移"));
    else
      inform(u("無法再下移!"), u("無法下移"));
    return;
  }
  paintGrid(id);
  // The cursor goes with the line, from row 3 to row 2 on a move up, so that pressing again moves
  // the same line further.
  view(id)->select(up ? row - 1 : row + 1, view(id)->Col());
}

void frmPRT::copyDetailTexts(int button) {
  pullGrid(GridId::Details);
  EntryGrid& m = form_.grids.details;
  if (m.rows() < 2) return;
  // Column 1 is the text and column 2 the foreign text. Button 3, for example, gives from 2, to 1
  // and move, so column 2 is emptied after the copy.
  const int from = button < 2 ? 1 : 2, to = button < 2 ? 2 : 1;
  const bool move = button == 1 || button == 3;
  // The entry row at the end is left out. An empty source is copied too and so empties its target.
  for (int r = 1; r < m.lastRow(); ++r) {
    m.setText(r, to, m.text(r, from));
    if (move) m.setText(r, from, QString());
  }
  paintGrid(GridId::Details);
}

void frmPRT::routingCostToProcessing() {
  pullGrid(GridId::Routing);
  // The question shows the sum with two decimals, but box 11 gets the unrounded number. Just the
  // processing cost is written here, and only after Yes.
  const double sum = form_.grids.routingCost();
  if (platform::prompter().message(u("加總全部加工流程成本：") + grid::formatNumber(sum, u("#,##0.00")) +
                                       u("\r\n請問是否列為本產品之加工成本？"),
                                   u("加工流程成本"), platform::Icon::Information,
                                   platform::Buttons::YesNo) == platform::Answer::Yes)
    Txt_PRT[11]->setText(text::numberText(sum));
}

void frmPRT::pickSpecPhrases() {
  // Reached by key and by double click, so the mode and the column are checked here once more.
  if (!editing() || fa9->Col() != variantcol::kSpec) return;
  pullGrid(GridId::Variants);
  const std::unique_ptr<QWidget> dialog = runDialogByName(u("frmPRTInSize"), {});
  const QStringList chosen = dialog ? dialog->property("Chosen").toStringList() : QStringList();
  if (chosen.isEmpty()) return;
  // The phrases are written into the model, so all that the widgets hold is brought in first.
  // Otherwise the paint below would undo variant cells typed since the last pull.
  takeForm();
  form_.grids.writeSpecPhrases(std::max(1, fa9->Row()), chosen);
  refreshTotals();
  paintGrid(GridId::Variants);
  fa9->setCol(2);
}

void frmPRT::pickSupplierIntoGrid() {
  const std::unique_ptr<QWidget> picker = runDialogByName(u("frmCuFacSel"), {});
  const QString code = propertyText(picker.get(), "FacNum");
  if (code.isEmpty()) return;
  pullGrid(GridId::Suppliers);
  EntryGrid& m = form_.grids.suppliers;
  const int row = std::max(1, fa3->Row());
  m.setText(row, suppliercol::kCode, code);
  m.setText(row, suppliercol::kName, propertyText(picker.get(), "FacNa"));
  // Text set by code does not pass the after-edit rules, so the line has to be numbered and the
  // next entry row appended here.
  m.startLine(row);
  paintGrid(GridId::Suppliers);
  fa3->select(row, suppliercol::kKind);
}

void frmPRT::refreshTotals() {
  // The grid figures come from the models, so callers pull first. With 100 in the stock box and
  // variants of 30 in all, Label5 reads "+ 規格品：30 = 130", in the quantity format. The stock is
  // taken from the box, so an unsaved figure counts.
  const QString qty = quantityPattern();
  Label6->setText(text::numberText(form_.grids.componentCost()));
  const double variants = form_.grids.variantStock();
  Label3[7]->setText(grid::formatNumber(variants, qty));
  Label5->setText(u("+ 規格品：") + grid::formatNumber(variants, qty) + u(" = ") +
                  grid::formatNumber(text::readNumber(Txt_PRT[2]->text()) + variants, qty));
}

// --- Settings, show, clear -------------------------------------------------------------------------------------

void frmPRT::readEditorSettings() {
  settings_ = EditorSettings::read();
  Session& s = session();
  s.gPrtNoLabel = platform::GetSetting(u("Settings"), u("PRTNo2"), u("產品編號"));
  s.gPrtNaLabel = platform::GetSetting(u("Settings"), u("PRTNa2"), u("產品名稱"));
  const QStringList* lists[] = {&settings_.units, &settings_.categories, &settings_.currencies};
  for (int i = 0; i < 3; ++i) {
    // The product on screen keeps its values whatever the new lists hold.
    const QString text = Cmb_PRT[size_t(i)]->currentText();
    // clear() also empties the edit text, so the text saved above is put back after the list is
    // filled. setEditText accepts a value that the new list does not hold.
    Cmb_PRT[size_t(i)]->clear();
    Cmb_PRT[size_t(i)]->addItems(*lists[i]);
    Cmb_PRT[size_t(i)]->setEditText(text);
  }
  // Without the blocker, setChecked would run the handler of Check1, which would write the setting
  // just read back to the store and pull and repaint the component grid.
  const QSignalBlocker quiet(Check1);
  Check1->setChecked(settings_.componentStock);
}

void frmPRT::prepareWindow() {
  SSTab1->setCurrentIndex(0);
  const QScreen* screen = platform::screenOf(this);
  platform::placeWindow(this, screen ? screen->geometry().topLeft() : QPoint());
  // Has to come before the captions: it reads the user's names for product code and product name
  // into the session, and the two labels and the copy button are built from them.
  readEditorSettings();
  LabPRT[0]->setText(session().gPrtNoLabel + u("："));
  LabPRT[1]->setText(session().gPrtNaLabel + u("："));
  Command3->setText(u("複製") + session().gPrtNaLabel);
  MBox_Imp0->setInputMask(DateInputMask(session().gDateMask));
}

// The prefix and the width come from settings_, so readEditorSettings has to run before the first
// number is proposed.
QString frmPRT::proposeNumber() { return GetNextCode(u("產品"), settings_.prefix, settings_.serialWidth); }

void frmPRT::clearForm() {
  // The creation date and the drawing class stay as the product shown before left them.
  const QString date = MBox_Imp0->text();
  const int drawClass = drawGroup_->checkedId();
  form_.record = ProductRecord();
  form_.units = ProductUnits();
  form_.grids.reset();
  // A new product starts with the first entry of each list as its unit, category and currency, or
  // with an empty text if the list is empty. Entries 32 to 34 are the columns of these three
  // combos.
  for (int i = 0; i < 3; ++i) {
    const QComboBox* box = Cmb_PRT[size_t(i)];
    form_.record.setText(productColumns()[size_t(32 + i)].name, box->count() > 0 ? box->itemText(0) : QString());
  }
  form_.record.setText(u("計量方式"), u("0"));
  for (const char* flag : kFlagColumns) form_.record.setText(u(flag), u("0"));
  form_.record.setText(u("建檔日期"), date);
  form_.record.setText(u("圖類"), drawClass >= 0 ? Op2[size_t(drawClass)]->text() : QString());
  showForm();
  treeModel_->clear();
  // Comes after showForm, whose refreshTotals has just written a formatted total and the sum line.
  Label3[7]->setText(u("0"));
  Label5->clear();
}

void frmPRT::showRecord() {
  // Giving up an edit shows the product again without rebuilding its analysis tree (the base still holds the
  // editing mode while it does so).
  showProduct(mode() != RecordMode::Editing);
}

void frmPRT::showProduct(bool rebuildAnalysis) {
  SSTab1->setCurrentIndex(0);
  // Loads the stored product over whatever form_ held, so typing not yet saved is dropped. This is
  // how giving up an edit restores the record.
  form_.load(currentKey());
  showForm();
  if (rebuildAnalysis) showAnalysisTree();
}

void frmPRT::showForm() {
  // The grid rules ask for product figures through this function. It reads the boxes at the moment
  // of asking, so a cost or price typed but not saved is already used. A column other than the two
  // named gets the stock of box 2.
  form_.grids.productField = [this](const QString& column) {
    if (column == u("合計成本")) return Txt_PRT[13]->text();
    if (column == u("售價")) return Txt_PRT[14]->text();
    return Txt_PRT[2]->text();
  };
  const ProductRecord& r = form_.record;
  // 24 and 25 are skipped because the mirror signals fill them from 13 and 14.
  for (int i = 0; i < 33; ++i)
    if (i != 24 && i != 25) platform::showValue(Txt_PRT[size_t(i)], r.text(columnOfBox(i)));
  platform::showValue(MBox_Imp0, r.text(u("建檔日期")));
  for (int i = 0; i < 3; ++i) Cmb_PRT[size_t(i)]->setEditText(r.text(productColumns()[size_t(32 + i)].name));
  // Anything but "0", an empty value included, selects the second option.
  Option_PRT[r.text(u("計量方式")) == u("0") ? 0 : 1]->setChecked(true);
  for (int i = 0; i < 5; ++i) Check_PRT[size_t(i)]->setChecked(r.text(u(kFlagColumns[i])) == u("1"));
  // A drawing class the options do not name leaves them as they were.
  for (QRadioButton* option : Op2)
    if (option->text() == r.text(u("圖類"))) option->setChecked(true);
  for (int i = 0; i < 3; ++i) {
    Cmb_PRT[size_t(i + 3)]->setEditText(form_.units.units[size_t(i)]);
    platform::showValue(SUnit_txt[size_t(i)], form_.units.quantities[size_t(i)]);
    platform::showValue(SUnit_txt[size_t(i + 3)], form_.units.prices[size_t(i)]);
  }
  platform::showValue(NPrt_txt0, form_.units.alias);
  for (int i = 0; i < 3; ++i) Label3[size_t(i)]->setText(Cmb_PRT[0]->currentText());
  // The order counts: component stock goes into the model before the grids are painted, and the
  // large unit lists are rebuilt after the base unit is shown, since they leave that unit out.
  form_.grids.refreshComponentStock(Check1->isChecked());
  for (GridId id : kAllGrids) paintGrid(id);
  rebuildLargeUnitLists();
  refreshTotals();
  showProductPicture(Txt_PRT[8]->text());
}

void frmPRT::takeForm() {
  ProductRecord& r = form_.record;
  // The counterpart of showForm; a field added to one belongs in the other. The mirrors are
  // skipped, as 13 and 14 hold the same text.
  for (int i = 0; i < 33; ++i)
    if (i != 24 && i != 25) r.setText(columnOfBox(i), Txt_PRT[size_t(i)]->text());
  r.setText(u("建檔日期"), MBox_Imp0->text());
  for (int i = 0; i < 3; ++i) r.setText(productColumns()[size_t(32 + i)].name, Cmb_PRT[size_t(i)]->currentText());
  r.setText(u("計量方式"), Option_PRT[0]->isChecked() ? u("0") : u("1"));
  for (int i = 0; i < 5; ++i) r.setText(u(kFlagColumns[i]), Check_PRT[size_t(i)]->isChecked() ? u("1") : u("0"));
  const int drawClass = drawGroup_->checkedId();
  r.setText(u("圖類"), drawClass >= 0 ? Op2[size_t(drawClass)]->text() : QString());
  for (int i = 0; i < 3; ++i) {
    form_.units.units[size_t(i)] = Cmb_PRT[size_t(i + 3)]->currentText();
    form_.units.quantities[size_t(i)] = SUnit_txt[size_t(i)]->text();
    form_.units.prices[size_t(i)] = SUnit_txt[size_t(i + 3)]->text();
  }
  form_.units.alias = NPrt_txt0->text();
  // The grids count as part of the form: after this line form_ holds everything the window shows,
  // which planSave and quickPick build on.
  for (GridId id : kAllGrids) pullGrid(id);
}

void frmPRT::rebuildLargeUnitLists() {
  // The base unit is left out, since choosing it as a large unit is refused: with the units 個, 箱
  // and 打 and the base unit 個, the lists offer 箱 and 打. The current text is kept even if it is not
  // in the list.
  for (int i = 3; i <= 5; ++i) {
    QComboBox* box = Cmb_PRT[size_t(i)];
    const QString text = box->currentText();
    box->clear();
    for (const QString& unit : settings_.units)
      if (unit != Cmb_PRT[0]->currentText()) box->addItem(unit);
    box->setEditText(text);
  }
}

void frmPRT::showAnalysisTree() {
  // The tree's direct components and steps come from the grid models and the code from its box,
  // not from the stored rows. A product still being added can therefore be analysed too.
  AnalysisInput input;
  input.code = Txt_PRT[0]->text();
  input.levels = session().gPrtLevel;
  input.analysisOn = settings_.analysis;
  const EntryGrid& bom = form_.grids.bom;
  for (int r = 1; r <= bom.lastRow(); ++r)
    input.components.emplace_back(bom.text(r, bomcol::kCode), bom.text(r, bomcol::kName));
  const EntryGrid& routing = form_.grids.routing;
  for (int r = 1; r <= routing.lastRow(); ++r)
    input.steps.emplace_back(routing.text(r, routingcol::kProcess), routing.text(r, routingcol::kQuantity));
  // The wait cursor is a stack in Qt, so each path restores it exactly once, and the failing path
  // does so before the error box opens.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    buildAnalysisTree(*treeModel_, input);
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    platform::showError(e, u(","), QString());
    return;
  }
  QApplication::restoreOverrideCursor();
  // The first section shows its direct components; the routing and the users show every entry.
  for (int r = 0; r < treeModel_->rowCount(); ++r)
    if (treeModel_->item(r)->hasChildren()) TreeView1->expand(treeModel_->index(r, 0));
  if (treeModel_->rowCount() > 0) TreeView1->scrollTo(treeModel_->index(0, 0));
}

// --- Modes and rights ----------------------------------------------------------------------------------------

void frmPRT::applyModeEditability(RecordMode mode) {
  // The mode is applied first and the locks come after it. In the other order applyMode could open
  // again what a lock had closed.
  fields_->applyMode(mode);
  const bool open = mode != RecordMode::Browse;
  // The code is the key under which the detail rows and the uses as a component are found, so it
  // cannot be changed while an existing product is edited.
  if (mode == RecordMode::Editing) fields_->lock(Txt_PRT[0]);
  Command5->setEnabled(mode != RecordMode::Editing);
  // "複製" from the add command until the next toolbar command, a save that is refused included.
  Command5->setText(mode == RecordMode::Adding && copyCaption_ ? u("複製") : u("速查"));
  for (GridId id : kAllGrids)
    view(id)->setEditable(open ? grid::EditMode::KeyboardMouse : grid::EditMode::None);
  QWidget* const editOnly[] = {MBox_Imp0,   Cmd_Date0,   Command3,    Command4,    Command6,        Command7,
                               Command9,    CmdPrtUp6,   CmdPrtDw6,   CmdPrtMk[0], CmdPrtMk[1],     CmdPrtMk[2],
                               CmdPrtMk[3], Command8[0], Command8[1], Command8[2], Cmd_OpenFile[0], Cmd_OpenFile[1],
                               Cmd_OpenFile2};
  for (QWidget* w : editOnly) w->setEnabled(open);
  for (QPushButton* b : Command11to14) b->setEnabled(open);
  // Comes last, so that the rights narrow what the mode has just opened.
  applyFieldRights(mode);
}

void frmPRT::applyFieldRights(RecordMode) {
  // The rights share one meaning: 1 hides the box and 2 shows it locked. Price and confidential
  // note have separate rights, so a user may see one and not the other.
  const Session& s = session();
  for (int i = 0; i < 33; ++i) {
    if (!isPriceBox(i)) continue;
    Txt_PRT[size_t(i)]->setVisible(s.gPriceRight != 1);
    if (s.gPriceRight == 2) fields_->lock(Txt_PRT[size_t(i)]);
  }
  Txt_PRT[21]->setVisible(s.gConfNoteRight != 1);
  if (s.gConfNoteRight == 2) fields_->lock(Txt_PRT[21]);
  for (GridId id : kAllGrids) paintGrid(id);
}

// --- Save and delete -----------------------------------------------------------------------------------------

bool frmPRT::validateSave() {
  copyCaption_ = false;
  // Stores what is still being typed and moves each cursor out of its cell. A grid with nothing
  // but its heading has Rows() - 1 = 0, and the minimum keeps the selection on that row.
  for (GridId id : kAllGrids) {
    pullGrid(id);
    view(id)->select(std::min(1, view(id)->Rows() - 1), 1);
  }
  if (Txt_PRT[0]->text().isEmpty()) {
    inform(u("編號空白,請重新輸入!"), u("編號空白"));
    Txt_PRT[0]->setFocus();
    return false;
  }
  if (Txt_PRT[1]->text().isEmpty()) {
    inform(u("名稱空白,請重新輸入!"), u("名稱空白"));
    Txt_PRT[1]->setFocus();
    return false;
  }
  if (!CheckTypedDate(MBox_Imp0->text())) {
    MBox_Imp0->setFocus();
    return false;
  }
  // With automatic numbers, the proposed code may have been taken by another workstation in the
  // meantime. The next number is then drawn without a message. A code typed by the user is not
  // replaced; the user has to choose another.
  if (mode() == RecordMode::Adding && CodeExistsInBasic(u("產品"), Txt_PRT[0]->text())) {
    if (!numbersAutomatic()) {
      inform(u("編號重複，請重新輸入！"), u("編號重複"));
      Txt_PRT[0]->setFocus();
      return false;
    }
    Txt_PRT[0]->setText(proposeNumber());
  }
  return true;
}

std::optional<records::RecordPostings> frmPRT::planSave() {
  // Comes after validateSave, which may have changed the code, so the record that is written
  // carries the final number.
  takeForm();
  // Answers to an earlier save that did not go through must not act on this one.
  renameDocuments_ = renameComponents_ = propagateCost_ = false;
  renameTables_.clear();
  records::RecordPostings postings;
  // A product being added has no earlier name or cost to compare with, so nothing is asked and the
  // flags stay false.
  if (mode() != RecordMode::Editing) return postings;
  const QString code = Txt_PRT[0]->text();
  const auto ask = [](const QString& tail) {
    return platform::prompter().message(u("重大更新！\n變更產品名稱，請問是否同時修正系統內全部") + tail, u("變更名稱"),
                                        platform::Icon::Information,
                                        platform::Buttons::YesNo) == platform::Answer::Yes;
  };
  // Every question before the run: a box never holds other workstations' writes.
  if (Txt_PRT[1]->text() != nameAtEdit_) {
    if (settings_.renameDocuments && ask(u("單據品名？"))) {
      renameDocuments_ = true;
      // The tables found here are used twice: their files join the postings of the run, and
      // writeDetails renames in exactly these tables.
      renameTables_ = renameTables();
      for (const DocumentLineTable& t : renameTables_) addFile(postings.files, t.file);
    }
    if (settings_.renameComponents && ask(u("組成件品名？"))) renameComponents_ = true;
  }
  // The cost is compared as a number, so 12.50 typed over 12.5 is no change. The use count is
  // tested last, so the count is made only when the setting and the change call for it. Cancel
  // drops the price update and the save goes on.
  if (settings_.propagateCost && text::readNumber(Txt_PRT[13]->text()) != costAtEdit_ && componentUseCount(code) > 0)
    propagateCost_ = platform::prompter().message(u("確定自動修改全部已設本組件之價格？"), u("組件價格"),
                                                  platform::Icon::Information,
                                                  platform::Buttons::OkCancel) == platform::Answer::Ok;
  return postings;
}

void frmPRT::writeRecord(db::Snapshot& records, SaveRun& run) {
  // Uses form_ as planSave filled it; the last argument tells a new row from a changed one.
  writeProductRow(records, run, form_, mode() == RecordMode::Adding);
}

void frmPRT::writeDetails(SaveRun& run) {
  // The product's own rows first, then the other places that planSave got a yes for. The renames
  // need both names, the one at the start of the edit and the one in the box now.
  writeProductDetails(run, form_);
  const QString code = Txt_PRT[0]->text();
  if (renameDocuments_) renameInDocuments(run, renameTables_, code, nameAtEdit_, Txt_PRT[1]->text());
  if (renameComponents_) renameInComponents(run, code, nameAtEdit_, Txt_PRT[1]->text());
  if (propagateCost_) setComponentPrices(run, code, text::readNumber(Txt_PRT[13]->text()));
}

records::RecordPostings frmPRT::planDelete(const QString& key) {
  // Reset at each delete, so that a yes given for one product does not carry over to the next. No
  // keeps the component lines of other products and does not stop the delete.
  deleteUses_ = false;
  const int uses = componentUseCount(key);
  if (uses > 0)
    deleteUses_ = platform::prompter().message(u("注意！\n本產品(工件)已被設定為組成件(共") + QString::number(uses) +
                                                   u("項)，\n請問是否依並刪除？"),
                                               u("組成件併刪"), platform::Icon::Information,
                                               platform::Buttons::YesNo) == platform::Answer::Yes;
  return {};
}

void frmPRT::deleteDetails(SaveRun& run, const QString& key) {
  if (deleteUses_) deleteComponentUses(run, key);
}

void frmPRT::editStarted() {
  // The product as it stands now: what other workstations posted since it was shown is the edit's start. Its
  // analysis tree stays as it is.
  showProduct(false);
  // Taken after the reload, so planSave compares with the stored values and not with what was on
  // display before. Taken earlier, a rename done at another workstation would look like one made
  // here.
  nameAtEdit_ = Txt_PRT[1]->text();
  costAtEdit_ = text::readNumber(Txt_PRT[13]->text());
}

void frmPRT::prepareNewRecord() {
  copyCaption_ = true;
  // The setting decides if a new product starts with process steps: 0 imports none, 1 and 2 do the
  // same as the two import buttons, and 3 asks each time.
  importProcessSteps(settings_.routingImport);
}

void frmPRT::importProcessSteps(int mode) {
  if (mode == 3) {
    // The answer comes back in the property that was passed in as 0. No dialog also counts as 0
    // and imports nothing.
    const std::unique_ptr<QWidget> ask = runDialogByName(u("frmPrtInMkAsk"), {{"InMkAsk", 0}});
    mode = ask ? ask->property("InMkAsk").toInt() : 0;
  }
  if (mode == 0) return;
  form_.grids.importProcessSteps(mode);
  paintGrid(GridId::Routing);
}

void frmPRT::recordSaved() { SSTab1->setCurrentIndex(0); }

std::optional<QString> frmPRT::chooseRecordToFind() {
  const std::unique_ptr<QWidget> find = runDialogByName(u("frmPRTFind"), {});
  // The result holds a text in every case; it is empty when no dialog was shown.
  return propertyText(find.get(), "ToPrtNo");
}

void frmPRT::runSettings() {
  // Both values are kept before the dialog, as readEditorSettings overwrites them. The tree is
  // rebuilt only if one of them changed, since the other settings do not enter it.
  const int level = session().gPrtLevel;
  const bool analysis = settings_.analysis;
  runDialogByName(u("frmPRTSET"), {});
  readEditorSettings();
  if (session().gPrtLevel != level || analysis != settings_.analysis) showAnalysisTree();
}

// --- Buttons -------------------------------------------------------------------------------------------------

void frmPRT::quickPick() {
  // The same dialog serves two purposes. While adding, the pick is a template to copy from;
  // otherwise it is the record to go to.
  const bool adding = mode() == RecordMode::Adding;
  const std::unique_ptr<QWidget> pick = runDialogByName(u("frmPrtSQ"), {{"SQKg", 2}, {"EdMd", adding ? 1 : 0}});
  const QString code = propertyText(pick.get(), "SQPrtNu");
  if (code.isEmpty()) return;
  if (!adding) {
    // Found as the find key finds it: a product not found leaves the record on display, shown as stored now.
    if (!CodeExistsInBasic(u("產品"), code)) {
      inform(u("查無選取資料！"), u("速查"));
      // The record on display may be gone too: the set's row is shown as stored.
      recordController().showStoredRow();
    } else if (recordController().showRecordOf(code) == records::RecordController::Found::NotFound) {
      inform(u("查無選取資料！"), u("速查"));
    }
    ShowModeState();
    return;
  }
  // The suffix keeps the copy apart from its template: "A100" gives "A100-1". It is a proposal in
  // an open box, and validateSave still checks it for duplicates.
  Txt_PRT[0]->setText(code + u("-1"));
  Txt_PRT[1]->setText(propertyText(pick.get(), "SQPrtNa") + u("-1"));
  if (platform::prompter().message(u("請問是否一併複製其他相關資料？"), u("資料複製"), platform::Icon::Information,
                                   platform::Buttons::YesNo) != platform::Answer::Yes)
    return;
  // Brings the new code and name into form_ before the copy. Otherwise showForm would put the
  // older values of form_ over the two boxes just filled.
  takeForm();
  form_.copyFrom(code);
  showForm();
  showAnalysisTree();
}

void frmPRT::pickOutsourcer() {
  // The dialog answers in the same properties as for products, but with this argument they carry
  // the outsourcer's code and name.
  const std::unique_ptr<QWidget> pick = runDialogByName(u("frmPrtSQ"), {{"SQKg", 1}, {"EdMd", 0}});
  const QString code = propertyText(pick.get(), "SQPrtNu");
  if (code.isEmpty()) return;
  Txt_PRT[22]->setText(code);
  Txt_PRT[23]->setText(propertyText(pick.get(), "SQPrtNa"));
}

void frmPRT::pickDate() { dialogs::datePickerInput(MBox_Imp0); }

// --- Keys ----------------------------------------------------------------------------------------------------

void frmPRT::moveFieldFocus(int index, int key) {
  // A key other than Up counts as forward. The value -2 stands for the unit combo and -1 leaves
  // the focus where it is.
  const int to = key == Qt::Key_Up ? upTarget(index) : enterTarget(index);
  QWidget* target = to == -2 ? static_cast<QWidget*>(Cmb_PRT[0]) : to >= 0 ? Txt_PRT[size_t(to)] : nullptr;
  // A box hidden by a right cannot take the focus: the focus stays.
  if (target && !target->isHidden()) target->setFocus();
}

void frmPRT::phraseKey(QLineEdit* box, int key) {
  if (!editing()) return;
  // F6 only reads the selection, so it works in a locked box as well. Appending a phrase changes
  // the text and therefore needs a box that is open.
  if (key == Qt::Key_F6) {
    SavePhraseFromSelection(box->selectedText());
    return;
  }
  if (box->isReadOnly()) return;
  dialogs::appendPhrase(box);
}

void frmPRT::unitEnter(int box) {
  // Enter on a quantity works out the large unit's price: with a sale price of 25 and a quantity
  // of 12 the price box gets 300, over whatever it held. Enter on a price goes to the next line's
  // unit, and after the third line to the alias.
  if (box < 3) {
    SUnit_txt[size_t(box + 3)]->setText(
        text::numberText(text::readNumber(Txt_PRT[14]->text()) * text::readNumber(SUnit_txt[size_t(box)]->text())));
    SUnit_txt[size_t(box + 3)]->setFocus();
  } else if (box < 5) {
    Cmb_PRT[size_t(box + 1)]->setFocus();
  } else {
    NPrt_txt0->setFocus();
  }
}

bool frmPRT::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
    showPictureLarge();
    return true;
  }
  // Alt and Ctrl keys are commands (Alt+I saves from any box), never typed characters.
  if (event->type() == QEvent::KeyPress &&
      !(static_cast<QKeyEvent*>(event)->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
    auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    for (int i = 0; i < 33; ++i) {
      if (watched != Txt_PRT[size_t(i)]) continue;
      // The phrase keys are used up even while browsing, where phraseKey does nothing with them.
      if (k->key() == Qt::Key_F5 || k->key() == Qt::Key_F6) {
        phraseKey(Txt_PRT[size_t(i)], k->key());
        return true;
      }
      if (editing() && (enter || k->key() == Qt::Key_Down || k->key() == Qt::Key_Up)) {
        moveFieldFocus(i, enter ? Qt::Key_Down : k->key());
        return true;
      }
      // The figures take digits and one decimal point at the keyboard; what a box holds is read at the save.
      if (isNumberBox(i) && !k->text().isEmpty() && k->text().at(0).isPrint() &&
          KeyDecimalOnly(k->text().at(0).unicode(), Txt_PRT[size_t(i)]->text()) == 0)
        return true;
      // The box is found and needs nothing special, so the search ends here and the event goes on
      // to the base class.
      break;
    }
    // Enter is handled apart from the text boxes here, as Up and Down have their own meaning in
    // lists and options.
    if (editing() && enter) {
      for (int i = 0; i < 6; ++i) {
        if (watched == SUnit_txt[size_t(i)]) {
          unitEnter(i);
          return true;
        }
      }
      if (watched == NPrt_txt0) {
        Cmb_PRT[3]->setFocus();
        return true;
      }
      // The two arrays are read in pairs and form a ring: the three production types, the
      // suspended flag, the two measuring options and back to the first. An entry added to one
      // needs its partner in the other.
      QWidget* const boxes[] = {Check_PRT[0], Check_PRT[1], Check_PRT[2], Check_PRT[3], Option_PRT[0], Option_PRT[1]};
      QWidget* const after[] = {Check_PRT[1], Check_PRT[2], Check_PRT[3], Option_PRT[0], Option_PRT[1], Check_PRT[0]};
      for (int i = 0; i < 6; ++i)
        if (watched == boxes[i]) {
          after[i]->setFocus();
          return true;
        }
      // Indexed by combo: each large unit leads to the quantity in its own line. An editable combo
      // has an inner line edit that receives the keys, so both are compared.
      QWidget* const next[] = {Cmb_PRT[1], Cmb_PRT[2], Txt_PRT[18], SUnit_txt[0], SUnit_txt[1], SUnit_txt[2]};
      for (int i = 0; i < 6; ++i)
        if (watched == Cmb_PRT[size_t(i)] || watched == Cmb_PRT[size_t(i)]->lineEdit()) {
          next[i]->setFocus();
          return true;
        }
    }
    // The same filter as for the figures above: keys without a printable character, such as
    // Backspace, pass, and a result of 0 swallows the key. It stands outside the Enter block, so
    // it applies to each key press.
    for (int i = 0; i < 6; ++i)
      if (watched == SUnit_txt[size_t(i)] && !k->text().isEmpty() && k->text().at(0).isPrint() &&
          KeyDecimalOnly(k->text().at(0).unicode(), SUnit_txt[size_t(i)]->text()) == 0)
        return true;
  }
  if (event->type() == QEvent::FocusOut && watched == Txt_PRT[0] && !Txt_PRT[0]->isReadOnly() &&
      Txt_PRT[0]->text().contains(QLatin1Char('\''))) {
    inform(session().gPrtNoLabel + u("：") + Txt_PRT[0]->text() + u(" 不允許有 ' 字元！"), u("字元錯誤"));
    // The focus is still moving while this event is handled, so setting it back now could be
    // undone. The zero timer waits until the move is over, and with the box as its context the
    // call is dropped if the box is gone by then.
    QTimer::singleShot(0, Txt_PRT[0], [box = Txt_PRT[0]] { box->setFocus(); });
  }
  return RecordWindow::eventFilter(watched, event);
}

}  // namespace ganu::product
