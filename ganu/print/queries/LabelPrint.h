#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "ganu/print/queries/QueryBuilder.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

// Labels from a query's rows: the field chooser's list apart from its window, the label statement (the chosen
// columns checked against the table and quoted, the query's own where part with its bound values), the label
// feed with its six centred lines and the label report RptLabPr.
namespace ganu::queries {

inline constexpr int kLabelLines = 6;
inline const QString kLabelSection = QStringLiteral("Settings");

// The four settings of a label chooser: the order of its list, the ticked rows, the title flag and the font
// option, all in section Settings. `base` is "PrtLab" for products and the query's SetTy + "Lab" for a master
// table ("CusFind2Lab": CusFind2LabSet21 ...).
struct LabelKeys {
  QString order, ticks, title, font;
};
LabelKeys labelKeys(const QString& base);
// Where the last label chooser left its font option for the label report: "0" upright, "1" sideways.
inline const QString kLabelFontKey = QStringLiteral("TmpRptLabPr");

struct LabelRow {
  QString name;
  bool ticked = false;
};

// The chooser's list: the columns that may go on a label, in the user's order, with their ticks.
class LabelFields {
 public:
  // `columns`: the table's columns in table order, less those the user's rights keep out. The stored order
  // (names each followed by ",") replaces that list; a stored name that is not one of `columns` is dropped, and
  // the stored ticks (row numbers each followed by ",", default "1,2,") stay with the names they ticked.
  void load(const QStringList& columns, const QString& storedOrder, const QString& storedTicks);

  // Moves a row up or down and gives the row it went to; at the ends the refusal ("無法再上移!" / "無法再下移!")
  // and nothing.
  std::optional<int> move(int row, bool up);

  struct Chosen {
    QString prLabStr;  // the ticked names each followed by ","
    QString order;     // every name each followed by ","
    QString ticks;     // the ticked row numbers each followed by ","
  };
  // The choice to print: more than six ticked rows, or none, show their refusal and give nothing.
  std::optional<Chosen> choose() const;

  std::vector<LabelRow> rows;  // index 0 is row 1
};

// The label columns of a chooser's answer ("名稱,電話,"): each name checked against the table's real columns
// (without regard to case, given in its real spelling); a name that is none, or one the rights keep out, is
// dropped, never put into the statement.
QStringList labelColumns(const ColumnCatalog& catalog, const QString& table, const QString& prLabStr,
                         const QStringList& keptOut);

// "SELECT" the quoted columns "FROM" the quoted table, then the query's where part with its values.
Sql labelStatement(const QString& table, const QStringList& columns, const Sql& where);

// The lines (1 to 6) the chosen columns take, in column order, so that the text sits in the middle of the label.
std::vector<int> labelLines(int columnCount);

// The label feed: SNu (1 to n in the order of the rows) and P1 to P6; with `titles` each line starts with its
// column's name and "：". A null value leaves the prefix alone.
report::Table labelFeed(const QStringList& columns, const db::Recordset& rows, bool titles);

// The label report, its face from TmpRptLabPr: 新細明體 for "0" (or nothing stored), the sideways form
// "@新細明體" otherwise.
report::Report createRptLabPr();
inline const QString kUprightFace = QStringLiteral("新細明體");
inline const QString kSidewaysFace = QStringLiteral("@新細明體");

}  // namespace ganu::queries
