/*
 * Shows the stock analysis held in the temporary table 產品分析 as a tree of lines and their
 * components, with the short rows coloured. The opener's kind, caption, mode and row count go into
 * a new dialog, then load() builds and fills the grid before exec(). CntNoQ carries the row count
 * in and the answer out: 0 for leaving, 1 for OK, 2 for forcing. Printing and the hand-over to
 * purchasing read the grid's cells back rather than the table, so the text layout made by
 * writeRow() matters to both.
 */
#include "ganu/sales/delivery/frmDDvrNoQ.h"

#include <QPushButton>
#include <QStyle>

#include "ganu/core/InputFilters.h"
#include "ganu/core/PickBuffer.h"
#include "ganu/core/Rights.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/records/RecordPrint.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::delivery {

namespace {

const QString kWideSpace = QString(QChar(0x3000));
const QString kMarker = QString(QChar(0x2514)) + QLatin1Char(' ');  // "└ "
const QString kNoQWidthsKey = QStringLiteral("DDvrNoQLWs");
const QString kNoQDefaultWidths = QStringLiteral("4650,700,700,1100,1100,1100,");
// Fallback for single entries, while the text above stands in for a setting that was never stored.
// The first six widths are the same in both and should be changed together.
constexpr int kNoQDefaultWidthList[7] = {4650, 700, 700, 1100, 1100, 1100, 1600};
constexpr int kPurchaseFunction = 24;  // 採購(訂)單: the hand-over makes purchase documents
constexpr int kNoQInnerWidth = 10935;
constexpr int kNoQInnerHeight = 6300;

// The grid's columns after the row number.
namespace shortagecol {
constexpr int kItem = 1;       // code and name ("└ " before a component)
constexpr int kPer = 2;        // 組量
constexpr int kClass = 3;      // 類別
constexpr int kStock = 4;      // 庫存
constexpr int kQuantity = 5;   // 數量
constexpr int kShortage = 6;   // 不足量
constexpr int kMfgOrder = 7;   // 製令單號, for an order's analysis
}  // namespace shortagecol

QString quantityPattern() { return QStringLiteral("#,##") + session().gQtyFmt; }

// The widths of columns 1 to 7 from the stored list ("1600," appended for a list of six); an entry that is
// missing or no number keeps its default.
std::vector<int> storedWidths() {
  // The stored text has to end in a comma, or the appended digits would run into its last width.
  // Six stored widths gain 1600 as their seventh; with seven stored, 1600 becomes an eighth item
  // that the loop doesn't read.
  const QStringList items =
      QString(platform::GetSetting(QStringLiteral("Trade"), kNoQWidthsKey, kNoQDefaultWidths) + QStringLiteral("1600,")).split(QLatin1Char(','));
  std::vector<int> widths;
  for (int i = 0; i < 7; ++i) {
    bool ok = false;
    const double w = items.value(i).trimmed().toDouble(&ok);
    widths.push_back(ok && w >= 0 ? text::clampToInt<int>(w) : kNoQDefaultWidthList[i]);
  }
  return widths;
}

// The code-and-name part of a column-1 text: after the marker for a component row, else the whole text.
QString codeAndName(const QString& text, bool* component = nullptr) {
  // Searches for the marker instead of testing the start, because deeper components have wide
  // spaces in front of it.
  const int at = text.indexOf(kMarker);
  if (component) *component = at >= 0;
  return at >= 0 ? text.mid(at + kMarker.size()) : text;
}

}  // namespace

frmDDvrNoQ::frmDDvrNoQ(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDDvrNoQ"));
  setModal(true);
  resize(platform::twipsToPx(this, kNoQInnerWidth), platform::twipsToPx(this, kNoQInnerHeight));
  const int buttonTop = kNoQInnerHeight - 615;
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 120, 120, kNoQInnerWidth - 240, buttonTop - 240));
  const auto button = [&](const char* name, int left, int width, const QString& caption) {
    auto* b = placeChild<QPushButton>(this, QString::fromUtf8(name), platform::twipsRect(this, left, buttonTop, width, 495), caption);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // whichever has the focus. With this off, the only default is the one load() gives to OK.
    b->setAutoDefault(false);
    return b;
  };
  Command2 = button("Command2", 120, 1335, QStringLiteral("列印"));
  Command3 = button("Command3", 1560, 1455, QStringLiteral("列印不足量"));
  Command4 = button("Command4", 3120, 1935, QStringLiteral("不足量轉單"));
  Command1 = button("Command1", 5160, 1695, QStringLiteral("強制出貨(&D)"));
  // The pictures' letters are the buttons' keys: Alt+O and Alt+C, as Alt+D forces.
  Cmd_Ok = button("Cmd_Ok", 7080, 1695, QStringLiteral("確定(&O)"));
  Cmd_Ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  Cmd_Cancel = button("Cmd_Cancel", 9000, 1695, QStringLiteral("取消(&C)"));
  Cmd_Cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  connect(Command2, &QPushButton::clicked, this, [this] { printTable(false); });
  connect(Command3, &QPushButton::clicked, this, [this] { printTable(true); });
  connect(Command4, &QPushButton::clicked, this, [this] { handOver(); });
  connect(Command1, &QPushButton::clicked, this, [this] { finish(2); });
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { finish(1); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { finish(0); });
}

