#pragma once
#include <QStringList>
#include <array>
#include <vector>

#include "ganu/sales/conversions/GridImportDialog.h"
#include "ganu/documents/PickGrid.h"
#include "ganu/sales/delivery/ImportedLineTexts.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ganu::sales::conversions {

// What the delivery note's imports of work-order and outsourced-receipt lines share: the customer boxes (number
// Txt(1), typed or picked, the list following each key; name Txt(2), property customerName), 列出全部客戶, the
// process and remark checks with their remembered settings, the pick grid (columns 1 to 3 merged, only the
// quantity and unit typed), the marked lines written into the note's grid (property targetGrid) from its current
// row on, and the dialog's customer taken over into the note (property targetWindow) when it differs.
// sOpenEntimp reads 1 after lines were written; ALShake 1 after OK, 2 after Cancel.
class CustomerLineImportDialog : public GridImportDialog {
  Q_OBJECT
  Q_PROPERTY(int sOpenEntimp MEMBER sOpenEntimp)
  Q_PROPERTY(int ALShake MEMBER ALShake)
  Q_PROPERTY(QObject* targetWindow MEMBER targetWindow_)
  Q_PROPERTY(QString customerName READ customerName WRITE setCustomerName)

 public:
  // The remembered settings (section Trade): the customers whose notes take the remark as the item name, and the
  // process check.
  struct Keys {
    QString customers, process;
  };
  CustomerLineImportDialog(const QString& countCaption, documents::ColumnWidthSetting widths, Keys keys,
                           QWidget* parent);
  ~CustomerLineImportDialog() override;

  int sOpenEntimp = 0;
  int ALShake = 0;
  QString customerName() const;
  void setCustomerName(const QString& name);

  // OK: writes the marked lines into the note's grid and closes, or says why not and stays open.
  void takeLines();
  // The customer picker's choice; a cancelled picker changes nothing.
  void chooseCustomer();
  // 列出全部客戶: no customer, every customer's lines.
  void listAllCustomers();

  QLabel* LabPRT1 = nullptr;
  QLineEdit* customerBox = nullptr;      // Txt(1): the customer's number
  QLineEdit* customerNameBox = nullptr;  // Txt(2): its name
  QPushButton* Cmd_FacData = nullptr;
  QPushButton* Command1 = nullptr;
  QCheckBox* ChkA = nullptr;   // 出貨品項名稱包含加工種類
  QCheckBox* ChkMc = nullptr;  // 本出貨單之備註工令提為品號
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

 protected:
  // Pick-grid columns both lists share.
  static constexpr int kPickCode = 4, kPickName = 5, kPickSpec = 6, kPickProcess = 7, kPickShip = 9, kPickUnit = 10,
                       kPickPrice = 11, kPickAmount = 12;

  // The empty pick grid: the columns both lists share (customer, the source document's number captioned
  // `documentCaption`, date, product, quantities with the one to take captioned `shipCaption`, price, amount,
  // delivered, open, due date, marks), then the list's own `tail`.
  void layoutCustomerGrid(const QString& documentCaption, const QString& shipCaption,
                          const std::vector<documents::PickColumn>& tail);
  // After a load of `count` lines: the caption, the marks and typed columns painted, the remark check as remembered.
  void showListed(const QString& captionLead, int count);
  // The item name and remark for the picked row, by the two checks, from its remark in column `remarkColumn`.
  delivery::ItemTexts itemTexts(int pick, int remarkColumn) const;
  // Writes the note's row: columns 0 to 7 from `cells` (column 3 left empty), the stock as the note's window shows
  // it (the stock its line moves, as it stands now) and the new stock after the line, the remark and the hidden
  // link column.
  void writeNoteRow(int row, const QStringList& cells, const QString& remark, const QString& link);
  // Writes picked row `pick` into the note's row `row`.
  virtual void writeRow(int row, int pick) = 0;

  void storeSettings() override;
  void linesWritten() override;

 private:
  // The dialog's customer into the note when it differs from the note's.
  void takeOverCustomer();

  Keys keys_;
  QString remembered_;
  QObject* targetWindow_ = nullptr;
};

}  // namespace ganu::sales::conversions
