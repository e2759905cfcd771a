#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu {
class PickBuffer;
}

namespace ganu::documents {

// A chooser that asks which source line a removed document line meant, when several source lines hold the
// document's mark. It follows the line-chooser protocol of the exchange buffer: slot 0 describes the removed line,
// slots 1 to gPickCnt the candidates, one block per column; the answer (document number, line number) goes to slot 0
// of blocks 0 and 1. The first candidate is preset, so closing the window with its close box answers with it,
// unless the chooser may be declined: then its cancel button and its close box empty the answer.
class DeletedLineChooser : public QDialog {
  Q_OBJECT

 public:
  struct Column {
    QString caption;
    int width = 0;  // twips
    bool right = false;
  };
  struct Texts {
    QString caption;
    QString leadIn;
    QString closing;
  };

  QLabel* Label1 = nullptr;
  grid::FlexGrid* fa = nullptr;
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;  // declinable choosers only

  // Lays the grid out, writes the texts and the candidates and presets the answer (done when shown).
  void load();
  // OK: the current row's document number and line number become the answer; the dialog closes.
  void confirm();
  // Cancel of a declinable chooser: the answer names no candidate; the dialog closes.
  void decline();

 protected:
  // `widthKey`: the Trade key of the remembered widths, read and never written; `declinable`: a cancel button.
  DeletedLineChooser(QWidget* parent, int innerHeight, int top, QString widthKey = QStringLiteral("DvrDelEwLWs"),
                     bool declinable = false);
  virtual std::vector<Column> columns() const = 0;
  virtual Texts texts() const = 0;
  // The removed line as the text names it: by default its row (block 5), then code, name, quantity and unit.
  virtual QString removedLine(const PickBuffer& buf) const;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void answerWithRow(int row);
  int lineNoColumn() const { return int(columns().size()); }
  QString widthKey_;
  bool answered_ = false;
};

}  // namespace ganu::documents
