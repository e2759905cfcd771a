/*
 * Turns design face names into Qt fonts and measures text with them. The mapped name heads each
 * family list and also decides the order of the two fallbacks behind it. Screen and print fonts
 * share that list but not their unit, points against twips, so widths from one don't suit the
 * other.
 */
#include "platform/report/Fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <cmath>

namespace report {

QString mapFont(const QString& faceName) {
  // A key in lower case matches any casing, because a failed exact lookup is retried with the
  // lowered name.
  static const QHash<QString, QString> faces = {
      {QStringLiteral("新細明體"), QStringLiteral("AR PL UMing TW")},
      {QStringLiteral("細明體"), QStringLiteral("AR PL UMing TW")},
      {QStringLiteral("PMingLiU"), QStringLiteral("AR PL UMing TW")},
      {QStringLiteral("MingLiU"), QStringLiteral("AR PL UMing TW")},
      {QStringLiteral("標楷體"), QStringLiteral("AR PL UKai TW")},
      {QStringLiteral("DFKai-SB"), QStringLiteral("AR PL UKai TW")},
      {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
  };
  QString name = faceName.trimmed();
  if (isSidewaysFace(name)) name = name.mid(1).trimmed();
  auto it = faces.constFind(name);
  if (it == faces.constEnd()) it = faces.constFind(name.toLower());
  return it == faces.constEnd() ? name : *it;
}

bool isSidewaysFace(const QString& faceName) { return faceName.trimmed().startsWith(QLatin1Char('@')); }

QStringList fallbackFamilies(const QString& faceName) {
  const QString sung = QStringLiteral("TW-Sung-Ext-B");
  const QString kai = QStringLiteral("TW-Kai-Ext-B");
  // Tests the mapped name, so "DFKai-SB" and "@標楷體" get the Kai order too.
  if (mapFont(faceName) == QLatin1String("AR PL UKai TW")) return {kai, sung};
  return {sung, kai};
}

QStringList fontFamilies(const QString& faceName) {
  return QStringList{mapFont(faceName)} + fallbackFamilies(faceName);
}

QFont screenFont(double points) {
  QFont font;
  font.setFamilies(fontFamilies(QStringLiteral("Noto Sans CJK TC")));
  font.setPointSizeF(points);
  return font;
}

QFont printFont(const FontSpec& spec) {
  QFont font;
  font.setFamilies(fontFamilies(spec.Name));
  // One pixel stands for one twip: 9 points give 180, 10.5 give 210. Qt refuses a pixel size below
  // 1, hence the floor.
  font.setPixelSize(qMax(1, qRound(spec.Size * 20)));
  font.setBold(spec.Bold);
  font.setItalic(spec.Italic);
  font.setUnderline(spec.Underline);
  // Metrics must not depend on the device: the layout measures in twips what the printer and the PDF draw.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferOutline);
  return font;
}

int textWidth(const QString& text, const FontSpec& spec) {
  // Rounded up, so a box of this width is never a fraction too narrow: 100.2 gives 101.
  return int(std::ceil(QFontMetricsF(printFont(spec)).horizontalAdvance(text)));
}

}  // namespace report
