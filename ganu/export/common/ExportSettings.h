#pragma once
#include <QString>

// The numbering of the export documents: the mode of a document kind (Trade / ExQutANum, ExOrderANum: 0 typed,
// 1 the date prefix and serial of the system, 2 the defined prefix and width) and the defined prefix and width,
// kept as rows of the table 設定 of the export database (ExQutANumTxt / ExQutANumS, ExOdANumTxt / ExOdANumS ...).

namespace ganu::exporting::common {

enum class NumberingMode { Typed = 0, System = 1, Defined = 2 };

struct DefinedNumbering {
  QString prefix;
  int width = 4;
};

// A document kind's numbering as its window reads it: the mode from Trade / `modeKey` (default "1"; a value other
// than 0 and 2 is System) and, in every mode, the defined prefix and width of the rows `prefixRow` and `widthRow`
// (an empty prefix and 4 digits while a row is missing).
struct ExportNumbering {
  NumberingMode mode = NumberingMode::System;
  DefinedNumbering defined;
  // The next number of `table` in this numbering ("" when typed), and the length tag Nu the record stores.
  QString nextNumber(const QString& table) const;
  int lengthTag() const;
};
ExportNumbering readExportNumbering(const QString& modeKey, const QString& prefixRow, const QString& widthRow);

// The rows as a settings dialog shows them: a missing row is inserted with "C" (prefix) or "4" (width) first.
DefinedNumbering ensureDefinedNumbering(const QString& prefixRow, const QString& widthRow);
// Writes both rows (one run on the export database).
void saveDefinedNumbering(const QString& prefixRow, const QString& widthRow, const DefinedNumbering& values);

// The per-user options of an export document window, read when it opens and after its settings dialog
// (Trade / <prefix>LHW, <prefix>LFontSize, <prefix>LW, <prefix>ShowPic, <prefix>Lg and Sys / AutoKeyF3).
struct ExportWindowOptions {
  ExportNumbering numbering;
  int rowHeight = 300;        // twips
  int fontSize = 12;
  int widthMode = 0;          // 0 widths stored when the settings dialog closes, 1 at every close
  bool showPictures = false;
  bool pickerKeys = true;
  int phraseSource = 0;       // 0 the export phrases, 1 the system's
};
ExportWindowOptions readExportWindowOptions(const QString& prefix, ExportNumbering numbering);

// What the shared frames show and store, as typed.
struct ExportWindowSettings {
  int numberingMode = 1;
  QString prefix = QStringLiteral("C");
  QString digits = QStringLiteral("4");
  int phraseSource = 0;
  QString rowHeight = QStringLiteral("300");
  QString fontSize = QStringLiteral("12");
  int widthMode = 0;
};
// The settings of a kind: Trade / <keyPrefix>ANum, LHW, LFontSize, LW, Lg and the 設定 rows <rowPrefix>ANumTxt /
// <rowPrefix>ANumS (inserted with "C" and "4" when missing).
struct ExportSettingKeys {
  QString keyPrefix;  // "ExQut", "ExOrder", "ExMk"
  QString rowPrefix;  // "ExQut", "ExOd", "ExMk"
};
ExportWindowSettings loadExportWindowSettings(const ExportSettingKeys& keys);
// Stores them: a row height below 200 as 200 (and `values.rowHeight` says so afterwards), the digits by their
// numeric value.
void saveExportWindowSettings(const ExportSettingKeys& keys, ExportWindowSettings& values);

}  // namespace ganu::exporting::common
