#pragma once
#include <QStringList>
#include <array>
#include <vector>

#include "ganu/documents/LineImportDialog.h"
#include "ganu/purchase/outsourcing/ReceiptImports.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace ganu::purchase::outsourcing {

class frmDEntImp;

// The outsourced receipt's line imports: the open source lines in the list `fa` (marked by a click, "委入量" and
// "單位" typed), the processor Txt(1) / Txt(2) taken from the receipt (property targetWindow) and changeable by
// the picker or Enter, OK writing the marked lines into the receipt's grid from its current row on and handing the
// processor over when it changed, sOpenEntimp 1 afterwards. The source lines are marked by the receipt's save.
class ReceiptImportDialog : public documents::LineImportDialog {
  Q_OBJECT
  Q_PROPERTY(int sOpenEntimp MEMBER sOpenEntimp)
  Q_PROPERTY(QObject* targetWindow READ targetWindow WRITE setTargetWindow)

 public:
  ~ReceiptImportDialog() override;

  // List columns both imports share.
  static constexpr int kParty = 1, kDocument = 2, kDate = 3, kCode = 4, kName = 5, kSpec = 6, kProcess = 7,
                       kQuantity = 8, kReceive = 9, kUnit = 10, kPrice = 11, kAmount = 12, kDelivered = 13,
                       kOpen = 14, kDue = 15, kMarks = 16;

  int sOpenEntimp = 0;
  std::array<QLineEdit*, 3> Txt{};  // Txt(1) processor code, Txt(2) its name
  QLineEdit* processorCode() const { return Txt[1]; }
  QLineEdit* processorName() const { return Txt[2]; }
  QToolButton* Cmd_FacData = nullptr;
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

  QObject* targetWindow() const;
  // The receipt whose processor and grid the dialog takes; its lines are listed at once.
  void setTargetWindow(QObject* window);

  // A click on a listed line: its mark changes and the caption counts the marked lines.
  void toggleLine(int row);
  // Enter in Txt(1): the name of that supplier (empty when there is none); the list stays.
  void processorEntered();
  void pickProcessor();
  void confirm();

 protected:
  // `captions` are those of columns 1 on; the list has one column more.
  ReceiptImportDialog(const QString& name, const QString& title, const documents::ColumnWidthSetting& widths,
                      QStringList captions, QWidget* parent);
  // The widths of columns 1 to 18 (the dialog may read its setting its own way).
  virtual QList<int> listWidths() const { return storedWidths(); }
  // Whether a column holds numbers, right-aligned: 數量 to 預交日 in both.
  virtual bool numberColumn(int col) const;
  // The listed lines, as cells of columns 1 on.
  virtual std::vector<QStringList> listRows(const QString& processor) = 0;
  // The receipt row a marked list row becomes.
  virtual ReceiptRow receiptRow(int row) const = 0;

  const frmDEntImp* receipt() const { return receipt_; }

 private:
  void layoutList();
  void showRows(const std::vector<QStringList>& rows);
  QStringList captions_;
  frmDEntImp* receipt_ = nullptr;
};

}  // namespace ganu::purchase::outsourcing
