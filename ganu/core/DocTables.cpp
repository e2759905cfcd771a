/*
 * Routes a numbered table's name to the database that holds it and hands out the session's
 * connection. The lookup yields a pointer to a session member, and that member is read at each
 * opening, so callers get the connection the session holds at that moment.
 */
#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"

#include <array>
#include <initializer_list>

namespace ganu {

namespace {

struct RoutedTables {
  ConnectionMember connection;
  std::initializer_list<const char16_t*> tables;
};

// First matching group wins; the order follows the groups as the save-time checks list them.
const std::array<RoutedTables, 7>& routing() {
  static const std::array<RoutedTables, 7> groups = {{
      {&Session::gConnSubTrade, {u"訂貨單", u"報價單", u"採購單", u"委出單", u"委入單", u"盤點單", u"堪盤單"}},
      {&Session::gConnStmt, {u"票據登錄", u"銀行收支", u"轉帳交易", u"應收對帳單", u"應付對帳單", u"發票單"}},
      {&Session::gConnMaster, {u"往來銀行"}},
      {&Session::gConnAcct, {u"固定資產", u"日常帳付款", u"日常帳收款"}},
      {&Session::gConnAddDoc, {u"領料單", u"驗貨單", u"入庫單", u"託工單", u"請採單"}},
      {&Session::gConnProd, {u"製令單"}},
      {&Session::gConnExport, {u"出報單", u"出訂單", u"製造單"}},
  }};
  return groups;
}

}  // namespace

ConnectionMember docTableConnection(const QString& table) {
  for (const RoutedTables& group : routing())
    for (const char16_t* name : group.tables)
      if (table == QStringView(name)) return group.connection;
  // A name in no group is not refused but lands here, so a table of another database must be
  // listed in routing() first.
  return &Session::gConnTrade;
}

db::Connection& openConnection(ConnectionMember member) {
  std::unique_ptr<db::Connection>& slot = session().*member;
  // A null slot is a released connection.
  if (!slot) throw db::Error(db::ErrFileInUse, QStringLiteral("資料庫連線已關閉。"));
  return *slot;
}

db::Connection& docTableDb(const QString& table) { return openConnection(docTableConnection(table)); }

}  // namespace ganu
