#pragma once
#include <QString>

// What the delivery note's line imports (work-order lines, outsourced-receipt lines) share: the item name and
// remark a taken line gets, and the remembered list of customers whose notes take the line remark as the item name.

namespace ganu::sales::delivery {

// The item name and remark a taken line gets: name and specification (with the process when `withProcess`), each
// after the specification mark, and the remark; with `remarkAsName` the remark takes the name's place and the name
// moves into the remark. Empty texts at the end bring no mark.
struct ItemTexts {
  QString name, remark;
};
ItemTexts importedItemTexts(const QString& name, const QString& spec, const QString& process, const QString& remark,
                            bool withProcess, bool remarkAsName);

// The remembered customers: codes each followed by "、". A code counts only as a whole entry, so that one
// customer's choice never applies to another whose code contains it, and an empty code is never remembered.
bool remembersCustomer(const QString& list, const QString& code);
// The list with `code` added (once) or taken out (every entry of it); an empty code leaves it as it is.
QString rememberCustomer(const QString& list, const QString& code, bool remembered);

}  // namespace ganu::sales::delivery
