#include "polt/queue/frmMRP_WorkO.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/services/Services.h"
#include "polt/core/PoltSettings.h"
#include "polt/shell/Named.h"

namespace polt::queue {

using shell::named;

frmMRP_WorkO::frmMRP_WorkO(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMRP_WorkO"));
  setWindowTitle(QStringLiteral("排序"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* grid = new QGridLayout(this);
  const char* labels[] = {"主要鍵", "次要鍵", "第三鍵"};
  const SortKey preselected[] = {SortKey::Stage, SortKey::DueDate, SortKey::Customer};
  for (int i = 0; i < 3; ++i) {
    grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), i, 0);
    // The lists accept only their items: a key is never typed.
    auto* box = named(new QComboBox(this), QStringLiteral("CmbSort_%1").arg(i));
    for (const SortKey key : {SortKey::None, SortKey::Stage, SortKey::DueDate, SortKey::Customer})
      box->addItem(sortKeyCaption(key), int(key));
    box->setCurrentIndex(box->findData(int(preselected[i])));
    CmbSort[size_t(i)] = box;
    grid->addWidget(box, i, 1);
  }
  Check1 = named(new QCheckBox(QStringLiteral("預覽排序結果"), this), QStringLiteral("Check1"));
  Check1->setChecked(poltSetting(QStringLiteral("PWorkS")) == QLatin1String("1"));
  grid->addWidget(Check1, 3, 0, 1, 2);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  grid->addWidget(line, 4, 0, 1, 2);
  Command1 = named(new QPushButton(QStringLiteral("確  定 (&Y)"), this), QStringLiteral("Command1"));
  Command2 = named(new QPushButton(QStringLiteral("取 消 (&C)"), this), QStringLiteral("Command2"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  grid->addLayout(buttons, 5, 0, 1, 2);
  connect(Check1, &QCheckBox::clicked, this,
          [](bool on) { rememberPoltSetting(QStringLiteral("PWorkS"), on ? QStringLiteral("1") : QStringLiteral("0")); });
  connect(Command1, &QPushButton::clicked, this, &frmMRP_WorkO::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, [this] {
    WorksYN = 0;
    reject();
  });
}

void frmMRP_WorkO::Command1_Click() {
  std::array<SortKey, 3> k{};
  for (int i = 0; i < 3; ++i) k[size_t(i)] = SortKey(CmbSort[size_t(i)]->currentData().toInt());
  QString refusal;
  if (k[0] == SortKey::None)
    refusal = QStringLiteral("主要鍵不可為 < 無 >");
  else if (k[2] != SortKey::None && k[1] == SortKey::None)
    refusal = QStringLiteral("請先選擇主要鍵及次要鍵!");
  else if (k[0] == k[1] || k[0] == k[2] || (k[1] != SortKey::None && k[1] == k[2]))
    refusal = QStringLiteral("條件重複!");
  if (!refusal.isEmpty()) {
    platform::inform(refusal, QStringLiteral("條件錯誤"));
    return;
  }
  keys.clear();
  QStringList terms;
  for (const SortKey key : k)
    if (key != SortKey::None) {
      keys.push_back(key);
      terms << SortKeyTerm(sortKeyCaption(key));
    }
  WkOrder = terms.join(QStringLiteral(", "));
  WorksYN = 1;
  accept();
}

}  // namespace polt::queue
