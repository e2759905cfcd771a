#pragma once
#include <map>
#include <functional>
#include <optional>

#include "ganu/purchase/outsourcing/OutsourcedWindow.h"
#include "ganu/purchase/outsourcing/ReceiptLinks.h"
#include "ganu/purchase/outsourcing/ReceiptToNotes.h"
#include "ganu/purchase/outsourcing/ReceiptWriting.h"
#include "ganu/records/LineMap.h"

namespace ganu::purchase::outsourcing {

// The outsourced receipt "委外進貨" over 委入單 and 委入單明細: processed goods coming back from an outside
// processor, taken into stock while "入庫" is ticked, its statement stamp in 對帳單號. Its save marks the
// work-order and outsourced-delivery lines its imported lines took, and lines removed in an edit take their marks
// back as the settings say; its delete takes every mark back, or gives a delivery converted into it in one piece
// its quantities back.
class frmDEntImp : public OutsourcedWindow {
  Q_OBJECT

 public:
  explicit frmDEntImp(QWidget* parent = nullptr);
  // The receipt as the window shows it: its header fields and the lines that have a product.
  OutsourcedReceipt receipt() const;

  // The lines deleted during this edit (品號, 品名, 規格, 加工種類, 數量, 單位, 已交量 and the row, each followed by
  // a line feed), for the save to take their marks back; every toolbar key but save empties it.
  const records::DeletedLines& deletedLines() const { return deleted_; }
  // 託工單 and 委出單 (Command1, Command4): the import dialogs "frmDEntIFromWk" and "frmDEntIFromED" write the lines
  // the user marks into the grid from its current row on, each with its link record, and may set the supplier;
  // their sOpenEntimp reads 1 when they wrote lines, and the totals follow. The source lines are marked by the save.
  void importWorkOrderLines();
  void importDeliveryLines();
  // The flow cards of the lines marked in column 14 (the mark emptied afterwards), shown in a modal preview.
  void PrintFlowCard();
  // 轉出貨 (Command2): the stored receipt on display into customer delivery notes, through the conversion dialog,
  // under the receipt's edit lock and those of the earlier notes it deletes or changes; the receipt then shows its
  // marks as stored, and the delivery-note window opens when the user asks for it.
  void convertToDeliveryNotes();

  // The conversion dialog over the receipt's lines as stored when it opens, with the merge-or-new answers or the
  // question on the earlier note; nothing when cancelled. `oldALSake`: 2 never converted, 1 lines converted before,
  // 0 converted whole before; `earlier`: the note of that whole conversion. Replaced in tests.
  std::function<std::optional<NoteRunChoice>(QWidget* parent, int oldALSake, const QString& earlier)> noteDialog;

 protected:
  // The header's wiring with the two imports and the conversion.
  void wireHeader() override;
  // The print key: the print options mark the lines for flow cards; with flow cards chosen (PrintSet Prt71t7 not
  // 0) they are printed instead of the trade document.
  void printRecord() override;
  void lineRemoving(int row) override;
  std::optional<records::RecordPostings> planSave() override;
  void writeDetails(SaveRun& run) override;
  void recordSaved() override;
  void showRecord() override;
  void editStarted() override;
  records::RecordPostings planDelete(const QString& key) override;
  void deleteDetails(SaveRun& run, const QString& key) override;

 private:
  std::vector<RemovedLine> removedLines(const QStringList& entries) const;
  // The lines on display, as a delete removes them.
  std::vector<RemovedLine> shownLines() const;
  // The receipt lines on display by column, every grid row in grid order (a product or not).
  std::vector<ReceiptLine> receiptLines() const;
  // The kept link records of the receipt shown, each into its line while that line is still of the record's product.
  void restoreUnmarkedRecords();

  records::DeletedLines deleted_;
  std::vector<documents::LinkedLine> links_;  // the imported lines the save marks
  std::map<int, int> storedRows_;             // each imported line's row among the lines the save stores
  // The link records of the receipt `unmarkedOf_` whose source lines its last save did not find, by the row their
  // lines stand in when it is shown: never stored, they are put back whenever it is shown, until a save finds them.
  QString unmarkedOf_;
  std::vector<std::pair<int, QString>> unmarked_;
  SourceUnmarks removal_;                     // what the lines removed in the edit take back
  QString renumberedFrom_;                    // the stored number an edit's save changes ("" when it keeps it)
  MarkedRows marked_;                         // the rows the save marked, told after the commit
  SourceUnmarks deleting_;                    // what a delete takes back
  QString deletingSource_;                    // the delivery it was made from in one piece ("委" + number), or ""
  std::vector<RemovedLine> deletingLines_;    // and its lines
};

}  // namespace ganu::purchase::outsourcing
