/*
 * Edits one process item in a form above a list of the items. RecordWindow handles the record
 * itself; this class supplies the controls, the field map and the save checks, and adds the list
 * through overrides. showRecord and recordSaved both reread the list through LoadProItemList, and
 * showItemList then selects the row of the item in the form. What a click on the list does depends
 * on the mode: it goes to the item, copies its values into a new one, or is ignored during an
 * edit.
 */
#include "ganu/master/processes/frmProItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/master/processes/ProcessItems.h"
#include "ganu/records/RecordPrint.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Literal.h"
#include "platform/widgets/TypingLimit.h"

namespace ganu::processes {

using text::u;

namespace {

constexpr int kFunction = 51;

// Built in a free function because the base constructor needs the values before any member of this
// class exists.
records::RecordParameters processItemWindow() {
  records::RecordParameters p;
  p.functionItem = kFunction;
  p.functionName = u("加工項目");
  p.title = u("加工流程項目管理");
  // The same connection loadProcessItemList reads, so form and list show the same table.
  p.database = &Session::gConnProd;
  p.headerTable = u("加工項目");
  p.emptyDeleteText = u("加工流程項目資料庫尚內無資料!");
  p.deleteQuestion = u("確定要刪除加工流程項目嗎?");
  p.findKey = false;
  p.settingsKey = false;
  p.widthTwips = 12060;
  p.heightTwips = 7800;
  return p;
}

// The list's columns 1 to 6: title and width in twips.
struct ListColumn {
  const char* title;
  int width;
};
// The entries are indexed by column minus ColNumber, so their order and count must follow the
// column constants and the cells array in showItemList.
const ListColumn kListColumns[] = {{"編號", 1400}, {"名稱", 2800}, {"工作能量", 1200},
                                   {"數量", 800},  {"固定製程", 1100}, {"備註", 3000}};

}  // namespace

frmProItem::frmProItem(QWidget* parent) : RecordWindow(processItemWindow(), parent) {
  setObjectName(u("frmProItem"));
  setWindowTitle(u("加工流程項目管理"));
}

// Creates the controls first and the field map after them, because the map's fields take the
// control pointers.
void frmProItem::buildForm() {
  Frame1 = placeChild<QGroupBox>(this, u("Frame1"), twips(120, 840, 11820, 2160), u("基本資料"));
  // Labels sit 30 twips lower than the box of their row: for y = 300 the label starts at 330 and
  // the box at 300.
  const auto label = [&](const char* name, int x, int y, int w, const char* text) {
    placeChild<QLabel>(Frame1, u(name), twips(x, y + 30, w, 300), u(text));
  };
  const auto box = [&](int i, int x, int y, int w) {
    Pro_txt[size_t(i)] = placeChild<QLineEdit>(Frame1, QStringLiteral("Pro_txt%1").arg(i), twips(x, y, w, 330));
  };
  label("Label1", 120, 300, 1200, "編        號：");
  box(0, 1320, 300, 1800);
  platform::limitTyping(Pro_txt[0], 20);
  label("Label2", 120, 720, 1200, "名        稱：");
  box(1, 1320, 720, 3600);
  platform::limitTyping(Pro_txt[1], 30);
  label("Label3", 120, 1140, 1200, "工作能量：");
  box(2, 1320, 1140, 900);
  UpDown1[0] = placeUpDown(Frame1, Pro_txt[2], 0, 1e9);
  // The box ends at 1320 + 900 = 2220, so the arrows at 2250 and 2550 fill the gap before the unit
  // list at 2880.
  UpDown1[0][0]->setGeometry(twips(2250, 1140, 270, 330));
  UpDown1[0][1]->setGeometry(twips(2550, 1140, 270, 330));
  const auto combo = [&](int i, int x, int y, const QStringList& items) {
    Pro_Cmb[size_t(i)] = placeChild<QComboBox>(Frame1, QStringLiteral("Pro_Cmb%1").arg(i), twips(x, y, 900, 330));
    // Editable, so a stored or typed unit outside the list can be shown and saved; NoInsert keeps
    // typed text from joining the choices.
    Pro_Cmb[size_t(i)]->setEditable(true);
    Pro_Cmb[size_t(i)]->setInsertPolicy(QComboBox::NoInsert);
    Pro_Cmb[size_t(i)]->addItems(items);
  };
  combo(0, 2880, 1140, {u("時"), u("分"), u("秒"), u("日")});
  label("Label4", 3840, 1140, 480, "/ 每");
  combo(1, 4320, 1140, {u("日"), u("週"), u("月"), u("季"), u("半年"), u("年")});
  label("Label5", 120, 1560, 1200, "數        量：");
  box(3, 1320, 1560, 900);
  UpDown1[1] = placeUpDown(Frame1, Pro_txt[3], 0, 1e9);
  UpDown1[1][0]->setGeometry(twips(2250, 1560, 270, 330));
  UpDown1[1][1]->setGeometry(twips(2550, 1560, 270, 330));
  Chk = placeChild<QCheckBox>(Frame1, u("Chk"), twips(3000, 1560, 1500, 330), u("固定製程"));
  label("Label6", 5400, 300, 700, "備註：");
  // The object name is Pro_txt4 although the member is Remarks; a lookup by object name needs the
  // former.
  Remarks = placeChild<QPlainTextEdit>(Frame1, u("Pro_txt4"), twips(6120, 300, 5520, 1620));

  Frame2 = placeChild<QGroupBox>(this, u("Frame2"), twips(120, 3060, 11820, 4380));
  fa = placeChild<grid::FlexGrid>(Frame2, u("fa"), twips(60, 120, 11700, 4200));
  fa->setEditable(grid::EditMode::None);
  fa->setSelectionBehavior(QAbstractItemView::SelectRows);
  fa->setCols(ColCount);
  // One row, the headings, until the first read of the items.
  fa->setRows(1);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setColWidth(ColNo, 280);
  for (int c = ColNumber; c < ColCount; ++c) {
    fa->setTextMatrix(0, c, u(kListColumns[c - ColNumber].title));
    fa->setColWidth(c, kListColumns[c - ColNumber].width);
    fa->setColAlignment(c, c == ColQuantity ? grid::Align::Right : grid::Align::Left);
  }
  fa->onClick = guarded([this] { listClicked(fa->Row()); });

  records::FieldStyle style;
  style.selectOnFocus = true;
  auto* fields = new records::FieldMap(this, style);
  using records::Field;
  using records::FieldKind;
  // The texts are column names of 加工項目 and must match the table. 單位 belongs to the first combo box
  // and 數單位 to the second, the period.
  fields->add(Field(u("編號"), Pro_txt[0]));
  fields->add(Field(u("名稱"), Pro_txt[1]));
  fields->add(Field::numberOrRefusal(u("工作能量數"), Pro_txt[2]));
  fields->add(Field::numberOrRefusal(u("數量"), Pro_txt[3]));
  fields->add(Field(u("備註"), Remarks));
  fields->add(Field(u("單位"), Pro_Cmb[0]));
  fields->add(Field(u("數單位"), Pro_Cmb[1]));
  fields->add(Field(u("固定製程"), Chk, FieldKind::Flag));
  setFieldMap(fields);

  // The same sequence as the chain in nextBox, so that Tab and Enter visit the boxes alike; change
  // both together.
  setTabOrder(Pro_txt[0], Pro_txt[1]);
  setTabOrder(Pro_txt[1], Pro_txt[2]);
  setTabOrder(Pro_txt[2], Pro_Cmb[0]);
  setTabOrder(Pro_Cmb[0], Pro_Cmb[1]);
  setTabOrder(Pro_Cmb[1], Pro_txt[3]);
  setTabOrder(Pro_txt[3], Remarks);
  // Without this, Tab would insert a tab character into the remarks instead of leaving the box.
  Remarks->setTabChangesFocus(true);
}

// Gives the box that Enter leads to, or null for the last box and for a control outside the chain.
QWidget* frmProItem::nextBox(QObject* from) const {
  QWidget* const chain[] = {Pro_txt[0], Pro_txt[1], Pro_txt[2], Pro_Cmb[0], Pro_Cmb[1], Pro_txt[3], Remarks};
  // Stops one short of the end so that chain[i + 1] exists: with 7 boxes, i runs from 0 to 5.
  for (size_t i = 0; i + 1 < std::size(chain); ++i)
    if (chain[i] == from) return chain[i + 1];
  return nullptr;
}

// Handles keys only while adding or editing. Enter moves on and is consumed; in the remarks
// nextBox gives null, so Enter passes through and can start a new line. In the number boxes a
// result of 0 from KeyDecimalOnly swallows the key, and the isPrint test lets control keys such as
// Backspace through.
bool frmProItem::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && mode() != RecordMode::Browse) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (QWidget* next = nextBox(watched)) {
        next->setFocus();
        return true;
      }
    }
    // The two number boxes take digits and one decimal point.
    if ((watched == Pro_txt[2] || watched == Pro_txt[3]) && !key->text().isEmpty() && key->text().at(0).isPrint() &&
        KeyDecimalOnly(key->text().at(0).unicode(), static_cast<QLineEdit*>(watched)->text()) == 0)
      return true;
  }
  return RecordWindow::eventFilter(watched, event);
}

