#include "ganu/core/Rights.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "ganu/core/UsageLog.h"
#include "platform/services/Services.h"

namespace ganu {

namespace {

const QString kOpen = QStringLiteral("執行");

using platform::inform;

struct ButtonRule {
  const char16_t* key;
  int position;          // position in the button rights, 1-based
  const char16_t* word;  // the right's word in the refusal
  bool logged;           // an allowed press writes a usage-log row with the word
};

constexpr ButtonRule kButtonRules[] = {
    {u"mButton1", 1, u"新增", false}, {u"mButton2", 2, u"修改", false}, {u"mButton3", 3, u"刪除", false},
    {u"mButton6", 4, u"查詢", true},  {u"mButton7", 4, u"查詢", false}, {u"mButton8", 4, u"查詢", false},
    {u"mButton9", 4, u"查詢", false}, {u"mButton10", 4, u"查詢", false}, {u"mButton11", 5, u"列印", true},
    {u"mButton12", 6, u"設定", true},
};

}  // namespace

bool CheckFunctionRight(int showRefusal, const QString& userId, const QString& storedPwdHash, int itemNumber,
                        const QString& displayName, QString* buttonRights) {
  Session& s = session();
  s.gFuncRights.clear();
  if (buttonRights) buttonRights->clear();

  // The stored hash is compared as a whole: a password changed since login has another hash (a new salt).
  const db::Recordset rows = openConnection(&Session::gConnCompany)
                                 .query(QStringLiteral("SELECT d.權限 FROM 密碼表 AS p JOIN 密碼表明細 AS d "
                                                       "ON d.編號 = p.編號 WHERE p.使用者編號 = ? "
                                                       "AND IFNULL(p.密碼, '') = ? AND d.項次 = ? LIMIT 1"),
                                        {userId, storedPwdHash, itemNumber});
  if (rows.isEmpty()) {
    inform(QStringLiteral("密碼無效！"), QStringLiteral("訊息"));
    return false;
  }

  QString rights = rows.value(0, 0).toString();
  if (rights.isEmpty()) rights = QStringLiteral("0000000");
  const bool granted = rights.startsWith(QLatin1Char('1'));
  if (granted) {
    // Positions 2 to 7 keep their places even when the stored string is shorter or longer than seven.
    s.gFuncRights = rights.mid(1, 6);
    if (buttonRights) *buttonRights = s.gFuncRights;
  } else if (showRefusal == 1) {
    inform(QStringLiteral("使用者：") + s.gUserName + QStringLiteral(" 無此權限！"), QStringLiteral("權限不足"));
  }
  LogUserAction(displayName, kOpen);
  return granted;
}

int CheckButtonRight(const QString& buttonRights, const QString& buttonKey, const QString& displayName) {
  for (const ButtonRule& rule : kButtonRules) {
    if (buttonKey != QStringView(rule.key)) continue;
    const QString word = QString::fromUtf16(rule.word);
    const bool allowed =
        rule.position <= buttonRights.size() && buttonRights.at(rule.position - 1) == QLatin1Char('1');
    if (!allowed) {
      inform(QStringLiteral("使用者：") + session().gUserName + QStringLiteral(" 無[") + word +
                 QStringLiteral("]權限！"),
             QStringLiteral("權限不足"));
      return 0;
    }
    if (rule.logged) LogUserAction(displayName, word);
    return 1;
  }
  return 1;  // cancel, save, close and keys without a right
}

WindowRights::WindowRights(int itemNumber, QString functionName)
    : itemNumber_(itemNumber), functionName_(std::move(functionName)) {}

bool WindowRights::open(int showRefusal) {
  const Session& s = session();
  return CheckFunctionRight(showRefusal, s.gUserId, s.gUserPwdHash, itemNumber_, functionName_, &buttons_);
}

int WindowRights::checkButton(const QString& buttonKey) const {
  return CheckButtonRight(buttons_, buttonKey, functionName_);
}

}  // namespace ganu
