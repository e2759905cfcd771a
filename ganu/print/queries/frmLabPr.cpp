/*
 * Shows the printable columns of a table as a tick list and turns the user's choice into PrLabStr.
 * A subclass names the table in target(); the first showing runs load(), which fills fields_ from
 * the database and the stored settings and copies it into the grid. From then on fields_ holds the
 * order while the grid holds the ticks, so readTicks() has to bring the ticks back before a move
 * or a print. CmdPr_Click stores the choice first and sets PrLabStr last.
 */
#include "ganu/print/queries/frmLabPr.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/WindowOpening.h"
#include "platform/widgets/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"

namespace ganu::queries {

// Builds the controls only: target() is pure virtual and cannot be reached while this base
// constructor runs, so the table is read later, from showEvent.
frmLabPr::frmLabPr(QWidget* parent) : QDialog(parent) {
  buildControls();
  closeOnEscape(this);
}

void frmLabPr::buildControls() {
  auto tw = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), tw(120, 60, 3500, 4300));
  Frame1->setTitle(QStringLiteral("設定要列印欄位"));
  fa = placeChild<grid::FlexGrid>(Frame1, QStringLiteral("fa"), platform::twipsRect(Frame1, 100, 300, 3300, 3900));
  fa->setFixedCols(0);
  fa->setCols(ColCount);
  // The one row is the heading row; showRows() adds a row per field below it.
  fa->setRows(1);
  fa->setTextMatrix(0, ColTick, QStringLiteral("列印"));
  fa->setTextMatrix(0, ColName, QStringLiteral("欄位"));
  fa->setColWidth(ColTick, 600);
  fa->setColWidth(ColName, 2200);
  fa->setColAlignment(ColTick, grid::Align::Center);
  fa->setColAlignment(ColName, grid::Align::Left);
  fa->setColDataType(ColTick, grid::ColType::Check);
  fa->setFontSize(11);
  fa->setEditable(grid::EditMode::KeyboardMouse);
  // Names stay read-only because a grid row is tied to its field by position alone.
  fa->onBeforeEdit = [](int, int col) { return col == ColTick; };

  Chk = placeChild<QCheckBox>(this, QStringLiteral("Chk"), tw(3800, 160, 1800, 330));
  Chk->setText(QStringLiteral("列印標題"));
  Op[0] = placeChild<QRadioButton>(this, QStringLiteral("Op(0)"), tw(3800, 560, 1800, 330));
  Op[0]->setText(QStringLiteral("直式字體"));
  Op[1] = placeChild<QRadioButton>(this, QStringLiteral("Op(1)"), tw(3800, 920, 1800, 330));
  Op[1]->setText(QStringLiteral("橫式字體"));
  auto button = [&](QPushButton*& b, const char* name, const char* caption, int top) {
    b = placeChild<QPushButton>(this, QLatin1String(name), tw(3800, top, 1800, 400));
    b->setText(QString::fromUtf8(caption));
    // Keeps Qt from making a focused button the one that Enter presses.
    b->setAutoDefault(false);
  };
  button(Command3, "Command3", "上    移(&P)", 1500);
  button(Command4, "Command4", "下    移(&N)", 1980);
  button(CmdPr, "CmdPr", "列  印 (&P)", 3380);
  button(CmdExit, "CmdExit", "離  開 (&X)", 3860);
  connect(Command3, &QPushButton::clicked, this, &frmLabPr::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &frmLabPr::Command4_Click);
  connect(CmdPr, &QPushButton::clicked, this, &frmLabPr::CmdPr_Click);
  connect(CmdExit, &QPushButton::clicked, this, &frmLabPr::CmdExit_Click);
  resize(platform::twipsToPx(this, 5800), platform::twipsToPx(this, 4500));
}

// Opened by its name, the chooser loads as it is shown: a table it cannot read shows the database's error and
// leaves the list empty, since an exception must not leave an event handler; a file held is the opening's to say,
// and the chooser does not open.
void frmLabPr::showEvent(QShowEvent* event) {
  // A second showing keeps the list, the ticks and the order as the user left them.
  if (!loaded_) {
    platform::openingRead(*this, [this] {
      try {
        load();
      } catch (const std::exception& e) {
        if (platform::isBusyFailure(e)) throw;
        platform::showError(e);
      }
    });
  }
  QDialog::showEvent(event);
}

