// A purchase return stored anew elsewhere after the window read it is given back as stored by its delete and its
// edit, or refused until shown again: stock agrees with the stored returns after every step.
#include "tests/ganu/purchase/returns/ReturnFixture.h"
#include "tests/support/GiveBackTable.h"

namespace ganu::purchase::returns::returntest {
namespace {

TEST_F(ReturnTest, AReturnStoredAnewElsewhereIsGivenBackAsStoredByTheDeleteAndTheEdit) {
  ganu::test::expectGivenBackAsStored(
      {&Session::gConnTrade, QStringLiteral("進退單"), QStringLiteral("狀況, 廠商編號, 廠商名稱, 對帳單號"),
       QStringLiteral("1, 'F1', '乙零件有限公司', '未入帳'"), -1},
      {*prompter, secondComputer(), [this] { return open(); }, [this] { closeWindows(); }});
}

}  // namespace
}  // namespace ganu::purchase::returns::returntest
