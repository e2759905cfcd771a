/*
 * Shows the stock of invoice numbers in one dialog with two modes, fixed at construction by pick_.
 * In pick mode it lists unissued numbers, returns one through YnGet and can delete ticked ones;
 * otherwise it adds ranges and lists the stock with the invoices that used it. Both modes share
 * the grid, the letters box and LoadInvoiceNumberList, which runs again after a change to the
 * stock so that the grid follows it. pickInvoiceNumber wraps the pick mode for callers and turns
 * an empty YnGet into no result.
 */
#include "ganu/finance/invoices/frmAcPyNSet.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Rights.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/finance/invoices/InvoiceStock.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/HalfWidth.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/TypingLimit.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::finance::invoices {

namespace {

const QString kSection = QStringLiteral("Sys");
const QString kCountKey = QStringLiteral("AcPyNSet1");
// The two lists' columns. Both show the number first, after the fixed column: the pick list then its delete
// tick, the set-up list the invoice that issued the number.
namespace pickcol {
enum : int { kFixed = 0, kNumber, kTick, kCount };
}  // namespace pickcol
namespace stockcol {
enum : int { kFixed = 0, kNumber, kDate, kSales, kTax, kBuyer, kCount };
}  // namespace stockcol
// The number's column in either list: the Delete key and the pick read it there whatever the mode.
constexpr int kNumberCol = pickcol::kNumber;
// Moving the number in one list alone stops the build here, instead of letting a delete or a pick
// read another column.
static_assert(kNumberCol == stockcol::kNumber);

// Takes the leading digits of the editable box: "50 rows" gives 50. Text that starts with anything
// else gives 0, and so does a number too large for an int, because toInt returns 0 when it fails.
int listedCount(const QComboBox* box) {
  QString digits;
  for (const QChar c : box->currentText().trimmed()) {
    if (!c.isDigit()) break;
    digits += c;
  }
  return digits.isEmpty() ? 0 : digits.toInt();
}

}  // namespace

