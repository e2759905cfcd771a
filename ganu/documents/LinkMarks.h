#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The link marks that documents write into the lines they take from: a list of entries joined by "," without
// blanks, oldest first, each a mark directly followed by the taking document's number. The full mark ("銷",
// "出貨", "進貨") says the source line was taken in full, the partial form ("分" + mark) that it was taken in part.
// Entries are matched whole, the number compared without regard to case as document numbers are, so that the
// marks of a document whose number merely begins with another's stay its own.
//
// Removing marks of lines a document no longer holds may find several candidate source lines; the line chooser
// ("frmDvrDelEw", "frmDDvrDelOd") then asks the user which one was meant, before the save's run begins.

namespace db {
class Recordset;
}

namespace ganu::documents {

inline const QString kPartialMark = QStringLiteral("分");

// The list with one entry of `number` appended; a full entry first turns every partial mark of the list full.
QString appendMark(const QString& list, const QString& mark, const QString& number, bool full);
// True when `entry` is a mark of document `number`: mark + number or "分" + mark + number.
bool isMarkOf(const QString& entry, const QString& mark, const QString& number);
// The list without every entry of document `number` (both forms); other entries keep their order. Empty entries
// are left out.
QString cutMark(const QString& list, const QString& mark, const QString& number);
// The list without the first entry of document `number`: one removed line takes back one taking.
QString cutOneMark(const QString& list, const QString& mark, const QString& number);
// Whether the list holds an entry of document `number`.
bool holdsMarkOf(const QString& list, const QString& mark, const QString& number);
// The list with every entry of document `from` (both forms) made an entry of document `to`.
QString renameMark(const QString& list, const QString& mark, const QString& from, const QString& to);

// The two forms of a mark: the full one and the partial one. Most marks take "分" before them; a mark can also
// take its partial form elsewhere ("委入分" on contract work-order lines).
struct MarkForms {
  QString full;
  QString partial;
};
inline MarkForms prefixedForms(const QString& mark) { return {mark, kPartialMark + mark}; }
// As the functions above, for marks of any two forms.
QString appendMark(const QString& list, const MarkForms& forms, const QString& number, bool full);
bool isMarkOf(const QString& entry, const MarkForms& forms, const QString& number);
QString cutMark(const QString& list, const MarkForms& forms, const QString& number);
QString cutOneMark(const QString& list, const MarkForms& forms, const QString& number);
bool holdsMarkOf(const QString& list, const MarkForms& forms, const QString& number);
QString renameMark(const QString& list, const MarkForms& forms, const QString& from, const QString& to);

// A document line that carries a link record (the grid's hidden record column), with the quantity it takes now.
struct LinkedLine {
  int row = 0;
  QString link;
  double quantity = 0;
};

// A source line chosen to lose one mark of a document: its document number and line number, and the quantity the
// removed line took.
struct SourceLine {
  QString document;
  int lineNo = 0;
  double quantity = 0;
  bool operator==(const SourceLine&) const = default;
};

// One candidate source line: its texts for the chooser, block by block, and the line it names.
struct SourceCandidate {
  QStringList blocks;
  SourceLine line;
};

// The rows of a search for source lines holding a mark, kept when their list (column `listColumn`) really holds a
// mark of `number`: a search by "contains" also finds the marks of a number that merely begins with this one.
// Every column but the list becomes a chooser block, in order. More than 99 candidates (the exchange buffer's
// slots) raise RuntimeError 9.
std::vector<SourceCandidate> markedCandidates(const db::Recordset& rows, int listColumn, int documentColumn,
                                              int lineColumn, const QString& mark, const QString& number,
                                              double quantity);
// As above for marks of any two forms; `keep`, when given, passes over the candidates it refuses (given the
// candidate and its list of marks).
std::vector<SourceCandidate> markedCandidates(
    const db::Recordset& rows, int listColumn, int documentColumn, int lineColumn, const MarkForms& forms,
    const QString& number, double quantity,
    const std::function<bool(const SourceCandidate&, const QString& list)>& keep = {});

// Asks which of several candidates a removed line meant: the chooser protocol of the exchange buffer is filled
// (slot 0 the removed line, block by block as `removed` gives them; slots 1 to gPickCnt the candidates); the
// chooser shows `dialogName` for documents of `kind` ("出貨單", "進貨單") and leaves the answer in slot 0 of blocks
// 0 and 1.
using LineChooser = std::function<void(const QString& dialogName, const QString& kind)>;
// The chooser in use: by default the registered dialog of that name, run modally with sInKg = kind.
LineChooser lineChooser();
LineChooser setLineChooser(LineChooser chooser);
class LineChooserScope {
 public:
  explicit LineChooserScope(LineChooser c) : previous_(setLineChooser(std::move(c))) {}
  ~LineChooserScope() { setLineChooser(std::move(previous_)); }
  LineChooserScope(const LineChooserScope&) = delete;
  LineChooserScope& operator=(const LineChooserScope&) = delete;

 private:
  LineChooser previous_;
};

// The candidate the chooser named (the first when the answer names none of them); a single candidate is taken
// without asking.
SourceLine chooseSourceLine(const QString& dialogName, const QString& kind,
                            const std::vector<std::pair<int, QString>>& removed,
                            const std::vector<SourceCandidate>& candidates);
// The same for a chooser the user may decline: nothing when its answer names none of the candidates (the chooser
// empties the answer when it is closed without a choice). A single candidate is taken without asking.
std::optional<SourceLine> chooseSourceLineOrDecline(const QString& dialogName, const QString& kind,
                                                    const std::vector<std::pair<int, QString>>& removed,
                                                    const std::vector<SourceCandidate>& candidates);

}  // namespace ganu::documents
