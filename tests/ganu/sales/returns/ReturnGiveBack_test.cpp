// A sales return stored anew elsewhere after the window read it is given back as stored by its delete and its
// edit, or refused until shown again: stock agrees with the stored returns after every step.
#include "tests/ganu/sales/returns/ReturnFixture.h"
#include "tests/support/GiveBackTable.h"

namespace ganu::sales::returns::returntest {
namespace {

TEST_F(ReturnTest, AReturnStoredAnewElsewhereIsGivenBackAsStoredByTheDeleteAndTheEdit) {
  ganu::test::expectGivenBackAsStored(
      {&Session::gConnTrade, ReturnKind::sales().table, QStringLiteral("狀況, 廠商編號, 廠商名稱, 對帳單號"),
       QStringLiteral("1, 'C1', '甲公司', '未入帳'"), 1},
      {*prompter, secondComputer(), [this] { return open(ReturnKind::sales()); }, [this] { closeWindows(); }});
}

}  // namespace
}  // namespace ganu::sales::returns::returntest
