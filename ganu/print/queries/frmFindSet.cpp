#include "ganu/print/queries/frmFindSet.h"

#include <QGroupBox>
#include <QPushButton>

#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/print/queries/QuerySetup.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::queries {

namespace {

QString settingsWindowName(Variant variant) {
  switch (variant) {
    case Variant::Master: return QStringLiteral("frmCusFindSet");
    case Variant::Product: return QStringLiteral("frmPrtFindSet");
    case Variant::Document: return QStringLiteral("frmDIMPFindSet");
  }
  return {};
}

const QString kSortTypes = QStringLiteral("昇冪|降冪|不排序");

}  // namespace

frmFindSet::frmFindSet(const QueryKind& kind, const grid::FlexGrid* resultGrid, QWidget* parent)
    : QDialog(parent), kind_(kind), resultGrid_(resultGrid) {
  setObjectName(settingsWindowName(kind.variant));
  setWindowTitle(kind.table + QStringLiteral("查詢設定"));
  auto tw = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), tw(120, 60, 6600, 5600));
  Frame1->setTitle(QStringLiteral("查詢顯示欄位設定"));
  auto inFrame = [this](int l, int t, int w, int h) { return platform::twipsRect(Frame1, l, t, w, h); };
  fa = placeChild<grid::FlexGrid>(Frame1, QStringLiteral("fa"), inFrame(120, 300, 4300, 5150));
  auto button = [&](QPushButton*& b, QWidget* parentWidget, const char* name, const char* caption, const QRect& place) {
    b = placeChild<QPushButton>(parentWidget, QLatin1String(name), place);
    b->setText(QString::fromUtf8(caption));
    b->setAutoDefault(false);
  };
  button(Command1, Frame1, "Command1", "全    選(&A)", inFrame(4600, 300, 1800, 400));
  button(Command2, Frame1, "Command2", "全不選(&D)", inFrame(4600, 780, 1800, 400));
  button(Command3, Frame1, "Command3", "上    移(&P)", inFrame(4600, 1260, 1800, 400));
  button(Command4, Frame1, "Command4", "下    移(&N)", inFrame(4600, 1740, 1800, 400));
  button(Command7, Frame1, "Command7", "最    上(&P)", inFrame(4600, 2220, 1800, 400));
  button(Command8, Frame1, "Command8", "最    下(&P)", inFrame(4600, 2700, 1800, 400));
  button(Command5, Frame1, "Command5", "預設值(&N)", inFrame(4600, 3180, 1800, 400));
  button(Command6, Frame1, "Command6", "記憶欄寬", inFrame(4600, 3660, 1800, 400));
  button(CmdOK, this, "CmdOK", "確  定 (&Y)", tw(1200, 5800, 1500, 400));
  button(CmdKs, this, "CmdKs", "套 用 (&K)", tw(2900, 5800, 1500, 400));
  button(CmdCan, this, "CmdCan", "取 消 (&C)", tw(4600, 5800, 1500, 400));
  resize(platform::twipsToPx(this, 6840), platform::twipsToPx(this, 6400));
  connect(CmdOK, &QPushButton::clicked, this, &frmFindSet::CmdOK_Click);
  connect(CmdKs, &QPushButton::clicked, this, &frmFindSet::CmdKs_Click);
  connect(CmdCan, &QPushButton::clicked, this, &frmFindSet::CmdCan_Click);
  connect(Command1, &QPushButton::clicked, this, &frmFindSet::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmFindSet::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &frmFindSet::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &frmFindSet::Command4_Click);
  connect(Command7, &QPushButton::clicked, this, &frmFindSet::Command7_Click);
  connect(Command8, &QPushButton::clicked, this, &frmFindSet::Command8_Click);
  connect(Command5, &QPushButton::clicked, this, &frmFindSet::Command5_Click);
  connect(Command6, &QPushButton::clicked, this, &frmFindSet::Command6_Click);

  // The grid: 輸出 (tick), 欄位, 排序類型, 排序順序.
  fa->setFixedCols(0);
  fa->setCols(ColCount);
  fa->setRows(2);
  const char* const headers[ColCount] = {"輸出", "欄位", "排序類型", "排序順序"};
  const int widths[ColCount] = {560, kind.variant == Variant::Document ? 1150 : 1000, 1000, 1000};
  for (int c = ColShown; c < ColCount; ++c) {
    fa->setTextMatrix(0, c, QString::fromUtf8(headers[c]));
    fa->setColWidth(c, widths[c]);
    fa->setColAlignment(c, c == ColName ? grid::Align::Left : grid::Align::Center);
  }
  fa->setColDataType(ColShown, grid::ColType::Check);
  fa->setColComboList(ColSortType, kSortTypes);
  fa->setEditable(grid::EditMode::KeyboardMouse);
  fa->onEnterCell = [this](int, int col) {
    fa->setComboList(col == ColPriority ? settings_.freePriorities() : QString());
  };
  fa->onBeforeEdit = [this](int row, int col) {
    if (col == ColName) return false;
    if (col == ColShown && row == 1) return false;
    if (col == ColPriority && settings_.freePriorities().isEmpty()) return false;
    return true;
  };
  fa->onAfterEdit = [this](int row, int col) {
    if (col == ColShown) settings_.rows[size_t(row - 1)].shown = fa->CellChecked(row, ColShown);
    if (col == ColSortType) chooseSortType(row, fa->TextMatrix(row, ColSortType));
    if (col == ColPriority) choosePriority(row, int(text::readNumber(fa->TextMatrix(row, ColPriority))));
  };

  // The kind's columns: the defaults and the check of stored names.
  // What it shows is its opening read: a file held says so once, and it does not open.
  platform::openingRead(*this, [&] {
    platform::readSayingFailures(*this, [&] {
      db::Connection& connection = openConnection(kind.database);
      const QueryContext context = QueryContext::read(connection, kind.variant, kind.table);
      fldAll_ = defaultColumns(kind, context.catalog());
      kindName_ = [context](const QString& stored) {
        const QString name = kindColumnName(context, stored);
        return context.resolve(name).found ? name : QString();
      };
    }, [](const std::exception& e) { platform::showError(e); });
  });
  LoadColumnSettings();
}

