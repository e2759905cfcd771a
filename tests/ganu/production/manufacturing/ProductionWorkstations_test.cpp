// The manufacturing order and the assembly note with a second workstation on the same data folder: a number the
// window proposed that the other stores first is replaced at save by the next free one; an edit of what the other
// changed too offers the reload. After save and cancel the keyboard goes on from the find box.
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "ganu/production/manufacturing/frmMarkg.h"
#include "ganu/production/manufacturing/frmMks.h"
#include "tests/ganu/production/records/ProductionFixture.h"
#include "tests/support/KeyInput.h"

namespace ganu::production::manufacturing::test {
namespace {

using ganu::test::focused;
using ganu::test::pressKey;
using platform::Answer;
using records::RecordMode;
namespace keys = records::keys;

// One of the two windows, opened as a user opens it, with the product pick answering A.
struct ProductionKind {
  const char* name;
  std::function<ProductionWindow*()> make;
  const char* table;
  ConnectionMember file;
};

template <class W>
ProductionWindow* makeWindow() {
  auto* w = new W;
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  w->productPick = [](QWidget*) { return std::make_pair(QStringLiteral("A"), QStringLiteral("A名")); };
  return w;
}

const ProductionKind kKinds[] = {
    {"manufacturing order", makeWindow<frmMarkg>, "製令單", &Session::gConnProd},
    {"assembly note", makeWindow<frmMks>, "組拆單", &Session::gConnTrade},
};

// Header box Txt(i) of either window.
QLineEdit* txt(ProductionWindow* w, int i) { return w->findChild<QLineEdit*>(QStringLiteral("Txt%1").arg(i)); }

class ProductionWorkstationsTest : public ProductionTest {
 protected:
  ProductionWindow* open(const ProductionKind& kind) {
    ProductionWindow* w = kind.make();
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    window_.reset(w);
    return w;
  }
  // New, the product picked and exploded, from the keyboard; the save is the caller's.
  static void keyNew(ProductionWindow* w) {
    pressKey(w, Qt::Key_A, Qt::AltModifier);
    w->Command1->click();
    w->Command2->click();
  }
  std::string numbers(const ProductionKind& kind) const {
    return rows(kind.file, (std::string("SELECT 編號 FROM ") + kind.table + " ORDER BY 編號").c_str());
  }
  std::unique_ptr<ProductionWindow> window_;
};

TEST_F(ProductionWorkstationsTest, ANumberTheOtherWorkstationStoredFirstIsReplacedByTheNextAtSave) {
  for (const ProductionKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    ProductionWindow* mine = open(kind);
    keyNew(mine);
    const QString proposed = txt(mine, 0)->text();
    ASSERT_FALSE(proposed.isEmpty());

    ganu::test::Workstation& other = secondComputer();
    other.run([&] {
      std::unique_ptr<ProductionWindow> theirs(kind.make());
      theirs->show();
      keyNew(theirs.get());
      EXPECT_EQ(txt(theirs.get(), 0)->text(), proposed);
      theirs->RunToolbarKey(keys::Save);
      EXPECT_EQ(theirs->mode(), RecordMode::Browse);
    });

    prompter->clear();
    pressKey(mine, Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(prompter->shown.empty()) << prompter->last().text.toStdString();
    ASSERT_EQ(mine->mode(), RecordMode::Browse);
    const QString next = QString::number(proposed.toLongLong() + 1);
    EXPECT_EQ(txt(mine, 0)->text(), next);
    EXPECT_EQ(numbers(kind), QString(proposed + QLatin1Char('|') + next).toStdString());
    window_.reset();
    kind.file == &Session::gConnProd ? session.gConnProd->execute(QStringLiteral("DELETE FROM 製令單"))
                                     : session.gConnTrade->execute(QStringLiteral("DELETE FROM 組拆單"));
  }
}

// The other workstation changes the quantity of the order being edited here: the save is refused with the reload
// offer the other record windows give; No keeps the edit, Yes reads the orders again in browse mode.
TEST_F(ProductionWorkstationsTest, AnOrderChangedElsewhereOffersTheReload) {
  ProductionWindow* w = open(kKinds[0]);
  keyNew(w);
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  const QString number = txt(w, 0)->text();
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  txt(w, 3)->setText(QStringLiteral("7"));
  ganu::test::Workstation& other = secondComputer();
  other.run([&] {
    other.session.gConnProd->execute(QStringLiteral("UPDATE 製令單 SET 生產數量 = 9 WHERE 編號 = ?"), {number});
  });
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    prompter->clear();
    prompter->queue(answer);
    pressKey(w, Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
    EXPECT_EQ(w->mode(), answer == Answer::No ? RecordMode::Editing : RecordMode::Browse);
  }
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT 生產數量 FROM 製令單"), "9");
  EXPECT_EQ(txt(w, 3)->text(), QStringLiteral("9"));
  EXPECT_TRUE(lockHolders(w->parameters().functionItem, number).isEmpty());
}

TEST_F(ProductionWorkstationsTest, SaveAndCancelLeaveTheFocusInTheFindBox) {
  for (const ProductionKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    ProductionWindow* w = open(kind);
    keyNew(w);
    w->fa->setFocus();
    pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(w->mode(), RecordMode::Browse);
    EXPECT_EQ(focused(), w->TxtFind) << "after save";
    pressKey(w, Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(w->mode(), RecordMode::Editing);
    w->MBox_Imp0->setFocus();
    pressKey(w->MBox_Imp0, Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(w->mode(), RecordMode::Browse);
    EXPECT_EQ(focused(), w->TxtFind) << "after cancel";
  }
}

}  // namespace
}  // namespace ganu::production::manufacturing::test
