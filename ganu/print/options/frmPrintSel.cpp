/*
 * Runs the print options dialog: it builds the window from the option table, fills it for a print
 * kind, checks the user's choices and hands them back. askPrintOptions puts the request into the
 * members of the one kept dialog and shows it; showing it calls load, which restores the mode,
 * printer, margins and options. confirm validates, runs the staging registered for the kind,
 * saves, and fills the session's pick buffer and the caller's lines. PrtYn carries the outcome, 1
 * only after a successful OK. Because the window is reused, load must reset whatever an earlier
 * kind changed.
 */
#include "ganu/print/options/frmPrintSel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/DialogInputs.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Printers.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"

namespace ganu::print {

namespace {

using text::u;

const QString kTradeKind = u("交易單");
const QString kOutsourcedTitle = u("委入單");
const QString kRequisitionKind = u("請採單");
// With these margins a half-page note of the delivered layout (page header 2430, eight lines of 400, page footer
// 1620) fills one 5.5 in sheet (7920 twips) exactly: a larger bottom margin pushes every note onto a second sheet.
const QString kMarginDefault = u("300,360,370");
// Fallback for a printer that is chosen or switched to. When the dialog opens, LoadPrintOptions
// reads the margins again with kMarginDefault, so this one shows only after a later change of
// printer.
const QString kPickedMarginDefault = u("100,600,450");
// Used when the setting TradPrHand is absent; it has the same comma-separated form, which
// applyKindPresets splits into the title list.
const QString kDefaultTitles = u("出貨單,進貨單,報價單,銷退單,進退單,委出單,委入單,維修單,堪退單,訂單,採購單");
// The layout editors the option frames open, when their folders have registered them.
const QString kTradeLayoutEditor = u("frmFPrSetPrt2");
const QString kQuotationLayoutEditor = u("frmFPrSetPrt3");
const QString kStatementLayoutEditor = u("frmFPrSetPrt");

// Option groups that sit in a small frame of their own inside their option frame.
QString subFrameCaption(const QString& group) {
  static const QHash<QString, QString> captions{
      {u("Op7"), u("中一刀列印樣式設定")}, {u("Opt4"), u("第二地址")}, {u("Op9"), u("品項位置")},
      {u("Opt2"), u("列印樣式")},          {u("Opt91"), u("輸出方式")}, {u("Op5"), u("收銀機品發票項列印方式")},
      {u("Op6"), u("列印範圍方式")},
  };
  // An empty result tells buildFrame to put the buttons straight into the option frame.
  return captions.value(group);
}

// The table lives outside any dialog object, so a staging can be registered before the dialog
// exists and survives its deletion.
QHash<QString, frmPrintSel::Staging>& stagings() {
  static QHash<QString, frmPrintSel::Staging> registered;
  return registered;
}

QString setting(const QString& key, const QString& fallback) {
  return platform::GetSetting(kPrintSection, key, fallback);
}
void store(const QString& key, const QString& value) { platform::SaveSetting(kPrintSection, key, value); }

int numberInBox(const QLineEdit* box) { return text::clampToInt<int>(optionNumber(box->text())); }

QLineEdit* lineEdit(QWidget* parent, const QString& name, int width = 0) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  if (width > 0) box->setMaximumWidth(width);
  return box;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

QHBoxLayout* row(QVBoxLayout* column) {
  auto* line = new QHBoxLayout;
  column->addLayout(line);
  return line;
}

// The ticks of an item grid's rows (from row 1) added to `marks`; returns how many rows are ticked.
int collectTicks(const grid::FlexGrid& items, std::vector<std::pair<int, bool>>& marks) {
  // Unticked rows are recorded too, not just counted out: confirm needs them to clear marks that
  // an earlier print left in the caller's lines.
  int ticked = 0;
  for (int r = 1; r < items.Rows(); ++r) {
    marks.emplace_back(r, items.CellChecked(r, frmPrintSel::ItemTick));
    ticked += marks.back().second ? 1 : 0;
  }
  return ticked;
}

// A year box: the Republic-of-China year of a date (at least three digits) and its month.
Period periodOf(const QDate& date) { return {rocYearText(date), monthText(date)}; }

}  // namespace

// Passing an empty function removes the registration, and confirm then goes straight to saving for
// that kind.
void frmPrintSel::setStaging(const QString& kind, Staging staging) {
  if (staging)
    stagings().insert(kind, std::move(staging));
  else
    stagings().remove(kind);
}

frmPrintSel::frmPrintSel(QWidget* parent) : QDialog(parent) {
  setObjectName(u("frmPrintSel"));
  setWindowTitle(u("列印選項"));
  // Only the controls are made here. Their values depend on PrKg and PrHand, which are set later,
  // so filling them waits for showEvent.
  buildWindow();
}

// Gives null for an unknown group or an index without a button. Callers that dereference the
// result rely on names and indexes from the option table.
QRadioButton* frmPrintSel::optionButton(const QString& group, int index) const {
  QButtonGroup* g = groups_.value(group);
  return g ? qobject_cast<QRadioButton*>(g->button(index)) : nullptr;
}

int frmPrintSel::selectedMode() const {
  for (int i = 0; i < 4; ++i)
    if (Opt[size_t(i)]->isChecked()) return i;
  // With no button checked the answer is 0, the half-page preview, so callers always get a usable
  // index into Opt.
  return 0;
}

int frmPrintSel::groupIndex(const QString& name) const {
  QButtonGroup* g = groups_.value(name);
  // -1 stands both for an unknown group and for a group with nothing chosen; comparisons with a
  // given index then simply fail.
  return g ? g->checkedId() : -1;
}

// ---- building the window ----

void frmPrintSel::buildWindow() {
  // The order of construction matters: the option frames must exist before the later blocks look
  // them up with frame(), and the groups before their signals are connected at the end. The fixed
  // insert positions further down depend on the order of options in the table.
  auto* top = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  top->addLayout(left);
  top->addLayout(right);

  // Printer, margins and mode.
  auto* printerRow = row(left);
  printerRow->addWidget(new QLabel(u("預設印表機："), this));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(u("Combo1"));
  printerRow->addWidget(Combo1, 1);
  Command1 = button(this, u("Command1"), u("..."));
  // A "..." button that was pressed keeps the focus: Enter then confirms the dialog, never presses it again.
  Command1->setAutoDefault(false);
  printerRow->addWidget(Command1);
  // The activated signal comes only from the user's choice, so setting the printer from code does
  // not pass through printerPicked; modeChanged calls changePrinter itself.
  connect(Combo1, &QComboBox::activated, this, [this] { printerPicked(); });
  connect(Command1, &QPushButton::clicked, this, [this] { rememberPrinter(); });

  Frame1 = new QGroupBox(u("邊 界"), this);
  Frame1->setObjectName(u("Frame1"));
  auto* margins = new QGridLayout(Frame1);
  const QStringList marginLabels{u("上邊界："), u("左邊界："), u("下邊界：")};
  for (int i = 0; i < 3; ++i) {
    margins->addWidget(new QLabel(marginLabels[i], Frame1), i, 0);
    Txt[size_t(i)] = lineEdit(Frame1, u("Txt_%1").arg(i));
    Txt[size_t(i)]->installEventFilter(this);
    margins->addWidget(Txt[size_t(i)], i, 1);
    // The last character of the spinner name is the index of its box, and spin reads it back from
    // there. The "_up" and "_down" endings belong to the arrow widgets alone and are not passed
    // on.
    const QString spinner = u("UpDown1_%1").arg(i);
    for (bool up : {true, false}) {
      auto* arrow = new QToolButton(Frame1);
      arrow->setObjectName(spinner + (up ? u("_up") : u("_down")));
      arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
      connect(arrow, &QToolButton::clicked, this, [this, spinner, up] { spin(spinner, up); });
      margins->addWidget(arrow, i, up ? 2 : 3);
    }
  }
  left->addWidget(Frame1);

  Frame8 = new QGroupBox(u("列印模式"), this);
  Frame8->setObjectName(u("Frame8"));
  auto* modes = new QVBoxLayout(Frame8);
  const QStringList modeCaptions{u("中一刀報表 (預覽)"), u("中一刀報表 (直接列印)"), u("全頁(A4)格式報表 (預覽)"),
                                 u("全頁(A4)格式報表(直接列印)")};
  auto* modeGroup = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    Opt[size_t(i)] = new QRadioButton(modeCaptions[i], Frame8);
    Opt[size_t(i)]->setObjectName(u("Opt_%1").arg(i));
    // The button ids equal the output mode numbers, so an index into Opt can be used as a mode
    // directly.
    modeGroup->addButton(Opt[size_t(i)], i);
    modes->addWidget(Opt[size_t(i)]);
  }
  // idClicked is not sent when code checks a button, which is why chooseMode calls modeChanged
  // itself.
  connect(modeGroup, &QButtonGroup::idClicked, this, [this] { modeChanged(); });
  Check4 = new QCheckBox(u("直接列印時，顯示印表機對話方塊"), Frame8);
  Check4->setObjectName(u("Check4"));
  modes->addWidget(Check4);
  left->addWidget(Frame8);

