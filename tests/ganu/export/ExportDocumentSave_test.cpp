// What the three export document windows share at save: a customer added by answering the save's own question is
// stored with the document or not at all.
#include "ganu/export/orders/frmDExMk.h"
#include "ganu/export/orders/frmDExOrder.h"
#include "tests/ganu/export/ExportFixture.h"

namespace ganu::exporting::test {
namespace {

template <class Window>
class ExportSaveTest : public ExportWindowTest<Window> {
 protected:
  QString table() const { return Window().kind().parameters.headerTable; }
};

using ExportWindows = ::testing::Types<frmDExQu, frmDExOrder, frmDExMk>;
TYPED_TEST_SUITE(ExportSaveTest, ExportWindows);

TYPED_TEST(ExportSaveTest, ACustomerAddedByTheSaveQuestionIsStoredOnlyWithTheDocument) {
  const QString header = this->table();
  this->installWriteCounters({{&Session::gConnExport, {header, header + QStringLiteral("明細")}},
                              {&Session::gConnMaster, {QStringLiteral("客戶")}}});
  auto* w = this->newQuote(outline());
  w->Txt[1]->setText(QStringLiteral("C9"));
  w->Txt[2]->setText(QStringLiteral("丙公司"));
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

}  // namespace
}  // namespace ganu::exporting::test