// Stops at the first empty box: with both empty, the user gets one message, about the number, and
// the focus goes there.
bool frmProItem::validateSave() {
  if (Pro_txt[0]->text().isEmpty()) {
    platform::inform(u("編號空白,請重新輸入!"), u("編號空白"));
    Pro_txt[0]->setFocus();
    return false;
  }
  if (Pro_txt[1]->text().isEmpty()) {
    platform::inform(u("名稱空白,請重新輸入!"), u("名稱空白"));
    Pro_txt[1]->setFocus();
    return false;
  }
  return true;
}

void frmProItem::showRecord() {
  // The base runs first because the list's selection is found from the number in Pro_txt[0], which
  // must already be that of the new record.
  RecordWindow::showRecord();
  LoadProItemList();
}

void frmProItem::clearForm() {
  // Only the fields empty: 新增 and a cancel read nothing, so a file held elsewhere never keeps them from their
  // mode. The list keeps the items it shows until a command reads it again, but lists none once none is stored (the
  // last item deleted).
  RecordWindow::clearForm();
  // The base has emptied the number box by now, so selectShownItem returns without selecting a
  // row.
  if (records().isEmpty()) showItemList({});
}

void frmProItem::prepareNewRecord() { Chk->setChecked(false); }

// The arrow buttons change the number boxes, so they have to be locked in Browse mode along with
// them.
void frmProItem::applyModeEditability(RecordMode mode) {
  RecordWindow::applyModeEditability(mode);
  for (const auto& pair : UpDown1)
    for (QToolButton* b : pair) b->setEnabled(mode != RecordMode::Browse);
}