  // The option frames.
  for (const OptionFrame& def : optionFrames()) {
    // Frames whose name starts with "Frame9" go to the right column and the others to the left, so
    // the name of a new frame also decides its place.
    QGroupBox* box = buildFrame(def);
    (def.name.startsWith(u("Frame9")) ? right : left)->addWidget(box);
  }

  // The frames' own controls besides their remembered options.
  auto* trade = static_cast<QVBoxLayout*>(frame(u("Frame9_0"))->layout());
  Combo5 = new QComboBox(frame(u("Frame9_0")));
  Combo5->setObjectName(u("Combo5"));
  Combo5->setEditable(true);
  auto* titleRow = new QHBoxLayout;
  titleRow->addWidget(new QLabel(u("列印標頭："), frame(u("Frame9_0"))));
  titleRow->addWidget(Combo5, 1);
  // Put at position 0, the title row moves Check1 to position 1. Combo2 is then inserted at 2,
  // directly below the check box that decides whether its text is used.
  trade->insertLayout(0, titleRow);
  Combo2 = new QComboBox(frame(u("Frame9_0")));
  Combo2->setObjectName(u("Combo2"));
  trade->insertWidget(2, Combo2);
  Cmd_PrSetPrt2 = button(frame(u("Frame9_0")), u("Cmd_PrSetPrt2"), u("樣式設定"));
  trade->addWidget(Cmd_PrSetPrt2);
  connect(Cmd_PrSetPrt2, &QPushButton::clicked, this, [this] { openEditor(kTradeLayoutEditor); });

  Command4 = button(frame(u("Frame2")), u("Command4"), u("樣式設定"));
  frame(u("Frame2"))->layout()->addWidget(Command4);
  connect(Command4, &QPushButton::clicked, this, [this] { openEditor(kQuotationLayoutEditor); });

  // The cast to QVBoxLayout holds because buildFrame gives each option frame that layout; the
  // insert positions below need it.
  auto* flowCard = static_cast<QVBoxLayout*>(frame(u("Frame9_11"))->layout());
  // The frame starts with just the height box Txt8. Inserting at 0 to 3 puts label, grid, tick
  // buttons and height label above it in that order.
  flowCard->insertWidget(0, new QLabel(u("請選取要列印之項目："), frame(u("Frame9_11"))));
  fa = new grid::FlexGrid(frame(u("Frame9_11")));
  fa->setObjectName(u("fa"));
  flowCard->insertWidget(1, fa);
  auto* tickRow = new QHBoxLayout;
  Command2 = button(frame(u("Frame9_11")), u("Command2_0"), u("(&A)全  選"));
  Command3 = button(frame(u("Frame9_11")), u("Command3_0"), u("(&C)全不選"));
  tickRow->addWidget(Command2);
  tickRow->addWidget(Command3);
  flowCard->insertLayout(2, tickRow);
  flowCard->insertWidget(3, new QLabel(u("頁面高度調整："), frame(u("Frame9_11"))));
  connect(Command2, &QPushButton::clicked, this, [this] { tickAll(true); });
  connect(Command3, &QPushButton::clicked, this, [this] { tickAll(false); });

  auto* exportFrame = static_cast<QVBoxLayout*>(frame(u("Frame9_13"))->layout());
  // The frame ends with Text1 and Text2, so two places before the end puts the label just above
  // the first title box.
  exportFrame->insertWidget(exportFrame->count() - 2, new QLabel(u("標題："), frame(u("Frame9_13"))));

  // This box is not in the option table, so it is neither loaded nor stored. confirm passes its
  // state on through the pick buffer.
  Check3 = new QCheckBox(u("列印空白盤點表"), frame(u("Frame9_1")));
  Check3->setObjectName(u("Check3"));
  frame(u("Frame9_1"))->layout()->addWidget(Check3);

