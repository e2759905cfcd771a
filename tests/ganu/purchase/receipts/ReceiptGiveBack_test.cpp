// A goods receipt stored anew elsewhere after the window read it is given back as stored by its delete and its
// edit, or refused until shown again: stock agrees with the stored receipts after every step.
#include "tests/ganu/purchase/receipts/ReceiptFixture.h"
#include "tests/support/GiveBackTable.h"

namespace ganu::purchase::receipts::testing {
namespace {

TEST_F(ReceiptTest, AReceiptStoredAnewElsewhereIsGivenBackAsStoredByTheDeleteAndTheEdit) {
  ganu::test::expectGivenBackAsStored(
      {&Session::gConnTrade, QStringLiteral("進貨單"), QStringLiteral("狀況, Ts, 廠商編號, 廠商名稱, 對帳單號"),
       QStringLiteral("1, 0, 'S1', '甲供應商', '未入帳'"), 1},
      {*prompter, secondComputer(), [this] { return open(); }, [this] { closeWindows(); }});
}

}  // namespace
}  // namespace ganu::purchase::receipts::testing
