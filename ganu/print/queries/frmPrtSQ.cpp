/*
 * Pops up a quick picker over customers, suppliers, products, banks or a calendar and hands the
 * chosen code, name and column back through pick(). The first showing restores place, font and
 * categories and then opens the list asked for. showList() switches between lists and loadList()
 * queries the current one again whenever a filter changes; both depend on list_, which also
 * decides what Cmd_Sel_Click returns. An empty SQPrtNu means that nothing was chosen. done()
 * stores the layout for the next opening.
 */
#include "ganu/print/queries/frmPrtSQ.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/WindowOpening.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/print/queries/QuerySetup.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"

namespace ganu::queries {

namespace {

// The values are also the indexes of the Op buttons and the numbers passed to pick(), so their
// order must match the captions in the constructor.
enum List { Customers = 0, Suppliers = 1, Products = 2, Banks = 3, Date = 4 };

// Reads a whole number from the settings, clamped to the range of int; the font size is read
// through it as well.
int storedTwips(const QString& key, int defaultValue) {
  return text::clampToInt<int>(
      text::readNumber(platform::GetSetting(QStringLiteral("Settings"), key, QString::number(defaultValue))));
}

// Banks and dates have a single caption, whether copying or not.
QString caption(int list, bool copying) {
  switch (list) {
    case Customers: return copying ? QStringLiteral("複製新增的客戶資料") : QStringLiteral("快速搜尋客戶資料");
    case Suppliers: return copying ? QStringLiteral("複製新增的廠商資料") : QStringLiteral("快速搜尋廠商資料");
    case Products: return copying ? QStringLiteral("複製新增的產品資料") : QStringLiteral("快速搜尋產品資料");
    case Banks: return QStringLiteral("快速選取(搜尋)銀行資料");
    default: return QStringLiteral("快速選取日期");
  }
}

}  // namespace

frmPrtSQ::frmPrtSQ(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPrtSQ"));
  auto tw = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), tw(60, 60, 2600, 280));
  for (int i = 0; i < 2; ++i) {
    Txt[i] = placeChild<QLineEdit>(this, QStringLiteral("Txt(%1)").arg(i), tw(60 + i * 1700, 340, 1600, 320));
    // Queries again at every keystroke; loadList() itself returns when no list is open yet.
    connect(Txt[i], &QLineEdit::textChanged, this, [this] { loadList(); });
  }
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), tw(3500, 0, 3600, 680));
  const char* const options[] = {"客戶", "廠商", "產品", "銀行", "日期"};
  for (int i = 0; i < 5; ++i) {
    Op[i] = placeChild<QRadioButton>(Frame1, QStringLiteral("Op(%1)").arg(i), platform::twipsRect(Frame1, 80 + i * 700, 260, 700, 320));
    Op[i]->setText(QString::fromUtf8(options[i]));
    // A switch toggles two buttons, one off and one on; reacting only to the one turned on shows
    // the new list once.
    connect(Op[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) showList(i);
    });
  }
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), tw(0, 700, 7000, 5000));
  fa->setEditable(grid::EditMode::None);
  fa->setToolTip(QStringLiteral("按滑鼠兩下，選取該筆資料"));
  fa->onDblClick = [this] { Cmd_Sel_Click(); };
  MonthView1 = placeChild<QCalendarWidget>(this, QStringLiteral("MonthView1"), tw(0, 700, 4000, 3200));
  connect(MonthView1, &QCalendarWidget::clicked, this, [this] { showYear(); });
  Text1 = placeChild<QLabel>(this, QStringLiteral("Text1"), tw(4200, 800, 2000, 300));
  Label5 = placeChild<QLabel>(this, QStringLiteral("Label5"), tw(60, 5800, 1100, 300));
  Label5->setText(QStringLiteral("字型大小："));
  Combo1 = placeChild<QComboBox>(this, QStringLiteral("Combo1"), tw(1200, 5760, 900, 330));
  for (int size = 8; size <= 20; ++size) Combo1->addItem(QString::number(size));
  // Connected after the sizes are added, so filling the box, which selects its first entry 8, does
  // not reach the grid.
  connect(Combo1, &QComboBox::currentTextChanged, this, [this](const QString& size) {
    fa->setFontSize(text::readNumber(size));
  });
  Label3 = placeChild<QLabel>(this, QStringLiteral("Label3"), tw(60, 6150, 1100, 300));
  Label3->setText(QStringLiteral("產品類別："));
  Combo2 = placeChild<QComboBox>(this, QStringLiteral("Combo2"), tw(1200, 6110, 1500, 330));
  // activated answers the user only, so filling the categories in showEvent starts no query.
  connect(Combo2, &QComboBox::activated, this, [this] { loadList(); });
  Cmd_Sel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Sel"), tw(3600, 5800, 1500, 400));
  Cmd_Sel->setText(QStringLiteral("選取(&S)"));
  connect(Cmd_Sel, &QPushButton::clicked, this, &frmPrtSQ::Cmd_Sel_Click);
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), tw(5300, 5800, 1500, 400));
  Cmd_Cancel->setText(QStringLiteral("取消(&C)"));
  connect(Cmd_Cancel, &QPushButton::clicked, this, &frmPrtSQ::Cmd_Cancel_Click);
  closeOnEscape(this);
}