  auto* statement = static_cast<QVBoxLayout*>(frame(u("Frame9_4"))->layout());
  auto* periodRow = new QHBoxLayout;
  statement->insertLayout(1, periodRow);
  // Builds a year box and a month box with their arrows, for statements and payslips alike. The
  // row must already belong to a frame's layout: Qt then moves the widgets added to it into that
  // frame, so they are hidden together with it. Index 0 is the year and 1 the month, which spin
  // relies on.
  auto addPeriodBoxes = [this](QHBoxLayout* line, std::array<QLineEdit*, 2>& boxes, const QString& name,
                               const QString& spinner, bool filtered) {
    const QStringList units{u("年"), u("月")};
    for (int i = 0; i < 2; ++i) {
      boxes[size_t(i)] = lineEdit(this, u("%1_%2").arg(name).arg(i), 60);
      if (filtered) boxes[size_t(i)]->installEventFilter(this);
      line->addWidget(boxes[size_t(i)]);
      for (bool up : {true, false}) {
        auto* arrow = new QToolButton(this);
        const QString id = u("%1_%2").arg(spinner).arg(i);
        arrow->setObjectName(id + (up ? u("_up") : u("_down")));
        arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        connect(arrow, &QToolButton::clicked, this, [this, id, up] { spin(id, up); });
        line->addWidget(arrow);
      }
      line->addWidget(new QLabel(units[i], this));
    }
  };
  addPeriodBoxes(periodRow, Txt2, u("Txt2"), u("UpDown2"), true);
  Cmd_PrSetPrt = button(frame(u("Frame9_4")), u("Cmd_PrSetPrt"), u("設定"));
  statement->addWidget(Cmd_PrSetPrt);
  connect(Cmd_PrSetPrt, &QPushButton::clicked, this, [this] { openEditor(kStatementLayoutEditor); });

  auto* voucher = static_cast<QVBoxLayout*>(frame(u("Frame9_5"))->layout());
  auto* numbersRow = new QHBoxLayout;
  auto* datesRow = new QHBoxLayout;
  voucher->insertLayout(1, numbersRow);
  voucher->insertLayout(2, datesRow);
  for (int i = 0; i < 2; ++i) {
    Txt3[size_t(i)] = lineEdit(this, u("Txt3_%1").arg(i));
    numbersRow->addWidget(Txt3[size_t(i)]);
    if (i == 0) numbersRow->addWidget(new QLabel(u("~"), this));
  }
  // Three date boxes are made alike so that load and pickDate can treat them by index, but they
  // live in two frames: 0 and 1 are the voucher range, and 2 goes to the write-off frame further
  // down.
  for (int i = 0; i < 3; ++i) {
    MBox_Imp[size_t(i)] = lineEdit(this, u("MBox_Imp_%1").arg(i));
    Cmd_Date[size_t(i)] = button(this, u("Cmd_Date_%1").arg(i), u("..."));
    Cmd_Date[size_t(i)]->setAutoDefault(false);
    connect(Cmd_Date[size_t(i)], &QPushButton::clicked, this, [this, i] { pickDate(i); });
  }
  for (int i = 0; i < 2; ++i) {
    datesRow->addWidget(MBox_Imp[size_t(i)]);
    datesRow->addWidget(Cmd_Date[size_t(i)]);
    if (i == 0) datesRow->addWidget(new QLabel(u("~"), this));
  }
  // The object name must stay equal to the control name in the option table, because loading and
  // saving find this box by name.
  Txt7 = lineEdit(this, u("Txt7"), 60);
  auto* rowsLine = new QHBoxLayout;
  rowsLine->addWidget(Txt7);
  for (bool up : {true, false}) {
    auto* arrow = new QToolButton(this);
    arrow->setObjectName(up ? u("UpDown7_up") : u("UpDown7_down"));
    arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
    connect(arrow, &QToolButton::clicked, this, [this, up] { spin(u("UpDown7"), up); });
    rowsLine->addWidget(arrow);
  }
  // Inserted before the last item, which puts the row count between the style group and the
  // separator check box Check11.
  voucher->insertLayout(voucher->count() - 1, rowsLine);

  auto* invoice = static_cast<QVBoxLayout*>(frame(u("Frame9_6"))->layout());
  auto* rangeRow = new QHBoxLayout;
  invoice->addLayout(rangeRow);
  Txt4[0] = lineEdit(this, u("Txt4_0"));
  Txt4[1] = lineEdit(this, u("Txt4_1"));
  rangeRow->addWidget(Txt4[0]);
  rangeRow->addWidget(new QLabel(u("到編號："), this));
  rangeRow->addWidget(Txt4[1]);

  auto* payslip = static_cast<QVBoxLayout*>(frame(u("Frame9_7"))->layout());
  auto* payslipNumbers = new QHBoxLayout;
  payslip->addLayout(payslipNumbers);
  Txt5[0] = lineEdit(this, u("Txt5_0"));
  Txt5[1] = lineEdit(this, u("Txt5_1"));
  payslipNumbers->addWidget(Txt5[0]);
  payslipNumbers->addWidget(new QLabel(u("~"), this));
  payslipNumbers->addWidget(Txt5[1]);
  auto* payslipPeriod = new QHBoxLayout;
  payslip->addLayout(payslipPeriod);
  addPeriodBoxes(payslipPeriod, Txt6, u("Txt6"), u("UpDown6"), false);

  fa2 = new grid::FlexGrid(frame(u("Frame9_9")));
  fa2->setObjectName(u("fa2"));
  frame(u("Frame9_9"))->layout()->addWidget(fa2);

  auto* writeOff = new QHBoxLayout;
  static_cast<QVBoxLayout*>(frame(u("Frame9_12"))->layout())->addLayout(writeOff);
  writeOff->addWidget(MBox_Imp[2]);
  writeOff->addWidget(Cmd_Date[2]);

  // Only the tick column of the item grids is edited.
  for (grid::FlexGrid* grid : {fa, fa2}) {
    grid->setEditable(grid::EditMode::KeyboardMouse);
    grid->onBeforeEdit = [](int, int col) { return col == ItemTick; };
  }

  auto* buttons = new QHBoxLayout;
  Cmd_Ok = button(this, u("Cmd_Ok"), u("確定"));
  Cmd_Ok->setDefault(true);
  Cmd_Cancel = button(this, u("Cmd_Cancel"), u("取消"));
  buttons->addStretch();
  buttons->addWidget(Cmd_Ok);
  buttons->addWidget(Cmd_Cancel);
  left->addStretch();
  left->addLayout(buttons);
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { cancel(); });

  // These groups change other controls: Op2 and Op6 switch range boxes, Op9 the layout button, and
  // Opt7 swaps the trade frame for the flow card frame. A new group with such an effect must be
  // added here.
  for (const QString& group : {u("Op2"), u("Op6"), u("Op9"), u("Opt7")})
    connect(groups_.value(group), &QButtonGroup::idClicked, this, [this] {
      applyEnabling();
      applyFrames();
    });
}

