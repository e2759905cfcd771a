#pragma once
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "ganu/records/RecordWindow.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Report.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ganu::documents {

// One column of a note's line grid: its caption and alignment.
struct NoteColumn {
  const char* caption;
  grid::Align align;
};

// Where a note keeps what it remembers and how it opens.
struct NoteLayout {
  QString findSetting;         // the remembered settings of the document search behind 查詢
  QString widthsSection;       // the settings section and key of the remembered line widths
  QString widthsKey;
  int widthColumns = 6;        // grid columns 1 .. n whose widths are remembered
  int codeColumn = 1;          // the line column whose text the save checks for '
  std::optional<int> topTwips; // the restored position: this far from the top of the screen, at its left edge
};

// A note: a document of the shop or the stock room without partner, money or header pages. A header frame
// (Frame1) over a line frame (Frame2) holding the grid `fa`; the number, a date box with its picker, a department
// picker, the find box, the header's Enter chain and phrase keys, F4 to the lines, the document search behind 查詢,
// the save's checks of the number and the line codes, the remembered line widths, the print steps, and a line frame
// that takes the height below the header. The window adds its own fields, columns, texts and rules.
class NoteWindow : public records::RecordWindow {
  Q_OBJECT

 public:
  QLineEdit* MBox_Imp0 = nullptr;
  QPushButton* Cmd_Date0 = nullptr;  // the date picker
  QPushButton* Cmd_Part = nullptr;   // the department picker
  QLineEdit* TxtFind = nullptr;      // find box
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  grid::FlexGrid* fa = nullptr;

  // The product pick (the quick pick of products): code and name, both empty when nothing was picked. Replaced in
  // tests.
  std::function<std::pair<QString, QString>(QWidget* parent)> productPick;
  // The document search dialog behind 查詢: the chosen number, none when closed without a choice. Replaced in tests.
  std::function<std::optional<QString>(QWidget* parent)> findDialog;

 protected:
  NoteWindow(Parameters parameters, NoteLayout layout, QWidget* parent = nullptr);

  const NoteLayout& noteLayout() const { return layout_; }

  // The number filled, and no line code holding '.
  bool validateSave() override;
  // "編號空白,請重新輸入!" when the number box is empty, the focus in it.
  bool checkNumberFilled();
  // A line text of column `col` holding ' stops the save with the cell current.
  bool checkLineTexts(int col);
  std::optional<QString> chooseRecordToFind() override;
  // The line widths are stored when the window closes, unless storeWidthsOnClose says otherwise.
  void windowClosing() override;
  virtual bool storeWidthsOnClose() const { return true; }
  // The widths of grid columns 1 .. widthColumns, each followed by ",", into the remembered widths.
  void storeLineWidths();
  // A window of 6000 twips or more gives the line frame and its grid the height below the header.
  void resizeEvent(QResizeEvent* event) override;

  // The product picked while adding or editing; nothing in browse mode or when nothing was picked.
  std::optional<std::pair<QString, QString>> pickedProduct();
  // Lays the line grid out empty: `columns` with column 0 first, the remembered widths of columns 1 to
  // `shownColumns` (`defaults` until the user keeps others, `fallbackWidth` past their end), the columns after
  // them hidden; the grid's font `fontSize` points.
  void layoutLineColumns(const std::vector<NoteColumn>& columns, int shownColumns, const QString& defaults,
                         int fallbackWidth, int fontSize = 10);
  // Keeps the line grid's columns up to the system's locked column (gTLockCol) in view when the grid scrolls
  // sideways, for the notes whose grids lock them.
  void freezeLeadingLineColumns();

  // --- Building the form (twips) ----------------------------------------------------------------------------------
  // The header frame `caption` and the line frame (caption `linesCaption`).
  void placeFrames(const QString& caption, QRect header, const QString& linesCaption, QRect lines);
  // The grid `fa` inside the line frame; placed after the header's boxes, so that Tab reaches it after them.
  void placeLineGrid(QRect grid);
  // A label and a box Txt(i) of the header frame.
  QLabel* headerLabel(const char* text, int x, int y, int w);
  QLineEdit* headerBox(std::span<QLineEdit*> txt, int i, int x, int y, int w);
  // The date box MBox_Imp0 at (x, y), `width` wide, with its picker button at its right.
  void placeDateBox(int x, int y, int width = 1200);
  // The department picker button Cmd_Part at (x, y).
  void placeDepartmentButton(int x, int y);
  // "編號查詢：" and the find box TxtFind on the window, the label at `labelLeft`, the box at `boxLeft`.
  void placeFindBox(int labelLeft, int boxLeft, int top, int boxWidth = 1980);
  // The wiring of the header: the find box, F4 to the lines, the date and department pickers (the picked name into
  // `department`), the Enter chain `enter` (box, next) while adding or editing, F5 and F6 in every box of `txt`.
  // Tab walks the header as its controls lie, or along the Enter chain from the first pair's box (as in the trade
  // documents, orderTabsByEnter).
  enum class TabWalk { AsPlaced, AlongEnter };
  void wireNoteHeader(std::span<QLineEdit*> txt, QLineEdit* department,
                      const std::vector<std::pair<QWidget*, QWidget*>>& enter, TabWalk tabs = TabWalk::AsPlaced);

  // The print options for `title`, then the printout `build` gives.
  void printLines(const QString& title, const std::function<report::Report()>& build);

 private:
  NoteLayout layout_;
};

}  // namespace ganu::documents