void frmFindSet::run(const QueryKind& kind, const grid::FlexGrid* resultGrid, QWidget* parent) {
  frmFindSet dialog(kind, resultGrid, parent);
  dialog.exec();
}

void frmFindSet::LoadColumnSettings() {
  const QueryKeys keys = kind_.keys();
  settings_.load(fldAll_, platform::GetSetting(keys.section, keys.fields), platform::GetSetting(keys.section, keys.shown),
                 platform::GetSetting(keys.section, keys.sort), kindName_);
  showRows();
  setCurrentRow(1);
}

void frmFindSet::showRows() {
  fa->setRows(int(settings_.rows.size()) + 1);
  for (size_t i = 0; i < settings_.rows.size(); ++i) {
    const ColumnRow& row = settings_.rows[i];
    const int r = int(i) + 1;
    fa->setCellChecked(r, ColShown, row.shown);
    fa->setTextMatrix(r, ColName, row.name);
    fa->setTextMatrix(r, ColSortType, row.sortType);
    fa->setTextMatrix(r, ColPriority, row.priority > 0 ? QString::number(row.priority) : QString());
  }
}

int frmFindSet::currentRow() const { return fa->Row(); }

void frmFindSet::setCurrentRow(int row) {
  if (row >= 1 && row < fa->Rows()) fa->select(row, fa->Col() >= 0 ? fa->Col() : int(ColName));
}

bool frmFindSet::SaveColumnSettings() {
  const std::optional<ColumnSettings::Stored> stored = settings_.save();
  if (!stored) {
    platform::inform(QStringLiteral("沒選擇要顯示的欄位,無法儲存設定!"), QString());
    return false;
  }
  const QueryKeys keys = kind_.keys();
  platform::SettingsSave held;
  platform::SaveSetting(keys.section, keys.fields, stored->fields);
  platform::SaveSetting(keys.section, keys.shown, stored->shown);
  platform::SaveSetting(keys.section, keys.sort, stored->sort);
  if (!held.writeFile()) return false;
  return true;
}

void frmFindSet::CmdOK_Click() {
  if (SaveColumnSettings()) accept();
}

void frmFindSet::CmdKs_Click() { SaveColumnSettings(); }

void frmFindSet::CmdCan_Click() { reject(); }

void frmFindSet::Command1_Click() {
  settings_.tickAll();
  showRows();
}

void frmFindSet::Command2_Click() {
  settings_.untickAll();
  showRows();
}

void frmFindSet::moveRow(ColumnSettings::Move how) {
  const int row = currentRow() - 1;
  if (row < 0) return;
  if (const std::optional<int> moved = settings_.move(row, how)) {
    showRows();
    setCurrentRow(*moved + 1);
  }
  fa->setFocus();
}

void frmFindSet::Command3_Click() { moveRow(ColumnSettings::Move::Up); }
void frmFindSet::Command4_Click() { moveRow(ColumnSettings::Move::Down); }
void frmFindSet::Command7_Click() { moveRow(ColumnSettings::Move::Top); }
void frmFindSet::Command8_Click() { moveRow(ColumnSettings::Move::Bottom); }

void frmFindSet::Command5_Click() {
  settings_.reset(fldAll_);
  showRows();
  setCurrentRow(1);
}

void frmFindSet::Command6_Click() {
  std::vector<int> widths;
  if (resultGrid_)
    for (int c = 1; c < resultGrid_->Cols(); ++c) widths.push_back(resultGrid_->ColWidth(c));
  platform::SettingsSave held;
  platform::SaveSetting(kind_.keys().section, kind_.keys().widths, widthsText(widths));
  if (!held.writeFile()) return;
  platform::inform(QStringLiteral("記憶完成，共 ") + QString::number(widths.size()) + QStringLiteral(" 欄！"),
                   QStringLiteral("欄寬"));
}

void frmFindSet::chooseSortType(int row, const QString& type) {
  settings_.setSortType(row - 1, type);
  showRows();
}

void frmFindSet::choosePriority(int row, int priority) {
  settings_.setPriority(row - 1, priority);
  showRows();
}

}  // namespace ganu::queries
