// What the three export document windows share at save: a customer added by answering the save's own question is
// stored with the document or not at all; a number beyond the range of numbers is refused, typed or stored; the
// number boxes of their settings dialogs count a text that is no number as 0.
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "ganu/export/orders/frmDExMk.h"
#include "ganu/export/orders/frmDExOrder.h"
#include "ganu/export/quotations/frmDExQu_SET.h"
#include "tests/ganu/export/ExportFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::exporting::test {
namespace {

template <class Window>
class ExportSaveTest : public ExportWindowTest<Window> {
 protected:
  QString table() const { return Window().kind().parameters.headerTable; }
  QString settingPrefix() const { return Window().kind().settingPrefix; }
};

// The texts no number cell takes: "12abc" and the refused forms every number cell is typed with.
std::vector<QString> refusedNumberTexts() {
  std::vector<QString> refused{QStringLiteral("12abc")};
  for (const ganu::test::TypedNumberForm& form : ganu::test::typedNumberForms())
    if (!form.value) refused.push_back(form.typed);
  return refused;
}

using ExportWindows = ::testing::Types<frmDExQu, frmDExOrder, frmDExMk>;
TYPED_TEST_SUITE(ExportSaveTest, ExportWindows);

TYPED_TEST(ExportSaveTest, ACustomerAddedByTheSaveQuestionIsStoredOnlyWithTheDocument) {
  const QString header = this->table();
  this->installWriteCounters({{&Session::gConnExport, {header, header + QStringLiteral("明細")}},
                              {&Session::gConnMaster, {QStringLiteral("客戶")}}});
  auto* w = this->newQuote(outline());
  box(w, "廠商編號")->setText(QStringLiteral("C9"));
  box(w, "廠商名稱")->setText(QStringLiteral("丙公司"));
  const auto stored = [&] {
    return this->rows(&Session::gConnMaster, "SELECT COUNT(*) FROM 客戶 WHERE 編號 = 'C9'") + " " +
           this->rows(&Session::gConnExport, QString(QStringLiteral("SELECT COUNT(*) FROM ") + header).toUtf8().constData());
  };
  // The customer's row fails: the document is not stored either.
  this->failAt(&Session::gConnMaster, 1);
  this->prompter->queue(Answer::Yes);  // "...請問是否自動加入客戶資料庫？"
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(this->prompter->shown.front().title, QStringLiteral("存檔客戶資料"));
  EXPECT_NE(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(stored(), "0 0");

  this->failAt(&Session::gConnMaster, 0);
  this->prompter->clear();
  this->prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), records::RecordMode::Browse) << this->prompter->last().text.toStdString();
  EXPECT_EQ(stored(), "1 1");
  EXPECT_EQ(this->rows(&Session::gConnMaster, "SELECT 名稱, 結帳日, 折扣率 FROM 客戶 WHERE 編號 = 'C9'"), "丙公司 25 100");
}

// A line's quantity and price read as every number cell reads them: a text that is no number is 0 in the cell,
// without a word, and the totals follow.
TYPED_TEST(ExportSaveTest, ATypedQuantityAndPriceAreReadAsEveryNumberCellReadsThem) {
  auto* w = this->newQuote({{{}, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("螺絲"), {}, QStringLiteral("10"),
                             QStringLiteral("個"), QStringLiteral("2.50")}});
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  for (int col : {kQuantity, kPrice}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa, 1, col, *this->prompter, ::text::NonNumberRule::stored(0));
  }
  EXPECT_EQ(box(w, "合計")->text(), "144.00");
}

// A number beyond the range of numbers is no number: typed into a line's figure it is 0, without a word, and the
// totals follow; a rate beyond the range reads as 0 and converts no price.
TYPED_TEST(ExportSaveTest, ANumberBeyondTheRangeOfNumbersIsNoNumber) {
  auto* w = this->newQuote({{{}, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("螺絲"), {}, QStringLiteral("10"),
                             QStringLiteral("個"), QStringLiteral("2.50")}});
  w->activateWindow();
  this->prompter->clear();
  box(w, "匯率")->setText(QStringLiteral("1e400"));
  w->rateEntered();  // read as 0, which converts no price
  EXPECT_TRUE(this->prompter->shown.empty()) << this->prompter->last().text.toStdString();
  EXPECT_EQ(w->fa->TextMatrix(1, kPrice), "2.50");
  box(w, "匯率")->setText(QStringLiteral("1"));
  for (int col : {kQuantity, kPrice, kAmount}) {
    SCOPED_TRACE(col);
    this->prompter->clear();
    w->fa->setRow(1);
    w->fa->setCol(col);
    ganu::test::typeCell(w->fa, QStringLiteral("1e400"));
    EXPECT_TRUE(this->prompter->shown.empty());
    EXPECT_EQ(w->fa->ValueMatrix(1, col), 0);
    EXPECT_EQ(box(w, "合計")->text(), "0.00");
    // An emptied figure is written 0, as the line grids of the export dialogs write it.
    QString emptied;
    EXPECT_TRUE(w->fa->acceptTypedInColumn(col, emptied));
    EXPECT_EQ(emptied, "0");
  }
}

