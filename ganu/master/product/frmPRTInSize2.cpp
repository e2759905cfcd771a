/*
 * Offers a product and its specification variants in a grid and hands the marked rows on through
 * the session's pick buffer. Slot 0 of that buffer is input as well as output: load reads the
 * product's own figures from it, and confirm later writes the picks from slot 0 upwards. The
 * callers' entry is pick, which sets the product code and unit before exec, since load needs the
 * code for its query. The outcome is gPickCnt, not the dialog's result code; load sets it to zero,
 * so leaving without confirming means nothing picked.
 */
#include "ganu/master/product/frmPRTInSize2.h"

#include <QKeyEvent>
#include <array>
#include <QPushButton>
#include <QResizeEvent>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/master/product/EntryGrid.h"
#include "ganu/master/product/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::product {

namespace {

// The limit on marks in toggleMark and markAll. Both messages there spell out 20 in their text and
// must change with it.
constexpr int kMostMarks = 20;
const QString kMark = QStringLiteral("●");

// A figure of the list as the pick hands it on: the number the cell shows, as plain text.
QString shownValue(const grid::FlexGrid* g, int row, int col) { return text::numberText(g->ValueMatrix(row, col)); }

}  // namespace

frmPRTInSize2::frmPRTInSize2(QWidget* parent) : QDialog(parent) {
  setObjectName(u("frmPRTInSize2"));
  setWindowTitle(u("產品多種規格選取"));
  resize(platform::twipsRect(this, 0, 0, 7000, 5200).size());
  fa = placeChild<grid::FlexGrid>(this, u("fa"), platform::twipsRect(this, 60, 60, 6840, 4520));
  fa->setToolTip(u("按一下滑鼠左鍵或按<空白>鍵，標記所要選取產品"));
  fa->setEditable(grid::EditMode::None);
  const char* const captions[] = {"確 定 選 取", "取消選取", "全     選", "離   開"};
  std::array<QPushButton*, 4> buttons{};
  // The lefts step by 1720 twips for a width of 1600: 60, 1780, 3500 and 5220, which leaves gaps
  // of 120.
  for (int i = 0; i < 4; ++i)
    buttons[size_t(i)] = placeChild<QPushButton>(this, QStringLiteral("Command%1").arg(i + 1),
                                                 platform::twipsRect(this, 60 + 1720 * i, 4720, 1600, 400), u(captions[i]));
  Command1 = buttons[0];
  Command2 = buttons[1];
  Command3 = buttons[2];
  Command4 = buttons[3];
  connect(Command1, &QPushButton::clicked, this, &frmPRTInSize2::confirm);
  connect(Command2, &QPushButton::clicked, this, &frmPRTInSize2::clearMarks);
  connect(Command3, &QPushButton::clicked, this, &frmPRTInSize2::markAll);
  connect(Command4, &QPushButton::clicked, this, [this] {
    session().gPickCnt = 0;
    reject();
  });
  fa->onClick = [this] { toggleMark(fa->Row()); };
  // True tells the grid that the key is dealt with. Escape need not reset gPickCnt, as load has
  // already done so.
  fa->onKeyDown = [this](QKeyEvent* key) {
    switch (key->key()) {
      case Qt::Key_Space:
        toggleMark(fa->Row());
        return true;
      case Qt::Key_Escape:
        reject();
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        confirm();
        return true;
      default:
        return false;
    }
  };
  layOutList();
  fitCaptions(this);
}

void frmPRTInSize2::layOutList() {
  fa->setFixedCols(0);
  fa->setFixedRows(1);
  fa->setCols(ColCount);
  const char* const captions[] = {"", "規格", "庫存", "成本", "售價"};
  const int widths[] = {230, 3200, 1000, 1000, 1000};
  const grid::Align aligns[] = {grid::Align::Center, grid::Align::Left, grid::Align::Right, grid::Align::Right,
                                grid::Align::Right};
  // The three arrays are indexed by column number, so their entries must stay in the order of the
  // Col constants.
  for (int c = ColMark; c < ColCount; ++c) {
    fa->setTextMatrix(0, c, u(captions[c]));
    fa->setColWidth(c, widths[c]);
    fa->setColAlignment(c, aligns[c]);
  }
}

int frmPRTInSize2::exec() {
  // The product's specifications are the picker's opening read: unread, it does not open and nothing is picked.
  if (!loaded_ && !platform::openingRead(*this, [this] { load(); })) return QDialog::Rejected;
  return QDialog::exec();
}

