#pragma once
// Helpers of the bank window tests: acting on a modal dialog once it shows, and a few banks and branches.
#include "ganu/core/Session.h"
#include "tests/support/ModalDialogs.h"

namespace ganu::finance::banks::test {

using ganu::test::onModal;
using ganu::test::waitUntil;

// Banks 004 台銀 (branches 0037 " 城中 " and 1234 館前), 007 一銀 (branch 0456 城東), 812 台新 (no branch).
inline void seedBankNames(Session& s) {
  s.gConnOther->execute(QStringLiteral(
      "INSERT INTO 銀行名稱 (編號, 簡稱, 名稱, 常用) VALUES ('004', '台銀', '臺灣銀行', 1), ('007', '一銀', '第一商業銀行', 0), "
      "('812', '台新', 'ABC台新銀行', 1)"));
  s.gConnOther->execute(QStringLiteral(
      "INSERT INTO 銀行名稱明細 (編號, 分行代號, 簡稱, 分行名稱, 電話, 常用) VALUES ('004', '0037', ' 城中 ', '城中分行', '02-1', 0), "
      "('004', '1234', '館前', '館前分行', '02-2', 1), ('007', '0456', '城東', '城東分行', '02-3', 1)"));
}

}  // namespace ganu::finance::banks::test