// Exactly the text "True" selects pick mode; any other value opens the set-up mode. Every control
// is created in both modes, and those that do not belong are hidden further down, so the pointers
// are valid throughout.
frmAcPyNSet::frmAcPyNSet(const QString& ynGet, QWidget* parent) : QDialog(parent), pick_(ynGet == QStringLiteral("True")) {
  setObjectName(QStringLiteral("frmAcPyNSet"));
  setWindowTitle(QStringLiteral("發票號碼設定 / 選取"));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(7600, dpi), platform::twipsToPixels(6900, dpi));
  Frame2 = placeChild<QGroupBox>(this, QStringLiteral("Frame2"), at(120, 60, 7320, 1200),
                                 pick_ ? QStringLiteral("選取發票號碼") : QStringLiteral("新增發票號碼"));
  placeChild<QLabel>(Frame2, QStringLiteral("Label2"), at(120, 330, 1000, 300), QStringLiteral("票號字母："));
  Txt = placeChild<QLineEdit>(Frame2, QStringLiteral("Txt"), at(1120, 300, 600, 330));
  platform::limitTyping(Txt, 2);
  auto* serialLabel = placeChild<QLabel>(Frame2, QStringLiteral("Label3"), at(1900, 330, 800, 300), QStringLiteral("流水號："));
  Txt1 = placeChild<QLineEdit>(Frame2, QStringLiteral("Txt1"), at(2700, 300, 1200, 330));
  platform::limitTyping(Txt1, 8);
  auto* tilde = placeChild<QLabel>(Frame2, QStringLiteral("LabPRT0"), at(3950, 330, 200, 300), QStringLiteral("~"));
  Txt2 = placeChild<QLineEdit>(Frame2, QStringLiteral("Txt2"), at(4200, 300, 1200, 330));
  Command1 = placeChild<QPushButton>(Frame2, QStringLiteral("Command1"), at(5600, 250, 1500, 420),
                                     pick_ ? QStringLiteral("刪  除") : QStringLiteral("新  增"));
  placeChild<QLabel>(Frame2, QStringLiteral("Label1"), at(120, 780, 1000, 300), QStringLiteral("顯示筆數："));
  Combo1 = placeChild<QComboBox>(Frame2, QStringLiteral("Combo1"), at(1120, 750, 1000, 330));
  Combo1->setEditable(true);
  Combo1->addItems({QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("100"),
                    QStringLiteral("120"), QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("300"),
                    QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("3000")});
  Cmd_RestView = placeChild<QPushButton>(Frame2, QStringLiteral("Cmd_RestView"), at(2200, 750, 400, 330), QStringLiteral("↻"));
  Cmd_RestView->setToolTip(QStringLiteral("重新整理"));
  CmdAllSel = placeChild<QPushButton>(Frame2, QStringLiteral("CmdAllSel"), at(2800, 720, 1200, 400), QStringLiteral("全   選"));
  CmdCanSel = placeChild<QPushButton>(Frame2, QStringLiteral("CmdCanSel"), at(4100, 720, 1200, 400), QStringLiteral("取消選取"));
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), at(4200, 6240, 1500, 450), QStringLiteral("選     取"));
  Cmd_Quit = placeChild<QPushButton>(this, QStringLiteral("Cmd_Quit"), at(5900, 6240, 1500, 450), QStringLiteral("離  開"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(120, 1350, 7320, 4800));

  serialLabel->setVisible(!pick_);
  Txt1->setVisible(!pick_);
  tilde->setVisible(!pick_);
  Txt2->setVisible(!pick_);
  CmdAllSel->setVisible(pick_);
  CmdCanSel->setVisible(pick_);
  Command2->setVisible(pick_);

  // Set before the first read below, which takes its row count from this box.
  Combo1->setEditText(platform::GetSetting(kSection, kCountKey, QStringLiteral("100")));
  // An editable combo box types into its inner line edit, so the filter has to sit on that and not
  // on the combo itself.
  for (QObject* box : {static_cast<QObject*>(Txt1), static_cast<QObject*>(Txt2), static_cast<QObject*>(Combo1->lineEdit())})
    box->installEventFilter(this);
  fa->installEventFilter(this);
  // Keeps the numbers from being overwritten in pick mode. In the set-up list the same index is
  // the date column, but editing is switched off there altogether.
  fa->onBeforeEdit = [](int, int col) { return col == pickcol::kTick; };
  fa->onKeyDown = [this](QKeyEvent* key) {
    // Enter picks the current number, as 選取 does.
    if (pick_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      pickCurrent();
      return true;
    }
    // Delete works in both modes; DeleteCurrentNumber asks mayChangeStock itself.
    if (key->key() != Qt::Key_Delete) return false;
    DeleteCurrentNumber();
    return true;
  };
  fa->onDblClick = [this] {
    if (pick_) pickCurrent();
  };

  // One button serves both modes, matching the caption it was given above.
  connect(Command1, &QPushButton::clicked, this, [this] {
    if (pick_) DeleteTickedInvoiceNumbers();
    else AddInvoiceNumberRange();
  });
  connect(Command2, &QPushButton::clicked, this, &frmAcPyNSet::pickCurrent);
  connect(CmdAllSel, &QPushButton::clicked, this, [this] {
    // Starts at row 1 to pass over the heading. The ticks live in the grid alone, so a reload
    // drops them.
    for (int r = 1; r < fa->Rows(); ++r) fa->setCellChecked(r, pickcol::kTick, true);
  });
  connect(CmdCanSel, &QPushButton::clicked, this, [this] {
    for (int r = 1; r < fa->Rows(); ++r) fa->setCellChecked(r, pickcol::kTick, false);
  });
  connect(Cmd_RestView, &QPushButton::clicked, this, &frmAcPyNSet::LoadInvoiceNumberList);
  connect(Cmd_Quit, &QPushButton::clicked, this, &QDialog::reject);
  connect(Txt, &QLineEdit::returnPressed, this, &frmAcPyNSet::LoadInvoiceNumberList);
  // The numbers are the dialog's opening read: a file held says so once, and the dialog does not open.
  {
    platform::openingRead(*this, [this] { LoadInvoiceNumberList(); });
  }
  // Picking starts on the lowest free number.
  if (pick_) {
    fa->setFocus();
    // The grid has no number row when the stock is empty or the read failed.
    if (fa->Rows() > 1) fa->select(1, pickcol::kNumber);
  }
}

