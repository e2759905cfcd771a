/*
 * Edits the currency rates of a single day. The constructor lays out one grid row per currency,
 * then reads the rates of today; a date typed or picked later reads that day through LoadDayRates.
 * shownDay_ records which day the grid really holds, and it moves on only after a successful read.
 * saveRates compares it with the date box and stores under shownDay_, so InitRateGrid has to come
 * before the first load and the load before a save.
 */
#include "ganu/admin/settings/frmExchangeRate.h"

#include <QLineEdit>
#include <QPushButton>

#include "ganu/admin/settings/ExchangeRates.h"
#include "ganu/core/CaptionFit.h"
#include "ganu/core/Dates.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/errors/NumberedError.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/dialogs/DialogInputs.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "platform/text/Literal.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::admin::settings {

namespace {
// The grid's columns: the currency, and its rate of the day.
constexpr int kCurrency = 1;
constexpr int kRate = 2;
// A rate typed keeps its text; one that is no number is stored as 0.
const ::text::NonNumberRule kTypedRate = ::text::NonNumberRule::keptAs(0);
}  // namespace

frmExchangeRate::frmExchangeRate(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmExchangeRate"));
  setWindowTitle(QStringLiteral("匯率設定 [") + session().gUserName + QLatin1Char(']'));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(4560, dpi), platform::twipsToPixels(4800, dpi));
  MBox_Imp0 = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp0"), at(120, 120, 1500, 330));
  MBox_Imp0->setInputMask(DateInputMask(session().gDateMask));
  MBox_Imp0->setText(FormatDispDate(platform::clock().today()));
  Cmd_Date0 = placePictureButton(this, QStringLiteral("Cmd_Date0"), at(1650, 120, 360, 330),
                                 QStyle::SP_FileDialogDetailedView, QStringLiteral("日期"));
  Cmd_Date0->setFocusPolicy(Qt::NoFocus);
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(120, 570, 4200, 3360));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), at(1560, 4080, 1300, 450), QStringLiteral("儲  存"));
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), at(3000, 4080, 1300, 450), QStringLiteral("離  開"));
  Command1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
  Command2->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
  fa->setTabLeavesGrid(true);
  // Returning false refuses the edit, so the currency names cannot be typed over.
  fa->onBeforeEdit = [](int, int col) { return col == kRate; };
  fa->setColNumberRule(kRate, kTypedRate);
  setTabOrder(MBox_Imp0, fa);
  setTabOrder(fa, Command1);
  setTabOrder(Command1, Command2);

  connect(MBox_Imp0, &QLineEdit::textEdited, this, [this] { dateTyped(); });
  connect(Cmd_Date0, &QPushButton::clicked, this, [this] {
    // The picker writes the box from code, which does not emit textEdited, so the load is called
    // here.
    if (dialogs::datePickerInput(MBox_Imp0, this)) LoadDayRates();
  });
  connect(Command1, &QPushButton::clicked, this, [this] { saveRates(); });
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
  closeOnEscape(this);
  InitRateGrid();
  // The day's rates are the window's opening read: unread, it does not open, since its save writes what it shows.
  {
    platform::openingRead(*this, [this] { LoadDayRates(); });
  }
  fitCaptions(this);
}

// The grid outlives this class's own part of the object, as QWidget's destructor deletes it; its
// hooks are dropped first.
frmExchangeRate::~frmExchangeRate() { fa->clearHooks(); }

// Row 0 holds the captions and column 0 is a narrow fixed margin, so currency k stands in row k +
// 1. With an empty currency list just the caption row is left and nothing is selected.
void frmExchangeRate::InitRateGrid() {
  fa->Clear();
  const QStringList currencies = rateCurrencies();
  fa->setCols(3);
  fa->setRows(int(currencies.size()) + 1);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  const int widths[] = {280, 1400, 2000};
  const char* captions[] = {"", "幣別", "匯率"};
  for (int c = 0; c < 3; ++c) {
    fa->setColWidth(c, widths[c]);
    fa->setTextMatrix(0, c, text::u(captions[c]));
  }
  for (int k = 0; k < currencies.size(); ++k) fa->setTextMatrix(k + 1, kCurrency, currencies[k]);
  if (fa->Rows() > 1) fa->select(1, kRate);
}

// The currencies are taken from the grid, and rates[r - 1] belongs to row r, so the answer must
// keep their order and number. An invalid date changes nothing.
void frmExchangeRate::LoadDayRates() {
  const QDate day = DispStrToDate(MBox_Imp0->text());
  if (!day.isValid()) return;
  QStringList currencies;
  for (int r = 1; r < fa->Rows(); ++r) currencies << fa->TextMatrix(r, kCurrency);
  const auto read = [&] {
    const QStringList rates = loadDayRates(day, currencies);
    for (int r = 1; r < fa->Rows(); ++r) fa->setTextMatrix(r, kRate, rates[r - 1]);
    // Set last: if the read fails, the grid and shownDay_ both stay with the earlier day.
    shownDay_ = day;
  };
  runShowingErrors(*this, read);
}

// textEdited fires on each keystroke, so an unfinished date is passed over. The day already shown
// is not read again, which would discard rates typed but not yet saved.
void frmExchangeRate::dateTyped() {
  // A whole new day typed into the box shows that day's rates, so its save never stores another day's.
  if (IsValidDispDate(MBox_Imp0->text()) && DateStrToLong(MBox_Imp0->text()) != DateToLong(shownDay_)) LoadDayRates();
}

bool frmExchangeRate::saveRates() {
  // Brings a rate still being typed into the grid before its values are collected.
  fa->commitEditor();
  if (!IsValidDispDate(MBox_Imp0->text())) {
    platform::inform(kDateRefusedText, kDateRefusedTitle);
    MBox_Imp0->setFocus();
    return false;
  }
  // The two can differ when the read of a newly typed day failed and left the earlier day's rates
  // in place.
  if (DateStrToLong(MBox_Imp0->text()) != DateToLong(shownDay_)) {
    // The grid holds another day's rates: they are never stored under the typed day.
    LoadDayRates();
    platform::inform(QStringLiteral("日期已變更，已載入 ") + MBox_Imp0->text() +
                         QStringLiteral(" 的匯率，本次未儲存。請確認匯率後再按儲存。"),
                     QStringLiteral("匯率設定"));
    fa->setFocus();
    return false;
  }
  std::vector<DayRate> rates;
  for (int r = 1; r < fa->Rows(); ++r)
    rates.push_back({fa->TextMatrix(r, kCurrency), fa->ValueMatrix(r, kRate)});
  return runShowingErrors([&] { saveDayRates(shownDay_, rates); });
}

}  // namespace ganu::admin::settings
