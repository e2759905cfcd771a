// The boxes of every record window and settings dialog that take a limited number of characters: typed into, each
// stops at its length; a value longer than its box, stored by another route, shows whole and from its first
// character (browsing, at the start of 修改 and after the save), and 修改 + 存檔 (OK) with nothing typed keeps it as
// stored. The boxes are found by typing, and what each shows by a mark stored in every column (setting).
#include <QAbstractSpinBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <map>
#include <optional>

#include "ganu/admin/settings/frmSET.h"
#include "ganu/core/Dates.h"
#include "ganu/core/SystemParameters.h"
#include "ganu/master/companies/frmCompSET.h"
#include "ganu/master/partners/frmPartnerSET.h"
#include "ganu/master/staff/frmStufSET.h"
#include "platform/db/Connection.h"
#include "platform/db/NamedRow.h"
#include "platform/text/Numbers.h"
#include "tests/ganu/shell/EveryWindow.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ShownFromStart.h"

namespace ganu::shell {
namespace {

namespace keys = records::keys;

// A box that stops typing at `length` characters, and the column of the record it shows.
struct LimitedBox {
  QLineEdit* box;
  int length;
  QString column;
  bool number = false;  // a figure: the column holds numbers
};

// Runs a command of the window, each message box it opens closed.
void run(records::RecordWindow& w, const QString& key) {
  const ganu::test::ClosingModals closing;
  w.RunToolbarKey(key);
}

// Shows the stored record `key` anew, read again from its file.
bool showAgain(records::RecordWindow& w, const QString& key) {
  run(w, keys::First);
  return w.goToRecord(key) && w.controller().currentKey() == key;
}

// The number of characters typing into `box` stops at, key by key from an empty box; none when it takes them all.
// Typed in browse mode, the box (and what holds it) opened for it and put back as it was, so that the window reacts
// to none of it.
std::optional<int> typingStopsAt(QLineEdit* box) {
  const QString shown = box->text();
  const bool locked = box->isReadOnly();
  std::vector<QWidget*> disabled;
  for (QWidget* w = box; w && !w->isWindow(); w = w->parentWidget())
    if (w->testAttribute(Qt::WA_ForceDisabled)) disabled.push_back(w);
  for (QWidget* w : disabled) w->setEnabled(true);
  box->setReadOnly(false);
  box->selectAll();
  const QSignalSpy refused(box, &QLineEdit::inputRejected);
  std::optional<int> length;
  for (int i = 0; i < 90 && !length; ++i) {
    const qsizetype before = box->text().size();
    QTest::keyClick(box, '1');
    if (!refused.isEmpty()) length = int(before);
  }
  box->setText(shown);
  box->setReadOnly(locked);
  for (QWidget* w : disabled) w->setEnabled(false);
  return length;
}

// The stored columns a mark can show in: every text and number column but the record's number and the statement
// stamp that lets the window change it.
struct Column {
  QString name;
  bool number;
};
std::vector<Column> markableColumns(db::Connection& file, const records::RecordParameters& p) {
  std::vector<Column> columns;
  const db::Recordset info =
      file.query(QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?)"), {p.headerTable});
  for (const std::vector<QVariant>& row : info.rows()) {
    const QString name = row[0].toString();
    const QString type = row[1].toString();
    if (name == p.keyColumn || name == p.findColumn || name == QStringLiteral("對帳單號")) continue;
    if (type.contains(QStringLiteral("TEXT")) || type.contains(QStringLiteral("CHAR")))
      columns.push_back({name, false});
    else if (type.contains(QStringLiteral("REAL")) || type.contains(QStringLiteral("INT")))
      columns.push_back({name, true});
  }
  return columns;
}

void store(db::Connection& file, const records::RecordParameters& p, const QString& key,
           const std::vector<std::pair<QString, QVariant>>& values) {
  QStringList sets;
  db::Params params;
  for (const auto& [column, value] : values) {
    sets << db::quoteId(column) + QStringLiteral(" = ?");
    params.push_back(value);
  }
  params.push_back(key);
  file.execute(QStringLiteral("UPDATE ") + db::quoteId(p.headerTable) + QStringLiteral(" SET ") +
                   sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + db::quoteId(p.keyColumn) +
                   QStringLiteral(" = ?"),
               params);
}

QVariant stored(db::Connection& file, const records::RecordParameters& p, const QString& key, const QString& column) {
  return file.scalar(QStringLiteral("SELECT ") + db::quoteId(column) + QStringLiteral(" FROM ") +
                         db::quoteId(p.headerTable) + QStringLiteral(" WHERE ") + db::quoteId(p.keyColumn) +
                         QStringLiteral(" = ?"),
                     {key});
}

// The value of the record that the box shows longer than it takes: a text two characters longer, a figure of ones
// with a digit more (at most as many as a file holds).
QVariant longerThan(const LimitedBox& b) {
  if (b.number) return QString(std::min(b.length + 1, 13), QLatin1Char('1')).toDouble();
  return QString(b.length + 2, QChar(0x9577));  // 長
}

// Whether the box shows `value` whole: the text, or the figure in any format.
bool showsWhole(const LimitedBox& b, const QVariant& value) {
  const QString text = b.box->text();
  if (b.number) return !text.isEmpty() && text::readTypedLeadingNumber(text) == value.toDouble();
  return text == value.toString();
}

class LongerThanItsBoxTest : public test::RecordTest {
 protected:
  LongerThanItsBoxTest() { test::useDeliveredProductLabels(session); }

