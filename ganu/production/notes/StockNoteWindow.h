#pragma once
#include <array>
#include <optional>
#include <vector>

#include "ganu/documents/ProductNoteWindow.h"
#include "ganu/production/notes/NoteKinds.h"
#include "ganu/production/notes/StockNotes.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ganu::production::notes {

// The one window of the requisition note (frmDGPrt) and the stock-in note (frmDInStock), in the configuration
// its kind gives: a header of number, date, department (code, with its name beside it), the person who takes the
// material out or brings the goods in, the maker, a remark and the stock box, over the lines 品號, 品名, 庫存, 數量,
// 單位 and 新庫存.
//
// Stock: a stored note moves its lines' quantities while its stock box is ticked. The edit takes nothing back
// until it is saved: the save writes the header, the lines, the give-back of the note as stored and the posting of
// the note as the save stored it, in one run; cancelling or closing the edit writes nothing; the delete takes the edit lock and gives the
// stored note's posting back with the note in one run. A note saved without lines is stored with its box unticked.
class StockNoteWindow : public documents::ProductNoteWindow {
  Q_OBJECT

 public:
  // Txt(0) 編號, Txt(1) 部門編號, Txt(2) 領料人 / 入庫人, Txt(3) 製單員, Txt(4) 備註.
  std::array<QLineEdit*, 5> Txt{};
  QLabel* Lab_Imp = nullptr;         // the department's name
  QPushButton* Cmd_User0 = nullptr;  // the employee picker
  QCheckBox* Chk0 = nullptr;         // 出庫 / 入庫: the note moves stock

  const StockNoteKind& kind() const { return kind_; }
  // The lines of the grid that a save stores (rows with a product code), in grid order.
  std::vector<StockNoteLine> gridLines() const;
  // The note on screen, read through the field and line maps: the header and the lines a save stores.
  StockNote noteOnScreen() const;

 protected:
  StockNoteWindow(const StockNoteKind& kind, QWidget* parent);

  void buildForm() override;
  void prepareWindow() override;
  void prepareNewRecord() override;
  void showRecord() override;
  void clearForm() override;
  // A note without lines unticks its stock box; the posting itself is read back in the run (writeDetails).
  std::optional<records::RecordPostings> planSave() override;
  // The lines, then the posting of the note as stored after them: its stored lines while its stored box is ticked.
  void writeDetails(SaveRun& run) override;
  void applyModeEditability(records::RecordMode mode) override;
  void printRecord() override;

 private:
  void layoutGrid();
  const StockNoteKind& kind_;
};

}  // namespace ganu::production::notes