// Sets loaded_ before anything can throw, so a failed read is not repeated at the next showing,
// and a caller that has run load() itself is not loaded over by showEvent.
void frmLabPr::load() {
  loaded_ = true;
  PrLabStr.clear();
  const Target t = target();
  setWindowTitle(t.caption);
  keys_ = labelKeys(t.keyBase);
  db::Connection& connection = openConnection(t.database);
  const ColumnCatalog catalog = ColumnCatalog::read(connection, {t.table});
  catalog.requireTables(connection);
  QStringList columns;
  for (const auto& [name, type] : catalog.columns(t.table))
    if (!t.keptOut.contains(name)) columns << name;
  fields_.load(columns, platform::GetSetting(kLabelSection, keys_.order), platform::GetSetting(kLabelSection, keys_.ticks));
  showRows();
  setCurrentRow(1);
  Chk->setChecked(platform::GetSetting(kLabelSection, keys_.title, QStringLiteral("0")) == QStringLiteral("1"));
  // Only a stored "1" selects the second option; a missing or other value falls back to the first.
  Op[platform::GetSetting(kLabelSection, keys_.font, QStringLiteral("0")) == QStringLiteral("1") ? 1 : 0]->setChecked(true);
  platform::CenterForm(this);
}

// Field i stands in grid row i + 1, below the headings: three fields make four rows, and rows[0]
// is shown in row 1.
void frmLabPr::showRows() {
  fa->setRows(int(fields_.rows.size()) + 1);
  for (size_t i = 0; i < fields_.rows.size(); ++i) {
    fa->setCellChecked(int(i) + 1, ColTick, fields_.rows[i].ticked);
    fa->setTextMatrix(int(i) + 1, ColName, fields_.rows[i].name);
  }
}

int frmLabPr::currentRow() const { return fa->Row(); }

// Ignores rows outside the list, so load() may ask for row 1 even when no column is left and only
// the heading row exists.
void frmLabPr::setCurrentRow(int row) {
  if (row >= 1 && row < fa->Rows()) fa->select(row, ColName);
}

// The grid's ticks are the user's choice: the list takes them before it moves or prints.
void frmLabPr::readTicks() {
  for (size_t i = 0; i < fields_.rows.size(); ++i) fields_.rows[i].ticked = fa->CellChecked(int(i) + 1, ColTick);
}

// Works in grid row numbers. The ticks are read first because showRows() writes them back from
// fields_ and would undo those made since the last redraw. When the row cannot move, nothing is
// redrawn; otherwise the selection follows the field, so repeated clicks carry the same one
// further.
void frmLabPr::move(bool up) {
  readTicks();
  const std::optional<int> to = fields_.move(currentRow(), up);
  if (!to) return;
  showRows();
  setCurrentRow(*to);
}

void frmLabPr::Command3_Click() { move(true); }
void frmLabPr::Command4_Click() { move(false); }

void frmLabPr::CmdPr_Click() {
  readTicks();
  const std::optional<LabelFields::Chosen> chosen = fields_.choose();
  // Without a choice nothing is stored and the dialog stays open.
  if (!chosen) return;
  const QString font = Op[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
  platform::SettingsSave held;
  platform::SaveSetting(kLabelSection, keys_.order, chosen->order);
  platform::SaveSetting(kLabelSection, keys_.ticks, chosen->ticks);
  platform::SaveSetting(kLabelSection, keys_.title, Chk->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  platform::SaveSetting(kLabelSection, keys_.font, font);
  // The font goes under two keys: keys_.font depends on the table and is the one load() reads
  // back, while kLabelFontKey is the same for whichever table is printed.
  platform::SaveSetting(kLabelSection, kLabelFontKey, font);
  // A failed write keeps the dialog open with PrLabStr still empty from load(), so no label is
  // printed from a choice that was not stored.
  if (!held.writeFile()) return;
  PrLabStr = chosen->prLabStr;
  accept();
}

// The caller goes by PrLabStr, so leaving has to empty it.
void frmLabPr::CmdExit_Click() {
  PrLabStr.clear();
  reject();
}

}  // namespace ganu::queries