// Turns one table entry into a group box and records its controls under their names in frames_,
// checks_ and groups_, through which the rest of the dialog reaches them. Text and number boxes
// are kept in members and found by object name instead.
QGroupBox* frmPrintSel::buildFrame(const OptionFrame& def) {
  auto* box = new QGroupBox(def.caption, this);
  box->setObjectName(def.name);
  frames_.insert(def.name, box);
  auto* column = new QVBoxLayout(box);
  for (const OptionKey& option : def.options) {
    switch (option.stored) {
      case Stored::Check: {
        auto* check = new QCheckBox(option.captions.value(0), box);
        check->setObjectName(option.control);
        checks_.insert(option.control, check);
        column->addWidget(check);
        break;
      }
      case Stored::Option: {
        QWidget* holder = box;
        QBoxLayout* buttons = column;
        const QString sub = subFrameCaption(option.control);
        // A group with a caption of its own gets a small frame; otherwise up to three buttons
        // share a row, and a longer group would run down the column.
        if (!sub.isEmpty()) {
          auto* subFrame = new QGroupBox(sub, box);
          subFrame->setObjectName(option.control + u("_frame"));
          buttons = new QHBoxLayout(subFrame);
          column->addWidget(subFrame);
          holder = subFrame;
        } else if (option.captions.size() <= 3) {
          buttons = new QHBoxLayout;
          column->addLayout(buttons);
        }
        // The button group keeps choices apart that share a parent. Option1 and Op8 both sit
        // directly in Frame9_4, and without their groups choosing a button in one would clear the
        // other.
        auto* group = new QButtonGroup(this);
        group->setObjectName(option.control);
        groups_.insert(option.control, group);
        for (int i = 0; i < option.captions.size(); ++i) {
          auto* b = new QRadioButton(option.captions[i], holder);
          b->setObjectName(u("%1_%2").arg(option.control).arg(i));
          // The id is the caption's index, the same number that is stored for the option.
          group->addButton(b, i);
          buttons->addWidget(b);
        }
        break;
      }
      case Stored::Number:
      case Stored::Text:
        // Of the text and number options only these two are combo boxes. A new option of either
        // form needs its own branch here, or no control is created for it.
        if (option.control == u("Combo3") || option.control == u("Combo4")) {
          auto* combo = new QComboBox(box);
          combo->setObjectName(option.control);
          if (option.control == u("Combo3")) {
            combo->setEditable(true);
            for (int size = 8; size <= 16; ++size) combo->addItem(QString::number(size));
            auto* line = new QHBoxLayout;
            line->addWidget(new QLabel(u("表尾字型大小："), box));
            line->addWidget(combo);
            column->addLayout(line);
          } else {
            combo->addItems({u("公用模式"), u("自訂模式")});
            column->addWidget(combo);
          }
          if (option.control == u("Combo3")) Combo3 = combo;
          else Combo4 = combo;
        } else if (option.control == u("Txt8")) {
          Txt8 = lineEdit(box, option.control, 80);
          column->addWidget(Txt8);
        } else if (option.control == u("Text1")) {
          Text1 = lineEdit(box, option.control);
          column->addWidget(Text1);
        } else if (option.control == u("Text2")) {
          Text2 = lineEdit(box, option.control);
          column->addWidget(Text2);
        }
        // Txt7 is placed by the voucher frame itself, beside its option.
        break;
    }
  }
  return box;
}

// ---- start-up ----

void frmPrintSel::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system, such as restoring a minimised window. Loading
  // again then would throw away what the user has already typed.
  if (!event->spontaneous()) load();
  QDialog::showEvent(event);
}

void frmPrintSel::load() {
  // Holds back applyFrames and applyEnabling until the stored options are in place; until then the
  // groups may still show the choices of an earlier opening.
  loading_ = true;
  // Cleared at the start so that closing the window by Escape, which does not go through cancel,
  // also counts as no print.
  PrtYn = 0;
  setWindowTitle(u("列印選項"));  // a printer change of the last opening named itself in the caption
  // The date boxes take dates in the session's date form (western or ROC years).
  for (QLineEdit* box : MBox_Imp) box->setInputMask(DateInputMask(session().gDateMask));
  Combo1->clear();
  Combo1->addItems(report::printerChoices());
  Combo1->setCurrentText(report::programPrinter());
  // Both remembered printers must be read before chooseMode, because modeChanged switches to one
  // of them. An empty text means none has been remembered.
  printerHalfPage_ = setting(u("PrintMacCP"), {});
  printerA4_ = setting(u("PrintMacA4"), {});

  // The last kind may have left some modes disabled; the ones this kind refuses are disabled again
  // below.
  for (QRadioButton* mode : Opt) mode->setEnabled(true);
  chooseMode(readMode(setting(modeKey(PrKg, PrHand), {}), qBound(0, int(DfPrPage), 3)));
  applyKindPresets();
  // A remembered mode can be one that the kind refuses: an invoice stored with mode 3 opens on 0.
  // The buttons are then enabled to match, so the user cannot pick a refused one.
  const int forced = forcedMode(PrKg, selectedMode());
  for (int i = 0; i < 4; ++i)
    Opt[size_t(i)]->setEnabled(isHalfPageMode(i) ? halfPageAllowed(PrKg) : a4Allowed(PrKg));
  if (forced != selectedMode()) chooseMode(forced);

  // Comes after the mode is settled, since the mode can change the printer and the margins are
  // read for the printer shown in Combo1.
  LoadPrintOptions();
  // Must be cleared before the next two calls, which return at once while it is set.
  loading_ = false;
  applyEnabling();
  applyFrames();
  // The dialog as large as the frames of its kind need, its frame whole on its screen. The layout is worked out
  // afresh first: its cached hints still hold the frames of the previous opening's kind.
  layout()->invalidate();
  layout()->activate();
  adjustSize();
  resize(std::max(width(), platform::twipsToPx(this, 9800)), height());
  platform::CenterForm(this);
}

