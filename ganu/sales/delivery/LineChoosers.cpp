#include "ganu/sales/delivery/LineChoosers.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ganu/core/PickBuffer.h"
#include "ganu/core/Session.h"
#include "ganu/core/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::delivery {

namespace {

constexpr int kChooserInnerWidth = 11145;

// The remembered widths (Trade/DvrDelEwLWs, which both dialogs read and none writes): a missing or non-numeric
// value keeps the column's default width.
int rememberedWidth(const QStringList& stored, int index, int fallback) {
  const QString value = stored.value(index).trimmed();
  bool ok = false;
  const double width = value.toDouble(&ok);
  return ok && width > 0 ? text::clampToInt<int>(width) : fallback;
}

}  // namespace

DeletedLineChooser::DeletedLineChooser(QWidget* parent, int innerHeight, int top) : QDialog(parent) {
  setModal(true);
  resize(twipsToPx(this, kChooserInnerWidth), twipsToPx(this, innerHeight));
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), twipsRect(this, 120, top, 10815, 495));
  Label1->setWordWrap(true);
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), twipsRect(this, 120, top + 540, kChooserInnerWidth - 200, innerHeight - 1200));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), twipsRect(this, 4920, innerHeight - 505, 1695, 420));
  Cmd_Ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  Cmd_Ok->setToolTip(QStringLiteral("確定"));
  Cmd_Ok->setAutoDefault(false);
  connect(Cmd_Ok, &QPushButton::clicked, this, &DeletedLineChooser::confirm);
}

void DeletedLineChooser::showEvent(QShowEvent* event) {
  load();
  QDialog::showEvent(event);
}

void DeletedLineChooser::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const double w = pxToTwips(this, width());
  const double h = pxToTwips(this, height());
  if (w <= 200 || h <= 1200) return;  // too small: the layout stays as it is
  fa->resize(twipsToPx(this, w - 200), twipsToPx(this, h - 1200));
  Cmd_Ok->move(Cmd_Ok->x(), twipsToPx(this, h - 505));
}

void DeletedLineChooser::load() {
  const Session& s = session();
  const std::vector<Column> cols = columns();
  const QStringList stored =
      platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DvrDelEwLWs"), QString()).split(QLatin1Char(','));
  fa->Clear();
  fa->setCols(int(cols.size()) + 1);
  fa->setRows(2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setFontSize(10);
  fa->setRowHeight(0, 300);
  fa->setEditable(grid::EditMode::None);
  fa->setSelectionBehavior(QAbstractItemView::SelectRows);
  fa->setColWidth(0, 100);
  fa->setColAlignment(0, grid::Align::Center);
  for (size_t i = 0; i < cols.size(); ++i) {
    const int col = int(i) + 1;
    fa->setTextMatrix(0, col, cols[i].caption);
    fa->setColWidth(col, rememberedWidth(stored, int(i), cols[i].width));
    fa->setColAlignment(col, cols[i].right ? grid::Align::Right : grid::Align::Left);
  }
  const Texts t = texts();
  setWindowTitle(t.caption);
  const PickBuffer& buf = s.gPickBuf;
  Label1->setText(t.leadIn + buf.at(0, 5) + QStringLiteral(".") + buf.at(0, 0) + QStringLiteral("；") + buf.at(0, 1) +
                  QStringLiteral("；") + buf.at(0, 3) + QStringLiteral("；") + buf.at(0, 4) + t.closing);
  const int count = qBound(0, int(s.gPickCnt), PickBuffer::kRows - 1);
  fa->setRows(count + 1);
  for (int r = 1; r <= count; ++r)
    for (size_t i = 0; i < cols.size(); ++i) fa->setTextMatrix(r, int(i) + 1, buf.at(r, int(i)));
  if (count >= 1) {
    fa->select(1, 1);
    answerWithRow(1);
  }
}

void DeletedLineChooser::answerWithRow(int row) {
  PickBuffer& buf = session().gPickBuf;
  buf.at(0, 0) = fa->TextMatrix(row, 1);
  buf.at(0, 1) = text::numberText(text::readNumber(fa->TextMatrix(row, lineNoColumn())));
}

void DeletedLineChooser::confirm() {
  if (fa->Row() >= 1 && fa->Row() < fa->Rows()) answerWithRow(fa->Row());
  accept();
}

// --- frmDvrDelEw --------------------------------------------------------------------------------------------------

frmDvrDelEw::frmDvrDelEw(QWidget* parent) : DeletedLineChooser(parent, 4620, 60) { setObjectName(QStringLiteral("frmDvrDelEw")); }

std::vector<DeletedLineChooser::Column> frmDvrDelEw::columns() const {
  const Session& s = session();
  const bool receipt = receiptMode();
  return {{receipt ? QStringLiteral("請採單號") : QStringLiteral("託工單號"), 1200},
          {QStringLiteral("日期"), 800},
          {s.gPrtNoLabel, 1200},
          {s.gPrtNaLabel, 1800},
          {QStringLiteral("規格"), 2000},
          {receipt ? QStringLiteral("用途") : QStringLiteral("加工種類"), 1000},
          {QStringLiteral("數量"), 900},
          {QStringLiteral("單位"), 700, true},
          {QStringLiteral("項次"), 700}};
}

DeletedLineChooser::Texts frmDvrDelEw::texts() const {
  if (receiptMode())
    return {QStringLiteral("刪除進貨單明細同時刪除請採單紀錄"), QStringLiteral("系統檢查您所刪除之進貨單明細："),
            QStringLiteral("，可能與下列請採單") + QStringLiteral("進貨紀錄關聯，請選擇要刪除進貨紀錄之請採單明細。")};
  return {QStringLiteral("刪除出貨單明細同時刪除託工單紀錄"), QStringLiteral("系統檢查您所刪除之出貨單明細："),
          QStringLiteral("，可能與下列託工單") + QStringLiteral("出貨紀錄關聯，請選擇要刪除出貨紀錄之託工單明細。")};
}

// --- frmDDvrDelOd -------------------------------------------------------------------------------------------------

frmDDvrDelOd::frmDDvrDelOd(QWidget* parent) : DeletedLineChooser(parent, 4680, 120) { setObjectName(QStringLiteral("frmDDvrDelOd")); }

std::vector<DeletedLineChooser::Column> frmDDvrDelOd::columns() const {
  const Session& s = session();
  return {{QStringLiteral("訂單編號"), 1200}, {QStringLiteral("客戶訂單號"), 1300}, {QStringLiteral("日期"), 800},
          {s.gPrtNoLabel, 1200},             {s.gPrtNaLabel, 1800},                {QStringLiteral("數量"), 900},
          {QStringLiteral("單位"), 700},      {QStringLiteral("項次"), 700, true}};
}

DeletedLineChooser::Texts frmDDvrDelOd::texts() const {
  return {QStringLiteral("刪除出貨單明細同時刪除訂單紀錄"), QStringLiteral("系統檢查您所刪除之出貨單明細："),
          QStringLiteral("，可能與下列訂單") + QStringLiteral("出貨紀錄關聯，請選擇要刪除出貨紀錄之訂單明細。")};
}

}  // namespace ganu::delivery