// A number that reached a line another way than typed into its cell (a paste, an import) is read at the save as a
// typed one is: a text that is no number is stored as 0, without a word; the forms every number cell reads are
// stored as read.
TYPED_TEST(ExportSaveTest, ANumberThatReachedALineUntypedIsReadAtTheSaveAsATypedOneIs) {
  const QString header = this->table();
  const auto stored = [&](const char* columns, const QString& table) {
    return this->rows(&Session::gConnExport,
                      (QStringLiteral("SELECT ") + QString::fromUtf8(columns) + QStringLiteral(" FROM ") + table).toUtf8().constData());
  };
  auto* w = this->newQuote({{{}, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("螺絲"), {}, QStringLiteral("10"),
                             QStringLiteral("個"), QStringLiteral("2.50")}});
  w->fa->setTextMatrix(1, kQuantity, QStringLiteral("1e400"));
  w->fa->setTextMatrix(1, kPrice, QStringLiteral("abc"));
  w->fa->setTextMatrix(1, kAmount, QString(400, QLatin1Char('9')));
  w->fa->select(1, kName);
  this->prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), records::RecordMode::Browse) << this->prompter->last().text.toStdString();
  EXPECT_EQ(stored("數量, 單價, 小計", header + QStringLiteral("明細")), "0 0 0");
  w->RunToolbarKey(keys::Edit);
  w->fa->setTextMatrix(1, kQuantity, QStringLiteral("1,200"));
  w->fa->setTextMatrix(1, kPrice, QStringLiteral(" 1 2"));
  w->fa->setTextMatrix(1, kAmount, QStringLiteral("14 400"));
  this->prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), records::RecordMode::Browse) << this->prompter->last().text.toStdString();
  EXPECT_EQ(stored("數量, 單價, 小計", header + QStringLiteral("明細")), "1200 12 14400");
}

// The row height and the digits of every settings dialog, and the quotation's indents, are number boxes: their save and their
// arrows read each as every number box reads it, and a text that is no number counts as 0 without a word: the row
// height is stored as its floor of 200, the digits and the indents as 0, and an arrow steps from 0.
TYPED_TEST(ExportSaveTest, TheSettingsNumberBoxesCountATextThatIsNoNumberAs0) {
  const QString prefix = this->settingPrefix();
  const QString rowPrefix = prefix == QStringLiteral("ExOrder") ? QStringLiteral("ExOd") : prefix;
  const auto stored = [&](const char* key) {
    return platform::GetSetting(QStringLiteral("Trade"), prefix + QString::fromUtf8(key), QStringLiteral("-"));
  };
  auto* w = this->open();
  bool shown = false;
  ganu::test::onModal<ExportSettingsDialog>([&](ExportSettingsDialog* d) {
    shown = true;
    const auto closed = qScopeGuard([d] { d->reject(); });  // also when a check stops the test
    const auto digits = [&] {
      const QString sql = QStringLiteral("SELECT 值 FROM 設定 WHERE 名稱 = '") + rowPrefix + QStringLiteral("ANumS'");
      return QString::fromStdString(this->rows(&Session::gConnExport, sql.toUtf8().constData()));
    };
    struct NumberBox {
      QLineEdit* box;
      std::array<QToolButton*, 2> arrows;
      std::function<QString()> stored;
      const char* figure;  // what a text that is no number is stored as
    };
    std::vector<NumberBox> boxes{{d->Text1, d->UpDown1, [&] { return stored("LHW"); }, "200"},
                                 {d->Text7, d->UpDown7, digits, "0"}};
    auto* quote = qobject_cast<frmDExQu_SET*>(d);
    if (quote) {
      const char* letters[] = {"A", "B", "C", "D", "E", "F"};
      for (size_t i = 0; i < 6; ++i)
        boxes.push_back({quote->Text6[i], quote->UpDown6[i], [&, key = letters[i]] { return stored(key); }, "0"});
    }
    d->Option1[0]->setChecked(true);
    for (const NumberBox& n : boxes) {
      const QString before = n.box->text();
      for (const QString& none : refusedNumberTexts()) {
        SCOPED_TRACE(QString(n.box->objectName() + QStringLiteral(" ") + none.left(12)).toStdString());
        n.box->setText(none);
        this->prompter->clear();
        d->CmdKs->click();
        EXPECT_TRUE(this->prompter->shown.empty());
        EXPECT_EQ(n.stored(), QString::fromLatin1(n.figure));
        EXPECT_EQ(n.box->text(), QString::fromLatin1(n.figure));
        EXPECT_EQ(stored("ANum"), "0");
        n.box->setText(none);
        n.arrows[0]->click();
        EXPECT_EQ(n.box->text(), "1");
        EXPECT_TRUE(this->prompter->shown.empty());
      }
      n.box->setText(before);
    }
    // The forms every number box reads: stored, and stepped, as read.
    d->Text1->setText(QStringLiteral("1,200"));
    if (quote) quote->Text6[0]->setText(QStringLiteral(" 1 2"));
    this->prompter->clear();
    d->CmdKs->click();
    EXPECT_TRUE(this->prompter->shown.empty());
    EXPECT_EQ(stored("LHW"), "1200");
    if (quote) {
      EXPECT_EQ(stored("A"), "12");
    }
    d->Text1->setText(QStringLiteral("1,200"));
    d->UpDown1[0]->click();
    EXPECT_EQ(d->Text1->text(), "1201");
    if (quote) {
      quote->Text6[0]->setText(QStringLiteral(" 1 2"));
      quote->UpDown6[0][1]->click();
      EXPECT_EQ(quote->Text6[0]->text(), "11");
    }
  });
  w->RunToolbarKey(keys::Settings);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace ganu::exporting::test
