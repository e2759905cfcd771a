// An outsourced receipt stored anew elsewhere after the window read it is given back as stored by its delete and
// its edit, or refused until shown again: stock agrees with the stored receipts after every step.
#include "tests/ganu/purchase/outsourcedreceipt/OutsourcedReceiptFixture.h"
#include "tests/support/GiveBackTable.h"

namespace ganu::purchase::outsourcing::test {
namespace {

TEST_F(OutsourcedReceiptTest, AnOutsourcedReceiptStoredAnewElsewhereIsGivenBackAsStoredByTheDeleteAndTheEdit) {
  ganu::test::expectGivenBackAsStored(
      {&Session::gConnSubTrade, QStringLiteral("委入單"), QStringLiteral("狀況, 廠商編號, 廠商名稱, 對帳單號"),
       QStringLiteral("1, 'F1', '加工廠', '未入帳'"), 1},
      {*prompter, secondComputer(), [this] { return open(); }, [this] { closeWindows(); }});
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test