// Cuts the grid to its heading, then sets up the columns of the current mode and runs that mode's
// query. Rows are added once the query has returned, so a failure leaves headings without numbers.
void frmAcPyNSet::LoadInvoiceNumberList() {
  fa->Clear();
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setRows(1);
  platform::readSayingFailures(*this, [&] {
    if (pick_) {
      fa->setCols(pickcol::kCount);
      fa->setTextMatrix(0, pickcol::kNumber, QStringLiteral("發票號碼(尚未使用)"));
      fa->setTextMatrix(0, pickcol::kTick, QStringLiteral("刪除"));
      const struct {
        int at;
        int width;
      } widths[] = {{pickcol::kFixed, 280}, {pickcol::kNumber, 5500}, {pickcol::kTick, 1000}};
      for (const auto& [c, width] : widths) fa->setColWidth(c, width);
      fa->setColDataType(pickcol::kTick, grid::ColType::Check);
      fa->setEditable(grid::EditMode::KeyboardMouse);
      // The letters box narrows the list and the combo box supplies the row count, in this mode as
      // in the other.
      const std::vector<StockRow> rows = UnissuedNumbers(text::typedCode(Txt->text()), listedCount(Combo1));
      fa->setRows(int(rows.size()) + 1);
      for (size_t i = 0; i < rows.size(); ++i) fa->setTextMatrix(int(i) + 1, pickcol::kNumber, rows[i].number);
    } else {
      fa->setCols(stockcol::kCount);
      const struct {
        int at;
        const char* caption;
        int width;
      } columns[] = {{stockcol::kFixed, "", 280},      {stockcol::kNumber, "發票號碼", 1500},
                     {stockcol::kDate, "發票日", 1000}, {stockcol::kSales, "銷售額", 1000},
                     {stockcol::kTax, "營業稅", 1100},  {stockcol::kBuyer, "買受人", 2200}};
      for (const auto& column : columns) {
        // The captions are plain char literals, so they are converted explicitly from UTF-8.
        fa->setTextMatrix(0, column.at, QString::fromUtf8(column.caption));
        fa->setColWidth(column.at, column.width);
      }
      fa->setColAlignment(stockcol::kSales, grid::Align::Right);
      fa->setColAlignment(stockcol::kTax, grid::Align::Right);
      fa->setEditable(grid::EditMode::None);
      const std::vector<StockRow> rows = StockNumbers(text::typedCode(Txt->text()), listedCount(Combo1));
      fa->setRows(int(rows.size()) + 1);
      for (size_t i = 0; i < rows.size(); ++i) {
        const StockRow& s = rows[i];
        const int r = int(i) + 1;
        fa->setTextMatrix(r, stockcol::kNumber, s.number);
        // Null is tested before converting, so a number without a date or sales figure shows a
        // blank cell and not a converted zero.
        if (!s.date.isNull())
          fa->setTextMatrix(r, stockcol::kDate, LongToDateStr(text::clampToInt<qint32>(text::readNumber(s.date))));
        if (!s.sales.isNull()) fa->setTextMatrix(r, stockcol::kSales, text::numberText(text::readNumber(s.sales)));
        fa->setTextMatrix(r, stockcol::kTax, NzStr(s.tax));
        fa->setTextMatrix(r, stockcol::kBuyer, s.buyer);
        fa->setRowData(r, s.issued);
      }
    }
  }, [&](const std::exception& e) {
    const platform::ErrorText error = platform::errorText(e);
    if (!platform::reportBusyFailure(e))
      platform::inform(QString::number(error.number) + QStringLiteral(" ") + error.description, QStringLiteral("錯誤"));
  });
}

