#pragma once
#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
namespace grid {
class FlexGrid;
}

namespace ganu::dialogs {

// The spreadsheet-export dialog "轉 Excel 功能" of the query dialogs: asks for a title line, a footer line, a folder
// and a file name, and hands them back; it writes nothing itself. The caller sets sExcelHand1 to its table name,
// shows the dialog modally, stops when sExcelFileNa is empty, and otherwise writes its grid with ExportGridToXls
// (exportGrid() does all of this). The folder is remembered per user (Settings/DefExcelDir) whenever the dialog
// closes, even when the export is cancelled. The file name must be a plain name: one with a path in it
// ("../outside") is refused and the dialog stays open.
class frmToExcel : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString sExcelHand1 MEMBER sExcelHand1)
  Q_PROPERTY(QString sExcelHand2 MEMBER sExcelHand2)
  Q_PROPERTY(QString sExcelFileNa MEMBER sExcelFileNa)

 public:
  explicit frmToExcel(QWidget* parent = nullptr);

  QString sExcelHand1;   // in: the default title and file name; out: the title line, set only by OK
  QString sExcelHand2;   // out: the footer line, set only by OK
  QString sExcelFileNa;  // out: folder and file name without extension; "" = cancelled

  QLineEdit* Txt1;  // title line
  QLineEdit* Txt2;  // footer line
  QLineEdit* Txt3;  // file name
  QLineEdit* Txt4;  // folder (changed by the browse button only)
  QPushButton* Command3;
  QPushButton* Cmd_Ok;
  QPushButton* Cmd_Cancel;

  // The folder browser of "..."; no value when the user cancels. Replaceable (tests).
  static std::function<std::optional<QString>(QWidget* parent, const QString& start)> browseFolder;

  // The query dialogs' export: asks with this dialog, then writes the grid's file (`title` is the table name).
  static void exportGrid(const grid::FlexGrid& grid, const QString& title, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void browse();
  void confirm();
};

}  // namespace ganu::dialogs
