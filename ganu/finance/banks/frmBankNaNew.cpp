#include "ganu/finance/banks/frmBankNaNew.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <vector>

#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/finance/banks/BankNames.h"
#include "platform/services/Services.h"

namespace ganu::finance::banks {

frmBankNaNew::frmBankNaNew(QString bankNu, QString bankNa, QWidget* parent)
    : QDialog(parent), BankNu(std::move(bankNu)), BankNa(std::move(bankNa)) {
  setObjectName(QStringLiteral("frmBankNaNew"));
  setWindowTitle(QStringLiteral("新增銀行名稱") + QStringLiteral(" [") + session().gUserName + QStringLiteral("]"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(6000, dpi), platform::twipsToPixels(3600, dpi));
  SSTab1 = placeChild<QTabWidget>(this, QStringLiteral("SSTab1"), at(60, 60, 5880, 2820));
  auto* bankPage = new QWidget;
  auto* branchPage = new QWidget;
  SSTab1->addTab(bankPage, QStringLiteral("新增銀行名稱"));
  SSTab1->addTab(branchPage, QStringLiteral("新增分行名稱"));

  const auto labelled = [&](QWidget* page, const QString& name, int top, const char* label, int width) {
    placeChild<QLabel>(page, name + QStringLiteral("Label"), at(120, top + 30, 1200, 300), QString::fromUtf8(label));
    return placeChild<QLineEdit>(page, name, at(1380, top, width, 330));
  };
  Txt1[0] = labelled(bankPage, QStringLiteral("Txt1_0"), 240, "銀行代號：", 1200);
  Txt1[1] = labelled(bankPage, QStringLiteral("Txt1_1"), 660, "簡稱：", 2000);
  Txt1[2] = labelled(bankPage, QStringLiteral("Txt1_2"), 1080, "名稱：", 4200);
  Chk1 = placeChild<QCheckBox>(bankPage, QStringLiteral("Chk1"), at(1380, 1500, 1500, 330), QStringLiteral("常用"));

  Lab = placeChild<QLabel>(branchPage, QStringLiteral("Lab"), at(120, 90, 5500, 300),
                           QStringLiteral("新增【") + BankNa + QStringLiteral("】分行資料："));
  Txt2[0] = labelled(branchPage, QStringLiteral("Txt2_0"), 480, "分行代號：", 1200);
  Txt2[1] = labelled(branchPage, QStringLiteral("Txt2_1"), 900, "簡稱：", 2000);
  Txt2[2] = labelled(branchPage, QStringLiteral("Txt2_2"), 1320, "分行名稱：", 4200);
  Txt2[3] = labelled(branchPage, QStringLiteral("Txt2_3"), 1740, "電話：", 4200);
  Chk2 = placeChild<QCheckBox>(branchPage, QStringLiteral("Chk2"), at(1380, 2160, 1500, 330), QStringLiteral("常用"));

  Cmd_Ok = placePictureButton(this, QStringLiteral("Cmd_Ok"), at(3960, 3000, 900, 480), QStyle::SP_DialogOkButton,
                              QStringLiteral("新增"));
  Cmd_Cancel = placePictureButton(this, QStringLiteral("Cmd_Cancel"), at(5040, 3000, 900, 480),
                                  QStyle::SP_DialogCancelButton, QStringLiteral("取消"));
  for (QPushButton* b : {Cmd_Ok, Cmd_Cancel}) b->setAutoDefault(false);

  BankNa.clear();
  for (QLineEdit* box : Txt1) box->installEventFilter(this);
  for (QLineEdit* box : Txt2) box->installEventFilter(this);
  Chk1->installEventFilter(this);
  Chk2->installEventFilter(this);
  connect(Cmd_Ok, &QPushButton::clicked, this, &frmBankNaNew::add);
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The first page shows a bank's boxes, the second a branch's: the typing starts in the page's code box.
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) { (page == 0 ? Txt1[0] : Txt2[0])->setFocus(); });
  // Without a bank to add a branch to, only a bank can be added.
  SSTab1->setTabEnabled(1, !BankNu.isEmpty());
  SSTab1->setCurrentIndex(BankNu.isEmpty() ? 0 : 1);
}

void frmBankNaNew::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  (SSTab1->currentIndex() == 0 ? Txt1[0] : Txt2[0])->setFocus();
}

void frmBankNaNew::add() {
  std::optional<NameRefusal> refusal;
  const bool bank = SSTab1->currentIndex() == 0;
  try {
    refusal = bank ? AddBank(Txt1[0]->text(), Txt1[1]->text(), Txt1[2]->text(), Chk1->isChecked())
                   : AddBranch(BankNu, Txt2[0]->text(), Txt2[1]->text(), Txt2[2]->text(), Txt2[3]->text(),
                               Chk2->isChecked());
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(","), QString());
    return;
  }
  if (refusal) {
    platform::inform(refusal->text, refusal->title);
    QLineEdit* code = bank ? Txt1[0] : Txt2[0];
    code->setFocus();
    return;
  }
  BankNa = QStringLiteral("AD");
  accept();
}

bool frmBankNaNew::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return QDialog::eventFilter(watched, event);
  // Enter walks the page's boxes; on the tick box it adds.
  const std::vector<QWidget*> chain = SSTab1->currentIndex() == 0
                                          ? std::vector<QWidget*>{Txt1[0], Txt1[1], Txt1[2], Chk1}
                                          : std::vector<QWidget*>{Txt2[0], Txt2[1], Txt2[2], Txt2[3], Chk2};
  for (size_t i = 0; i < chain.size(); ++i) {
    if (chain[i] != watched) continue;
    if (i + 1 < chain.size())
      chain[i + 1]->setFocus();
    else
      add();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ganu::finance::banks
