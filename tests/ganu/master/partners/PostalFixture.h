#pragma once
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "tests/ganu/master/partners/PartnerFixture.h"

namespace ganu::test {

// A small postal table in place of the delivered one, in an order other than by code: 高雄市鳳山區 830 first, the
// two common 臺北市 areas, the two 新竹市 areas sharing 300, and 嘉義市 whose district is its own name; streets of
// 100, 106 and 300.
class PostalTest : public PartnerTest {
 protected:
  PostalTest() {
    db::Connection& other = *session.gConnOther;
    other.execute(QStringLiteral("DELETE FROM MailNo"));
    other.execute(QStringLiteral(
        "INSERT INTO MailNo (M1, M2, M3, M4) VALUES ('高雄市', '鳳山區', 830, 0), ('臺北市', '中正區', 100, -1), "
        "('新竹市', '東區', 300, 0), ('臺北市', '大安區', 106, -1), ('新竹市', '北區', 300, 0), "
        "('嘉義市', '嘉義市', 600, 0)"));
    other.execute(QStringLiteral(
        "INSERT INTO Street (M3, M5) VALUES (100, '重慶南路'), (100, '館前路'), (100, '忠孝西路'), "
        "(106, '忠孝東路'), (300, '光復路')"));
  }
  db::Connection& other() const { return *session.gConnOther; }
};

}  // namespace ganu::test
