#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "ganu/admin/maintenance/OldDatabase.h"

// The conversion of the previous version's data into the current files: customers, suppliers, products and five
// kinds of documents, the second delivery format, the slip text file and the product merge. A conversion writes
// in one run: it converts everything or, on a failure, nothing, and names what failed. Two old numbers that become
// one new number are both kept: the later one is given the next free number and the change is named in the log.

namespace ganu::admin::maintenance {

// What a run reports: the log lines (completions, renumberings, errors) and the captions of the converters that
// failed (none: the run converted everything).
struct ConversionReport {
  QStringList lines;
  QStringList failed;
  bool ok() const { return failed.isEmpty(); }
};

// Progress of the converter in hand: its caption text ("轉換客戶 12 / 340") and the bar's value and maximum.
using ConversionProgress = std::function<void(const QString& caption, int value, int maximum)>;

// The new number of an old trade document ("920315-001" gives "0920315001") and of an old quotation ("920315001").
QString tradeDocumentKey(const QString& oldNumber);
QString quotationKey(const QString& oldNumber);
// The date number of an old document date: a Republic-of-China year of two (or three) digits, month and day
// ("920315" gives 20030315). Anything else throws db::Error 13 naming the text.
qint32 oldDocumentDate(const QString& text);
// The password the old file was protected with: the box's text less its first two characters; none when the box
// holds fewer than two.
std::optional<QString> oldFilePassword(const QString& box);

// The rights a run needs besides the maintenance right: the add right of every function whose records it writes
// (the customers, suppliers, products and the five document kinds; the second format the deliveries alone), and
// for the merge the edit and delete rights of the products. Each refusal is shown.
bool mayConvertPreviousVersion();
bool mayConvertDeliveriesA();
bool mayMergeProducts();

// The eight converters in their order over `old`, writing through the session's connections in one run: the
// whole conversion or, when one converter fails, nothing (its error line names why; every converter is then
// among the failed).
ConversionReport convertPreviousVersion(OldDatabase& old, const ConversionProgress& progress = {});

// The second delivery format: "20030315001" gives "0920315001"; an old number that is no such number throws.
QString deliveryKeyA(const QString& oldNumber);
ConversionReport convertDeliveriesA(OldDatabase& old, const ConversionProgress& progress = {});

// The slip text file: its lines of fields separated by "?" (in the old system's code page). Throws
// platform::NumberedError when the file cannot be read.
struct SlipText {
  int lines = 0;
  int fields = 0;
};
SlipText readSlipText(const QString& path);
// The default name of that file, in the data folder's DBS/STK.
QString defaultSlipTextPath();

// The product merge: every product C whose code less its first character names another product T takes T's name
// as its foreign name and T's foreign specification lines; T and its specification lines are removed. One run
// over the master file; the log names each merged pair.
ConversionReport mergeProducts(const ConversionProgress& progress = {});

}  // namespace ganu::admin::maintenance
