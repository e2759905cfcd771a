#include "ganu/sales/delivery/ImportedLineTexts.h"

#include <QStringList>

#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"

namespace ganu::sales::delivery {

namespace {

const QString kRememberedEnd = QStringLiteral("、");

}  // namespace

ItemTexts importedItemTexts(const QString& name, const QString& spec, const QString& process, const QString& remark,
                            bool withProcess, bool remarkAsName) {
  // Name, specification and process stay in their places (a deleted line finds its work-order line by the text
  // between the first two marks), but the name ends at its last text: "相框《" would name a variant of no
  // specification.
  const QString& mark = session().gSpecMark;
  const auto withTail = [&](const QString& head) -> QString {
    if (withProcess && !process.isEmpty()) return head + mark + spec + mark + process;
    return ItemNameWithSpec(head, spec);
  };
  if (remarkAsName) return {withTail(remark), withTail(name)};
  return {withTail(name), remark};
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

}  // namespace ganu::sales::delivery
