#include "ganu/sales/delivery/ImportedLineTexts.h"

#include <QStringList>

#include "ganu/core/Session.h"

namespace ganu::delivery {

namespace {

const QString kRememberedEnd = QStringLiteral("、");

}  // namespace

ItemTexts importedItemTexts(const QString& name, const QString& spec, const QString& process, const QString& remark,
                            bool withProcess, bool remarkAsName) {
  const QString& mark = session().gSpecMark;
  const QString tail = mark + spec + (withProcess ? mark + process : QString());
  if (remarkAsName) return {remark + tail, name + tail};
  return {name + tail, remark};
}

bool remembersCustomer(const QString& list, const QString& code) {
  return !code.isEmpty() && list.split(kRememberedEnd, Qt::SkipEmptyParts).contains(code);
}

QString rememberCustomer(const QString& list, const QString& code, bool remembered) {
  if (code.isEmpty()) return list;
  QStringList codes = list.split(kRememberedEnd, Qt::SkipEmptyParts);
  if (!remembered) codes.removeAll(code);
  else if (!codes.contains(code)) codes << code;
  QString joined;
  for (const QString& c : codes) joined += c + kRememberedEnd;
  return joined;
}

}  // namespace ganu::delivery