// Needs SKg, MeCap, KsMode and CntNoQ set beforehand, and must run before the dialog is shown. The
// row count has to be taken out of CntNoQ first, since the same member is then cleared to hold the
// answer.
void frmDDvrNoQ::load() {
  const int rows = qMax(0, CntNoQ);
  CntNoQ = 0;  // from here on only OK and force answer anything but 0
  setWindowTitle(QStringLiteral("產品分析 - ") + MeCap);
  // Mode 1 offers OK and force. Any other mode offers the hand-over instead, so its visible
  // buttons can give no answer but 0.
  const bool saveCheck = KsMode == 1;
  Cmd_Ok->setVisible(saveCheck);
  // Enter answers OK where OK is offered, wherever the focus is in the table.
  Cmd_Ok->setDefault(saveCheck);
  Command1->setVisible(saveCheck);
  Command4->setVisible(!saveCheck);
  try {
    // layoutTable() cuts the grid back to its heading row, so the announced rows are added after
    // it, one more than the count for the heading. fill() writes into these rows and adds none.
    layoutTable();
    fa->setRows(rows + 1);
    fill();
  } catch (const std::exception& e) {
    platform::showError(e);
  }
  // Outside the try, so that rows written before a failure still get their colours.
  mark();
}

void frmDDvrNoQ::layoutTable() {
  const Session& s = session();
  const std::vector<int> widths = storedWidths();
  fa->Clear();
  fa->setCols(8);
  fa->setRows(1);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setEditable(grid::EditMode::KeyboardMouse);
  fa->setRowHeight(0, 300);
  fa->setColWidth(0, 280);
  fa->setColAlignment(0, grid::Align::Center);
  struct Column {
    QString caption;
    grid::Align align;
    grid::ColType type;
  };
  const Column columns[7] = {{s.gPrtNoLabel + QStringLiteral(" / ") + s.gPrtNaLabel, grid::Align::Left, grid::ColType::Text},
                             {QStringLiteral("組量"), grid::Align::Right, grid::ColType::Text},
                             {QStringLiteral("類別"), grid::Align::Center, grid::ColType::Text},
                             {QStringLiteral("庫存"), grid::Align::Right, grid::ColType::Number},
                             {QStringLiteral("數量"), grid::Align::Right, grid::ColType::Number},
                             {QStringLiteral("不足量"), grid::Align::Right, grid::ColType::Text},
                             {QStringLiteral("製令單號"), grid::Align::Left, grid::ColType::Text}};
  for (int c = shortagecol::kItem; c <= shortagecol::kMfgOrder; ++c) {
    fa->setTextMatrix(0, c, columns[c - 1].caption);
    fa->setColWidth(c, widths[size_t(c - 1)]);
    fa->setColAlignment(c, columns[c - 1].align);
    fa->setColDataType(c, columns[c - 1].type);
  }
  // The column is hidden rather than left out, so column numbers and the list of seven widths stay
  // the same for each kind.
  fa->setColHidden(shortagecol::kMfgOrder, SKg != QStringLiteral("訂"));
}

