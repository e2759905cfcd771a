/*
 * Reads a partner editor's settings into one PartnerSettings value and supplies the fixed choice
 * lists shown beside them. loadPartnerSettings forms most keys from the side's prefix and a number
 * and passes settingDefault as the fallback, so a setting that was never stored still gets its
 * default. The address-copy switch and the rename question use keys of their own. The result is a
 * snapshot: a setting stored later shows only after another load.
 */
#include "ganu/master/partners/PartnerSettings.h"

#include "ganu/core/TextHelpers.h"

#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::partners {

namespace {

// A flag setting read by its numeric value: on when 1.
bool flag(const QString& section, const QString& key, const QString& fallback) {
  // Only the number 1 counts as on; a stored 0, 2 or -1 reads as off.
  return text::readNumber(platform::GetSetting(section, key, fallback)) == 1;
}

int whole(const QString& key, const QString& fallback) {
  return text::clampToInt<int>(text::readNumber(platform::GetSetting(kSettings, key, fallback)));
}

}  // namespace

bool addressCopyOn() { return flag(kSettings, kMail2, QStringLiteral("1")); }

// Any position outside the list, -1 included, gives 0. With the default list, position 0 (grade A)
// gives 86, position 7 (grade H) gives 100 and the spare position 8 gives 0.
double PartnerSettings::discountOf(int position) const {
  if (position < 0 || position >= int(gradeDiscounts.size())) return 0;
  return gradeDiscounts[std::size_t(position)];
}

QStringList billingMethods() {
  return {QStringLiteral("月結票期"), QStringLiteral("月結現金天數"), QStringLiteral("月結立即收現"),
          QStringLiteral("現金")};
}

// The order carries meaning: a grade's place here is its position in gradeDiscounts.
QStringList grades() {
  return {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
          QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("H")};
}

QStringList invoiceModes() {
  return {QStringLiteral("不開立"), QStringLiteral("三聯式"), QStringLiteral("二聯式"), QStringLiteral("收銀機")};
}


QString settingDefault(const PartnerSide& side, int n) {
  switch (n) {
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("5");
    case 3: return side.defaultPrefix;
    case 4: return QStringLiteral("2");
    case 6: return QStringLiteral("會計,出納,採購,主任,經理,總經理,董事長");
    case 7: return QStringLiteral("代工,加工,車床,銑床,模具");
    case 8: return QStringLiteral("優良,佳,尚可,不佳");
    case 9: return QStringLiteral("1");
    case 10: return QStringLiteral("1");
    case 11: return QStringLiteral("現金,月結現金,月結30天票,月結60天票");
    case 13: return QStringLiteral("86,88,90,92,94,96,98,100");
    default: return {};
  }
}

PartnerSettings loadPartnerSettings(const PartnerSide& side) {
  // For the supplier side get(3) reads CusFcSet3 and falls back to "F".
  auto get = [&](int n) { return platform::GetSetting(kSettings, side.key(n), settingDefault(side, n)); };
  PartnerSettings s;
  s.automaticNumbers = get(1) == QLatin1String("1");
  s.serialWidth = whole(side.key(2), settingDefault(side, 2));
  s.prefix = get(3);
  s.shortNameLength = whole(side.key(4), settingDefault(side, 4));
  s.jobTitles = splitPhrases(get(6));
  s.industries = splitPhrases(get(7));
  s.creditStandings = splitPhrases(get(8));
  s.paymentPhrases = splitPhrases(get(11));
  s.helperInput = flag(kSettings, side.key(9), settingDefault(side, 9));
  s.copyAddress = addressCopyOn();
  // Nine places, of which the settings fill the first eight (grades A to H); an empty item reads 0.
  s.gradeDiscounts.assign(9, 0.0);
  const QStringList pieces = splitPhrases(get(13));
  // Pieces past the ninth are ignored, and a shorter list leaves the remaining places at 0.
  for (int k = 0; k < pieces.size() && k < 9; ++k) s.gradeDiscounts[std::size_t(k)] = text::readNumber(pieces[k]);
  s.showTrading = flag(kSettings, side.key(10), settingDefault(side, 10));
  s.askRename = flag(QStringLiteral("Sys"), side.renameKey, QStringLiteral("0"));
  return s;
}

}  // namespace ganu::partners
