#include "polt/reports/frmTxt.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/Session.h"
#include "polt/reports/WindowParts.h"
#include "polt/shell/Named.h"

namespace polt::reports {

namespace {

// The columns of the phrase grid this window reads back.
namespace phrasecol {
constexpr int kCode = 0, kPhrase = 1;
}

}  // namespace

using shell::named;

frmTxt::frmTxt(quint8 hav, QWidget* parent) : QDialog(parent), mHav(hav) {
  setObjectName(QStringLiteral("frmTxt"));
  setWindowTitle(QStringLiteral("辭庫片語"));
  DataGrid1 = named(new grid::FlexGrid(this), QStringLiteral("DataGrid1"));
  DataGrid1->setFixedCols(0);
  DataGrid1->setCols(2);
  DataGrid1->setTextMatrix(0, 0, QStringLiteral("編號"));
  DataGrid1->setTextMatrix(0, 1, QStringLiteral("片語"));
  DataGrid1->setColWidth(0, 1700);
  DataGrid1->setColWidth(1, 6700);
  DataGrid1->setEditable(grid::EditMode::KeyboardMouse);
  DataGrid1->setStyleSheet(QStringLiteral("QTableView { background: #E8FFFF }"));
  Text1[0] = named(new QLineEdit(this), QStringLiteral("Text1_0"));
  Text1[1] = named(new QLineEdit(this), QStringLiteral("Text1_1"));
  Command3 = named(new QPushButton(QStringLiteral("取      回"), this), QStringLiteral("Command3"));
  Command1 = named(new QPushButton(QStringLiteral("存    檔"), this), QStringLiteral("Command1"));
  Command2 = named(new QPushButton(QStringLiteral("離    開"), this), QStringLiteral("Command2"));
  for (QPushButton* b : {Command3, Command1, Command2}) b->setAutoDefault(false);
  Command3->setVisible(mHav != 0);
  auto* layout = new QGridLayout(this);
  layout->addWidget(DataGrid1, 0, 0, 1, 7);
  layout->addWidget(new QLabel(QStringLiteral("僅列出編號："), this), 1, 0);
  layout->addWidget(Text1[0], 1, 1);
  layout->addWidget(new QLabel(QStringLiteral("片語："), this), 1, 2);
  layout->addWidget(Text1[1], 1, 3);
  layout->addWidget(Command3, 1, 4);
  layout->addWidget(Command1, 1, 5);
  layout->addWidget(Command2, 1, 6);
  resize(860, 480);
  // The phrases listed are the dialog's opening read: a file held or damaged is said once, and the dialog does not
  // open; the list's other failures are its own to say, and the dialog opens with an empty grid.
  platform::openingRead(*this, [this] { refill(); },
                    [](const std::exception& e) { reportFailure(e, QStringLiteral("錯誤")); });
  // A typed line in the empty last line becomes a row; a new empty line follows it.
  DataGrid1->onAfterEdit = [this](int row, int) {
    if (row == DataGrid1->Rows() - 1) DataGrid1->setRows(DataGrid1->Rows() + 1);
  };
  DataGrid1->onKeyDown = [this](QKeyEvent* key) {
    const int row = DataGrid1->Row();
    if (key->key() != Qt::Key_Delete || row < 1 || row >= DataGrid1->Rows() - 1) return false;
    DataGrid1->RemoveItem(row);
    return true;
  };
  connect(Text1[0], &QLineEdit::textChanged, this, &frmTxt::refill);
  connect(Text1[1], &QLineEdit::textChanged, this, &frmTxt::refill);
  connect(Command3, &QPushButton::clicked, this, &frmTxt::Command3_Click);
  connect(Command1, &QPushButton::clicked, this, &frmTxt::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void frmTxt::refill() {
  platform::readSayingFailures(*this, [&] {
    listed_ = phrases(*openDatabase(), Text1[0]->text(), Text1[1]->text());
  }, [&](const std::exception& e) {
    reportFailure(e, QStringLiteral("錯誤"));
    listed_.clear();
  }, platform::keepsFromOpening);
  DataGrid1->setRows(int(listed_.size()) + 2);
  for (size_t i = 0; i < listed_.size(); ++i) {
    DataGrid1->setTextMatrix(int(i) + 1, 0, listed_[i].number);
    DataGrid1->setTextMatrix(int(i) + 1, 1, listed_[i].text);
    DataGrid1->setRowData(int(i) + 1, listed_[i].row);
  }
  DataGrid1->setTextMatrix(DataGrid1->Rows() - 1, 0, QString());
  DataGrid1->setTextMatrix(DataGrid1->Rows() - 1, 1, QString());
  DataGrid1->setRowData(DataGrid1->Rows() - 1, QVariant());
  if (DataGrid1->Rows() > 1) DataGrid1->select(1, phrasecol::kPhrase);
}

void frmTxt::Command3_Click() {
  const int r = DataGrid1->Row();
  if (r < 1 || !insertPhrase) return;
  insertPhrase(DataGrid1->TextMatrix(r, phrasecol::kPhrase) + QStringLiteral("\r\n"));
}

void frmTxt::Command1_Click() {
  std::vector<Phrase> now;
  for (int r = 1; r < DataGrid1->Rows(); ++r) {
    const Phrase p{DataGrid1->TextMatrix(r, phrasecol::kCode), DataGrid1->TextMatrix(r, phrasecol::kPhrase),
                   DataGrid1->RowData(r).toLongLong()};
    // A read phrase emptied in both cells stays a row (it is changed, not removed); an empty new line is nothing.
    if (p.row != 0 || !p.number.isEmpty() || !p.text.isEmpty()) now.push_back(p);
  }
  try {
    savePhrases(*openDatabase(), listed_, now);
  } catch (const std::exception& e) {
    reportFailure(e, QStringLiteral("錯誤"));
    return;
  }
  // The rows as stored now, added phrases with their rows, so that the next save knows them.
  refill();
  platform::inform(QStringLiteral("儲存完成"), QStringLiteral("完成"));
}

}  // namespace polt::reports