// Reads the table again, so the list shows the item as stored, with its capacity text newly
// composed.
void frmProItem::recordSaved() { LoadProItemList(); }

// The rows are loaded completely before showItemList touches the grid, so a failed read leaves the
// old list standing. The plain message appears only if reportBusyFailure has not dealt with the
// error, which avoids two messages for one failure.
void frmProItem::LoadProItemList() {
  if (!fa) return;
  try {
    showItemList(loadProcessItemList());
  } catch (const std::exception& e) {
    if (!platform::reportBusyFailure(e))
      platform::prompter().message(QString::fromUtf8(e.what()), QString(), platform::Icon::None, platform::Buttons::Ok);
  }
}

void frmProItem::showItemList(const std::vector<ProcessItemRow>& rows) {
  // Redrawing is off while the cells are filled, so the grid is not repainted for each one; it
  // must be on again before the function ends.
  fa->setRedraw(false);
  // One more than the items, for the heading row: 3 items make 4 rows, and an empty list leaves 1.
  fa->setRows(int(rows.size()) + 1);
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = int(i) + 1;
    const ProcessItemRow& item = rows[i];
    const QString cells[] = {item.number, item.name, item.capacity, item.quantity, item.fixed ? u("是") : u("否"),
                             item.remark};
    for (int c = ColNumber; c < ColCount; ++c) fa->setTextMatrix(r, c, cells[c - ColNumber]);
  }
  fa->setRedraw(true);
  selectShownItem();
}

// Selects the first row whose number begins with the one in the form, ignoring case, so "a1" finds
// "A1".
void frmProItem::selectShownItem() {
  const QString shown = Pro_txt[0]->text();
  // Needed because any text starts with an empty one: without it a cleared form would select row
  // 1.
  if (shown.isEmpty()) return;
  for (int r = 1; r < fa->Rows(); ++r)
    if (fa->TextMatrix(r, ColNumber).startsWith(shown, Qt::CaseInsensitive)) {
      fa->select(r, ColNumber);
      return;
    }
}

void frmProItem::listClicked(int row) {
  // An edit saves into the item whose lock it holds: a click changes nothing then.
  if (mode() == RecordMode::Editing || row < 1 || row >= fa->Rows()) return;
  if (mode() == RecordMode::Browse) {
    goToRecord(fa->TextMatrix(row, ColNumber));
    return;
  }
  // While adding, the clicked item's values fill the boxes, to be saved as a new item.
  const db::Recordset item = database().query(
      u("SELECT 編號, 名稱, 工作能量數, 數量, 備註, 單位, 數單位, 固定製程 FROM 加工項目 WHERE 編號 = ?"),
      {fa->TextMatrix(row, ColNumber)});
  // The list can be older than the table; if the item has been deleted since, the boxes keep what
  // they hold.
  if (item.isEmpty()) return;
  // The first four selected columns match Pro_txt[0] to Pro_txt[3] in order, so the query's
  // columns must not be rearranged.
  for (int i = 0; i < 4; ++i) Pro_txt[size_t(i)]->setText(NzStr(item.value(0, i)));
  Remarks->setPlainText(NzStr(item.value(0, 4)));
  Pro_Cmb[0]->setEditText(NzStr(item.value(0, 5)));
  Pro_Cmb[1]->setEditText(NzStr(item.value(0, 6)));
  Chk->setChecked(NzNum(item.value(0, 7)) != 0);
}

// Prints the whole item list, not only the record shown. The options come first, so a cancel ends
// before anything is read, and the rows come fresh from the table, not from the grid.
void frmProItem::printRecord() {
  records::PrintRequest request;
  request.kind = u("加工項目");
  if (!records::askPrintOptions(request)) return;
  report::Report list = buildProcessItemReport(loadProcessItemList());
  records::outputReport(list, u("加工流程項目 列印"), this);
}

}  // namespace ganu::processes
