#pragma once
#include <QString>
#include <array>
#include <vector>

#include "ganu/documents/NoteWindow.h"
#include "ganu/stock/CountNotes.h"
#include "ganu/stock/StockReports.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ganu::stock {

// What the stock count note and the defective-stock note have alike, on the note window: the header (number,
// date, maker, counter with the staff picker, note, 入帳), the count list of every listed product with its
// recorded figure and the stored lines laid over it, the list search boxes, the derived quantity of an edited
// line, and the save that writes the lines and, with 入帳 ticked, posts them in the same run.
class CountNoteWindow : public documents::NoteWindow {
  Q_OBJECT

 public:
  // Txt(0) 編號, Txt(1) 製單員, Txt(2) 盤點員, Txt(3) 備註.
  std::array<QLineEdit*, 4> Txt{};
  std::array<QLineEdit*, 2> Txt2{};  // list search: code, name
  QCheckBox* Chk2 = nullptr;         // 入帳
  QPushButton* Cmd_User = nullptr;

  // Grid columns.
  enum Col { kCode = 1, kName = 2, kListed = 3, kCounted = 4, kDifference = 5, kNote = 6 };

  // The lines the save takes: every list row with a code, read as numbers.
  std::vector<CountEntry> gridEntries() const;
  // Rebuilds the count list and lays the lines of `number` over it ("" for none).
  void showNoteLines(const QString& number);
  // A typed 盤點量 or 調整量 is one number (blanks skipped, empty is 0); anything else is refused with a message
  // and the cell keeps what it held.
  // A typed 盤點量, or a 調整量 with the listed figure, counts 0 or more; a count below 0 is refused with a message
  // and the cell keeps what it held.
  bool keepsCountOnHand(int row, int col, const QString& typed) const;
  // The derived quantity after an edit of column 4 or 5 (add and edit mode).
  void deriveQuantity(int row, int col);
  // The rows of `codes` listed again: today's figure as the listed one, the counted quantity as typed, the
  // difference between them, and the posting mark of this reading.
  void relist(const QStringList& codes);
  // The list search: the first row whose code (col 1) or name (col 2) begins with `text`, scrolled to the top.
  void searchList(int col, const QString& text);
  std::vector<PrintRow> printRows(bool blankSheet) const;

 protected:
  struct Texts {
    QString headerCaption, linesCaption, listedCaption;
    QString postedEdit, postedDelete;  // the 已入帳 refusals
    QString printTitle;                // the print box's title
    QString defaultWidths;             // the line widths until the user keeps others
  };
  CountNoteWindow(const CountNoteKind& kind, Parameters parameters, Texts texts, QWidget* parent = nullptr);

  const CountNoteKind& kind() const { return kind_; }
  const Texts& texts() const { return texts_; }
  // The list settings: the data rows' height and the grid's font size.
  void loadListSettings();
  virtual QStringList listCategories() const { return {}; }

  void buildForm() override;
  // The note's checks, and no line counting below 0 (the line made current).
  bool validateSave() override;
  QString proposeNumber() override;
  void prepareNewRecord() override;
  void showRecord() override;
  void clearForm() override;
  bool checkEditable(const QString& key) override;
  void writeDetails(SaveRun& run) override;
  void deleteDetails(SaveRun& run, const QString& key) override;
  void applyModeEditability(records::RecordMode mode) override;
  void recordSaved() override;
  // A posting refused for products that other notes posted meanwhile: their rows listed again, and the message.
  bool reportOwnFailure(const std::exception& failure) override;
  void focusAfterCancel() override;
  bool storeWidthsOnClose() const override;
  void windowClosing() override;
  // The widths of columns 1 to 6 into the remembered widths: a column the user has not dragged keeps the width it
  // was laid out with, though it shows wider for its caption.
  void storeCountWidths();
  // The grid keeps the list search row above it as the line frame follows the window's height.
  void resizeEvent(QResizeEvent* event) override;
  QWidget* firstBoxToFill() const override;

  // The print record header.
  CountPrintHeader printHeader() const;

 private:
  void layoutGrid();
  void fitCaptionColumns();
  QString setting(const char* key, const char* fallback) const;
  const CountNoteKind& kind_;
  Texts texts_;
  std::array<int, 7> laidOut_{}, fitted_{};  // columns 1 to 6: as laid out, and as shown for their captions
  int rowHeight_ = 300;
  double fontSize_ = 12;
};

// The parameters both notes share, for the kind's table, function and captions.
records::RecordParameters countNoteParameters(const CountNoteKind& kind, const QString& title);

}  // namespace ganu::stock