// Runs the pop-up modally and judges by SQPrtNu, not by the dialog's result, so a chosen row whose
// code is empty also counts as no choice. A number above Date, such as 9, opens the customers.
std::optional<QuickPick> frmPrtSQ::pick(QWidget* parent, int list) {
  frmPrtSQ popup(parent);
  popup.SQKg = quint8(list);
  popup.exec();
  if (popup.SQPrtNu.isEmpty()) return std::nullopt;
  return QuickPick{popup.SQPrtNu, popup.SQPrtNa, popup.SQCol};
}

void frmPrtSQ::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (loaded_) return;
  // Set before the reads, so they are not repeated at a later showing; done() also uses it to tell
  // whether there is a layout worth storing.
  loaded_ = true;
  SQPrtNu.clear();
  Label1->setText(EdMd == 0 ? QStringLiteral("請輸入速查資料：") : QStringLiteral("請輸入速查要複製資料："));
  // The stored place is the frame's, kept whole on the screen.
  resize(platform::twipsToPx(this, storedTwips(QStringLiteral("QFromWidth"), 7215)),
         platform::twipsToPx(this, storedTwips(QStringLiteral("QFromHeight"), 6765)));
  platform::placeWindow(this, QPoint(platform::twipsToPx(this, storedTwips(QStringLiteral("QFromLeft"), 4290)),
                           platform::twipsToPx(this, storedTwips(QStringLiteral("QFromTop"), 1200))));
  // The box holds 8 to 20. A stored size outside that range matches no entry and leaves the box at
  // 8 on opening.
  Combo1->setCurrentText(QString::number(storedTwips(QStringLiteral("QFontSize"), 10)));
  // Applied here too: a stored size equal to the box's first entry changes nothing in the box.
  fa->setFontSize(text::readNumber(Combo1->currentText()));
  Combo2->clear();
  Combo2->addItem(QStringLiteral("全部"));
  const QString categories =
      platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet7"), QStringLiteral("成品,半成品,零件,材料"));
  for (const QString& c : categories.split(QLatin1Char(','))) Combo2->addItem(c);
  // With no category selected the box's text is empty, which loadList() treats like 全部: no
  // restriction.
  Combo2->setCurrentIndex(-1);
  MonthView1->setSelectedDate(platform::clock().today());
  // Setting the date by code does not emit clicked, so the year label is filled here directly.
  showYear();
  const int list = SQKg <= Date ? int(SQKg) : int(Customers);
  // The first list is the picker's opening read: a file held says so once, and the picker does not open.
  // The option is set quietly and the list shown here, so that no failure passes through the option's signal.
  platform::openingRead(*this, [&] {
    {
      const QSignalBlocker quiet(Op[list]);
      Op[list]->setChecked(true);
    }
    showList(list);
  });
}

