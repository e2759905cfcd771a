/*
 * Collects the settings of a payroll run, checks them and carries the run out. Choosing a year or
 * month resets the day boxes through SetPeriodDays, and the option buttons decide whether the
 * employee boxes can be used. On OK, runPayroll takes one RunRequest from the boxes, has planRun
 * work out the payslips, asks its questions, and only then calls executeRun. A refusal or an error
 * leaves the dialog open; success sets UseType and accepts.
 */
#include "ganu/hr/payroll/frmSalaryNew.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/master/staff/frmStufSel.h"
#include "platform/services/Services.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"

namespace ganu::payroll {

namespace {

using text::u;

// Reads the text rather than the index, because the year and month boxes can also be typed into.
// The cast drops any fraction.
int boxNumber(const QComboBox* box) { return int(text::readNumber(box->currentText())); }

void fillDays(QComboBox* box) {
  for (int d = 1; d <= 31; ++d) box->addItem(QString::number(d));
}

// Relies on fillDays having put day 1 at index 0: day 31 is index 30.
void showDay(QComboBox* box, int day) { box->setCurrentIndex(day - 1); }

}  // namespace

frmSalaryNew::frmSalaryNew(QWidget* parent) : QDialog(parent) {
  setObjectName(u("frmSalaryNew"));
  setWindowTitle(u("薪資紀錄新增") + u(" [") + session().gUserName + u("]"));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(6360, dpi), platform::twipsToPixels(5400, dpi));

  placeChild<QLabel>(this, u("Label1"), at(120, 180, 1700, 300), u("薪資紀錄月份："));
  Combo1 = placeChild<QComboBox>(this, u("Combo1"), at(1800, 150, 900, 330));
  placeChild<QLabel>(this, u("Label2"), at(2730, 180, 300, 300), u("年"));
  Combo2 = placeChild<QComboBox>(this, u("Combo2"), at(3030, 150, 700, 330));
  placeChild<QLabel>(this, u("Label3"), at(3760, 180, 700, 300), u("月，第"));
  TxtN0 = placeChild<QLineEdit>(this, u("TxtN0"), at(4470, 150, 500, 330));
  UpDoN0[0] = placeChild<QToolButton>(this, u("UpDoN0Up"), at(4980, 150, 255, 165));
  UpDoN0[1] = placeChild<QToolButton>(this, u("UpDoN0Down"), at(4980, 315, 255, 165));
  UpDoN0[0]->setArrowType(Qt::UpArrow);
  UpDoN0[1]->setArrowType(Qt::DownArrow);
  for (QToolButton* b : UpDoN0) b->setFocusPolicy(Qt::NoFocus);
  placeChild<QLabel>(this, u("Label5"), at(5280, 180, 300, 300), u("次"));
  for (QComboBox* c : {Combo1, Combo2}) c->setEditable(true);

  auto* kinds = placeChild<QGroupBox>(this, u("Frame1"), at(120, 600, 6100, 700), u("薪資種類"));
  const char* const kindCaptions[4] = {"1.月薪資", "2.月獎金", "3.季獎金", "4.年獎金"};
  // The position of a box here is its position in RunRequest's kinds, which request copies index
  // by index, so a caption cannot be moved alone.
  for (int i = 0; i < 4; ++i)
    Chk[size_t(i)] = placeChild<QCheckBox>(kinds, u("Chk%1").arg(i), at(120 + i * 1480, 300, 1400, 300),
                                           u(kindCaptions[i]));

  const char* const dayCaptions[4] = {"本旬月曆天數：", "公司上班天數：", "本旬開始日期：", "本旬結束日期："};
  // Addresses of the members, so that one loop can create Combo3 to Combo6. They stand two by two:
  // i = 3 gives x = 120 + 3100 = 3220 and y = 1440 + 420 = 1860.
  QComboBox** dayBoxes[4] = {&Combo3, &Combo4, &Combo5, &Combo6};
  for (int i = 0; i < 4; ++i) {
    const int x = 120 + (i % 2) * 3100, y = 1440 + (i / 2) * 420;
    placeChild<QLabel>(this, u("LabelDay%1").arg(i), at(x, y + 30, 1700, 300), u(dayCaptions[i]));
    *dayBoxes[i] = placeChild<QComboBox>(this, u("Combo%1").arg(i + 3), at(x + 1720, y, 900, 330));
    fillDays(*dayBoxes[i]);
  }

