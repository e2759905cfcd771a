/*
 * Shows the stock of cheque numbers in one dialog that works in two modes, fixed at construction
 * by pick_. When managing, ranges are added and numbers deleted, and the list is read again after
 * a change. When picking, the chosen row's number is put in YnGet and the dialog closes with
 * acceptance. Both ways of closing pass through done, which empties YnGet unless a pick was made.
 */
#include "ganu/finance/cheques/frmFBillSet.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/HalfWidth.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::cheques {

using text::u;

namespace {

constexpr int kStockFixedWidth = 280;  // twips

// What the management list shows of the cheque that uses a number, under the column it heads.
struct StockUseColumn {
  int at;
  const char* caption;
  int width;
};

// These columns exist in management mode alone. The pick list ends after the number, so code that
// writes to them has to test pick_ first.
constexpr StockUseColumn kStockUseColumns[] = {
    {frmFBillSet::NIssueDate, "發票日", 1000},
    {frmFBillSet::NDueDate, "兌現日", 1000},
    {frmFBillSet::NAmount, "金額", 1100},
    {frmFBillSet::NPartner, "廠商名稱", 2200}};

}  // namespace

// pick_ is set before the body runs because the button's visibility and the first loadList depend
// on it. The row limit must be in Combo1 before that load as well.
frmFBillSet::frmFBillSet(bool pick, QWidget* parent) : QDialog(parent), pick_(pick) {
  setObjectName(QStringLiteral("frmFBillSet"));
  setWindowTitle(u("票據登錄設定 / 選取"));
  setModal(true);
  resize(platform::twipsRect(this, 0, 0, 7600, 6600).size());
  auto* frame = placeChild<QGroupBox>(this, QStringLiteral("Frame2"), platform::twipsRect(this, 120, 60, 7320, 900), u("新增支票號碼"));
  placeChild<QLabel>(frame, QStringLiteral("Label1"), platform::twipsRect(this, 120, 390, 1000, 300), u("票號字母："));
  Txt = placeChild<QLineEdit>(frame, QStringLiteral("Txt"), platform::twipsRect(this, 1100, 360, 1000, 330));
  placeChild<QLabel>(frame, QStringLiteral("Label2"), platform::twipsRect(this, 2200, 390, 800, 300), u("流水號："));
  Txt1 = placeChild<QLineEdit>(frame, QStringLiteral("Txt1"), platform::twipsRect(this, 3000, 360, 1250, 330));
  placeChild<QLabel>(frame, QStringLiteral("Label3"), platform::twipsRect(this, 4300, 390, 200, 300), u("~"));
  Txt2 = placeChild<QLineEdit>(frame, QStringLiteral("Txt2"), platform::twipsRect(this, 4500, 360, 1300, 330));
  Command1 = placeChild<QPushButton>(frame, QStringLiteral("Command1"), platform::twipsRect(this, 6000, 330, 1100, 390), u("新增"));
  placeChild<QLabel>(this, QStringLiteral("Label4"), platform::twipsRect(this, 120, 1080, 1000, 300), u("顯示筆數："));
  Combo1 = placeChild<QComboBox>(this, QStringLiteral("Combo1"), platform::twipsRect(this, 1100, 1050, 1200, 330));
  // Editable, so that a row count not in the list can be typed. eventFilter holds the typing to
  // digits and loadList bounds the value.
  Combo1->setEditable(true);
  Combo1->addItems({u("25"), u("30"), u("50"), u("100"), u("120"), u("150"), u("200"), u("300"), u("1000"),
                    u("2000"), u("3000")});
  Combo1->setEditText(platform::GetSetting(u("Sys"), u("FBillSet1"), u("100")));
  Cmd_RestView = placeChild<QPushButton>(this, QStringLiteral("Cmd_RestView"), platform::twipsRect(this, 4560, 1020, 1300, 390), u("重新顯示"));
  Cmd_Quit = placeChild<QPushButton>(this, QStringLiteral("Cmd_Quit"), platform::twipsRect(this, 6000, 1020, 1300, 390), u("結束"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 120, 1500, 7320, 4440));
  fa->setEditable(grid::EditMode::None);
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), platform::twipsRect(this, 3000, 6060, 1600, 420), u("選     取"));
  Command2->setVisible(pick_);

  connect(Command1, &QPushButton::clicked, this, [this] { addRange(); });
  connect(Command2, &QPushButton::clicked, this, [this] { pickSelected(); });
  connect(Cmd_RestView, &QPushButton::clicked, this, [this] { loadList(); });
  connect(Cmd_Quit, &QPushButton::clicked, this, [this] { reject(); });
  for (QWidget* w : {static_cast<QWidget*>(Txt1), static_cast<QWidget*>(Txt2), static_cast<QWidget*>(Combo1)})
    w->installEventFilter(this);
  // The two modes share the grid but not the keys: Delete works when managing, Enter when picking.
  // True marks the key as handled, false leaves it to the grid.
  fa->onKeyDown = [this](QKeyEvent* key) {
    if (key->key() == Qt::Key_Delete && !pick_) {
      deleteSelected();
      return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && pick_) {
      pickSelected();
      return true;
    }
    return false;
  };
  fa->onDblClick = [this] {
    if (pick_) pickSelected();
  };
  YnGet.clear();
  loadList();
}

