#include "ganu/export/common/ExportSettings.h"

#include <algorithm>
#include <cmath>

#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::exporting::common {

namespace {

int wholeOf(const QString& s) { return int(std::lround(text::readNumber(s))); }

std::optional<QVariant> settingRow(const QString& name) {
  const db::Recordset rows =
      openConnection(&Session::gConnExport).query(QStringLiteral("SELECT 值 FROM 設定 WHERE 名稱 = ?"), {name});
  if (rows.isEmpty()) return std::nullopt;
  return rows.value(0, 0);
}

int widthOf(const QVariant& stored) { return int(std::lround(NzNum(stored))); }

}  // namespace

QString ExportNumbering::nextNumber(const QString& table) const {
  switch (mode) {
    case NumberingMode::Typed:
      return {};
    case NumberingMode::System:
      return GetNextDocNo(table, AutomaticDocNoLength());
    case NumberingMode::Defined:
      return GetNextDocNoWithPrefix(table, defined.prefix, defined.width);
  }
  return {};
}

int ExportNumbering::lengthTag() const {
  switch (mode) {
    case NumberingMode::Typed:
      return 0;
    case NumberingMode::System:
      return AutomaticDocNoLength();
    case NumberingMode::Defined:
      return int(defined.prefix.size()) + defined.width;
  }
  return 0;
}

ExportNumbering readExportNumbering(const QString& modeKey, const QString& prefixRow, const QString& widthRow) {
  ExportNumbering n;
  const int mode = int(text::readNumber(platform::GetSetting(QStringLiteral("Trade"), modeKey, QStringLiteral("1"))));
  n.mode = mode == 0 ? NumberingMode::Typed : mode == 2 ? NumberingMode::Defined : NumberingMode::System;
  if (const auto prefix = settingRow(prefixRow)) n.defined.prefix = NzStr(*prefix);
  if (const auto width = settingRow(widthRow)) n.defined.width = widthOf(*width);
  return n;
}

DefinedNumbering ensureDefinedNumbering(const QString& prefixRow, const QString& widthRow) {
  DefinedNumbering d;
  const auto prefix = settingRow(prefixRow);
  const auto width = settingRow(widthRow);
  if (!prefix || !width) {
    inSaveRun(&Session::gConnExport, {}, [&](SaveRun& run) {
      const QString table = run.table(&Session::gConnExport, QStringLiteral("設定"));
      const QString insert = QStringLiteral("INSERT OR IGNORE INTO ") + table + QStringLiteral(" VALUES (?, ?)");
      if (!prefix) run.execute(insert, {prefixRow, QStringLiteral("C")});
      if (!width) run.execute(insert, {widthRow, QStringLiteral("4")});
    });
  }
  d.prefix = prefix ? NzStr(*prefix) : QStringLiteral("C");
  d.width = width ? widthOf(*width) : 4;
  return d;
}

void saveDefinedNumbering(const QString& prefixRow, const QString& widthRow, const DefinedNumbering& values) {
  inSaveRun(&Session::gConnExport, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnExport, QStringLiteral("設定"));
    const QString update = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET 值 = ? WHERE 名稱 = ?");
    run.execute(update, {values.prefix, prefixRow});
    run.execute(update, {QString::number(values.width), widthRow});
  });
}

ExportWindowOptions readExportWindowOptions(const QString& prefix, ExportNumbering numbering) {
  const auto trade = [&](const char* key, const char* fallback) {
    return platform::GetSetting(QStringLiteral("Trade"), prefix + QString::fromLatin1(key), QString::fromLatin1(fallback));
  };
  ExportWindowOptions o;
  o.numbering = numbering;
  o.rowHeight = std::max(200, wholeOf(trade("LHW", "300")));
  o.fontSize = wholeOf(trade("LFontSize", "12"));
  if (o.fontSize <= 0) o.fontSize = 12;
  o.widthMode = wholeOf(trade("LW", "0")) == 1 ? 1 : 0;
  o.showPictures = wholeOf(trade("ShowPic", "0")) == 1;
  o.pickerKeys = wholeOf(platform::GetSetting(QStringLiteral("Sys"), QStringLiteral("AutoKeyF3"), QStringLiteral("1"))) == 1;
  o.phraseSource = wholeOf(trade("Lg", "0")) == 1 ? 1 : 0;
  return o;
}

}  // namespace ganu::exporting::common