// Stores the widths of columns 1 to 3, each followed by a comma, as in "1800,2600,1000,". It does
// so only while the product list is the current one, since the grid then still has that list's
// columns.
void frmPrtSQ::keepProductWidths() {
  if (list_ != Products) return;
  QString stored;
  for (int c = 1; c <= 3 && c < fa->Cols(); ++c) stored += QString::number(fa->ColWidth(c)) + QLatin1Char(',');
  if (!stored.isEmpty()) platform::RememberSetting(QStringLiteral("Trade"), QStringLiteral("PrtSQFLWs2"), stored);
}

void frmPrtSQ::showList(int list) {
  // Must run before list_ changes and the grid is refilled, as it looks at both.
  keepProductWidths();  // leaving the product list keeps its widths for the next opening
  list_ = list;
  const bool date = list == Date;
  fa->setVisible(!date);
  for (QLineEdit* t : Txt) t->setEnabled(!date);
  MonthView1->setVisible(date);
  Text1->setVisible(date && session().gYMDate == 1);
  Label3->setVisible(list == Products);
  Combo2->setVisible(list == Products);
  setWindowTitle(caption(list, EdMd != 0));
  // The calendar needs no query. For the other lists the filter texts carry over from the list
  // shown before.
  if (!date) loadList();
}

void frmPrtSQ::loadList() {
  // A filter can change before a list is open, and the calendar has no rows to filter.
  if (list_ < 0 || list_ == Date) return;
  QString sql;
  // Bound in the order of the two placeholders, code first, then name. Typing 12 gives "%12%", and
  // an empty filter gives "%%", which matches every row. The ifnull() in the queries is needed for
  // that: NULL LIKE anything is not true, so a row without a name would otherwise vanish.
  db::Params params{QString(QLatin1Char('%') + Txt[kCodeFilter]->text() + QLatin1Char('%')),
                    QString(QLatin1Char('%') + Txt[kNameFilter]->text() + QLatin1Char('%'))};
  switch (list_) {
    case Customers:
    case Suppliers:
      sql = QStringLiteral("SELECT 編號, 名稱, 電話, 連絡人 FROM ") +
            (list_ == Customers ? QStringLiteral("客戶") : QStringLiteral("廠商")) +
            QStringLiteral(" WHERE ifnull(編號,'') LIKE ? AND ifnull(名稱,'') LIKE ? ORDER BY 編號");
      break;
    case Products: {
      sql = QStringLiteral("SELECT 編號, 名稱, 庫存 FROM 產品 WHERE ifnull(編號,'') LIKE ? AND ifnull(名稱,'') LIKE ?");
      const QString category = Combo2->currentText();
      if (!category.isEmpty() && category != QStringLiteral("全部")) {
        sql += QStringLiteral(" AND 類別 = ?");
        // Third parameter for the third placeholder; it has to be added after the two filters.
        params.push_back(category);
      }
      sql += QStringLiteral(" ORDER BY 編號");
      break;
    }
    // Only the banks get here, as the date has returned above. They are sorted by a column that is
    // not shown.
    default:
      sql = QStringLiteral("SELECT 帳號, 銀行名稱 FROM 往來銀行 WHERE ifnull(帳號,'') LIKE ? AND ifnull(銀行名稱,'') LIKE ? "
                           "ORDER BY 編號");
      break;
  }
  platform::readSayingFailures(*this, [&] {
    const db::Recordset rows = openConnection(&Session::gConnMaster).query(sql, params);
    showRows(*fa, rows);
    if (list_ == Products) {
      const QString stored =
          platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("PrtSQFLWs2"), QStringLiteral("1800,2600,1000,"));
      // Skipping empty parts drops the one after the last comma. Part c - 1 goes to column c, and
      // a shorter stored text leaves the remaining columns alone.
      const QStringList widths = stored.split(QLatin1Char(','), Qt::SkipEmptyParts);
      for (int c = 1; c <= 3 && c <= widths.size(); ++c) fa->setColWidth(c, int(text::readNumber(widths.at(c - 1))));
    }
    // The first match is selected at once, so it can be taken without clicking a row.
    if (rows.rowCount() > 0) fa->select(1, ColCode);
  }, [&](const std::exception& e) {
    platform::showError(e);
  });
}

