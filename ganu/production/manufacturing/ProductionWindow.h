#pragma once
#include <QString>
#include <functional>
#include <span>
#include <optional>
#include <utility>
#include <vector>

#include "ganu/records/RecordWindow.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Report.h"

class QComboBox;
class QLabel;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ganu::records {
class FieldMap;
}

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
  // --- The header every production document shows ---------------------------------------------------------------
  // Where the window's frames, grid and explosion command lie, in twips, and the captions that differ.
  struct HeaderLayout {
    QString kind;                 // the header frame's caption; the line frame's is kind + "明細 (F4)"
    int frameWidth = 0;
    int linesFrameHeight = 0;
    int gridWidth = 0, gridHeight = 0;
    int explodeLeft = 0;          // the explosion command Command2
    QString explodeCaption;
    QString quantityCaption;      // "生產數量："
  };
  // Builds the header frame in the order Tab walks it: number and date, then `firstRowOwn` (the window's own
  // controls of that row), the explosion command; product code with 品項選取, product name; quantity, unit list and
  // 完成數; 製單員 and 部門 with its picker; the note box Txt(noteIndex). Then the line frame with the grid.
  void buildProductHeader(std::span<QLineEdit*> txt, int noteIndex, const HeaderLayout& layout,
                          const std::function<void()>& firstRowOwn);
  // A label and a box Txt(i) of the header frame, at twips.
  QLabel* headerLabel(const char* text, int x, int y, int w);
  QLineEdit* headerBox(std::span<QLineEdit*> txt, int i, int x, int y, int w);
  // The field map of the header: 編號, 產品號, 產品名, 製單員, 部門, then `ownTexts`, 備註 (Txt(noteIndex)), the quantity
  // in `quantityColumn`, 完成數量, 日期 and 生產單位. The window adds its own fields before setting it.
  records::FieldMap* mapProductFields(std::span<QLineEdit*> txt, int noteIndex,
                                      const std::vector<std::pair<QString, QLineEdit*>>& ownTexts,
                                      const QString& quantityColumn);
  // The wiring of the header and lines: the line rules (item pick, entry row), the find box, F4 to the lines, the date and department pickers, the Enter chain
  // (number, date, product, quantity, maker, lines; department back to the number; then `ownChain`), the header
  // function keys of every box, and the two commands.
  void wireProductHeader(std::span<QLineEdit*> txt, const std::vector<std::pair<QWidget*, QWidget*>>& ownChain);
  // "品項選取" and the explosion command.
  virtual void pickProduct() = 0;
  virtual void explodeLines() = 0;
  // The item pick of the current line (F3 or a double click on the item column).
  virtual void pickLineItem() = 0;

  // The print options for `title`, then the printout `build` gives.
  void printLines(const QString& title, const std::function<report::Report()>& build);

 private:
  QString widthsKey_;
};

}  // namespace ganu::production
