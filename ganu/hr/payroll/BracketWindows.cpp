/*
 * Shows the health or labour insurance brackets in an editable grid under the rates they depend
 * on, and can recalculate, save, print or hand back one bracket. One class serves both tables:
 * kind_ selects the rates, columns, formulas and rights. The grid is the working copy, so
 * recalculate, save and print read the figures from it, and edits reach the store only through
 * save. Its last row is a blank entry row, which the loops leave out by stopping at dataRows().
 * With pMode 1 the window is a picker that returns an amount in KmAmount and does not save.
 */
#include "ganu/hr/payroll/BracketWindows.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/core/WorkParameters.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"

namespace ganu::payroll {

namespace {

using text::u;

// The format has no decimal places, so figures put on the grid with it are whole numbers with
// separators: 28800 is shown as 28,800.
const QString kShown = QStringLiteral("#,##0");

// key is the name of the work parameter and label the text beside its box. percent only adds a %
// sign after the box; the number itself is not scaled.
struct Rate {
  const char* key;
  const char* label;
  bool percent;
};
// The order is fixed: box i shows rate i, and healthRates and labourRates read the boxes by
// position. Moving an entry here would feed a rate into the wrong place of the formulas.
const std::vector<Rate>& ratesOf(BracketKind kind) {
  static const std::vector<Rate> health{{"健保費率", "健保費率：", true},
                                        {"健保公司負擔比率", "健保費公司負擔比率：", true},
                                        {"健保員工負擔比率", "健保費員工負擔比率：", true},
                                        {"健保平均眷口數", "平均眷口數：", false}};
  static const std::vector<Rate> labour{{"勞保費率", "勞保費率：", true},
                                        {"勞保公司負擔比率", "勞保費公司負擔比率：", true},
                                        {"勞保員工負擔比率", "勞保費員工負擔比率：", true}};
  return kind == BracketKind::Health ? health : labour;
}

QString shown(double value) { return grid::formatNumber(value, kShown); }

}  // namespace

BracketWindow::BracketWindow(BracketKind kind, QWidget* parent)
    : TableGridWindow(parent),
      kind_(kind),
      rights_(kind == BracketKind::Health ? 112 : 113, kind == BracketKind::Health ? u("健保對照表") : u("勞保對照表")) {
  const bool health = kind == BracketKind::Health;
  setObjectName(health ? u("frmSaFList") : u("frmSaFWist"));
  // The caption names the table alone: these windows do not show the signed-in user.
  setWindowTitle(health ? u("健保對照表") : u("勞保對照表"));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(11000, dpi), platform::twipsToPixels(7800, dpi));

  auto* frame = placeChild<QGroupBox>(this, u("Frame1"), at(120, 60, 10760, 1080), QString());
  for (size_t i = 0; i < ratesOf(kind).size(); ++i) {
    const Rate& r = ratesOf(kind)[i];
    const int x = 120 + int(i % 2) * 4700, y = 240 + int(i / 2) * 400;
    placeChild<QLabel>(frame, u("LabSa%1").arg(i), at(x, y + 30, 2500, 300), u(r.label));
    QLineEdit* box = placeChild<QLineEdit>(frame, u("Txt_Sa%1").arg(i), at(x + 2520, y, 900, 315));
    // The rates are for reading only; they are changed in the dialog behind Command2. The white
    // background keeps the disabled boxes looking like fields.
    box->setEnabled(false);
    box->setStyleSheet(u("background: white"));
    Txt_Sa.push_back(box);
    if (r.percent) placeChild<QLabel>(frame, u("LabPc%1").arg(i), at(x + 3450, y + 30, 300, 300), u("%"));
  }
  Command2 = placeChild<QPushButton>(frame, u("Command2"), at(9700, 240, 900, 380), u("設定"));

  fa = placeChild<grid::FlexGrid>(this, u("fa"), at(120, 1240, 10760, 5360));
  if (!health) placeChild<QLabel>(this, u("Label2"), at(120, 6640, 5000, 300), u("( A：職訓機構受訓者及童工適用 )"));
  Command1 = placeChild<QPushButton>(this, u("Command1"), at(5200, 7000, 1300, 480), u("存        檔"));
  Cmd_RestCnt = placeChild<QPushButton>(this, u("Cmd_RestCnt"), at(3800, 7000, 1300, 480), u("重新計算"));
  Cmd_Print = placePictureButton(this, u("Cmd_Print"), at(6600, 7000, 1300, 480), QStyle::SP_FileIcon, u("列印"));
  Cmd_Sel = placePictureButton(this, u("Cmd_Sel"), at(8000, 7000, 1300, 480), QStyle::SP_DialogOkButton, u("選取"));
  Cmd_Quit =
      placePictureButton(this, u("Cmd_Quit"), at(9580, 7000, 1300, 480), QStyle::SP_DialogCloseButton, u("離開"));
  // Enter pressed while working in the grid must not set off a button.
  for (QPushButton* b : {Command1, Cmd_RestCnt, Command2, Cmd_Print, Cmd_Sel, Cmd_Quit}) b->setAutoDefault(false);