// Shows the year in the Republic calendar (2024 is 113) when gYMDate is 1. Otherwise the label is
// hidden; making it visible is left to showList().
void frmPrtSQ::showYear() {
  const int year = MonthView1->selectedDate().year();
  if (session().gYMDate == 1) {
    Text1->setText(QStringLiteral("民國 ") + QString::number(text::rocYear(year)) + QStringLiteral(" 年"));
  } else {
    Text1->setText(QStringLiteral("西元 ") + QString::number(year) + QStringLiteral(" 年"));
    Text1->hide();
  }
}

void frmPrtSQ::Cmd_Sel_Click() {
  if (list_ == Date) {
    // A date has no separate code and name, so both results carry the same formatted text.
    SQCol = 1;
    SQPrtNu = FormatDispDate(MonthView1->selectedDate());
    SQPrtNa = SQPrtNu;
    accept();
    return;
  }
  // An empty list (or no current row) has nothing to choose: the pop-up stays as it is.
  if (fa->Rows() < 2 || fa->Row() < 1) return;
  // Tells the caller in which column the cursor stood; a column left of ColCode counts as ColCode.
  SQCol = qint16(fa->Col() >= ColCode ? fa->Col() : ColCode);
  SQPrtNu = fa->TextMatrix(fa->Row(), ColCode);
  SQPrtNa = fa->Cols() > ColName ? fa->TextMatrix(fa->Row(), ColName) : QString();
  accept();
}

// pick() tests SQPrtNu, so it has to be empty here.
void frmPrtSQ::Cmd_Cancel_Click() {
  SQPrtNu.clear();
  reject();
}

void frmPrtSQ::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  layoutControls();
}

void frmPrtSQ::layoutControls() {
  const int w = int(platform::pxToTwips(this, width()));
  const int h = int(platform::pxToTwips(this, height()));
  // The minimum also keeps the grid's size positive: at a height of 2500 twips it still gets 1000.
  if (w < 1000 || h < 2500) return;  // a placement the pop-up cannot take is skipped
  fa->setGeometry(platform::twipsRect(this, 0, 700, w - 20, h - 1500));
  // Works out to the height less 680. At 6765 twips the grid is 5265 tall, the buttons start at
  // 6085 and the category line at about 6355. Only the vertical positions follow the window; the
  // horizontal ones are kept.
  const int buttonTop = 700 + h - 1500 + 120;
  Cmd_Sel->move(Cmd_Sel->x(), platform::twipsToPx(this, buttonTop));
  Cmd_Cancel->move(Cmd_Cancel->x(), platform::twipsToPx(this, buttonTop));
  Label5->move(Label5->x(), platform::twipsToPx(this, buttonTop - 40));
  Combo1->move(Combo1->x(), platform::twipsToPx(this, buttonTop - 80));
  Label3->move(Label3->x(), platform::twipsToPx(this, buttonTop + 310));
  Combo2->move(Combo2->x(), platform::twipsToPx(this, buttonTop + 270));
}

// QDialog's accept() and reject() both end here, so the layout is stored for a choice and a cancel
// alike. It is read before the base class hides the window.
void frmPrtSQ::done(int result) {
  keepProductWidths();
  if (loaded_) {
    platform::RememberSetting(QStringLiteral("Settings"), QStringLiteral("QFontSize"), Combo1->currentText());
    // The position is the frame's and the size is the inner area's, matching what showEvent hands
    // to placeWindow() and resize(). Both are stored in twips, the unit storedTwips() returns
    // there.
    const QPoint frame = frameGeometry().topLeft();
    platform::RememberSetting(QStringLiteral("Settings"), QStringLiteral("QFromLeft"), QString::number(int(platform::pxToTwips(this, frame.x()))));
    platform::RememberSetting(QStringLiteral("Settings"), QStringLiteral("QFromTop"), QString::number(int(platform::pxToTwips(this, frame.y()))));
    platform::RememberSetting(QStringLiteral("Settings"), QStringLiteral("QFromWidth"), QString::number(int(platform::pxToTwips(this, width()))));
    platform::RememberSetting(QStringLiteral("Settings"), QStringLiteral("QFromHeight"), QString::number(int(platform::pxToTwips(this, height()))));
  }
  QDialog::done(result);
}

}  // namespace ganu::queries
