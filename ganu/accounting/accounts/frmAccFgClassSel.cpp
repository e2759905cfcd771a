/*
 * Runs a search dialog in which each change of a box queries the accounts again and refills both
 * found_ and the list. Grid row r shows found_[r - 1], so the two must change together. A pick
 * copies its account from found_, not from the cells, into picked_ and the session's pick buffer,
 * then closes the dialog. Accepting and rejecting both pass through done(), which remembers the
 * summary tick.
 */
#include "ganu/accounting/accounts/frmAccFgClassSel.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/errors/NumberedError.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::accounts {

namespace {

// Down in a search box moves to the list.
class DownToList : public QObject {
 public:
  DownToList(QObject* parent, grid::FlexGrid* list) : QObject(parent), list_(list) {}

 protected:
  // Returning true swallows the key, so the box does not handle Down itself. With no account found
  // only the header row exists, and just the focus moves.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Down) return false;
    list_->setFocus();
    if (list_->Rows() > 1) list_->select(1, 1);
    return true;
  }

 private:
  grid::FlexGrid* list_;
};

}  // namespace

frmAccFgClassSel::frmAccFgClassSel(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAccFgClassSel"));
  setWindowTitle(QStringLiteral("會計科目快速輸入"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(7200, dpi), platform::twipsToPixels(5400, dpi));
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), at(60, 90, 1800, 300), QStringLiteral("請輸入速查資料："));
  TxtCode = placeChild<QLineEdit>(this, QStringLiteral("Txt0"), at(1860, 60, 1500, 330));
  TxtCode->setToolTip(QStringLiteral("輸入速查科目編號"));
  TxtName = placeChild<QLineEdit>(this, QStringLiteral("Txt1"), at(3420, 60, 2000, 330));
  TxtName->setToolTip(QStringLiteral("輸入速查科目名稱"));
  CmdCan = placePictureButton(this, QStringLiteral("CmdCan"), at(6480, 30, 600, 400), QStyle::SP_DialogCancelButton,
                              QStringLiteral("取消"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(60, 480, 7020, 4380));
  fa->setToolTip(QStringLiteral("請按[Enter],或滑鼠兩下選取；空白鍵切換是否選取摘要"));
  fa->setEditable(grid::EditMode::None);
  fa->setSelectionBehavior(QAbstractItemView::SelectRows);
  Chk = placeChild<QCheckBox>(this, QStringLiteral("Chk"), at(60, 4950, 2400, 300), QStringLiteral("一併選取摘要"));

  // Slots 2 to 4 keep whatever an earlier pick left there, so slot 1 is the one that tells whether
  // something was chosen.
  session().gPickBuf[1].clear();
  // A number other than 0 ticks the box; with no stored setting the default "0" leaves it clear.
  Chk->setChecked(::text::readNumber(platform::GetSetting(QStringLiteral("AccSet"), QStringLiteral("SelNote"),
                                                          QStringLiteral("0"))) != 0);
  // One filter serves both boxes. It holds the list's pointer, so fa must be created before it;
  // the dialog owns it as parent.
  auto* down = new DownToList(this, fa);
  for (QLineEdit* box : {TxtCode, TxtName}) {
    box->installEventFilter(down);
    connect(box, &QLineEdit::textChanged, this, [this] { search(); });
  }
  fa->onKeyDown = [this](QKeyEvent* key) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      pickRow(fa->Row());
      return true;
    }
    // Space changes only the tick; whether the summary is taken is decided when a row is picked.
    if (key->key() == Qt::Key_Space) {
      Chk->setChecked(!Chk->isChecked());
      return true;
    }
    return false;
  };
  fa->onDblClick = [this] { pickRow(fa->Row()); };
  connect(CmdCan, &QPushButton::clicked, this, [this] {
    session().gPickBuf[1].clear();
    picked_ = {};
    reject();
  });
  closeOnEscape(this);
  // The first list is the picker's opening read: a file held says so once, and the picker does not open.
  platform::openingRead(*this, [this] { search(); });
}

void frmAccFgClassSel::search() {
  // When the query throws, the assignment does not happen and found_ keeps the previous result, so
  // filling the grid from it still leaves rows and accounts in step.
  const auto read = [&] { found_ = SearchAccounts(TxtCode->text(), TxtName->text()); };
  runShowingErrors(*this, read);
  fa->setRedraw(false);
  fa->Clear();
  fa->setCols(5);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  // One header row plus one per account: three accounts give four rows, none leaves the header
  // alone.
  fa->setRows(int(found_.size()) + 1);
  const char* const captions[5] = {"", "科目編號", "科目名稱", "借貸別", "常用摘要"};
  const int widths[5] = {200, 1300, 2200, 800, 2300};
  for (int c = 0; c < 5; ++c) {
    fa->setTextMatrix(0, c, QString::fromUtf8(captions[c]));
    fa->setColWidth(c, widths[c]);
  }
  for (int i = 0; i < int(found_.size()); ++i) {
    const Account& a = found_[size_t(i)];
    fa->setTextMatrix(i + 1, kCode, a.code);
    fa->setTextMatrix(i + 1, kName, a.name);
    fa->setTextMatrix(i + 1, kSide, a.side);
    fa->setTextMatrix(i + 1, kSummary, a.usualSummary);
  }
  fa->setRedraw(true);
  if (!found_.empty()) fa->select(1, kCode);
}

void frmAccFgClassSel::pickRow(int row) {
  // Row 0 is the header, and an empty list has no row to pick. With three accounts, rows 1 to 3
  // pass and become indexes 0 to 2.
  if (row < 1 || row > int(found_.size())) return;
  const Account& a = found_[size_t(row - 1)];
  picked_ = PickOf(a.code, a.name, a.side, a.usualSummary, Chk->isChecked());
  // The buffer is filled before accept(), so it already holds the pick when exec() returns to the
  // caller.
  PickBuffer& buf = session().gPickBuf;
  buf[1] = picked_.code;
  buf[2] = picked_.name;
  buf[3] = picked_.side;
  buf[4] = picked_.summary;
  accept();
}

void frmAccFgClassSel::done(int result) {
  // The flag keeps a repeated done() from writing the setting twice. The tick is remembered after
  // a cancel too.
  if (!stored_) {
    stored_ = true;
    platform::RememberSetting(QStringLiteral("AccSet"), QStringLiteral("SelNote"),
                            Chk->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  }
  QDialog::done(result);
}

AccountPick pickQuickly(QWidget* parent) {
  frmAccFgClassSel picker(parent);
  // The result of exec() is not needed: without a pick picked_ stays empty, and chosen() on the
  // returned value is false.
  picker.exec();
  return picker.picked();
}

}  // namespace ganu::accounts
