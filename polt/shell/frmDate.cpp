#include "polt/shell/frmDate.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "platform/services/Services.h"
#include "polt/core/RocDates.h"
#include "polt/core/Session.h"
#include "polt/shell/Named.h"

namespace polt::shell {

namespace {

constexpr int kRocOffset = 1911;

QString twoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

bool rocMode() { return session().gRocDateMode == 1; }

}  // namespace

frmDate::frmDate(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmDate"));
  setWindowTitle(QStringLiteral("日期輸入 / 選取"));
  setModal(true);
  Label1 = named(new QLabel(QStringLiteral("日期："), this), QStringLiteral("Label1"));
  MaskEdBox1 = named(new QLineEdit(this), QStringLiteral("MaskEdBox1"));
  Label2 = named(new QLabel(QStringLiteral("時間："), this), QStringLiteral("Label2"));
  DTPicker2 = named(new QTimeEdit(this), QStringLiteral("DTPicker2"));
  DTPicker2->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  DTPicker2->setReadOnly(true);
  LabelTitle = named(new QLabel(this), QStringLiteral("LabelTitle"));
  LabelTitle->setAlignment(Qt::AlignCenter);
  MonthView1 = named(new QCalendarWidget(this), QStringLiteral("MonthView1"));
  MonthView1->setToolTip(QStringLiteral("請點選兩下直接選取日期,一下再按確定"));
  MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  LabelYear = named(new QLabel(this), QStringLiteral("LabelYear"));
  Combo1 = named(new QComboBox(this), QStringLiteral("Combo1"));
  Combo2 = named(new QComboBox(this), QStringLiteral("Combo2"));
  Combo3 = named(new QComboBox(this), QStringLiteral("Combo3"));
  Command1 = named(new QPushButton(QStringLiteral("確    定 (&Y)"), this), QStringLiteral("Command1"));
  Command2 = named(new QPushButton(QStringLiteral("取    消 (&C)"), this), QStringLiteral("Command2"));
  Command1->setAutoDefault(false);
  Command2->setAutoDefault(false);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  auto* top = new QHBoxLayout;
  top->addWidget(Label1);
  top->addWidget(MaskEdBox1);
  top->addSpacing(12);
  top->addWidget(Label2);
  top->addWidget(DTPicker2);
  auto* lists = new QHBoxLayout;
  lists->addWidget(LabelYear);
  lists->addStretch();
  const std::pair<QComboBox*, QString> parts[] = {
      {Combo1, QStringLiteral("年")}, {Combo2, QStringLiteral("月")}, {Combo3, QStringLiteral("日")}};
  for (const auto& [combo, unit] : parts) {
    lists->addWidget(combo);
    lists->addWidget(new QLabel(unit, this));
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(LabelTitle);
  layout->addWidget(MonthView1);
  layout->addLayout(lists);
  layout->addWidget(line);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  for (int m = 1; m <= 12; ++m) Combo2->addItem(twoDigits(m));
  for (int d = 1; d <= 31; ++d) Combo3->addItem(twoDigits(d));
  for (QComboBox* c : {Combo1, Combo2, Combo3})
    connect(c, &QComboBox::currentIndexChanged, this, &frmDate::listChanged);
  connect(MonthView1, &QCalendarWidget::clicked, this, &frmDate::calendarClicked);
  connect(MonthView1, &QCalendarWidget::activated, this, [this](const QDate& date) {
    calendarClicked(date);
    Command1_Click();
  });
  connect(MonthView1, &QCalendarWidget::currentPageChanged, this, &frmDate::pageChanged);
  connect(MaskEdBox1, &QLineEdit::returnPressed, this, &frmDate::enterInDateBox);
  connect(Command1, &QPushButton::clicked, this, &frmDate::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmDate::Command2_Click);
}

void frmDate::showEvent(QShowEvent* event) {
  load();
  QDialog::showEvent(event);
}

int frmDate::listYear(int gregorianYear) const { return rocMode() ? gregorianYear - kRocOffset : gregorianYear; }

void frmDate::load() {
  ready_ = false;
  DaYN = 0;
  const QDateTime now = platform::clock().now();
  const QDate today = now.date();
  // The box takes the year with two digits before 2011 and three from then on.
  MaskEdBox1->setMaxLength(today.year() >= 2011 ? 9 : 8);
  LabelYear->setText(QStringLiteral("民國 ") + QString::number(today.year() - kRocOffset));
  DTPicker2->setTime(now.time());
  QDate start = today;
  if (SelDate1 != 0) {
    const QDate picked = readRocText(RocNumToText(SelDate1)).value_or(QDate());
    if (picked.isValid()) start = picked;
  }
  Combo1->clear();
  for (int y = today.year() - 20; y <= today.year() + 20; ++y) Combo1->addItem(QString::number(listYear(y)));
  MonthView1->setSelectedDate(start);
  MonthView1->setCurrentPage(start.year(), start.month());
  setDateBox(start);
  setTitle(start.year(), start.month());
  selectInLists(start, true);
  ready_ = true;
}

void frmDate::setTitle(int year, int month) {
  LabelTitle->setText((rocMode() ? QStringLiteral("民國 ") : QStringLiteral("西元 ")) + QString::number(listYear(year)) +
                      QStringLiteral(" 年 ") + QString::number(month) + QStringLiteral(" 月"));
}

void frmDate::setDateBox(const QDate& date) { MaskEdBox1->setText(DateToRocText(date)); }

void frmDate::selectInLists(const QDate& date, bool withDay) {
  const bool wasReady = ready_;
  ready_ = false;
  // A year the list cannot show (more than twenty years away) leaves the list without a choice.
  Combo1->setCurrentIndex(Combo1->findText(QString::number(listYear(date.year()))));
  Combo2->setCurrentIndex(date.month() - 1);
  if (withDay) Combo3->setCurrentIndex(date.day() - 1);
  ready_ = wasReady;
}

void frmDate::listChanged() {
  if (!ready_ || Combo1->currentIndex() < 0) return;
  const int year = Combo1->currentText().toInt() + (rocMode() ? kRocOffset : 0);
  const int month = Combo2->currentIndex() + 1;
  // A day the month does not have (31 in a 30-day month, 29 February of a common year) takes the month's last.
  const int day = std::min(Combo3->currentIndex() + 1, QDate(year, month, 1).daysInMonth());
  const QDate date(year, month, day);
  ready_ = false;
  MonthView1->setSelectedDate(date);
  MonthView1->setCurrentPage(year, month);
  ready_ = true;
  setTitle(year, month);
  setDateBox(date);
}

void frmDate::calendarClicked(const QDate& date) {
  setTitle(date.year(), date.month());
  selectInLists(date, true);
  setDateBox(date);
  Command1->setFocus();
}

void frmDate::pageChanged(int year, int month) {
  if (!ready_) return;
  const QDate selected = MonthView1->selectedDate();
  const QDate date(year, month, std::min(selected.day(), QDate(year, month, 1).daysInMonth()));
  MonthView1->setSelectedDate(date);
  setTitle(year, month);
  selectInLists(date, false);
  setDateBox(date);
}

void frmDate::enterInDateBox() { Command1_Click(); }

void frmDate::Command1_Click() {
  const QString text = MaskEdBox1->text();
  const std::optional<QDate> date = readRocText(text);
  if (!date && !isEmptyDateBox(text)) {
    platform::inform(QStringLiteral("日期格式錯誤，請重新輸入!"), QStringLiteral("日期格式錯誤"));
    MaskEdBox1->setFocus();
    return;
  }
  SelDate1 = date ? DateToRocNum(*date) : 0;
  DaYN = 1;
  accept();
}

void frmDate::Command2_Click() { reject(); }

void frmDate::reject() {
  DaYN = 0;
  QDialog::reject();
}

}  // namespace polt::shell