void frmPRTInSize2::load() {
  loaded_ = true;
  Session& s = session();
  marked_ = 0;
  s.gPickCnt = 0;
  setWindowTitle(SelProNa + u("產品多種規格選取"));
  fa->setRows(2);
  const QString qty = quantityPattern(), price = pricePattern();
  const PickBuffer& buf = s.gPickBuf;
  // Copied out of slot 0 because each variant row below is prefixed with it. In the buffer the
  // price is column 4 and the cost column 5, the reverse of their order in the grid.
  const QString productName = buf.at(0, 1);
  fa->setTextMatrix(1, ColSpec, productName);
  fa->setTextMatrix(1, ColStock, grid::formatNumber(text::readNumber(buf.at(0, 2)), qty));
  fa->setTextMatrix(1, ColCost, grid::formatNumber(text::readNumber(buf.at(0, 5)), price));
  fa->setTextMatrix(1, ColPrice, grid::formatNumber(text::readNumber(buf.at(0, 4)), price));
  // A file held is the opening's: said once, and the picker does not open.
  platform::readSayingFailures([&] {
    const db::Recordset variants = s.gConnMaster->query(
        u("SELECT 規格, 庫存, 成本, 售價 FROM 產品規格 WHERE 編號 = ? ORDER BY 項次"), {SelProNa});
    // One heading row, the product's own row and the variants: three variants give five rows, with
    // the variants in rows 2 to 4.
    fa->setRows(variants.rowCount() + 2);
    for (int i = 0; i < variants.rowCount(); ++i) {
      const int r = i + 2;
      fa->setTextMatrix(r, ColSpec, productName + s.gSpecMark + variants.value(i, 0).toString());
      fa->setTextMatrix(r, ColStock, grid::formatNumber(text::readNumber(variants.value(i, 1)), qty));
      fa->setTextMatrix(r, ColCost, grid::formatNumber(text::readNumber(variants.value(i, 2)), price));
      fa->setTextMatrix(r, ColPrice, grid::formatNumber(text::readNumber(variants.value(i, 3)), price));
    }
  }, [](const std::exception& e) {
    if (!dynamic_cast<const db::Error*>(&e)) throw;  // none of the database's: the opening's to say
    platform::showDescription(e);
  });
  fa->setColForeColor(ColMark, QColor(255, 0, 0));
  fa->setColWidth(ColMark, 300);
  // Hiding affects the display only; both columns stay filled, and confirm reads them as usual.
  fa->setColHidden(ColCost, s.gStockPriceRight == 1);
  fa->setColHidden(ColPrice, s.gStockPriceRight == 1);
}

void frmPRTInSize2::showCount() {
  setWindowTitle(u("產品規格 ( 共選取 ") + QString::number(marked_) + u(" 個 )"));
}

// Flips the mark of one row and keeps marked_ equal to the number of marked rows. The bounds check
// keeps the heading row from being marked. Unmarking is tested before the limit, so with 20 rows
// marked a marked row can still be released, while a further one is refused and the title stays as
// it was.
void frmPRTInSize2::toggleMark(int row) {
  if (row < 1 || row >= fa->Rows()) return;
  if (!fa->TextMatrix(row, ColMark).isEmpty()) {
    fa->setTextMatrix(row, ColMark, QString());
    --marked_;
  } else if (marked_ < kMostMarks) {
    fa->setTextMatrix(row, ColMark, kMark);
    ++marked_;
  } else {
    platform::inform(u("產品選取一次不得超過20個!"), QString());
    return;
  }
  showCount();
}

void frmPRTInSize2::clearMarks() {
  for (int r = 1; r < fa->Rows(); ++r) fa->setTextMatrix(r, ColMark, QString());
  marked_ = 0;
  showCount();
}

// All or nothing: 20 rows below the heading are marked, 21 are refused with the existing marks
// left alone. The count restarts at zero so that rows already marked are not counted twice.
void frmPRTInSize2::markAll() {
  if (fa->Rows() - 1 > kMostMarks) {
    platform::inform(u("表列產品數超過20個無法使用全選功能!"), QString());
    return;
  }
  marked_ = 0;
  for (int r = 1; r < fa->Rows(); ++r) {
    fa->setTextMatrix(r, ColMark, kMark);
    ++marked_;
    showCount();
  }
}

// Packs the marked rows into consecutive slots in grid order: marks on rows 1 and 3 fill slots 0
// and 1 and leave gPickCnt at 2. Overwriting slot 0 loses nothing the loop needs, because load has
// copied the product's figures into row 1. With no marks the dialog is still accepted, with a
// count of zero.
void frmPRTInSize2::confirm() {
  Session& s = session();
  s.gPickCnt = 0;
  for (int r = 1; r < fa->Rows(); ++r) {
    if (fa->TextMatrix(r, ColMark) != kMark) continue;
    const int slot = s.gPickCnt;
    s.gPickBuf.at(slot, 0) = SelProNa;
    s.gPickBuf.at(slot, 1) = fa->TextMatrix(r, ColSpec);
    s.gPickBuf.at(slot, 2) = shownValue(fa, r, ColStock);
    s.gPickBuf.at(slot, 3) = SelProNa3;
    s.gPickBuf.at(slot, 4) = shownValue(fa, r, ColPrice);
    s.gPickBuf.at(slot, 5) = shownValue(fa, r, ColCost);
    s.gPickCnt = qint16(slot + 1);
  }
  accept();
}

// Works in twips, stretching the grid and moving the buttons vertically only. At the initial
// height of 5200 the grid gets 4580 from top 60, and the buttons land at 60 + 4660 = 4720, the
// same top the constructor gives them. Very small sizes are skipped, as the subtractions would
// leave no usable grid.
void frmPRTInSize2::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const double h = platform::pxToTwips(this, event->size().height()), w = platform::pxToTwips(this, event->size().width());
  if (h < 600 || w < 50) return;
  fa->setGeometry(platform::twipsRect(this, 60, 60, int(w) - 100, int(h) - 620));
  for (QPushButton* b : {Command1, Command2, Command3, Command4})
    b->move(b->x(), fa->y() + platform::twipsToPx(this, h - 620 + 140 - 60));
}

// Slot 0 of the pick buffer must already hold the product's name and figures when this is called.
// The result of exec is dropped; the picks are read from the buffer, up to gPickCnt.
void SpecPickerWindow::pick(const QString& productCode, const QString& unit) {
  frmPRTInSize2 picker;
  picker.SelProNa = productCode;
  picker.SelProNa3 = unit;
  picker.exec();
}

}  // namespace ganu::product