  Op1[1] = placeChild<QRadioButton>(this, u("Op1_1"), at(120, 2400, 2400, 330), u("新增全體員工"));
  Op1[0] = placeChild<QRadioButton>(this, u("Op1_0"), at(120, 2800, 2400, 330), u("新增單一員工，編號："));
  // The group makes the two buttons exclusive, and its ids repeat their indexes in Op1.
  auto* group = new QButtonGroup(this);
  group->addButton(Op1[0], 0);
  group->addButton(Op1[1], 1);
  Text1 = placeChild<QLineEdit>(this, u("Text1"), at(2560, 2800, 1400, 330));
  Cmd_User = placeChild<QPushButton>(this, u("Cmd_User"), at(3990, 2800, 360, 330), u("..."));
  Cmd_User->setAutoDefault(false);
  Label4 = placeChild<QLabel>(this, u("Label4"), at(4400, 2830, 1800, 300));
  PrBar = placeChild<QProgressBar>(this, u("PrBar"), at(120, 3360, 6100, 300));
  PrBar->hide();
  Cmd_Ok = placePictureButton(this, u("Cmd_Ok"), at(3000, 3840, 1500, 600), QStyle::SP_DialogOkButton, u("確定"));
  Cmd_Cancel =
      placePictureButton(this, u("Cmd_Cancel"), at(4650, 3840, 1500, 600), QStyle::SP_DialogCancelButton, u("取消"));
  Cmd_Ok->setAutoDefault(false);
  Cmd_Cancel->setAutoDefault(false);

  // The years five back to five ahead of this one, this month, run 01, the whole month, every active employee.
  const QDate today = platform::clock().today();
  // The ROC calendar counts from 1912 as year 1: 2024 is 113, and the list then runs from 108 to
  // 118 with 113 at index 5.
  const int rocYear = today.year() - 1911;
  for (int y = rocYear - 5; y <= rocYear + 5; ++y) Combo1->addItem(QString::number(y));
  Combo1->setCurrentIndex(5);
  for (int m = 1; m <= 12; ++m) Combo2->addItem(QString::number(m));
  Combo2->setCurrentIndex(today.month() - 1);
  showDay(Combo5, 1);
  TxtN0->setText(u("1"));
  Chk[0]->setChecked(true);
  Op1[1]->setChecked(true);
  // Must follow the filling of the year and month, which it reads. It is called by hand because
  // the signals are connected further down, and activated does not answer to setCurrentIndex in
  // any case.
  SetPeriodDays();
  optionChanged();

  connect(Combo1, &QComboBox::activated, this, [this](int) { SetPeriodDays(); });
  connect(Combo2, &QComboBox::activated, this, [this](int) { SetPeriodDays(); });
  connect(UpDoN0[0], &QToolButton::clicked, this, [this] { stepRun(1); });
  connect(UpDoN0[1], &QToolButton::clicked, this, [this] { stepRun(-1); });
  connect(group, &QButtonGroup::idClicked, this, [this](int) { optionChanged(); });
  // idClicked comes only from a click; toggled also reports a change made by setChecked, so the
  // employee boxes follow in both cases.
  connect(Op1[0], &QRadioButton::toggled, this, [this](bool) { optionChanged(); });
  connect(Cmd_User, &QPushButton::clicked, this, &frmSalaryNew::pickEmployee);
  connect(Cmd_Ok, &QPushButton::clicked, this, &frmSalaryNew::runPayroll);
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] {
    UseType.clear();
    reject();
  });
  TxtN0->installEventFilter(this);

  QWidget* order[] = {Combo1, Combo2, TxtN0, Chk[0], Chk[1], Chk[2], Chk[3], Combo3, Combo4, Combo5, Combo6,
                      Op1[1], Op1[0], Text1, Cmd_User, Cmd_Ok, Cmd_Cancel};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  Combo1->setFocus();
}

// Year 113 and month 2 give February 2024, so the three boxes show 29. A year and month that form
// no date, such as month 13, leave the boxes as they were.
void frmSalaryNew::SetPeriodDays() {
  const QDate first(boxNumber(Combo1) + 1911, boxNumber(Combo2), 1);
  if (!first.isValid()) return;
  const int days = first.daysInMonth();
  showDay(Combo3, days);
  showDay(Combo4, days);
  showDay(Combo6, days);
}

// The result is written with two digits: from 1, up gives "02"; from 10, down gives "09"; from 99,
// up gives "01". Down at 1 changes only the form, to "01".
void frmSalaryNew::stepRun(int step) {
  int n = int(text::readNumber(TxtN0->text()));
  if (step > 0) {
    n = n + 1 > 99 ? 1 : n + 1;
  } else if (n > 1) {
    --n;
  }
  TxtN0->setText(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
}

void frmSalaryNew::optionChanged() {
  const bool one = Op1[0]->isChecked();
  Text1->setEnabled(one);
  Cmd_User->setEnabled(one);
}

// Cancelling the picker, or a pick without a number, leaves the code and the name as they are.
void frmSalaryNew::pickEmployee() {
  const std::optional<staff::PickedStaff> picked = staff::pickEmployee(this);
  if (!picked || picked->number.isEmpty()) return;
  Text1->setText(picked->number);
  Label4->setText(picked->name);
}

// Watches the keys of the run box. The up and down arrows step the run and go no further; a
// printable character without a modifier is dropped when KeyDecimalOnly answers 0. Other keys,
// such as Backspace, reach the box as usual. The range of the number is tested only in runPayroll.
bool frmSalaryNew::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TxtN0 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
      stepRun(key->key() == Qt::Key_Up ? 1 : -1);
      return true;
    }
    const QString typed = key->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() && key->modifiers() == Qt::NoModifier &&
        KeyDecimalOnly(typed.at(0).unicode(), TxtN0->text()) == 0)
      return true;
  }
  return QDialog::eventFilter(watched, event);
}

