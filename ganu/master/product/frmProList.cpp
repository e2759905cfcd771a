/*
 * Lists the process items in a grid, lets the user tick rows and passes the ticked names to the
 * product window. The constructor loads the items once and then wires the clicks. The tick column
 * itself holds the selection, and ticks_ mirrors its count for the title and the click limit, so
 * tickRow, selectAll and clearTicks change both together. takeOver reads the names back from the
 * grid and closes the picker.
 */
#include "ganu/master/product/frmProList.h"

#include <QApplication>
#include <QPushButton>

#include "ganu/core/ProgramTitle.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/master/processes/ProcessItems.h"
#include "ganu/master/product/Text.h"
#include "ganu/master/product/frmPRT.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::product {

namespace {

// A row counts as ticked when its first cell equals this text exactly. Both tickRow and
// tickedNames compare against it, so whatever sets a tick has to write this same constant.
const QString kTick = QStringLiteral("●");
constexpr int kClickLimit = 20;

}  // namespace

frmProList::frmProList(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  closeOnEscape(this);
  setObjectName(u("frmProList"));
  setWindowTitle(u("加工流程名稱"));
  const int dpi = logicalDpiX();
  resize(platform::twipsToPixels(7080, dpi), platform::twipsToPixels(5025, dpi));
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  fa = placeChild<grid::FlexGrid>(this, u("fa"), at(120, 120, 6840, 4300));
  Command3 = placeChild<QPushButton>(this, u("Command3"), at(120, 4520, 1620, 400), u("全     選"));
  Command2 = placeChild<QPushButton>(this, u("Command2"), at(1860, 4520, 1620, 400), u("取消選取"));
  Command1 = placeChild<QPushButton>(this, u("Command1"), at(3600, 4520, 1620, 400), u("確 定 選 取"));
  Command4 = placeChild<QPushButton>(this, u("Command4"), at(5340, 4520, 1620, 400), u("離   開"));

  fa->setEditable(grid::EditMode::None);
  fa->setSelectionBehavior(QAbstractItemView::SelectRows);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The process items are the picker's opening read: a file held says so once, and the picker does not open.
  platform::openingRead(*this, [&] {
    platform::readSayingFailures(*this, [&] {
      const std::vector<processes::ProcessItemRow> items = processes::loadProcessItemList();
      fa->setCols(ColCount);
      // One row more than there are items, for the titles in row 0. Item i therefore sits in row i
      // + 1, and the loops over items start at row 1.
      fa->setRows(int(items.size()) + 1);
      fa->setFixedRows(1);
      fa->setFixedCols(0);
      const char* const titles[] = {"", "編號", "名稱", "工作能量", "數量", "固定製程", "備註"};
      const int widths[] = {300, 1000, 1800, 1000, 700, 900, 1800};
      for (int c = ColTick; c < ColCount; ++c) {
        fa->setTextMatrix(0, c, u(titles[c]));
        fa->setColWidth(c, widths[c]);
      }
      for (size_t i = 0; i < items.size(); ++i) {
        const int r = int(i) + 1;
        const processes::ProcessItemRow& item = items[i];
        const QString cells[] = {item.number, item.name, item.capacity, item.quantity, item.fixed ? u("是") : u("否"),
                                 item.remark};
        // cells has no entry for the tick column, hence the shift by ColNumber: ColName, which is
        // 2, takes cells[1]. The order of cells has to follow the Col enum.
        for (int c = ColNumber; c < ColCount; ++c) fa->setTextMatrix(r, c, cells[c - ColNumber]);
      }
      fa->setColForeColor(ColTick, QColor(255, 0, 0));
    }, [](const std::exception& e) {
      // Override cursors form a stack. The wait cursor is taken off so that the message shows with
      // the normal one, then put back so that the restore after the read finds its partner.
      QApplication::restoreOverrideCursor();
      platform::prompter().message(QString::fromUtf8(e.what()), QString(), platform::Icon::None, platform::Buttons::Ok);
      QApplication::setOverrideCursor(Qt::WaitCursor);
    });
  });
  QApplication::restoreOverrideCursor();

  fa->onClick = [this] { tickRow(fa->Row()); };
  connect(Command3, &QPushButton::clicked, this, &frmProList::selectAll);
  connect(Command2, &QPushButton::clicked, this, &frmProList::clearTicks);
  connect(Command1, &QPushButton::clicked, this, &frmProList::takeOver);
  connect(Command4, &QPushButton::clicked, this, &QWidget::close);
}

void frmProList::showCount() {
  setWindowTitle(u("加工流程名稱 ( 共選取 ") + QString::number(ticks_) + u(" 個 )"));
}

// The header row and rows outside the grid are ignored. The limit is tested only when a tick is
// added, so unticking works at any count. After selectAll on 30 items, unticking one leaves 29,
// and ticking another is refused until fewer than 20 remain.
void frmProList::tickRow(int row) {
  if (row < 1 || row >= fa->Rows()) return;
  if (fa->TextMatrix(row, ColTick) == kTick) {
    fa->setTextMatrix(row, ColTick, QString());
    --ticks_;
  } else if (ticks_ < kClickLimit) {
    fa->setTextMatrix(row, ColTick, kTick);
    ++ticks_;
  } else {
    platform::prompter().message(u("產品選取一次不得超過20個!"), programTitle(), platform::Icon::Information,
                                 platform::Buttons::Ok);
    // A refused click changed nothing, so the title keeps its count.
    return;
  }
  showCount();
}

// Counts afresh from 0 instead of adding to ticks_, since rows already ticked would otherwise
// count twice. The click limit does not apply here.
void frmProList::selectAll() {
  ticks_ = 0;
  for (int r = 1; r < fa->Rows(); ++r) {
    fa->setTextMatrix(r, ColTick, kTick);
    ++ticks_;
  }
  showCount();
}

void frmProList::clearTicks() {
  for (int r = 1; r < fa->Rows(); ++r) fa->setTextMatrix(r, ColTick, QString());
  ticks_ = 0;
  showCount();
}

// Reads the names from the grid's cells, so two ticked items of the same name give two entries. No
// ticks give an empty list.
QStringList frmProList::tickedNames() const {
  QStringList names;
  for (int r = 1; r < fa->Rows(); ++r)
    if (fa->TextMatrix(r, ColTick) == kTick) names << fa->TextMatrix(r, ColName);
  return names;
}

void frmProList::takeOver() {
  // The product window may have been closed meanwhile: then nothing is written.
  if (auto* products = qobject_cast<frmPRT*>(loadedWindow(u("frmPRT")))) products->takeProcessSteps(tickedNames());
  close();
}

// Qt holds back the resize event of a hidden window until it is shown, so the resize in the
// constructor does not reach this code before the grid and the buttons exist.
void frmProList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const double w = platform::pxToTwips(this, width()), h = platform::pxToTwips(this, height());
  if (h < 600 || w < 50) return;
  fa->resize(platform::twipsToPx(this, w - 240), platform::twipsToPx(this, h - 580));
  // The grid starts 120 twips down and is h - 580 high, so it ends at h - 460. The buttons go 20
  // lower, at h - 440, and being 400 high they end 40 above the window's edge. Only their height
  // in the window changes, not their left edge or width.
  const int top = fa->y() + fa->height() + platform::twipsToPx(this, 140) - platform::twipsToPx(this, 120);
  for (QPushButton* b : {Command3, Command2, Command1, Command4}) b->move(b->x(), top);
}

}  // namespace ganu::product
