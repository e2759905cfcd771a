#pragma once
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ganu/production/records/AssemblyNotes.h"
#include "ganu/production/manufacturing/ProductionWindow.h"
#include "platform/grid/FlexGrid.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ganu::production::manufacturing {

// The assembly and disassembly note "組立 / 拆解 管理" over 組拆單 and 組拆單明細: a quantity of a product
// assembled from its components (組立) or taken apart into them (拆解), moving stock when its box "入庫" is
// ticked. The lines carry their own code, level and path code in hidden columns, so a sort by a column heading
// keeps each line's stock with it. The save writes the header row, the lines (through the notes' owner), the
// give-back of the stored note and the new posting in one run; an edit moves nothing until it is saved.
class frmMks : public ProductionWindow {
  Q_OBJECT

 public:
  explicit frmMks(QWidget* parent = nullptr);

  // Txt(0) 編號, Txt(1) 產品編號, Txt(2) 產品名稱, Txt(3) 組拆數量, Txt(4) 完成數, Txt(5) 製單員, Txt(6) 部門,
  // Txt(7) 備註.
  std::array<QLineEdit*, 8> Txt{};
  std::array<QRadioButton*, 2> Op{};  // 組立, 拆解
  QButtonGroup* OpGroup = nullptr;
  QCheckBox* Chk0 = nullptr;          // 入庫

  // The settings dialog frmMksSET, shown modally by 設定; replaced in tests.
  std::function<void(QWidget* parent)> settingsDialog;

  void explodeLines() override;
  // "品項選取": another product sets the quantity to 1 and empties the lines.
  void pickProduct() override;
  // The item pick of the current line (F3 or a double click on column 1, adding or editing): the picked product
  // replaces the line's item text behind its branch mark; the line's other cells stay.
  void pickLineItem() override;
  // A stock or quantity shown rounded keeps its stored value while its cell is not changed; an empty stock is none.
  std::vector<AssemblyLine> gridLines() const;
  // Stored lines show stock and quantity in the quantity format; lines the explosion made, as plain numbers. The
  // stock after the note is always a plain number.
  void showLines(const std::vector<AssemblyLine>& lines, bool stored);
  bool assembling() const;

 protected:
  void buildForm() override;
  QString proposeNumber() override;
  void prepareNewRecord() override;
  void showRecord() override;
  void clearForm() override;
  // The checks of every note, then no line that the save would post without a product (the line's cell current).
  bool validateSave() override;
  std::optional<records::RecordPostings> planSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void writeDetails(SaveRun& run) override;
  void deleteDetails(SaveRun& run, const QString& key) override;
  void applyModeEditability(records::RecordMode mode) override;
  // The print options, then the printout of the document on screen, one print row per line.
  void printRecord() override;
  void recordSaved() override;
  void runSettings() override;

 private:
  void layoutGrid();
  // The grid rows gridLines() reads, in the same order.
  std::vector<int> lineRows() const;
  // The note on screen as the owner takes it.
  AssemblyNote noteOnScreen() const;
};

}  // namespace ganu::production::manufacturing