// Writes one record into an existing row. The positions in v follow the column list in fill(), not
// the A numbers: v[5] is A8 and v[7] is A11, so both places must change together. A row beyond the
// announced count raises an error, which load() shows, leaving the rows before it in place.
void frmDDvrNoQ::writeRow(int row, const std::vector<QVariant>& v, int level) {
  // v: A1 code, A2 name, A3 stock, A4 required, A5 shortage, A8 class, A9 composition, A11 order text
  if (row >= fa->Rows()) throw RuntimeError(9, QStringLiteral("陣列索引超出範圍"));
  QString first;
  // Level 1 gets no marker, level 2 gets "└ ", and level 3 gets one wide space and then "└ ". qMax
  // keeps a level below 2 from asking for a negative repeat.
  if (level != 1) first = kWideSpace.repeated(qMax(0, level - 2)) + kMarker;
  // The wide space between code and name is also the separator at which fillHandOver() splits them
  // again.
  first += NzStr(v[0]) + kWideSpace + NzStr(v[1]);
  const QString pattern = quantityPattern();
  fa->setTextMatrix(row, shortagecol::kItem, first);
  fa->setTextMatrix(row, shortagecol::kPer, text::numberText(text::readNumber(v[6])));
  fa->setTextMatrix(row, shortagecol::kClass, NzStr(v[5]));
  fa->setTextMatrix(row, shortagecol::kStock, grid::formatNumber(text::readNumber(v[2]), pattern));
  fa->setTextMatrix(row, shortagecol::kQuantity, grid::formatNumber(text::readNumber(v[3]), pattern));
  fa->setTextMatrix(row, shortagecol::kShortage, grid::formatNumber(text::readNumber(v[4]), pattern));
  if (SKg == QStringLiteral("訂")) fa->setTextMatrix(row, shortagecol::kMfgOrder, NzStr(v[7]));
}

void frmDDvrNoQ::fill() {
  db::Connection& temp = *session().gConnTemp;
  const QString columns = QStringLiteral("A1, A2, A3, A4, A5, A8, A9, A11");
  // The lines themselves are the rows with A7 = 1, in Nu order. A6 comes ninth, as line[8], and is
  // the key by which the components are found.
  const db::Recordset lines =
      temp.query(QStringLiteral("SELECT %1, A6 FROM 產品分析 WHERE A7 = 1 ORDER BY Nu").arg(columns));
  int row = 1;
  for (const auto& line : lines.rows()) {
    writeRow(row++, line, 1);
    // A component belongs to the line whose A6 equals the first three characters of its own, so a
    // line "002" takes the rows whose A6 begins with "002". IFNULL keeps rows without an A7, which
    // a plain <> 1 would drop. Here the ninth column is A7, the level that sets the indent.
    const db::Recordset parts = temp.query(
        QStringLiteral("SELECT %1, A7 FROM 產品分析 WHERE substr(A6, 1, 3) = ? AND IFNULL(A7, 0) <> 1 ORDER BY A6").arg(columns),
        {NzStr(line[8])});
    for (const auto& part : parts.rows()) writeRow(row++, part, text::clampToInt<int>(text::readNumber(part[8])));
  }
}

// Decided from the shortage cell, so colouring, the shortage print and the hand-over pick rows by
// the same test.
bool frmDDvrNoQ::isShort(int row) const { return fa->ValueMatrix(row, shortagecol::kShortage) > 0; }

void frmDDvrNoQ::mark() {
  for (int row = 1; row < fa->Rows(); ++row) {
    if (!isShort(row)) continue;
    // The loop stops before the shortage column, which gets red instead of blue. The order number
    // in column 7 keeps its normal colour.
    for (int c = shortagecol::kItem; c < shortagecol::kShortage; ++c) fa->setCellForeColor(row, c, QColor(0, 0, 255));
    fa->setCellForeColor(row, shortagecol::kShortage, QColor(255, 0, 0));
  }
}

std::vector<ShortagePrintRow> frmDDvrNoQ::printRows(bool shortOnly) const {
  std::vector<ShortagePrintRow> out;
  for (int row = 1; row < fa->Rows(); ++row) {
    if (shortOnly && !isShort(row)) continue;
    ShortagePrintRow p;
    // The number is the grid row, not a fresh count: if only rows 2 and 5 are short, the shortage
    // print numbers them 2 and 5.
    p.SNu = row;
    for (int c = shortagecol::kItem; c <= shortagecol::kShortage; ++c) p.P[c - shortagecol::kItem] = fa->TextMatrix(row, c);
    // In the shortage list a component may stand without the line it belongs to, so its indent and
    // marker are removed.
    if (shortOnly) p.P[0] = codeAndName(p.P[0]);
    out.push_back(std::move(p));
  }
  return out;
}

