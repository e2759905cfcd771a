#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "ganu/documents/DocumentLines.h"
#include "ganu/documents/NoteWindow.h"
#include "ganu/records/LineMap.h"

namespace ganu::documents {

// What a product note reads of its settings and how its lines are entered.
struct NoteEntry {
  QString pickKind;          // the product picker's kind for this note ("領料", "入庫", "驗貨")
  QString settingsPrefix;    // Trade keys: <prefix>ANum number mode, <prefix>LHW row height, <prefix>LFontSize,
                             // <prefix>LW width mode
  bool fontSizeSetting = true;      // the grid's font size is a setting; otherwise 12 points
  bool widthsAtEveryClose = false;  // the line widths are stored at every close, whatever the width mode
  int stockColumn = -1;      // the line column whose figure a new product takes as its stock (-1: 0)
};

// A note whose lines are products (the requisition, stock-in and inspection notes): the note window with the
// document lines' entry (lookup and picker, Del, F3, F7, F8, the entry row, sorting), the note's numbers of the day
// (GetNextAddlDocNo under today's ROC date), its settings (number mode, row height, font size, the date box's F3,
// remembered widths), the save's checks (number, line codes, the offer of unknown products in rounds, a number
// another workstation took meanwhile: refused with number mode 0, else the next free one) and the settings command.
class ProductNoteWindow : public NoteWindow {
  Q_OBJECT

 public:
  // The settings dialog shown by 設定, and the add-products dialog shown for each round of unknown products;
  // replaced in tests.
  std::function<void(QWidget* parent)> settingsDialog;
  std::function<void(QWidget* parent)> addProductsDialog;

  DocumentLines* lines() const { return lines_; }
  int numberMode() const { return numberMode_; }
  int rowHeight() const { return rowHeight_; }
  int gridFontSize() const { return fontSize_; }
  int widthMode() const;

 protected:
  ProductNoteWindow(Parameters parameters, NoteLayout layout, NoteEntry entry, QWidget* parent = nullptr);

  const NoteEntry& noteEntry() const { return entry_; }
  // The lines over `table`: the grid's layout (`layout`, run before every reset and load), the map's columns and
  // where the document lines find each part of a line. `context` adds the window's own rules; mode and pick kind
  // are set here.
  // `ownLineLoaded` fills the window's computed cells of a stored line just loaded.
  void setUpLines(records::LineTable table, std::vector<records::LineColumn> columns, LineColumns where,
                  LineContext context, std::function<void()> layout, std::function<void(int row)> ownLineLoaded = {});
  // Reads the number mode, the row height, the font size and the date box's F3 flag.
  virtual void loadNoteSettings();

  QString proposeNumber() override;
  bool validateSave() override;
  bool storeWidthsOnClose() const override;
  void runSettings() override;
  void applyModeEditability(records::RecordMode mode) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  NoteEntry entry_;
  DocumentLines* lines_ = nullptr;
  int numberMode_ = 1;
  int rowHeight_ = 300;
  int fontSize_ = 12;
  bool dateKeyF3_ = true;
};

}  // namespace ganu::documents
