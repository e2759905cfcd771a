#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

class QPushButton;

namespace ganu {
class PickBuffer;
}

namespace grid {
class FlexGrid;
}

namespace ganu::documents {

// What one caller of the merge-or-new choice brings: the window name it is opened by, the setting of its column
// widths, the link mark its line marks carry and the table its targets are documents of.
struct MergeOrNewKind {
  QString windowName;
  QString widthKey;     // Trade / widthKey: widths of columns 1 to 7
  QString mark;         // "委入" or "出貨": taken out of a line's marks to give the earlier document's number
  QString targetTable;  // 委入單 or 出貨單: a merge target must be stored there

  // The receipt conversion of a work order (frmDEwkToEIAsk).
  static const MergeOrNewKind& receipts();
  // The delivery-note conversion of an outsourced receipt (frmDEntImpToDvrAsk).
  static const MergeOrNewKind& deliveries();
};

// The earlier document a line's marks name: of the comma-separated marks, the last that holds a number once the
// mark and a partial take-over's "分" are taken out; "" for a line never converted.
QString earlierTargetOf(const QString& marks, const QString& mark);

// The answer for the k-th marked line (k from 0): whether it goes into an earlier document ("併單"), that target
// ("" for a new one) and the number proposed for it. A line past the exchange buffer's slots goes into a new one.
struct MergeAnswer {
  bool merge = false;
  QString target, proposed;
};
MergeAnswer mergeAnswerOf(const PickBuffer& answers, int k);
// Each chosen line (with its `merge`, `target` and `proposed`) given the answer of its place among them.
template <class Line>
void applyMergeAnswers(std::vector<Line>& lines, const PickBuffer& answers) {
  for (size_t k = 0; k < lines.size(); ++k) {
    const MergeAnswer a = mergeAnswerOf(answers, int(k));
    lines[k].merge = a.merge;
    lines[k].target = a.target;
    lines[k].proposed = a.proposed;
  }
}

// Runs the merge-or-new choice of `kind` over the conversion grid `sourceGrid`, opened by its window name; the
// choices of the first lines are emptied before, so that no answer of an earlier run is read. False when it was
// cancelled or closed; then the conversion stops before it writes anything.
bool askMergeOrNew(const MergeOrNewKind& kind, QObject* sourceGrid);

// "轉單方式": when lines of a document are converted again, asks line by line whether each goes into an earlier
// document ("併單") or the new one ("新單"). The caller sets `sourceGrid` to its conversion grid (column 0 holds "●"
// on the marked lines, row 0 names the columns by their captions) and runs the dialog modally; afterwards `sYn` is
// 1 when the answers were accepted and gPickBuf holds, for the r-th marked line in slot r - 1, the choice (block
// 0), the product code (block 1), the target (block 2) and the number proposed (block 3). Cancel and the close box
// leave sYn at 0 and write nothing.
class MergeOrNewDialog : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QObject* sourceGrid MEMBER sourceGrid)
  Q_PROPERTY(int sYn MEMBER sYn)

 public:
  // Grid columns.
  enum Column { kChoice = 1, kCode, kName, kSpec, kProcess, kTarget, kNote, kProposed };
  static constexpr int kMaxLines = 20;

  explicit MergeOrNewDialog(const MergeOrNewKind& kind, QWidget* parent = nullptr);

  QObject* sourceGrid = nullptr;
  int sYn = 0;

  grid::FlexGrid* fa = nullptr;
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

  // Lists the marked lines of the source grid; done when the dialog first shows.
  void load();
  // OK: checks every row, then hands the answers back and closes; a refusal keeps the dialog open.
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void layoutGrid();
  // The first row whose answer is refused, after telling the user why; 0 when every row passes.
  int refusedRow() const;

  const MergeOrNewKind& kind_;
  QStringList proposals_;  // the numbers column 6 held when the dialog opened
  bool loaded_ = false;
};

}  // namespace ganu::documents