  // Stores a record of the window's table numbered `number`, which its window shows and lets the user save: named,
  // a document of a stored partner that no statement has taken yet, a transfer between two accounts, with the
  // dates the window requires.
  void storeRecord(records::RecordWindow& w, const QString& number) {
    const records::RecordParameters& p = w.parameters();
    db::Connection& file = openConnection(p.database);
    db::NamedValues values = {{p.findColumn, number}};
    if (p.keyColumn != p.findColumn) values.emplace_back(p.keyColumn, number);
    const std::pair<QString, QVariant> saveable[] = {
        {QStringLiteral("名稱"), QStringLiteral("長名測試")},   {QStringLiteral("姓名"), QStringLiteral("長名測試")},
        {QStringLiteral("廠商編號"), kPartner},                {QStringLiteral("廠商名稱"), kPartnerName},
        {QStringLiteral("對帳單號"), QStringLiteral("未入帳")}, {QStringLiteral("轉出帳號"), QStringLiteral("111-1")},
        {QStringLiteral("轉入帳號"), QStringLiteral("222-2")}};
    for (const auto& [column, value] : saveable)
      if (column != p.keyColumn &&
          !file.query(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ?"), {p.headerTable, column})
               .isEmpty())
        values.emplace_back(column, value);
    for (const records::Field& f : w.fieldMap()->fields())
      if (f.required) values.emplace_back(f.column, DateToLong(QDate(2024, 1, 15)));
    db::insertRow(file, p.headerTable, values);
    // A company's save makes its folder when it has none, from the files the program brings.
    if (p.headerTable == QStringLiteral("公司")) addCompanyFolder(number);
  }

  // The partner of the documents, a customer and a supplier.
  void storePartner() {
    for (const QString& table : {QStringLiteral("客戶"), QStringLiteral("廠商")})
      db::insertRow(openConnection(&Session::gConnMaster), table, {{QStringLiteral("編號"), kPartner},
                                                                   {QStringLiteral("名稱"), kPartnerName}});
  }

  const QString kPartner = QStringLiteral("LP01");
  const QString kPartnerName = QStringLiteral("長名往來");

  // Notes `what` when `box` does not show its text from the first character.
  void expectShownFromStart(QLineEdit* box, const QString& what, const QString& when) {
    if (!ganu::test::showsFromStart(box)) notFromStart << what + QLatin1Char(' ') + when;
  }
  QStringList notFromStart;

  // 修改 + 存檔 with nothing typed, `box` (`what`) shown from its first character at the start of the edit and after
  // the save; the message that refused the save, when the edit goes on (then cancelled).
  std::optional<QString> saveUntouched(records::RecordWindow& w, QLineEdit* box, const QString& what) {
    prompter->clear();
    run(w, keys::Edit);
    if (w.mode() != records::RecordMode::Editing) return QStringLiteral("修改 did not begin");
    expectShownFromStart(box, what, QStringLiteral("at the start of 修改"));
    run(w, keys::Save);
    if (w.mode() == records::RecordMode::Browse) {
      expectShownFromStart(box, what, QStringLiteral("after the save"));
      return std::nullopt;
    }
    const QString refusal = prompter->shown.empty() ? QString() : prompter->shown.back().text;
    run(w, keys::Cancel);
    return refusal;
  }
};

TEST_F(LongerThanItsBoxTest, AValueLongerThanItsBoxIsShownWholeAndASaveThatTypedNothingKeepsIt) {
  const test::EveryWindowRegistered everyWindow;
  storePartner();
  QStringList lengths, problems, kept, unstored, notLonger, refused;
  int serial = 0;
  test::forEachRecordWindow([&](const QString& name, records::RecordWindow& w) {
    if (!w.fieldMap()) return;
    const records::RecordParameters& p = w.parameters();
    db::Connection& file = openConnection(p.database);
    const QString prefix = QStringLiteral("L%1").arg(++serial, 3, 10, QLatin1Char('0'));
    const QString key = prefix + QStringLiteral("2");
    storeRecord(w, prefix + QStringLiteral("1"));
    storeRecord(w, key);
    w.show();
    if (!showAgain(w, key))
      return void(problems << name + QStringLiteral(": ") + key + QStringLiteral(" is not shown"));

    std::vector<LimitedBox> limited;
    for (QLineEdit* box : w.findChildren<QLineEdit*>()) {
      if (box->objectName() == QStringLiteral("TxtFind") || !box->inputMask().isEmpty() ||
          qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
        continue;
      if (const std::optional<int> length = typingStopsAt(box)) limited.push_back({box, *length, {}});
    }
    if (limited.empty()) return;

    // The column each box shows: the number, or a mark of its own in every column, shown once, then the record as
    // it was.
    const std::vector<Column> columns = markableColumns(file, p);
    std::vector<std::pair<QString, QVariant>> marks, before;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      marks.emplace_back(columns[i].name, columns[i].number ? QVariant(90001.0 + double(i))
                                                            : QVariant(QStringLiteral("標%1").arg(i)));
      before.emplace_back(columns[i].name, stored(file, p, key, columns[i].name));
    }
    store(file, p, key, marks);
    if (!showAgain(w, key)) return void(problems << name + QStringLiteral(": the marked record is not shown"));
    for (LimitedBox& b : limited) {
      if (b.box->text() == key) b.column = p.keyColumn;
      for (std::size_t i = 0; i < columns.size(); ++i) {
        const LimitedBox asColumn{b.box, b.length, columns[i].name, columns[i].number};
        if (showsWhole(asColumn, marks[i].second)) b = asColumn;
      }
    }
    store(file, p, key, before);
    for (const LimitedBox& b : limited) {
      const QString what = name + QLatin1Char('.') + (b.column.isEmpty() ? b.box->objectName() : b.column);
      lengths << what + QLatin1Char('=') + QString::number(b.length);
      if (b.column.isEmpty()) unstored << what;
    }

    for (const LimitedBox& b : limited) {
      const QString what = name + QLatin1Char('.') + b.column;
      if (b.column.isEmpty()) continue;
      if (b.column == p.keyColumn) {
        // A record stored under a number longer than the box: shown whole and saved under it.
        const QString number = QString(prefix + QStringLiteral("3")).leftJustified(b.length + 2, QLatin1Char('9'));
        storeRecord(w, number);
        if (!showAgain(w, number)) {
          problems << what + QStringLiteral(": ") + number + QStringLiteral(" is not shown");
        } else {
          if (b.box->text() != number) problems << what + QStringLiteral(" shows ") + b.box->text();
          expectShownFromStart(b.box, what, QStringLiteral("while browsing"));
          if (const std::optional<QString> refusal = saveUntouched(w, b.box, what))
            refused << what + QStringLiteral(": ") + *refusal;
          const auto storedUnder = [&](const QString& n) { return stored(file, p, n, p.keyColumn).isValid(); };
          if (storedUnder(number) && !storedUnder(number.left(b.length)))
            kept << what;
          else
            problems << what + QStringLiteral(" was stored again as ") + number.left(b.length);
        }
        continue;
      }
      // Stored by another route: longer than the box takes.
      const QVariant longer = longerThan(b);
      const QVariant was = stored(file, p, key, b.column);
      store(file, p, key, {{b.column, longer}});
      if (!showAgain(w, key)) {
        problems << what + QStringLiteral(": the record is not shown");
      } else if (b.number && b.box->text().size() <= b.length && showsWhole(b, longer)) {
        notLonger << what;  // the largest figure a file holds shows in no more characters than the box takes
      } else {
        if (!showsWhole(b, longer)) problems << what + QStringLiteral(" shows ") + b.box->text();
        expectShownFromStart(b.box, what, QStringLiteral("while browsing"));
        // A save refused by the window's own check of the value writes nothing either.
        if (const std::optional<QString> refusal = saveUntouched(w, b.box, what))
          refused << what + QStringLiteral(": ") + *refusal;
        const QVariant now = stored(file, p, key, b.column);
        if (now == longer)
          kept << what;
        else
          problems << what + QStringLiteral(" stored ") + now.toString();
      }
      store(file, p, key, {{b.column, was}});
    }
  });
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(notFromStart.isEmpty()) << notFromStart.join(QLatin1Char('\n')).toStdString();
  // Each box takes as many characters typed as it always has.
  EXPECT_EQ(lengths.join(QLatin1Char(' ')).toStdString(),
            "frmAcPyN.編號=20 frmAccFAss.編號=10 frmAccFAss.名稱=30 frmAttendance.姓名=30 frmComp.編號=5 frmComp.名稱=40 "
            "frmComp.外語名稱=50 frmComp.簡稱=10 frmComp.發票抬頭=40 frmComp.公司郵號=3 frmComp.公司地址=50 frmComp.電話=30 "
            "frmComp.傳真=30 frmComp.統一編號=8 frmComp.結帳日=2 frmComp.英文郵號=3 frmComp.發票郵號=3 frmComp.Email=50 "
            "frmComp.負責人=8 frmComp.連絡人=8 frmComp.連絡電話=20 frmComp.區碼=4 frmCuFac.編號=10 frmCuFac.名稱=30 "
            "frmCuFac.簡稱=20 frmCuFac.發票抬頭=40 frmCuFac.公司郵號=3 frmCuFac.公司地址=80 frmCuFac.電話=30 frmCuFac.傳真=30 "
            "frmCuFac.統一編號=8 frmCuFac.結帳日=2 frmCuFac.送貨郵號=3 frmCuFac.發票郵號=3 frmCuFac.Email=50 frmCuFac.負責人=40 "
            "frmCuFac.連絡人=40 frmCuFac.連絡電話=20 frmCuFac.採購員=8 frmCus.編號=10 frmCus.名稱=40 frmCus.簡稱=20 "
            "frmCus.發票抬頭=40 frmCus.公司郵號=3 frmCus.公司地址=80 frmCus.電話=32 frmCus.傳真=32 frmCus.統一編號=8 frmCus.結帳日=2 "
            "frmCus.送貨郵號=3 frmCus.送貨地址=80 frmCus.發票郵號=3 frmCus.發票地址=80 frmCus.Email=50 frmCus.負責人=40 "
            "frmCus.連絡人=50 frmCus.連絡電話=20 frmCus.業務員=8 frmDBRtn.匯率=10 frmDBRtn.現款=12 frmDBRtn.應款=12 "
            "frmDBuy.匯率=10 frmDBuy.現款=12 frmDBuy.應款=12 frmDCmp.Txt5=18 frmDCmp.匯率=10 frmDCusOrder.匯率=10 "
            "frmDCusOrder.現款=12 frmDCusOrder.應款=12 frmDDRtn.匯率=10 frmDDRtn.現款=12 frmDDRtn.應款=12 "
            "frmDDvr.發票號碼=10 frmDDvr.匯率=10 frmDDvr.現款=12 frmDDvr.應款=12 frmDEntDvr.匯率=10 frmDEntDvr.現款=12 "
            "frmDEntDvr.應款=12 frmDEntImp.匯率=10 frmDEntImp.現款=12 frmDEntImp.應款=12 frmDEwk.匯率=10 frmDEwk.現款=12 "
            "frmDEwk.應款=12 frmDExMk.版次=20 frmDExMk.匯率=10 frmDExMk.電壓=20 frmDExMk.Hz=20 frmDExMk.相=20 "
            "frmDExMk.線=20 frmDExOrder.其他事項=50 frmDExOrder.其他事項2=80 frmDExOrder.付款條件2=50 frmDExOrder.交貨時間=50 "
            "frmDExOrder.交貨時間2=50 frmDExOrder.有效期限2=50 frmDExOrder.匯率=10 frmDExQu.匯率=10 frmDIMP.匯率=10 "
            "frmDIMP.現款=12 frmDIMP.應款=12 frmDIRtn.匯率=10 frmDIRtn.現款=12 frmDIRtn.應款=12 frmDQuote.匯率=10 "
            "frmDQuote.現款=12 frmDQuote.應款=12 frmFBEx.轉出帳號=20 frmFBEx.轉出銀行=16 frmFBEx.轉入帳號=20 frmFBEx.轉入銀行=16 "
            "frmPRT.外語名稱=70 frmPRT.物料別=12 frmPRT.製令別=12 frmPRT.包裝別=12 frmPRT.包裝數=12 frmPRT.售價=20 "
            "frmPRT.成本價=14 frmPRT.劣品扣薪=14 frmPRT.加工時間=14 frmPRT.編號=30 frmPRT.名稱=80 frmPRT.規格=50 frmPRT.售價=20 "
            "frmProItem.編號=20 frmProItem.名稱=30 frmStuf.編號=8 frmStuf.姓名=8 frmStuf.籍貫=10 frmStuf.身分證號=10 "
            "frmStuf.連絡人=8 frmStuf.電話=30 frmStuf.行動=16 frmStuf.銀行帳號=20 frmStuf.備註一=8 frmStuf.連絡郵號=3 "
            "frmStuf.連絡地址=50 frmStuf.戶籍郵號=3 frmStuf.戶籍地址=50");
  // The statement stamp of a purchase requisition, which a record only shows while no statement has taken it.
  EXPECT_EQ(unstored.join(QLatin1Char(' ')).toStdString(), "frmDCmp.Txt5");
  // The price boxes of a product: the largest figure a file holds shows in fewer characters than they take.
  EXPECT_EQ(notLonger.join(QLatin1Char(' ')).toStdString(), "frmPRT.售價 frmPRT.成本價 frmPRT.劣品扣薪 frmPRT.售價");
  // An invoice number longer than its box is no invoice number: the save says so and writes nothing.
  EXPECT_EQ(refused.join(QLatin1Char(' ')).toStdString(), "frmDDvr.發票號碼: 發票編號輸入錯誤!");
  // Every other box kept what was stored.
  QStringList expected;
  for (const QString& entry : lengths) {
    const QString what = entry.section(QLatin1Char('='), 0, 0);
    if (!unstored.contains(what) && !notLonger.contains(what)) expected << what;
  }
  EXPECT_EQ(kept.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
}

// The settings dialogs' boxes that take a limited number of characters: a setting wider than its box shows from its
// first character, one longer than its box shows whole, and OK with nothing typed keeps it as stored. The setting
// each box shows is found by a mark stored in every one.
TEST_F(LongerThanItsBoxTest, ASettingLongerThanItsBoxIsShownWholeAndAnOkThatTypedNothingKeepsIt) {
  LoadSystemParameters();
  const struct {
    const char* name;
    std::function<QDialog*()> open;
  } dialogs[] = {
      {"frmCompSET", [] { return new companies::frmCompSET; }},
      {"frmStufSET", [] { return new staff::frmStufSET; }},
      {"frmCusSET", [] { return new partners::frmCusSET; }},
      {"frmCuFacSET", [] { return new partners::frmCuFacSET; }},
      {"frmSET", [] { return new admin::settings::frmSET; }},
  };
  using Key = std::pair<QString, QString>;
  const auto everySetting = [&] {
    std::vector<std::pair<Key, QString>> all;
    for (const QString& section : settings->sections())
      for (const auto& [key, value] : settings->all(section)) all.push_back({{section, key}, value});
    return all;
  };
  const auto ok = [&](QDialog& d) {
    const ganu::test::ClosingModals closing(&d);
    for (QPushButton* b : d.findChildren<QPushButton*>())
      if (b->text().remove(QLatin1Char(' ')).startsWith(QStringLiteral("確定"))) return b->click();
    ADD_FAILURE() << "no OK in " << d.objectName().toStdString();
  };
  QStringList lengths, problems, kept, refused, unshown, heldToRange;
  for (const auto& d : dialogs) {
    const QString name = QString::fromUtf8(d.name);
    // Every setting the dialog shows stored once, as its OK stores them.
    {
      std::unique_ptr<QDialog> w(d.open());
      w->show();
      ok(*w);
    }
    const std::vector<std::pair<Key, QString>> before = everySetting();
    std::unique_ptr<QDialog> w;
    const auto reopen = [&] {
      w.reset(d.open());
      w->show();
    };
    // The boxes found and the setting each shows, by their names in a dialog opened over the marks.
    std::map<QString, std::pair<Key, int>> boxes;
    for (std::size_t i = 0; i < before.size(); ++i)
      settings->save(before[i].first.first, before[i].first.second, QStringLiteral("%1").arg(90001 + i));
    reopen();
    for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
      const QString shown = box->text();
      const std::optional<int> length = typingStopsAt(box);
      if (!length) continue;
      const QString what = name + QLatin1Char('.') + box->objectName();
      lengths << what + QLatin1Char('=') + QString::number(*length);
      for (std::size_t i = 0; i < before.size(); ++i)
        if (shown == QStringLiteral("%1").arg(90001 + i)) boxes[box->objectName()] = {before[i].first, *length};
      if (!boxes.contains(box->objectName())) unshown << what;
    }
    w.reset();
    for (const auto& [key, value] : before) settings->save(key.first, key.second, value);

    for (const auto& [box, shown] : boxes) {
      const auto& [key, length] = shown;
      const QString what = name + QLatin1Char('.') + box + QLatin1Char('(') + key.second + QLatin1Char(')');
      // A setting wider than its box.
      settings->save(key.first, key.second, QString(60, QLatin1Char('1')));
      reopen();
      expectShownFromStart(w->findChild<QLineEdit*>(box), what, QStringLiteral("as the dialog opens"));
      const QString longer(length + 2, QLatin1Char('1'));
      settings->save(key.first, key.second, longer);
      reopen();
      auto* b = w->findChild<QLineEdit*>(box);
      if (b->text() != longer) problems << what + QStringLiteral(" shows ") + b->text();
      prompter->clear();
      ok(*w);
      // An OK refused by the dialog's own check of the setting stores nothing either.
      if (w->isVisible())
        refused << what + QStringLiteral(": ") + (prompter->shown.empty() ? QString() : prompter->last().text);
      w.reset();
      const QString now = settings->get(key.first, key.second);
      if (now == longer)
        kept << what;
      else if (now.toInt() < longer.toInt())
        heldToRange << what + QStringLiteral(" = ") + now;
      else
        problems << what + QStringLiteral(" stored ") + now;
      for (const auto& [k, value] : before) settings->save(k.first, k.second, value);
    }
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(notFromStart.isEmpty()) << notFromStart.join(QLatin1Char('\n')).toStdString();
  // Each box takes as many characters typed as it always has.
  EXPECT_EQ(lengths.join(QLatin1Char(' ')).toStdString(),
            "frmCompSET.Text1_4=1 frmCompSET.Text1_1=4 frmCompSET.Text1_0=1 frmStufSET.Text1_0=1 frmStufSET.Text1_1=5 "
            "frmCusSET.Text1_1=5 frmCusSET.Text1_0=1 frmCusSET.Text1_4=1 frmCuFacSET.Text1_1=5 frmCuFacSET.Text1_0=1 "
            "frmCuFacSET.Text1_4=1 frmSET.Txt_Sa_0=12 frmSET.Txt_Sa_1=12 frmSET.Txt_Sa_2=12 frmSET.Txt_Sa_3=12 "
            "frmSET.Txt_Sa_4=12 frmSET.Txt_Sa_5=12 frmSET.Text8=12 frmSET.Txt4=2 frmSET.Text7=10 frmSET.Text10=10 "
            "frmSET.Text11=10 frmSET.Txt5_2=2 frmSET.Txt5_3=2 frmSET.Txt_Pic1=2 frmSET.Txt_Pic2=2 frmSET.Txt5_0=2 "
            "frmSET.Txt5_1=2 frmSET.Text5=4 frmSET.Text2=4 frmSET.Text4=4 frmSET.Text3=10");
  // The entry boxes of the phrase lists, and the insurance rates, which the payroll file holds.
  EXPECT_EQ(unshown.join(QLatin1Char(' ')).toStdString(),
            "frmSET.Txt_Sa_0 frmSET.Txt_Sa_1 frmSET.Txt_Sa_2 frmSET.Txt_Sa_3 frmSET.Txt_Sa_4 frmSET.Txt_Sa_5 "
            "frmSET.Text7 frmSET.Text10 frmSET.Text11 frmSET.Text4 frmSET.Text3");
  EXPECT_EQ(kept.join(QLatin1Char(' ')).toStdString(),
            "frmCompSET.Text1_0(CompSet2) frmCompSET.Text1_1(CompSet3) frmCompSET.Text1_4(CompSet4) "
            "frmStufSET.Text1_0(StufSet2) frmStufSET.Text1_1(StufSet3) frmCusSET.Text1_0(CusSet2) "
            "frmCusSET.Text1_1(CusSet3) frmCusSET.Text1_4(CusSet4) frmCuFacSET.Text1_0(CusFcSet2) "
            "frmCuFacSET.Text1_1(CusFcSet3) frmCuFacSET.Text1_4(CusFcSet4) frmSET.Text2(PRTNa2) frmSET.Text5(PRTNo2) "
            "frmSET.Text8(CashNum) frmSET.Txt_Pic1(Pic_A) frmSET.Txt_Pic2(Pic_B)");
  // A company code's digits and prefix make at most five characters: longer ones are refused whole.
  EXPECT_EQ(refused.join(QLatin1Char(' ')).toStdString(),
            "frmCompSET.Text1_0(CompSet2): 編碼位數合計不得超過5個字元 "
            "frmCompSET.Text1_1(CompSet3): 編碼位數合計不得超過5個字元");
  // A count the dialog holds to its range is stored as its largest.
  EXPECT_EQ(heldToRange.join(QLatin1Char(' ')).toStdString(),
            "frmSET.Txt4(DStock2) = 99 frmSET.Txt5_0(SetCmMdb2) = 99 frmSET.Txt5_1(SetCmMdb3) = 99 "
            "frmSET.Txt5_2(Prt881) = 99 frmSET.Txt5_3(Prt882) = 99");
}

}  // namespace
}  // namespace ganu::shell