void frmPrintSel::applyKindPresets() {
  const Session& s = session();
  const QDate today = platform::clock().today();
  Combo5->clear();
  Combo2->clear();
  // The texts are reset on each opening because the export order title replaces them below and the
  // same dialog is used again for quotations.
  frame(u("Frame9_13"))->setTitle(u("出口報價列印類型"));
  optionButton(u("Opt9"), 0)->setText(u("列印中文報價單"));
  optionButton(u("Opt9"), 1)->setText(u("列印第二語文報價單"));

  if (PrKg == kTradeKind) {
    // Without the second connection or the table, Combo2 stays empty and the print simply gets no
    // footer type.
    if (s.gConnOther && s.gConnOther->tableExists(u("表尾條文"))) {
      const db::Recordset types = s.gConnOther->query(u("SELECT 類型 FROM 表尾條文 ORDER BY 類型"));
      for (const auto& r : types.rows()) Combo2->addItem(r.at(0).toString());
    }
    const QString titles = platform::GetSetting(u("Settings"), u("TradPrHand"), kDefaultTitles);
    Combo5->addItems(titles.split(QLatin1Char(','), Qt::SkipEmptyParts));
    // Combo5 is editable, so a title missing from the list is still shown and is read back on
    // saving.
    Combo5->setCurrentText(PrHand);
    if (PrHand == u("出訂單")) {
      frame(u("Frame9_13"))->setTitle(u("出口訂單列印類型"));
      optionButton(u("Opt9"), 0)->setText(u("列印中文訂單"));
      optionButton(u("Opt9"), 1)->setText(u("列印第二語文訂單"));
    }
  } else if (PrKg.endsWith(u("對帳單"))) {
    // Any kind ending in 對帳單 lands here, receivable and payable alike. Closing day 25 on 26 May
    // 2024 gives "113" and "05".
    const Period p = periodOf(statementMonth(s.gCompanyCloseDay, today));
    Txt2[0]->setText(p.year);
    Txt2[1]->setText(p.month);
  } else if (PrKg == u("傳票")) {
    // addMonths shortens the day where needed: 31 March goes back to the last day of February.
    const QDate monthAgo = today.addMonths(-1);
    MBox_Imp[0]->setText(FormatDispDate(monthAgo));
    MBox_Imp[1]->setText(FormatDispDate(today));
    // A number is built from the three-digit ROC year, month, day and "0001". On 15 May 2024 the
    // range runs from "11304150001" to "11305150001".
    Txt3[0]->setText(rocYearText(monthAgo) + monthAgo.toString(u("MMdd")) + u("0001"));
    Txt3[1]->setText(rocYearText(today) + today.toString(u("MMdd")) + u("0001"));
  } else if (PrKg == u("發票單")) {
    // Both ends start on the record the caller shows, so an unchanged range covers that one
    // invoice.
    Txt4[0]->setText(shownNumber);
    Txt4[1]->setText(shownNumber);
  } else if (PrKg == u("薪資單")) {
    // The preset is the month before today; in January 2024 that is "112" and "12".
    const Period p = periodOf(today.addMonths(-1));
    Txt6[0]->setText(p.year);
    Txt6[1]->setText(p.month);
    Txt5[0]->setText(shownNumber);
    Txt5[1]->setText(shownNumber);
  } else if (PrKg == u("收付款沖帳作業")) {
    MBox_Imp[2]->setText(FormatDispDate(today));
  }
  fillItemGrids();
}

// The columns of the caller's lines that name the item and (a flow card's) the customer.
constexpr int kCallerItemColumn = 2;
constexpr int kCallerCustomerColumn = 13;

void frmPrintSel::fillItemGrids() {
  // The flow card grid is filled by title alone, without looking at Opt7. The options are not
  // loaded yet at this point, and the user may still switch to the flow card, which must then show
  // its items.
  const bool flowCard = PrKg == kTradeKind && PrHand == kOutsourcedTitle;
  const bool requisition = PrKg == kRequisitionKind;
  struct Column {
    const char* heading;
    int width;
  };
  auto prepare = [this](grid::FlexGrid* grid, const std::vector<Column>& columns, int callerColumn2) {
    grid->Clear();
    grid->setCols(int(columns.size()));
    grid->setRows(2);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    for (int c = 0; c < int(columns.size()); ++c) {
      grid->setTextMatrix(0, c, u(columns[size_t(c)].heading));
      grid->setColWidth(c, columns[size_t(c)].width);
    }
    grid->setColDataType(ItemTick, grid::ColType::Check);
    grid->setColAlignment(ItemTick, grid::Align::Center);
    // Leaves out the heading row and the last row of the caller's grid: ten rows give eight items.
    // The lower bound of 0 covers a grid with fewer than two rows.
    const int items = callerLines ? std::max(0, callerLines->Rows() - 2) : 0;
    grid->setRows(items + 1);
    // Row r here is row r of the caller's grid. confirm writes the marks back by the same number,
    // so rows must not be skipped or reordered.
    for (int r = 1; r <= items; ++r) {
      grid->setTextMatrix(r, ItemText, callerLines->TextMatrix(r, kCallerItemColumn));
      if (callerColumn2 >= 0) grid->setTextMatrix(r, ItemSecond, callerLines->TextMatrix(r, callerColumn2));
    }
  };
  if (flowCard) prepare(fa, {{"選", 400}, {"品項", 2100}, {"客戶名", 1000}}, kCallerCustomerColumn);
  if (requisition) {
    // Requisition items all start ticked, while flow card items have to be picked; confirm refuses
    // either kind with no tick at all.
    prepare(fa2, {{"選", 400}, {"品項", 3200}}, -1);
    for (int r = 1; r < fa2->Rows(); ++r) fa2->setCellChecked(r, ItemTick, true);
  }
}

// ---- printer and mode ----

void frmPrintSel::chooseMode(int mode) {
  Opt[size_t(mode)]->setChecked(true);
  modeChanged();
}

void frmPrintSel::modeChanged() {
  const bool half = isHalfPageMode(selectedMode());
  // In a half-page mode the product frame keeps only its first check box, Chk1_0. The hidden
  // options keep their values and are still saved.
  if (PrKg == u("產品")) {
    for (int i = 1; i <= 6; ++i) checks_.value(u("Chk1_%1").arg(i))->setVisible(!half);
    for (int i = 0; i < 2; ++i) optionButton(u("Opt3"), i)->setVisible(!half);
  }
  // The tooltip doubles as state: rememberPrinter compares it with the half-page text to decide
  // which printer setting to write. Changing the wording here means changing it there as well.
  Command1->setToolTip(half ? u("設定為中一刀預設值") : u("設定為A4報表預設值"));
  // Each paper form has its own remembered printer, so switching between half-page and A4 can
  // switch the printer and, through changePrinter, the margins with it.
  const QString remembered = half ? printerHalfPage_ : printerA4_;
  if (!remembered.isEmpty() && remembered != Combo1->currentText()) {
    // A remembered printer that is no longer installed is still tried, so that the user is told.
    if (Combo1->findText(remembered) >= 0) Combo1->setCurrentText(remembered);
    changePrinter(remembered);
  }
}

void frmPrintSel::printerPicked() { changePrinter(Combo1->currentText()); }

