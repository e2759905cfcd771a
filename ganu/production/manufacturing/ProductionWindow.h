#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ganu/records/RecordWindow.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Report.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ganu::production {

// One column of a production window's line grid: its caption and alignment.
struct ProductionColumn {
  const char* caption;
  grid::Align align;
};

// What the manufacturing order and the assembly note have alike: a product header over a line grid whose column 1
// is the item text of a bill-of-materials line, the product pick behind "品項選取" and the item pick inside the
// grid, the document search behind 查詢, the save's checks of the number and the item texts, the remembered line
// widths and a line frame that takes the height below the header.
class ProductionWindow : public records::RecordWindow {
  Q_OBJECT

 public:
  QLineEdit* MBox_Imp0 = nullptr;
  QPushButton* Cmd_Date0 = nullptr;  // the date picker
  QPushButton* Cmd_Part = nullptr;   // the department picker
  QComboBox* Comb0 = nullptr;        // 單位
  QPushButton* Command1 = nullptr;   // 品項選取
  QPushButton* Command2 = nullptr;   // the explosion into lines
  QLineEdit* TxtFind = nullptr;      // find box
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  grid::FlexGrid* fa = nullptr;

  // The product pick behind "品項選取" and the item pick: code and name, both empty when nothing was picked.
  // Replaced in tests.
  std::function<std::pair<QString, QString>(QWidget* parent)> productPick;
  // The document search dialog behind 查詢: the chosen number, none when closed without a choice. Replaced in tests.
  std::function<std::optional<QString>(QWidget* parent)> findDialog;

 protected:
  static constexpr int kItemColumn = 1;

  // `findSetting` names the search dialog's remembered settings; `widthsKey` (section Mark) the line widths.
  ProductionWindow(Parameters parameters, const QString& findSetting, const QString& widthsKey,
                   QWidget* parent = nullptr);

  // The number filled, and no item text holding ' (the line is shown).
  bool validateSave() override;
  std::optional<QString> chooseRecordToFind() override;
  // The widths of line columns 1 to 6 kept for the next opening, each followed by ",".
  void windowClosing() override;
  // A window of 6000 twips or more gives the line frame and its grid the height below the header.
  void resizeEvent(QResizeEvent* event) override;

  // The product picked while adding or editing; nothing in browse mode or when nothing was picked.
  std::optional<std::pair<QString, QString>> pickedProduct();
  // The item pick of the current line (column 1, adding or editing): the picked product replaces the line's item
  // text behind its branch mark (`leadingBlank` as pickedItemText takes it). The picked code; empty when nothing
  // changed.
  QString pickCurrentLineItem(bool leadingBlank);
  // Lays the line grid out empty: `columns` with column 0 first, the remembered widths of columns 1 to
  // `shownColumns` (`defaults` until the user keeps others, `fallbackWidth` past their end), the columns after
  // them hidden.
  void layoutLineColumns(const std::vector<ProductionColumn>& columns, int shownColumns, const QString& defaults,
                         int fallbackWidth);
  // The print options for `title`, then the printout `build` gives.
  void printLines(const QString& title, const std::function<report::Report()>& build);

 private:
  QString widthsKey_;
};

}  // namespace ganu::production
