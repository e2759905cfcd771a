#pragma once
#include <QStringList>
#include <array>
#include <vector>

#include "ganu/documents/DocumentWindow.h"
#include "ganu/documents/LineImportDialog.h"

class QPushButton;
class QRadioButton;

namespace ganu::documents {

// The frame of a conversion dialog: a read-only grid of the source's lines whose column 0 holds the mark "●"
// (drawn red) of a line chosen for conversion, the choice of the whole source or chosen lines (Op1), of moving stock
// or not (Op2), the stock button (Command2), OK and Cancel. The caption counts the marked lines; OK without a mark
// is refused with "未選取要拋轉之項目！"; closing stores the remembered column widths and the dialog's own settings
// once (the line list's frame). A line a document has taken already (its `taken` column holds text) is never marked
// by a click. The dialog only gathers the choice.
class ConversionDialog : public LineImportDialog {
  Q_OBJECT

 public:
  // What a conversion dialog lists and offers.
  struct Frame {
    const char* name = "";          // the object name
    const char* title = "";         // the window title before any count
    const char* countCaption = "";  // the caption before " (共" + count + "個)"
    std::vector<GridColumnLayout> columns;  // column 0 (the mark) included
    ColumnWidthSetting widths;      // the remembered widths of columns 1 .. widths.count (900 beyond them)
    QString widthsAppended;         // put after the stored list before it is read
    int takenColumn = 0;
    bool wholeMarksTaken = false;
    std::array<const char*, 2> stockCaptions{};
  };
  ~ConversionDialog() override;

  // A click on a listed row: toggles its mark; the option follows the count (every row marked: the whole source).
  void toggleRow(int row);
  // 整批拋轉: every row marked; with `wholeMarksTaken` off, every row not taken.
  void chooseWhole();
  void accept() override;

  std::array<QRadioButton*, 2> Op1{};  // 整批拋轉, 選擇性拋轉
  std::array<QRadioButton*, 2> Op2{};  // stock moved, or the document only
  QPushButton* Command2 = nullptr;     // 檢視目前庫存
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

 protected:
  ConversionDialog(const Frame& frame, QWidget* parent);

  // Appends a listed row with the texts of columns 1 on, marked or not.
  void addRow(const QStringList& cells, bool marked);
  void showCount(int count);
  bool taken(int row) const;
  // Clicks change no mark: only the whole source may be converted.
  void setWholeOnly(bool on) { wholeOnly_ = on; }
  bool wholeOnly() const { return wholeOnly_; }
  // The listed rows that hold the mark.
  std::vector<int> markedRows() const;

 private:
  Frame frame_;
  bool wholeOnly_ = false;
};

}  // namespace ganu::documents