// The set-up mode passes without a check here. In pick mode the rights of function item 85, the
// invoice window, are opened first and then asked for mButton12; anything but 1 makes both delete
// methods return before the stock is touched.
bool frmAcPyNSet::mayChangeStock() const {
  if (!pick_) return true;
  WindowRights rights(85, QStringLiteral("發票單"));
  rights.open(0);
  return rights.checkButton(QStringLiteral("mButton12")) == 1;
}

void frmAcPyNSet::AddInvoiceNumberRange() {
  NumberRange range{text::typedCode(Txt->text()), text::typedCode(Txt1->text()), text::typedCode(Txt2->text())};
  // The namespace is needed: inside this method the bare name would find the method itself and not
  // the function that stores the range.
  const bool added = invoices::AddInvoiceNumberRange(range);
  // The letters go back into the box as the call left them, whether or not it added anything. This
  // comes before the reload, which filters by that box.
  Txt->setText(range.letters);
  if (added) LoadInvoiceNumberList();
}

void frmAcPyNSet::DeleteTickedInvoiceNumbers() {
  if (!mayChangeStock()) return;
  QStringList ticked;
  // The ticked numbers are collected before anything is deleted, because the reload rebuilds the
  // rows they are read from.
  for (int r = 1; r < fa->Rows(); ++r)
    if (fa->CellChecked(r, pickcol::kTick)) ticked << fa->TextMatrix(r, pickcol::kNumber);
  DeleteStockNumbers(ticked);
  LoadInvoiceNumberList();
}

// Deletes the number on the current row and keeps the selection near it. The row is remembered
// first, since the reload resets the grid; if nothing was deleted, the list is left as it is.
void frmAcPyNSet::DeleteCurrentNumber() {
  const int row = fa->Row();
  if (row < 1 || row >= fa->Rows()) return;
  if (!mayChangeStock()) return;
  if (!DeleteStockNumber(fa->TextMatrix(row, kNumberCol))) return;
  LoadInvoiceNumberList();
  // Deleting row 2 selects whatever number has moved up into row 2. If the last of five rows goes
  // and none takes its place, Rows() is 5 and min(5, 4) selects row 4.
  if (fa->Rows() > 1) fa->select(std::min(row, fa->Rows() - 1), kNumberCol);
}

void frmAcPyNSet::pickCurrent() {
  if (fa->Rows() < 2) return;
  // With the heading as current row, the first number is taken.
  const int row = std::max(1, fa->Row());
  // Must be set before accept, which closes the dialog through done; done keeps YnGet for an
  // accepted result and clears it otherwise.
  YnGet = fa->TextMatrix(row, kNumberCol);
  accept();
}

void frmAcPyNSet::done(int result) {
  if (result != QDialog::Accepted) YnGet.clear();
  // Stores the number as parsed, not the typed text, and does so on every close, cancelled or not.
  platform::RememberSetting(kSection, kCountKey, QString::number(listedCount(Combo1)));
  QDialog::done(result);
}

bool frmAcPyNSet::eventFilter(QObject* watched, QEvent* event) {
  // The grid has this filter installed too but is exempt, so its keys are not limited to digits.
  if (event->type() == QEvent::KeyPress && watched != fa) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    // Returning true swallows the key before the box sees it. Keys without printable text, such as
    // Backspace, Tab and the arrows, go on to the box.
    if (!typed.isEmpty() && typed.at(0).isPrint() && KeyDigitsOnly(typed.at(0).unicode()) == 0) return true;
  }
  return QDialog::eventFilter(watched, event);
}

// The result of exec need not be tested, because done has already emptied YnGet unless a number
// was accepted.
std::optional<QString> pickInvoiceNumber(QWidget* parent) {
  frmAcPyNSet dialog(QStringLiteral("True"), parent);
  dialog.exec();
  if (dialog.YnGet.isEmpty()) return std::nullopt;
  return dialog.YnGet;
}

}  // namespace ganu::finance::invoices