  // Needs the boxes made above, as it fills only those already in Txt_Sa.
  loadRates();
  const std::vector<QString>& columns = bracketColumns(kind);
  const std::vector<BracketRow> rows = loadBracketRows(kind);
  // Column 0 is the fixed margin, so table column c - 1 stands in grid column c.
  const int cols = int(columns.size()) + 1;
  fa->setCols(cols);
  // One row more for the heading and one for the blank entry row: 3 brackets give 5 rows, with the
  // heading in row 0, the data in 1 to 3 and the entry row in 4.
  fa->setRows(int(rows.size()) + 2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setColWidth(0, 220);
  for (int c = 1; c < cols; ++c) {
    fa->setTextMatrix(0, c, columns[size_t(c - 1)]);
    fa->setColWidth(c, c == 1 ? 700 : c == 2 ? 1800 : 1200);
    fa->setColAlignment(c, c == 1 ? grid::Align::Left : grid::Align::Right);
    if (c >= 2) fa->setColDataType(c, grid::ColType::Number);
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = int(i) + 1;
    fa->setTextMatrix(r, 1, rows[i].grade);
    // values starts with the insured amount, which belongs in column 2, after the grade.
    // rowsOnScreen reads the cells back in the same order.
    for (size_t c = 0; c < rows[i].values.size(); ++c) fa->setTextMatrix(r, int(c) + 2, shown(rows[i].values[c]));
  }
  fa->setEditable(grid::EditMode::KeyboardMouse);
  fa->setTabLeavesGrid(true);
  fa->onAfterEdit = [this](int row, int col) { cellEdited(row, col); };
  for (int c = 1; c < fa->Cols(); ++c)
    if (storedAsNumber(c)) fa->setColNumberRule(c, kBracketFigure);
  // Delete removes a bracket typed by mistake (not the entry row); the next save stores the table without it.
  fa->onKeyDown = [this](QKeyEvent* key) {
    // Returning false leaves other keys, and Delete with a modifier, to the grid. Plain Delete is
    // always swallowed, also on the entry row, where it removes nothing.
    if (key->key() != Qt::Key_Delete || key->modifiers() != Qt::NoModifier) return false;
    const int row = fa->Row();
    if (row >= 1 && row <= dataRows()) fa->RemoveItem(row);
    return true;
  };
  fa->onDblClick = [this] {
    if (pMode == 1) pick();
  };
  {
    // gTrackUse is off for this one call; the rollback restores its former value at the end of the
    // block, even if open throws.
    QScopedValueRollback<bool> quiet(session().gTrackUse, false);
    rights_.open(0);
  }
  connect(Command1, &QPushButton::clicked, this, &BracketWindow::save);
  connect(Cmd_RestCnt, &QPushButton::clicked, this, &BracketWindow::recalculate);
  connect(Command2, &QPushButton::clicked, this, &BracketWindow::settings);
  connect(Cmd_Print, &QPushButton::clicked, this, &BracketWindow::print);
  connect(Cmd_Sel, &QPushButton::clicked, this, &BracketWindow::pick);
  connect(Cmd_Quit, &QPushButton::clicked, this, &QWidget::close);
  QWidget* order[] = {fa, Cmd_RestCnt, Command1, Cmd_Print, Cmd_Sel, Cmd_Quit, Command2};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void BracketWindow::showEvent(QShowEvent* event) {
  TableGridWindow::showEvent(event);
  // Reset on showing, so that a window closed without a pick leaves 0 and not the amount of an
  // earlier one.
  KmAmount = 0;
  // pMode is looked at here and not in the constructor, so it can be set between making the window
  // and showing it. The select and save buttons are never offered together.
  Cmd_Sel->setVisible(pMode == 1);
  Command1->setVisible(pMode != 1);
}

bool BracketWindow::allowed(const QString& key) const { return rights_.checkButton(key) != 0; }

// The parameter's text is read as a number and written out again, so the boxes hold the form that
// healthRates and labourRates read back.
void BracketWindow::loadRates() {
  const std::vector<Rate>& rates = ratesOf(kind_);
  for (size_t i = 0; i < rates.size() && i < Txt_Sa.size(); ++i)
    Txt_Sa[i]->setText(text::numberText(text::readNumber(readWorkParameter(u(rates[i].key)))));
}

// Valid for the health table only: it reads a fourth box, which the labour table does not have.
// labourRates does with the first three.
HealthRates BracketWindow::healthRates() const {
  return {text::readNumber(Txt_Sa[0]->text()), text::readNumber(Txt_Sa[1]->text()), text::readNumber(Txt_Sa[2]->text()),
          text::readNumber(Txt_Sa[3]->text())};
}

LabourRates BracketWindow::labourRates() const {
  return {text::readNumber(Txt_Sa[0]->text()), text::readNumber(Txt_Sa[1]->text()), text::readNumber(Txt_Sa[2]->text())};
}

void BracketWindow::cellEdited(int row, int col) {
  // An entry row with both grade and amount becomes a bracket, and a new blank row is added below
  // it. It is then no longer the last row, so later edits in it add nothing.
  if (row == fa->Rows() - 1 && !fa->TextMatrix(row, 1).isEmpty() && !fa->TextMatrix(row, 2).isEmpty())
    appendEntryRow();
  if (col >= 2) {
    // A typed 28800 turns into 28,800. Text that cannot be read as a number is left as typed.
    if (const std::optional<double> v = text::readTypedNumber(fa->TextMatrix(row, col)))
      fa->setTextMatrix(row, col, shown(*v));
  }
}

// Works out the shares of every bracket from its amount in column 2 and the rates in the boxes,
// overwriting what was typed there: columns 3 to 8 for health, 3 to 5 for labour. The results are
// on the screen only until save stores them.
void BracketWindow::recalculate() {
  for (int r = 1; r <= dataRows(); ++r) {
    const double a = figure(r, 2);
    if (kind_ == BracketKind::Health) {
      const std::array<double, 6> s = healthShares(a, healthRates());
      for (int c = 0; c < 6; ++c) fa->setTextMatrix(r, c + 3, shown(s[size_t(c)]));
    } else {
      const std::array<double, 3> s = labourShares(a, labourRates());
      for (int c = 0; c < 3; ++c) fa->setTextMatrix(r, c + 3, shown(s[size_t(c)]));
    }
  }
}

// The rows as saveBracketRows takes them: the grade as text, then the figures from column 2 on, so
// values[0] is the insured amount. The entry row is left out, even if it is half filled.
std::vector<BracketRow> BracketWindow::rowsOnScreen() const {
  std::vector<BracketRow> rows;
  for (int r = 1; r <= dataRows(); ++r) {
    BracketRow row;
    row.grade = fa->TextMatrix(r, 1);
    for (int c = 2; c < fa->Cols(); ++c) row.values.push_back(figure(r, c));
    rows.push_back(std::move(row));
  }
  return rows;
}

double BracketWindow::figure(int row, int col) const { return fa->ValueMatrix(row, col); }

// Grades are numbers in the health table only; in the labour table column 1 gets no number rule,
// so a grade such as A can stand there.
bool BracketWindow::storedAsNumber(int col) const { return col >= 2 || (col == 1 && kind_ == BracketKind::Health); }

bool BracketWindow::save() {
  // A cell still being edited has not reached the grid yet; without this its new value would be
  // missing from the saved rows.
  fa->commitEditor();
  // The mode is tested here as well as hidden from the user in showEvent, so a direct call in
  // picker mode stores nothing either.
  if (pMode == 1 || !allowed(QStringLiteral("mButton2"))) return false;
  return reportSave(saveBracketRows(kind_, rowsOnScreen()));
}

void BracketWindow::settings() {
  if (!allowed(QStringLiteral("mButton12"))) return;
  runDialogByName(u("frmAttHDaySet"), {{"StartPage", 2}});
  // The dialog may have changed the rates, so the boxes are read again. The shares in the grid
  // stay as they are until recalculate is run.
  loadRates();
}

void BracketWindow::print() {
  if (!allowed(QStringLiteral("mButton11"))) return;
  records::PrintRequest request;
  request.defaultPage = 2;
  if (!records::askPrintOptions(request)) return;
  std::vector<std::vector<QString>> rows;
  // The cells are taken as text, exactly as shown and with edits not yet saved. Column 0 is
  // skipped, so the grade is the first cell of a printed row.
  for (int r = 1; r <= dataRows(); ++r) {
    std::vector<QString> row;
    for (int c = 1; c < fa->Cols(); ++c) row.push_back(fa->TextMatrix(r, c));
    rows.push_back(std::move(row));
  }
  report::Report printout = RptSaFList(kind_, rows);
  records::outputReport(printout, kind_ == BracketKind::Health ? u("健保費對照表") : u("勞保費對照表"), this);
}

void BracketWindow::pick() {
  const int row = fa->Row();
  // On the heading or the entry row there is no bracket to take; the dialog is still accepted,
  // with an amount of 0.
  KmAmount = row >= 1 && row <= dataRows() ? figure(row, 2) : 0;
  accept();
}

// Lays out the printed table from the texts of print: a page header with title and column heads,
// one line per bracket, and a data table the detail boxes are bound to by column name. Both kinds
// share one layout; the labour table uses the first five column positions.
report::Report RptSaFList(BracketKind kind, const std::vector<std::vector<QString>>& shownRows) {
  const bool health = kind == BracketKind::Health;
  report::Report r;
  r.Name = u("RptSaFList");
  r.ReportWidth = 10605;
  const Session& s = session();
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;
  const report::FontSpec title{u("標楷體"), 14.25, true}, small{u("新細明體"), 11.25}, heading{u("新細明體"), 12, true},
      body{u("新細明體"), 12};
  report::Section& h = r.pageHeader();
  h.Height = 885;
  h.addLabel(u("Label1"), s.gCompanyName, 0, 0, 4080, 360, title);
  h.addLabel(u("Label2"), health ? u("健保費對照表") : u("勞保費對照表"), 4080, 0, 2625, 360, title);
  h.addLabel(u("Label3"), u("列印日期："), 6960, 60, 1125, 300, small);
  h.addLabel(u("Label4"), FormatDispDateB(platform::clock().today()), 8085, 60, 1200, 300, small);
  h.addLabel(u("Label13"), u("頁次：%p/%P"), 9285, 60, 1300, 300, small);
  const QStringList heads = health ? QStringList{u("等級"), u("月投保金額"), u("本人負擔"), u("１眷口"), u("２眷口"),
                                                 u("３眷口"), u("投保單位"), u("政府")}
                                   : QStringList{u("等級"), u("月投保金額"), u("本人負擔"), u("投保單位"), u("政府")};
  const int lefts[] = {75, 990, 3000, 4290, 5550, 6855, 8145, 9420};
  const int widths[] = {870, 1755, 1140, 1125, 1140, 1125, 1140, 1140};
  // The heads are named from Label5 on. The eight of the health table end at Label12, just before
  // the Label13 of the page number.
  for (int i = 0; i < heads.size(); ++i)
    h.addLabel(u("Label%1").arg(i + 5), heads[i], lefts[i], 480, widths[i], 300, heading,
               i == 0 ? report::Align::Left : report::Align::Right);
  h.addLine(u("LineHead"), 0, 870, r.ReportWidth, 0);
  report::Section& d = r.detail();
  d.Height = 345;
  // Gives SNu followed by P01 to P10. SNu is the running number and is not printed, which is why
  // text box i is bound to columns[i + 1]: the grade comes from P01.
  QStringList columns{u("SNu")};
  for (int i = 1; i <= 10; ++i) columns << u("P%1").arg(i, 2, 10, QLatin1Char('0'));
  for (int i = 0; i < heads.size(); ++i)
    d.addTextBox(u("Text%1").arg(i + 1), columns[i + 1], lefts[i], 30, widths[i], 285, body,
                 i == 0 ? report::Align::Left : report::Align::Right);
  d.addLine(u("LineRow"), 0, 330, r.ReportWidth, 0);
  r.pageFooter().Height = 360;
  report::Table data;
  data.columns = columns;
  int n = 0;
  for (const std::vector<QString>& row : shownRows) {
    // Numbering starts at 1, and the value goes first to match SNu.
    std::vector<QVariant> values{++n};
    // Rows are filled up to ten cells so that each has a value for every column: a labour row with
    // five cells leaves P06 to P10 empty.
    for (int c = 0; c < 10; ++c) values.emplace_back(size_t(c) < row.size() ? row[size_t(c)] : QString());
    data.rows.push_back(std::move(values));
  }
  r.setDataSource(data);
  return r;
}

}  // namespace ganu::payroll