// Rebuilds the list for the current mode from the letters in Txt and the row limit in Combo1. It
// is also the last step after adding or deleting, so the grid follows the stored stock.
void frmFBillSet::loadList() {
  try {
    // Bounds the limit to 0 through 1,000,000 before the conversion to int, which would be
    // undefined for a number too large for it: -5 becomes 0 and 5000000 becomes 1000000.
    const int limit = static_cast<int>(std::min(1e6, std::max(0.0, text::readNumber(Combo1->currentText()))));
    // Read before the grid is cleared, so a failed read leaves the earlier rows in place.
    const std::vector<StockNumber> list = ListStockNumbers(pick_, text::typedCode(Txt->text()), limit);
    fa->setRedraw(false);
    fa->Clear();
    fa->setFixedRows(1);
    fa->setFixedCols(1);
    fa->setCols(pick_ ? PickCols : StockCols);
    fa->setRows(static_cast<int>(list.size()) + 1);
    fa->setColWidth(NFixed, kStockFixedWidth);
    fa->setTextMatrix(0, NNumber, u("支票號碼"));
    fa->setColWidth(NNumber, pick_ ? 5500 : 1500);
    if (!pick_) {
      for (const StockUseColumn& column : kStockUseColumns) {
        fa->setTextMatrix(0, column.at, u(column.caption));
        fa->setColWidth(column.at, column.width);
      }
      fa->setColAlignment(NAmount, grid::Align::Right);
    }
    int r = 1;
    for (const StockNumber& n : list) {
      fa->setTextMatrix(r, NNumber, n.number);
      // A free number keeps its other cells blank. The test of pick_ is needed too, since those
      // columns are absent from the pick list.
      if (!pick_ && n.used) {
        fa->setTextMatrix(r, NIssueDate, LongToDateStr(n.issueDate));
        fa->setTextMatrix(r, NDueDate, LongToDateStr(n.dueDate));
        // The amount may be missing even for a used number, and its cell then stays blank. Up to
        // 15 significant digits are shown without grouping or trailing zeros: 1234.50 appears as
        // 1234.5.
        if (n.amount) fa->setTextMatrix(r, NAmount, QString::number(*n.amount, 'g', 15));
        fa->setTextMatrix(r, NPartner, n.partner);
      }
      ++r;
    }
    fa->setRedraw(true);
  } catch (const std::exception& e) {
    fa->setRedraw(true);
    platform::showError(e, u(","), QString());
  }
}

void frmFBillSet::addRange() {
  try {
    // A false result skips the reload, leaving the list and its selected row as they were.
    if (AddNumberRange({text::typedCode(Txt->text()), text::typedCode(Txt1->text()), text::typedCode(Txt2->text())})) loadList();
  } catch (const std::exception& e) {
    platform::showError(e, u(","), QString());
  }
}

// Reached from the button, Enter and a double click, so it checks for itself that a number row is
// selected. Row 0 is the heading.
void frmFBillSet::pickSelected() {
  if (fa->Rows() <= 1 || fa->Row() < 1) return;
  YnGet = fa->TextMatrix(fa->Row(), NNumber);
  // Must be set before accept, because accept runs done, and done clears YnGet while this is
  // false.
  picked_ = true;
  accept();
}

void frmFBillSet::deleteSelected() {
  const int row = fa->Row();
  if (row < 1 || row >= fa->Rows()) return;
  try {
    if (!DeleteStockNumber(fa->TextMatrix(row, NNumber))) return;
    loadList();
    // After the reload the next number has moved up into the deleted row, so the same row is
    // selected again. Deleting the last of five numbers leaves rows 1 to 4, and min(5, 4) selects
    // row 4.
    if (fa->Rows() > 1) fa->select(std::min(row, fa->Rows() - 1), NNumber);
  } catch (const std::exception& e) {
    platform::showError(e, u(","), QString());
  }
}

// Serves the two serial boxes and the row count, the objects it is installed on. Printable
// characters that KeyDigitsOnly answers with 0 are swallowed. Keys without printable text, such as
// Backspace, Enter and the arrows, pass through.
bool frmFBillSet::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString t = key->text();
    if (!t.isEmpty() && t.at(0).isPrint() && KeyDigitsOnly(t.at(0).unicode()) == 0) return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Accepting and rejecting both end here, which makes it the one place that remembers the row count
// and guarantees an empty YnGet when nothing was picked.
void frmFBillSet::done(int result) {
  if (!picked_) YnGet.clear();
  platform::RememberSetting(u("Sys"), u("FBillSet1"),
                          QString::number(static_cast<qint64>(text::readNumber(Combo1->currentText()))));
  QDialog::done(result);
}

}  // namespace ganu::finance::cheques
