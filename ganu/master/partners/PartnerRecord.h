#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

#include "ganu/master/partners/PartnerSide.h"

namespace ganu {
class SaveRun;
}

// A partner record between the editor's boxes and its table: what a save stores (texts without surrounding
// blanks, numbers by their leading number, the creation date as a date number, the two flags), the row of the
// same code in the other partner table for a partner that is both customer and supplier, and a changed name
// carried into the documents of the partner. Every write runs in the save's run, so that the record, its mirror
// row and the renamed documents are stored together or not at all.

namespace ganu::partners {

// The record as the editor shows it: every column's text by column name, and the two check boxes.
struct PartnerForm {
  QHash<QString, QString> texts;
  bool suspended = false;  // 暫停往來
  bool mirrored = false;   // 同廠商 (customers) / 同客戶 (suppliers)

  QString text(const QString& column) const { return texts.value(column); }
};

using ColumnValues = std::vector<std::pair<QString, QVariant>>;

// The values a save writes into the partner's own row, every column of the side's table.
ColumnValues storedValues(const PartnerSide& side, const PartnerForm& form);

// The mirror check of a new partner marked as both: false, after the conflict message, when the other table
// already holds the code.
bool CheckMirrorCode(const PartnerSide& side, const QString& code);

// Writes the row of the form's code into the other table (updated, or added when it has none): the columns both
// tables share, the other table's flag set. The other table's own columns (person, discount, terms, limits,
// accounts, delivery method, second note, trading cycle) are left as they are, or empty in a new row.
void StoreMirrorRecord(SaveRun& run, const PartnerSide& side, const PartnerForm& form);

// The files a rename writes besides the partner's own.
std::vector<ConnectionMember> renameFiles(const PartnerSide& side);

// Sets the partner name of the side's documents of this partner's code that carry the old name to the new name,
// in every document file; documents of other partners keep their names even when they carry the same old name.
// A document table that a file does not hold yet is passed over. Gives the number of documents renamed.
int PropagatePartnerRename(SaveRun& run, const PartnerSide& side, const QString& code, const QString& oldName,
                           const QString& newName);

// Whether the run's file holds the table (a table the schema of that file does not have yet is skipped).
bool runHoldsTable(SaveRun& run, ConnectionMember file, const QString& table);

}  // namespace ganu::partners