// Margins belong to a printer, so a change replaces the three boxes, including figures typed but
// not yet saved. The text returned by the change is shown in the window caption until the next
// opening.
void frmPrintSel::changePrinter(const QString& name) {
  const QString text = report::ChangePrinterAndTell(name);
  setWindowTitle(u("列印選項 ( ") + text + u(" )"));
  loadMarginsOf(name, kPickedMarginDefault);
}

void frmPrintSel::loadMarginsOf(const QString& printer, const QString& fallback) {
  // The printer's name itself is the settings key for its margins, the same key SavePrintOptions
  // writes.
  const QString stored = setting(printer, fallback);
  QStringList parts = stored.split(QLatin1Char(','));
  if (parts.size() < 3) {
    // A shortened text (brought in by a settings import) keeps the parts it has.
    const report::Margins m = report::parseMargins(stored, report::parseMargins(fallback, {}));
    parts = report::marginsText(m).split(QLatin1Char(','));
  }
  // The stored text lists top, left and bottom, in the order of the boxes.
  for (int i = kTopMargin; i <= kBottomMargin; ++i) Txt[size_t(i)]->setText(parts[i]);
}

void frmPrintSel::rememberPrinter() {
  const QString name = Combo1->currentText();
  if (Command1->toolTip() == u("設定為中一刀預設值")) {
    // The member is updated and success is reported only after the setting was saved; on failure
    // both the member and the dialog go on with the previous printer.
    if (!platform::saveSettingsTold([&] { store(u("PrintMacCP"), name); })) return;
    printerHalfPage_ = name;
    platform::inform(u("將") + name + u("設為系統中一刀格式預設值完成！"), u("設定中一刀格式"));
  } else {
    if (!platform::saveSettingsTold([&] { store(u("PrintMacA4"), name); })) return;
    printerA4_ = name;
    platform::inform(u("將") + name + u("設為系統全頁(A4)格式預設值完成！"), u("設定全頁(A4)格式"));
  }
}

// ---- frames and enabling ----

void frmPrintSel::applyFrames() {
  if (loading_) return;
  // PrHand is the title the caller gave. Text typed into Combo5 takes effect when saving, so it
  // does not switch frames while the dialog is open.
  const bool flowCard = PrHand == kOutsourcedTitle && groupIndex(u("Opt7")) == 1;
  const QStringList shown = framesShown(PrKg, PrHand, flowCard);
  for (auto it = frames_.cbegin(); it != frames_.cend(); ++it) it.value()->setVisible(shown.contains(it.key()));
  Frame1->setEnabled(marginsEnabled(PrKg, PrHand));
}

void frmPrintSel::applyEnabling() {
  if (loading_) return;
  // Of the voucher choices, 0 is the single voucher, 1 a number range and 2 a date range. Only the
  // boxes of the chosen range can be edited.
  const int voucherRange = groupIndex(u("Op2"));
  for (QLineEdit* box : Txt3) box->setEnabled(voucherRange == 1);
  // Stops at 2 on purpose: the third date box belongs to the write-off frame and does not depend
  // on the voucher choice.
  for (int i = 0; i < 2; ++i) {
    MBox_Imp[size_t(i)]->setEnabled(voucherRange == 2);
    Cmd_Date[size_t(i)]->setEnabled(voucherRange == 2);
  }
  for (QLineEdit* box : Txt4) box->setEnabled(groupIndex(u("Op6")) == 1);
  // Needs both the side-by-side item layout and a registered editor window; otherwise the button
  // would open nothing.
  Cmd_PrSetPrt->setEnabled(groupIndex(u("Op9")) == 1 && isWindowRegistered(kStatementLayoutEditor));
  Cmd_PrSetPrt2->setEnabled(isWindowRegistered(kTradeLayoutEditor));
  Command4->setEnabled(isWindowRegistered(kQuotationLayoutEditor));
}

void frmPrintSel::openEditor(const QString& windowName) {
  const WindowFactory factory = windowFactory(windowName);
  if (!factory) return;
  QWidget* editor = factory();
  if (!editor) return;
  // The factory's window is not kept anywhere here, so it deletes itself when it is closed.
  editor->setAttribute(Qt::WA_DeleteOnClose);
  // The trade layout editor opens on the style chosen here.
  if (windowName == kTradeLayoutEditor)
    if (auto* styles = editor->findChild<QTabWidget*>(u("SSTab1")))
      styles->setCurrentIndex(std::clamp(groupIndex(u("Op7")), 0, styles->count() - 1));
  // A dialog blocks here until it is closed. Any other window is made application modal and shown,
  // and this method returns while it is still open.
  if (auto* dialog = qobject_cast<QDialog*>(editor)) {
    dialog->exec();
  } else {
    editor->setWindowModality(Qt::ApplicationModal);
    editor->show();
  }
}

void frmPrintSel::pickDate(int box) { dialogs::datePickerInput(MBox_Imp[size_t(box)], this); }

void frmPrintSel::tickAll(bool ticked) {
  for (int r = 1; r < fa->Rows(); ++r) fa->setCellChecked(r, ItemTick, ticked);
}

// ---- spinners and keys ----

void frmPrintSel::spin(const QString& spinner, bool up) {
  if (spinner.startsWith(u("UpDown1_"))) {
    // "UpDown1_2" ends in 2 and so steps the bottom margin, Txt[2].
    QLineEdit* box = Txt[size_t(spinner.back().digitValue())];
    const int n = numberInBox(box);
    // The limit of 2000 applies to the arrows only. A larger typed margin is kept, it just cannot
    // be stepped further up.
    if (up && n < 2000) box->setText(QString::number(n + 1));
    if (!up && n > 0) box->setText(QString::number(n - 1));
  } else if (spinner.startsWith(u("UpDown2_")) || spinner.startsWith(u("UpDown6_"))) {
    const bool statement = spinner.startsWith(u("UpDown2_"));
    std::array<QLineEdit*, 2>& boxes = statement ? Txt2 : Txt6;
    const bool onYear = spinner.back() == QLatin1Char('0');
    const Period before{boxes[0]->text(), boxes[1]->text()};
    // Both boxes are read and written back together, because a step on one can also pad or wrap
    // the other.
    const Period after = statement ? stepStatementPeriod(before, onYear, up) : stepPayslipPeriod(before, onYear, up);
    boxes[0]->setText(after.year);
    boxes[1]->setText(after.month);
  } else if (spinner == u("UpDown7")) {
    const int n = numberInBox(Txt7);
    if (up) Txt7->setText(QString::number(n + 1));
    // Stepping down stops at 1, the same minimum confirm enforces for a typed value.
    if (!up && n > 1) Txt7->setText(QString::number(n - 1));
  }
}

