#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/settings/Settings.h"

class QBoxLayout;
class QComboBox;
class QDialog;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace grid {
class FlexGrid;
}

// The column layout of a printout, shared by the layout editors of the half-page trade documents, the statement
// details and the A4 quotation: per column a show flag, a caption and a width in twips, and one font size, kept
// as four settings values ("1,0,1,", "日期,單據號碼,", "1000,1425,", "11"). A list is split at its commas and
// field n belongs to column n.

namespace ganu::print::staging {

struct LayoutColumn {
  QString fieldName;
  QString defaultCaption;
  double defaultWidth = 0;
  bool defaultShown = true;
};

struct ColumnValues {
  bool shown = true;
  QString caption;
  double width = 0;
};

// The settings keys of one layout.
struct LayoutKeys {
  QString section;
  QString flags, captions, widths, fontSize;
};

// The fields of a stored list (split at the commas; the empty field after the last comma is not counted).
QStringList listFields(const QString& stored);
// The columns from stored lists. A list with fewer fields than columns (written by hand or by an older layout)
// gives the missing columns their defaults; a flag other than "1" is unticked; a width is the numeric value of
// its field. An absent key is an empty text here: every column takes its default.
std::vector<ColumnValues> readColumns(const std::vector<LayoutColumn>& columns, const QString& flags,
                                      const QString& captions, const QString& widths);
QString flagsList(const std::vector<ColumnValues>& values);
QString captionsList(const std::vector<ColumnValues>& values);
QString widthsList(const std::vector<ColumnValues>& values);
// The total width: the widths of the shown columns, the running sum held as a whole number after each addition
// (halves to the even one).
int totalWidth(const std::vector<ColumnValues>& values);
// A font size as the box shows it: the stored size when it is one of 8 to 12, otherwise 11.
QString fontSizeShown(const QString& stored);

// The grid part of a layout editor: the grid (tick "顯示", field name, caption "顯示名稱", width "寬度"), the font
// size box "字型大小：" with 8 to 12, the total beside "合計寬度：" and the defaults button "預設值(&N)".
// A caption edit turns a comma into "，", since the list format has no escape for it; a width edit keeps the
// numeric value of the text, a negative width becoming 0.
class ColumnLayoutPanel : public QWidget {
  Q_OBJECT

 public:
  // `suffix` follows the control names ("" gives fa, Combo1, LabAm, Command5 for the statement and quotation
  // editors; the trade-document editor numbers them per style). `gridWidths` in twips for the four columns.
  ColumnLayoutPanel(QWidget* parent, std::vector<LayoutColumn> columns, const QString& gridName,
                    const QString& comboName, const QString& totalName, const QString& defaultsName,
                    const QList<int>& gridWidths, const QString& totalTip);

  // Reads the four keys; an absent key gives every column its default, an absent font size 11.
  void load(const LayoutKeys& keys);
  void store(const LayoutKeys& keys) const;
  // Ticks the columns shown by default (a column hidden by default keeps its tick), the default captions and
  // widths; the font size stays.
  void restoreDefaults();
  void setColumns(std::vector<LayoutColumn> columns);  // the field names shown (current product terms)

  std::vector<ColumnValues> values() const;
  int total() const;
  void updateTotal();

  grid::FlexGrid* grid;
  QComboBox* fontSize;
  QLabel* totalLabel;
  QPushButton* defaults;

 private:
  void layOutGrid();
  void showValues(const std::vector<ColumnValues>& values);
  std::vector<LayoutColumn> columns_;
};

// A number box with its spinner: the box and the up and down arrows, named like the window names them. The
// arrows take no focus, so that Tab goes from box to box and the typing stays in the box.
struct SpinBox {
  QLineEdit* box = nullptr;
  QToolButton* up = nullptr;
  QToolButton* down = nullptr;
};
// Makes the box with its tool tip and its two arrows, and a widget holding the three.
SpinBox makeSpinBox(QWidget* parent, const QString& boxName, const QString& spinnerName, const QString& toolTip,
                    QWidget** holder);

// The three buttons of a settings window: 確定 (CmdOK), 套用 (CmdKs), 取消 (CmdCan).
struct SettingsButtons {
  QPushButton* ok = nullptr;
  QPushButton* apply = nullptr;
  QPushButton* cancel = nullptr;
};
// Made in a row at the bottom of `column`: 確定 checks, stores and closes; 套用 checks and stores; 取消 closes
// without storing. A failed check has shown its message and stores nothing. The settings `store` saves inside the
// save it is handed reach the file together; a file that cannot be written is told and keeps the window open.
SettingsButtons makeSettingsButtons(QDialog* window, QBoxLayout* column, std::function<bool()> check,
                                    std::function<void(const platform::SettingsSave&)> store);
// A check failure's box: the text with the information icon and OK.
bool refuse(const QString& text, const QString& title);

}  // namespace ganu::print::staging