void frmDDvrNoQ::printTable(bool shortOnly) {
  const QString title = shortOnly ? QStringLiteral("產品分析(不足量)報表") : QStringLiteral("產品分析報表");
  records::PrintRequest request;
  request.defaultPage = 2;
  request.documentKind = title;
  if (!records::askPrintOptions(request)) return;
  try {
    report::Report report = RptDDvrNoQ(title, printRows(shortOnly));
    records::outputReport(report, title, this);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

// Fills the session's shared pick buffer, replacing what an earlier pick left there. Although
// const for the dialog, it changes state that other windows can see.
void frmDDvrNoQ::fillHandOver() const {
  Session& s = session();
  s.gPickCnt = 0;
  const bool orderKind = SKg == QStringLiteral("訂");
  for (int row = 1; row < fa->Rows(); ++row) {
    if (!isShort(row)) continue;
    const int n = s.gPickCnt;
    bool component = false;
    const QStringList parts = codeAndName(fa->TextMatrix(row, shortagecol::kItem), &component).split(kWideSpace);
    // For a component the third field is its shortage, for a line itself it is "0": a component
    // short by 12 gives "12". For kind 訂 the next step overwrites either with the order number
    // from column 7.
    QString further = component ? text::numberText(fa->ValueMatrix(row, shortagecol::kShortage)) : QStringLiteral("0");
    if (orderKind) further = fa->TextMatrix(row, shortagecol::kMfgOrder);
    s.gPickBuf.at(n, 0) = parts.value(0);
    s.gPickBuf.at(n, 1) = parts.value(1);
    s.gPickBuf.at(n, 2) = further;
    // Raised only after the three fields are written, so the count covers complete entries.
    s.gPickCnt = qint16(n + 1);
  }
}

void frmDDvrNoQ::handOver() {
  // The hand-over turns the rows into purchase orders or outsourced deliveries: the purchase add right decides.
  WindowRights purchase(kPurchaseFunction, QStringLiteral("採購(訂)單"));
  purchase.open(0);
  // The right is checked before the buffer is touched; a refusal leaves an earlier pick as it was.
  if (purchase.checkButton(QStringLiteral("mButton1")) != 1) return;
  try {
    fillHandOver();
  } catch (const std::exception& e) {
    platform::showError(e);
    // A failed fill stops here, so the next dialog doesn't open on a partly filled buffer.
    return;
  }
  runDialogByName(QStringLiteral("frmPRTNoQsp"), {{"StartKg", 1}});
}

// Cancel also ends in accept(), so the dialog's result code doesn't tell the answers apart; read
// CntNoQ. Leaving by Esc or the title bar bypasses this and keeps the 0 set by load().
void frmDDvrNoQ::finish(int answer) {
  CntNoQ = answer;
  accept();
}

// Both accept() and reject() end here, so the column widths are kept whichever way the dialog is
// left.
void frmDDvrNoQ::done(int result) {
  saveWidths();
  QDialog::done(result);
}

void frmDDvrNoQ::saveWidths() const {
  QString widths;
  // Writes the comma after the last width too, as storedWidths() relies on it.
  for (int col = 1; col <= 7; ++col) widths += QString::number(fa->ColWidth(col)) + QLatin1Char(',');
  platform::RememberSetting(QStringLiteral("Trade"), kNoQWidthsKey, widths);
}

void frmDDvrNoQ::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const double w = platform::pxToTwips(this, width());
  // Keeps the margin of 120 twips on both sides, so 10935 gives a table of 10695, as in the
  // constructor. Only the width follows the window, and the check keeps the table's width above
  // zero.
  if (w > 240) fa->resize(platform::twipsToPx(this, w - 240), fa->height());
}

namespace {

// The dialog behind the common services' interface. The members the openers set are kept here from one opening
// to the next; each opening shows a dialog of its own, so that no window outlives the application.
class RegisteredShortageDialog : public ShortageDialog {
 public:
  void setKind(const QString& kindLetter) override { kind_ = kindLetter; }
  void setStockModeText(const QString& text) override { caption_ = text; }
  // Returns 0 when an exception stops the dialog, which the caller can't tell from a cancel.
  int showModal(int ksMode, int rowCount) override {
    try {
      frmDDvrNoQ d;
      d.SKg = kind_;
      d.MeCap = caption_;
      d.KsMode = ksMode;
      d.CntNoQ = rowCount;
      d.load();
      d.exec();
      // Analysis only can answer nothing but 0; a save check 0, 1 or 2.
      return ksMode == 1 && (d.CntNoQ == 1 || d.CntNoQ == 2) ? d.CntNoQ : 0;
    } catch (const std::exception& e) {
      platform::showError(e);
      return 0;
    }
  }

 private:
  QString kind_;
  QString caption_;
};

}  // namespace

// Each call makes an object with its own remembered kind and caption; openers that are to share
// these must share the pointer.
std::shared_ptr<ShortageDialog> makeShortageDialog() { return std::make_shared<RegisteredShortageDialog>(); }

}  // namespace ganu::sales::delivery