bool frmPrintSel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    // Keys without text, such as the arrows, and combinations with Ctrl or Alt pass through, so
    // pasting still works. Pasted text is not checked here, and numberInBox has to cope with
    // whatever the box holds.
    if (!typed.isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        KeyDigitsOnly(typed.at(0).unicode()) == 0)
      return true;
  }
  return QDialog::eventFilter(watched, event);
}

// ---- the stored options ----

QString frmPrintSel::keyOf(const OptionKey& option) const {
  // The prefix covers the four export keys Prt1301 to Prt1304, whose final form depends on PrHand;
  // "Prt1303" becomes "Prt1303-1" for 出訂單. PrHand must therefore be right before options are
  // loaded or stored.
  return option.key.startsWith(u("Prt130")) ? exportKey(option.key, PrHand) : option.key;
}

QString frmPrintSel::defaultOf(const OptionKey& option) const {
  return option.key.startsWith(u("Prt130")) ? exportDefault(option.key, PrHand) : option.defaultValue;
}

// The counterpart of setControlValue: both must agree on the stored form of each kind of control.
// Boxes without a member branch are found by object name, which must equal the control name in the
// table.
QString frmPrintSel::controlValue(const OptionKey& option) const {
  switch (option.stored) {
    case Stored::Check:
      return checks_.value(option.control)->isChecked() ? u("1") : u("0");
    case Stored::Option: {
      const int chosen = groupIndex(option.control);
      // A group without a chosen button stores its last index.
      return QString::number(chosen >= 0 ? chosen : int(option.captions.size()) - 1);
    }
    case Stored::Number:
      return storedNumber(option.control == u("Combo3") ? Combo3->currentText()
                                                        : findChild<QLineEdit*>(option.control)->text());
    case Stored::Text:
      if (option.control == u("Combo4")) return Combo4->currentText();
      return findChild<QLineEdit*>(option.control)->text();
  }
  return {};
}

void frmPrintSel::setControlValue(const OptionKey& option, const QString& stored) {
  // The setting lookup supplies a default only for a missing key. This second default is for a
  // value that is present but not a valid choice.
  const QString fallback = defaultOf(option);
  switch (option.stored) {
    case Stored::Check: {
      int ticked = readChoice(stored, Stored::Check, 2);
      if (ticked < 0) ticked = readChoice(fallback, Stored::Check, 2);
      checks_.value(option.control)->setChecked(ticked == 1);
      break;
    }
    case Stored::Option: {
      const int count = int(option.captions.size());
      // A stored "7" for the three buttons of Prt42 gives -1 and then its default "2". The
      // defaults in the table are valid indexes, so a button is always found below.
      int chosen = readChoice(stored, Stored::Option, count);
      // Any number other than 0 asks for the simple product data.
      if (option.key == u("Prt69")) chosen = text::readNumber(stored) != 0 ? 1 : 0;
      if (chosen < 0) chosen = readChoice(fallback, Stored::Option, count);
      optionButton(option.control, chosen)->setChecked(true);
      break;
    }
    case Stored::Number:
      if (option.control == u("Combo3"))
        Combo3->setCurrentText(storedNumber(stored));
      else
        findChild<QLineEdit*>(option.control)->setText(storedNumber(stored));
      break;
    case Stored::Text:
      if (option.control == u("Combo4"))
        Combo4->setCurrentText(stored);
      else
        findChild<QLineEdit*>(option.control)->setText(stored);
      break;
  }
}

void frmPrintSel::LoadPrintOptions() {
  // Reads the margins for the printer now shown, replacing what a printer switch during load may
  // have put in the boxes.
  loadMarginsOf(Combo1->currentText(), kMarginDefault);
  Check4->setChecked(readChoice(setting(u("SPr"), u("0")), Stored::Check, 2) == 1);
  for (const OptionFrame& f : optionFrames())
    for (const OptionKey& option : f.options) setControlValue(option, setting(keyOf(option), defaultOf(option)));
}

void frmPrintSel::SavePrintOptions() {
  // The print goes on with the options as chosen; a file that cannot be written is told, and keeps the old ones.
  platform::SettingsSave held;
  Session& s = session();
  const int mode = selectedMode();
  // Stored before PrHand takes the title from Combo5 below, so the mode is remembered under the
  // title the dialog was opened with.
  store(modeKey(PrKg, PrHand), QString::number(mode));
  s.gPrintMode = mode;

  const report::Margins margins{numberInBox(Txt[kTopMargin]), numberInBox(Txt[kLeftMargin]),
                                numberInBox(Txt[kBottomMargin])};
  // Margins are kept twice: as one text under the printer's name, which loadMarginsOf reads, and
  // as separate values under general keys.
  store(Combo1->currentText(), report::marginsText(margins));
  store(u("TopMargin"), QString::number(margins.top));
  store(u("LeftMargin"), QString::number(margins.left));
  store(u("BottomMargin"), QString::number(margins.bottom));
  store(u("SPr"), Check4->isChecked() ? u("1") : u("0"));

  // Only trade documents have a title list; every other kind keeps the title its caller gave.
  if (PrKg == kTradeKind) PrHand = Combo5->currentText();

  // keyOf works with PrHand as just updated. All frames are stored, including hidden ones, whose
  // controls still hold what load put there.
  for (const OptionFrame& f : optionFrames())
    for (const OptionKey& option : f.options) store(keyOf(option), controlValue(option));
  // Year "113" and month "05" are stored as "11305". This and the date below are written for every
  // kind, not just for statements and write-offs.
  store(u("Prt10"), periodKey(Txt2[0]->text(), Txt2[1]->text()));
  store(u("Prt1903"), QString::number(DateStrToLong(MBox_Imp[2]->text())));
  held.writeFile();

  // The session fields are 16 bits wide: a typed 40000 becomes 32767 here, while the settings keep
  // 40000.
  s.gTopMargin = text::clampToInt<qint16>(margins.top);
  s.gLeftMargin = text::clampToInt<qint16>(margins.left);
  s.gBottomMargin = text::clampToInt<qint16>(margins.bottom);
  s.gSKMode = checks_.value(u("Check2"))->isChecked() ? 1 : 0;
  s.gXSKMode1 = Combo4->currentText();
  s.gSPr = Check4->isChecked();
}

// ---- OK and Cancel ----

