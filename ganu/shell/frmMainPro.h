#pragma once
#include <QWidget>

class QLabel;
class QToolButton;

namespace grid {
class FlexGrid;
}

namespace ganu::shell {

// The start-up bulletin pop-up "公佈欄訊息": the signed-in user's newest bulletin entries, newest first (as many
// as Sys/Promulgate says; older ones are purged as it lists them), with tick boxes to delete entries. It
// remembers where it stood (Settings/MainPro_Top, MainPro_Left, in twips). The list follows the window's size;
// its rows are as high as their message and poster lines need.
//
// Keys: arrows move in the list and Space ticks, Delete (or Enter on the delete label) deletes the ticked
// entries, Tab moves on to the delete label and the quit button, Esc closes the window.
class frmMainPro : public QWidget {
  Q_OBJECT

 public:
  explicit frmMainPro(QWidget* parent = nullptr);

  // The list's columns: the row header, the tick, the date, the content and its poster, the hidden entry number.
  enum Col { ColNo, ColTick, ColDate, ColContent, ColNumber, ColCount };

  grid::FlexGrid* fa;
  QLabel* Label1;      // "刪  除"
  QToolButton* Cmd_Quit;

  // Lists the entries anew (with the purge).
  void listEntries();
  // Deletes the ticked entries after asking.
  void deleteTicked();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Widths of the date and message columns and the rows' heights from the texts and the list's width.
  void fitColumns();
};

}  // namespace ganu::shell
