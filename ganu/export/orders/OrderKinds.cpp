/*
 * Sets up the shared export window for the export order and the manufacturing order, and creates
 * the settings dialog of each. orderSideKind derives the tables, texts and setting keys from the
 * document's name and prefix; exportOrderKind and exportMkKind then add what differs. The name
 * passed in is therefore also a table name and cannot be changed as mere display text.
 */
#include "ganu/export/orders/OrderKinds.h"

#include "ganu/core/Session.h"
#include "ganu/export/orders/ExportOrders.h"

namespace ganu::exporting::orders {

using namespace ganu::exporting::common;

namespace {

// What both configurations share: the export database, typed or automatic numbers in both automatic modes, a
// typed number that may still be corrected while editing, the delete's texts of the document's name.
ExportWindowKind orderSideKind(int function, const QString& name, const QString& settingPrefix, const QString& pickKind,
                               int heightTwips) {
  ExportWindowKind k;
  // A reference into k, so everything set through p is part of the kind returned.
  documents::DocumentWindow::Parameters& p = k.parameters;
  p.functionItem = function;
  p.functionName = name;
  p.title = name + QStringLiteral("管理");
  p.database = &Session::gConnExport;
  p.headerTable = name;
  // For 出訂單 this gives 出訂單明細, the same rule by which writeExportDocument finds the line table.
  p.detailTables = {name + QStringLiteral("明細")};
  p.numbering.kind = records::RecordNumbering::Kind::Document;
  p.numbering.settingSection = QStringLiteral("Trade");
  // ExOrder gives ExOrderANum, the key readExportOrderNumbering reads too; the two must stay the
  // same.
  p.numbering.settingKey = settingPrefix + QStringLiteral("ANum");
  p.numbering.settingValuesOn = {QStringLiteral("1"), QStringLiteral("2")};
  p.typedNumberOpenInEdit = true;
  p.emptyDeleteText = name + QStringLiteral("資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除") + name + QStringLiteral("嗎?");
  p.heightTwips = heightTwips;
  k.settingPrefix = settingPrefix;
  k.pickKind = pickKind;
  // ExOrder gives DExOrderFind.
  k.findKey = QLatin1Char('D') + settingPrefix + QStringLiteral("Find");
  k.pictureColumn = kType;
  k.pickerKeyOnOutline = true;
  return k;
}

}  // namespace

ExportWindowKind exportOrderKind() {
  ExportWindowKind k = orderSideKind(kExportOrderFunction, kExportOrderName, QStringLiteral("ExOrder"), QStringLiteral("出訂"), 8010);
  // One width for each outline column, every one followed by a comma; the fifth belongs to 品名2.
  k.defaultWidths = QStringLiteral("560,560,1600,2800,2800,800,800,1000,1000,");
  // The function itself is stored, not its result, so the numbering is not read while the kind is
  // built.
  k.numbering = readExportOrderNumbering;
  k.ownTexts = {{QStringLiteral("佣金"), 23}};
  k.boxCount = 24;
  return k;
}

ExportWindowKind exportMkKind() {
  ExportWindowKind k = orderSideKind(kExportMkFunction, kExportMkName, QStringLiteral("ExMk"), QStringLiteral("製造"), 8055);
  // The hidden 品名2 column keeps no width of its own.
  k.defaultWidths = QStringLiteral("560,560,1600,2800,0,800,800,1000,1000,");
  k.numbering = readExportMkNumbering;
  k.secondLanguage = false;
  k.lineTools = false;
  k.frozenOutlineColumns = 1;
  k.ownAmounts = true;
  k.totalLabel = "合計：";
  const char* columns[] = {"交貨地點", "其他事項", "版次", "佣金", "交貨條件", "電壓", "Hz", "相", "線"};
  // The position in the array decides the number: 交貨地點 gets 9, 佣金 12 and 線 17. Inserting or moving
  // a name shifts those after it, and the bound 9 must match the array's length.
  for (int i = 0; i < 9; ++i) k.ownTexts.emplace_back(QString::fromUtf8(columns[i]), 9 + i);
  return k;
}

ExportSettingsDialog* newExportOrderSettings(QWidget* parent) {
  // The two prefixes are those of the keys in readExportOrderNumbering, ExOrder for the setting
  // and ExOd for the 設定 rows.
  return new ExportSettingsDialog({QStringLiteral("ExOrder"), QStringLiteral("ExOd")}, QStringLiteral("frmDExOrder_SET"),
                                  QStringLiteral("出口訂單設定"), 4155, parent);
}

ExportSettingsDialog* newExportMkSettings(QWidget* parent) {
  return new ExportSettingsDialog({QStringLiteral("ExMk"), QStringLiteral("ExMk")}, QStringLiteral("frmDExMk_SET"),
                                  QStringLiteral("製造單設定"), 4140, parent);
}

}  // namespace ganu::exporting::orders