void frmPrintSel::showTypedNumbersAsStored() {
  // The margins, then every option stored as a number (Combo3, Txt8, Txt7), each by its control's name.
  std::vector<QWidget*> boxes{Txt[kTopMargin], Txt[kLeftMargin], Txt[kBottomMargin]};
  for (const OptionFrame& f : optionFrames())
    for (const OptionKey& option : f.options)
      if (option.stored == Stored::Number) boxes.push_back(findChild<QWidget*>(option.control));
  for (QWidget* box : boxes) {
    // An option without a control of its name is passed over.
    if (!box) continue;
    auto* combo = qobject_cast<QComboBox*>(box);
    auto* line = static_cast<QLineEdit*>(box);
    // The box shows the number read, which is what the save stores: "1 200" is 1200, never the 1 before a blank.
    const QString read = text::numberText(optionNumber(combo ? combo->currentText() : line->text()));
    if (combo)
      combo->setCurrentText(read);
    else
      line->setText(read);
  }
}

// The order keeps a refused OK harmless: item, height and paper checks come first, then the
// printer is set, the staging runs, the options are saved, and only then are the pick buffer and
// the caller's lines written. A return before the staging leaves the dialog open for correction.
void frmPrintSel::confirm() {
  showTypedNumbersAsStored();
  const QString printer = Combo1->currentText();
  // The marks for the caller's grid are worked out first and written only when OK succeeds, so that a refused
  // OK leaves the caller's lines as they were.
  std::vector<std::pair<int, bool>> marks;
  // Stays -1 for kinds without an item grid, and nothing is then written to the caller's lines.
  int markColumn = -1;
  if (PrHand == kOutsourcedTitle && PrKg == kTradeKind && groupIndex(u("Opt7")) == 1) {
    markColumn = 14;
    if (collectTicks(*fa, marks) == 0) {
      platform::inform(u("請選擇要列印流程卡之項目！"), u("列印流程卡"));
      return;
    }
    const int height = numberInBox(Txt8);
    // Both limits are accepted, so 4710 and 5250 pass and 4709 is refused.
    if (height < kFlowCardHeightMin || height > kFlowCardHeightMax) {
      platform::inform(u("請將流程卡頁面高度設定於4710~5250 之間"), u("列印流程卡"));
      return;
    }
  }
  if (PrKg == kRequisitionKind) {
    markColumn = 13;
    if (collectTicks(*fa2, marks) == 0) {
      platform::inform(u("請選擇要列印請採單之項目！"), u("列印請採單"));
      return;
    }
  }

  // The paper of the chosen printer against the chosen mode; the PDF entry takes each report's own paper.
  if (!report::isPdfPrinter(printer)) {
    const std::optional<QSizeF> paper = report::printers().paperInches(printer);
    const int mode = selectedMode();
    // A printer whose paper size is not known gives no value and raises no question.
    if (paper && paperQuestionNeeded(mode, *paper)) {
      const QString text = isHalfPageMode(mode)
                               ? u("目前要列印之印表機") + printer + u("非中一刀格式，") + u("\r\n請問是否修改？")
                               : u("目前要列印之印表機") + printer + u("為中一刀格式，") + u("\r\n請問是否修改？");
      const QString title = isHalfPageMode(mode) ? u("中一刀格式列印") : u("全頁(A4)格式列印");
      if (platform::prompter().message(text, title, platform::Icon::Information, platform::Buttons::YesNo) ==
          platform::Answer::Yes) {
        // Yes means the user wants to change the printer, so the dialog stays open with the focus
        // on the printer list. Any other answer prints on the paper as it is.
        Combo1->setFocus();
        return;
      }
    }
  }
  // A name that is not in the present list is not made the program's printer.
  if (report::printerChoices().contains(printer)) report::setProgramPrinter(printer);

  // A row count of 0 or less becomes 1 before the staging and the save read it.
  if (numberInBox(Txt7) < 1) Txt7->setText(u("1"));

  // The receivable and payable statements share one staging, registered under 對帳單; every other
  // kind is looked up by its own name.
  const QString stagingKind = PrKg.endsWith(u("對帳單")) ? u("對帳單") : PrKg;
  if (const Staging staging = stagings().value(stagingKind)) {
    try {
      // The staging gets the dialog itself because the options are not saved yet; the settings
      // still hold the earlier values at this point. If it throws, the dialog closes without
      // saving, and askPrintOptions returns false.
      staging(*this);
    } catch (const std::exception& e) {
      // The print data are incomplete: the error box, and nothing prints (the staging rolled its rows back).
      platform::showError(e);
      PrtYn = 0;
      reject();
      return;
    }
  }
  platform::services().processEvents();

  SavePrintOptions();

  PickBuffer& buf = session().gPickBuf;
  // An empty slot 0 means no footer text. Without the tick, the type shown in Combo2 is ignored.
  buf[0] = checks_.value(u("Check1"))->isChecked() ? Combo2->currentText() : QString();
  // "0" means prices are printed and "1" that they are not, following the order of the two
  // captions.
  buf[1] = groupIndex(u("Option6")) == 0 ? u("0") : u("1");
  buf[119] = storedNumber(Combo3->currentText());
  buf[100] = Check3->isChecked() ? u("1") : u("0");

  // Ticked rows get "+" and unticked ones an empty text, which clears older marks. The bounds are
  // tested because the mark column is a fixed number and the caller's grid may have fewer columns.
  if (callerLines && markColumn >= 0)
    for (const auto& [r, ticked] : marks)
      if (r < callerLines->Rows() && markColumn < callerLines->Cols())
        callerLines->setTextMatrix(r, markColumn, ticked ? u("+") : QString());

  // askPrintOptions reads this once exec returns, so it must be set before accept ends the dialog.
  PrtYn = 1;
  accept();
}

void frmPrintSel::cancel() {
  PrtYn = 0;
  reject();
}

// ---- the one dialog ----

frmPrintSel& printSel() {
  // Made on first use and kept for the whole run, so that its members outlive each use.
  static QPointer<frmPrintSel> dialog;
  // The QPointer turns null if the dialog is ever deleted, and the next call then makes a new one.
  // A new dialog starts without the kind and title of the last use.
  if (!dialog) dialog = new frmPrintSel;
  return *dialog;
}

bool askPrintOptions(const records::PrintRequest& request) {
  frmPrintSel& dialog = printSel();
  // All members must be set before exec, because showing the dialog loads from them. The caller's
  // lines have to stay alive until exec returns, since confirm writes the marks into them.
  dialog.DfPrPage = quint8(qBound(0, request.defaultPage, 3));
  dialog.PrKg = request.kind;
  dialog.PrHand = request.documentKind;
  dialog.callerLines = request.lines;
  dialog.shownNumber = request.shownNumber;
  dialog.exec();
  return dialog.PrtYn == 1;
}

}  // namespace ganu::print
