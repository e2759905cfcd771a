#pragma once
#include <QString>
#include <functional>
#include <span>
#include <optional>
#include <utility>
#include <vector>

#include "ganu/documents/NoteWindow.h"

class QComboBox;
class QLabel;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ganu::records {
class FieldMap;
}

namespace ganu::production::manufacturing {

// What the manufacturing order and the assembly note have alike, on the note window: a product header over a line
// grid whose column 1 is the item text of a bill-of-materials line, the product pick behind "品項選取" and the item
// pick inside the grid, the explosion command, and the save's check of the item texts.
class ProductionWindow : public documents::NoteWindow {
  Q_OBJECT

 public:
  QComboBox* Comb0 = nullptr;        // 單位
  QPushButton* Command1 = nullptr;   // 品項選取
  QPushButton* Command2 = nullptr;   // the explosion into lines

 protected:
  static constexpr int kItemColumn = 1;

  // `findSetting` names the search dialog's remembered settings; `widthsKey` (section Mark) the line widths of
  // columns 1 to 6. The window opens 10 twips from the top of the screen, at its left edge.
  ProductionWindow(Parameters parameters, const QString& findSetting, const QString& widthsKey,
                   QWidget* parent = nullptr);

  // The item pick of the current line (column 1, adding or editing): the picked product replaces the line's item
  // text behind its branch mark (`leadingBlank` as pickedItemText takes it). The picked code; empty when nothing
  // changed.
  QString pickCurrentLineItem(bool leadingBlank);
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
  // The field map of the header: 編號, 產品號, 產品名, 製單員, 部門, then `ownTexts`, 備註 (Txt(noteIndex)), the quantity
  // in `quantityColumn`, 完成數量, 日期 and 生產單位. The window adds its own fields before setting it.
  records::FieldMap* mapProductFields(std::span<QLineEdit*> txt, int noteIndex,
                                      const std::vector<std::pair<QString, QLineEdit*>>& ownTexts,
                                      const QString& quantityColumn);
  // The wiring of the header and lines: the line rules (item pick, entry row), the find box, F4 to the lines, the date and department pickers, the Enter chain
  // (number, date, product, quantity, maker, lines; department back to the number; then `ownChain`), the header
  // function keys of every box, and the two commands.
  void wireProductHeader(std::span<QLineEdit*> txt, const std::vector<std::pair<QWidget*, QWidget*>>& ownChain);
  // The typing starts in the date box, the first header box open to typing (the number is drawn), so Tab walks the
  // header from there as it lies: 訂單編號, the product with 品項選取, the quantities, 製單員, 部門, 備註, the lines.
  QWidget* firstBoxToFill() const override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // "品項選取" (also F3 in the product code box while adding or editing) and the explosion command.
  virtual void pickProduct() = 0;
  virtual void explodeLines() = 0;
  // The item pick of the current line (F3 or a double click on the item column).
  virtual void pickLineItem() = 0;

 private:
  QLineEdit* productBox_ = nullptr;  // Txt(1)
};

}  // namespace ganu::production::manufacturing
