#pragma once
#include <QDialog>
#include <QString>
#include <array>

#include "ganu/finance/statements/StatementKinds.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ganu::finance::statements {

// "簡易票據收付狀況": the cheque data a statement was settled with (date of receipt or payment, due date, cheque
// number, account, paying bank, note), shown for one statement; nothing is written back.
class frmFCkRacSk : public QDialog {
  Q_OBJECT

 public:
  // SkKg 0 a receivable statement, any other value a payable one; SkNum its number.
  explicit frmFCkRacSk(int skKg = 0, const QString& skNum = {}, QWidget* parent = nullptr);

  int SkKg = 0;
  QString SkNum;

  std::array<QLabel*, 6> LabPRT{};
  std::array<QLineEdit*, 6> Txt{};
  QPushButton* Cmd_Quit = nullptr;

  // The label of the first date, then the boxes emptied and filled from the statement of SkNum (none: empty).
  void ShowStatementCheque();

 protected:
  void showEvent(QShowEvent* event) override;
};

// The cheque view of statement `number` of the kind, modally over `parent`.
void ShowStatementCheque(StatementKind kind, const QString& number, QWidget* parent = nullptr);

}  // namespace ganu::finance::statements