RunRequest frmSalaryNew::request() const {
  RunRequest r;
  r.rocYear = boxNumber(Combo1);
  r.month = boxNumber(Combo2);
  r.run = int(text::readNumber(TxtN0->text()));
  for (size_t i = 0; i < Chk.size(); ++i) r.kinds[i] = Chk[i]->isChecked();
  r.calendarDays = boxNumber(Combo3);
  r.workDays = boxNumber(Combo4);
  r.startDay = boxNumber(Combo5);
  r.endDay = boxNumber(Combo6);
  // For a run over all employees both fields stay at their defaults, even if a code is still
  // standing in the disabled box.
  if (Op1[0]->isChecked()) {
    r.employee = Text1->text().trimmed();
    r.employeeName = Label4->text();
  }
  return r;
}

void frmSalaryNew::runPayroll() {
  const RunRequest r = request();
  // An empty text here means that none of the four kinds is ticked.
  if (payKindsText(r.kinds).isEmpty()) {
    platform::inform(u("請選取要新增的薪資類別！"), u("薪資類別"));
    return;
  }
  // Built from the end day, so a day the month lacks is refused: 30 in month 2 gives an invalid
  // date. The run is tested here too, as it may have been typed instead of stepped.
  const QDate periodEnd(r.rocYear + 1911, r.month, r.endDay);
  if (!periodEnd.isValid() || r.run < 1 || r.run > 99) {
    platform::inform(kDateRefusedText, kDateRefusedTitle);
    return;
  }
  const bool one = Op1[0]->isChecked();
  if (one && r.employee.isEmpty()) {
    platform::inform(u("員工編號空白,請重新輸入!"), u("編號空白"));
    Text1->setFocus();
    return;
  }
  // Covers both planning and writing. An exception from either hides the bar, is shown to the user
  // and returns before UseType is set or the dialog accepted.
  try {
    // The plan is only worked out here. The checks and questions below can still change or drop
    // it, so they must stay ahead of executeRun.
    RunPlan plan = planRun(r, PayrollParameters::read(), periodEnd, platform::clock().today());
    if (!plan.nothingToMake.isEmpty()) {
      platform::inform(plan.nothingToMake, u("薪資紀錄新增"));
      return;
    }
    // An insured amount above every bracket would give a share of nothing: the run names it and writes nothing.
    if (!plan.problems.isEmpty()) {
      platform::inform(plan.problems.join(u'\n'), u("勞健保對照表"));
      return;
    }
    // Stays false when one employee's existing payslip is asked about, since that question settles
    // the matter alone; only the branch on hand-edited payslips can set it.
    bool keepEdited = false;
    if (one && !plan.existing.isEmpty()) {
      if (platform::prompter().message(u("薪資紀錄：") + plan.existing.first() + u(" 已存在，請問是否刪除重新建立？"),
                                       u("薪資紀錄已存在"), platform::Icon::Information,
                                       platform::Buttons::YesNo) != platform::Answer::Yes)
        plan.slips.clear();  // the run's own row is written all the same, as the run has always done
    } else if (!plan.editedByHand.isEmpty()) {
      const QString run = plan.payRun.number;
      // Compared with Yes, so any other answer, also from closing the box, keeps the payslips
      // edited by hand.
      keepEdited =
          platform::prompter().message(u("薪資紀錄：") + run + u(" 已有 ") + QString::number(plan.editedByHand.size()) +
                                           u(" 筆薪資單經人工修改，請問是否一併刪除重新建立？\n（選「否」保留人工修改的薪資單）"),
                                       u("薪資紀錄已存在"), platform::Icon::Information,
                                       platform::Buttons::YesNo) != platform::Answer::Yes;
    }
    // The extra step keeps the maximum above 0 when there are no payslips; a range of 0 to 0 would
    // make Qt show a busy bar. It also leaves the last step for the end, after executeRun.
    PrBar->setRange(0, int(plan.slips.size()) + 1);
    PrBar->setVisible(!one);
    executeRun(plan, keepEdited);
    PrBar->setValue(PrBar->maximum());
    PrBar->hide();
  } catch (const std::exception& e) {
    PrBar->hide();
    platform::showError(e);
    return;
  }
  // Reached only when executeRun has returned without an exception. left(5) keeps the month part
  // of the run number, and the employee's code follows after the dash.
  UseType = one ? runNumber(r.rocYear, r.month, r.run).left(5) + u'-' + r.employee : u("@全體員工");
  accept();
}

}  // namespace ganu::payroll
