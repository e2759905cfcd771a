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

namespace ganu::delivery {

// The two choosers that ask which source line a deleted delivery line meant, when several lines of the same
// customer and product hold the note's mark. Both follow the line-chooser protocol of the exchange buffer: slot 0
// describes the deleted line (code, name, -, quantity, unit, row number in blocks 0 to 5), slots 1 to gPickCnt the
// candidates, one block per column; the answer (document number, line number) goes to slot 0 of blocks 0 and 1.
// The first candidate is preset, so closing the window with its close box answers with it. Neither dialog has a
// cancel button.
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

  // Lays the grid out, writes the texts and the candidates and presets the answer (done when shown).
  void load();
  // OK: the current row's document number and line number become the answer; the dialog closes.
  void confirm();

 protected:
  DeletedLineChooser(QWidget* parent, int innerHeight, int top);
  virtual std::vector<Column> columns() const = 0;
  virtual Texts texts() const = 0;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void answerWithRow(int row);
  int lineNoColumn() const { return int(columns().size()); }
};

// "刪除出貨單明細同時刪除託工單紀錄": work-order lines. sInKg "進貨單" switches to receipt mode for the goods
// receipt's requisition lines; any other value is delivery mode. sInKg keeps its value between uses.
class frmDvrDelEw : public DeletedLineChooser {
  Q_OBJECT
  Q_PROPERTY(QString sInKg MEMBER sInKg)

 public:
  explicit frmDvrDelEw(QWidget* parent = nullptr);
  QString sInKg;

 protected:
  std::vector<Column> columns() const override;
  Texts texts() const override;

 private:
  bool receiptMode() const { return sInKg == QStringLiteral("進貨單"); }
};

// "刪除出貨單明細同時刪除訂單紀錄": order lines.
class frmDDvrDelOd : public DeletedLineChooser {
  Q_OBJECT

 public:
  explicit frmDDvrDelOd(QWidget* parent = nullptr);

 protected:
  std::vector<Column> columns() const override;
  Texts texts() const override;
};

}  // namespace ganu::delivery
