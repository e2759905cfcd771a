#pragma once
#include <QString>
#include <array>
#include <set>
#include <vector>

#include "ganu/documents/LineImportDialog.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace ganu::sales::conversions {

// What the two whole-document conversions share (an order into a delivery note, a quotation into an order): the
// source's lines in a grid of ten columns, each row mirroring the source line of its place (a tax line stays an
// empty row) and marked "●" while no delivery took it; "整批拋轉" marking every line; the fresh-stock boxes, of which
// the second needs the first; "檢視目前庫存"; Cancel, which leaves ALShake 2; and the remembered widths and boxes.
class LineConversionDialog : public documents::LineImportDialog {
  Q_OBJECT
  Q_PROPERTY(int ALShake MEMBER ALShake)

 public:
  // Settings keys of section Trade: the widths, the two stock boxes.
  struct Keys {
    const char* widths;
    const char* freshStock;
    const char* freshStockToSource;
  };
  // One source line.
  struct Line {
    int lineNo = 0;
    QString code, name, unit, marks, note;
    double stock = 0, quantity = 0, price = 0, amount = 0;
  };

  LineConversionDialog(const Keys& keys, const QString& freshStockToSourceCaption, QWidget* parent);
  ~LineConversionDialog() override;

  // "檢視目前庫存": the stock of every listed product, and the stock after the conversion.
  void showCurrentStock();

  int ALShake = 0;  // the caller's answer: 2 after Cancel; the dialogs say what else

  std::array<QRadioButton*, 2> Op1{};  // 整批拋轉, 選擇性拋轉
  QCheckBox* Check1 = nullptr;         // 拋轉前先更新庫存
  QCheckBox* Check2 = nullptr;         // 拋轉前同時更新...庫存
  QPushButton* Command2 = nullptr;     // 檢視目前庫存
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

 protected:
  static constexpr int kCode = 1, kStock = 3, kQuantity = 4, kPrice = 6, kAmount = 7, kNewStock = 8, kLinks = 9;

  // A pair of options in a frame at the foot of the dialog, the first one chosen.
  std::array<QRadioButton*, 2> optionPair(const char* frameName, int left, const char* first, const char* second,
                                          const char* name);

  // Lays the grid out afresh, its stock columns hidden when `hideStock`.
  void layoutGrid(bool hideStock);
  // Lists the lines and returns the count of rows.
  int listLines(const std::vector<Line>& lines);
  void markAll();
  // The source line numbers of the marked rows, and whether every row is marked.
  std::set<int> markedLines() const;
  bool everyRowMarked() const;
  int lineNoOfRow(int row) const { return lineNos_[size_t(row - 1)]; }
  void storeSettings() override;

 private:
  void freshStockToggled();

  Keys keys_;
  std::vector<int> lineNos_;  // the source line's 項次 of each row (0: an empty row)
};

}  // namespace ganu::sales::conversions
