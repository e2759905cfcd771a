/*
 * Holds the upgrade buttons as a fixed table of steps and runs one button's steps in a single save
 * run. runSchemaUpgrade finds the button by name, opens the files its steps use, then hands the
 * steps in order to runStep, which either brings a table or column over from the delivered
 * template or writes rows. stepText supplies the wording for both the list of changes and the
 * failing step. The saved search keys are separate: they concern the settings store and no
 * database.
 */
#include "ganu/admin/settings/SchemaUpgrades.h"

#include "ganu/core/Databases.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/TemplateSchema.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"

namespace ganu::admin::settings {

namespace {

enum class StepKind { AddColumn, CreateTable, FillZero, AssetTypes };

// `column` stays empty for CreateTable and AssetTypes. `file` names a Session connection, which
// runSchemaUpgrade opens before the step runs.
struct Step {
  StepKind kind;
  ConnectionMember file;
  QString table;
  QString column;  // AddColumn, FillZero
};

struct ButtonSteps {
  UpgradeButton button;
  std::vector<Step> steps;
};

Step column(ConnectionMember file, const char* table, const char* name) {
  return {StepKind::AddColumn, file, text::u(table), text::u(name)};
}
Step fill(ConnectionMember file, const char* table, const char* name) {
  return {StepKind::FillZero, file, text::u(table), text::u(name)};
}
Step table(ConnectionMember file, const char* name) { return {StepKind::CreateTable, file, text::u(name), {}}; }

// Order inside a button matters: a fill follows the column it writes to, and the standard asset
// types follow the creation of 資產類型, since both statements need their target to exist. Button
// names must differ, as runSchemaUpgrade looks them up by name, and a button needs at least one
// step.
std::vector<ButtonSteps> makeButtons() {
  const ConnectionMember od = &Session::gConnSubTrade, master = &Session::gConnMaster, p = &Session::gConnAddDoc,
                         ck = &Session::gConnStmt, a = &Session::gConnCompany, ot = &Session::gConnOther,
                         ac = &Session::gConnAcct, tmp = &Session::gConnTemp;
  std::vector<Step> statements;
  for (const char* c : {"收款日", "到期日", "支票號碼", "帳號", "付款行庫", "票據備註"}) statements.push_back(column(ck, "應收對帳單", c));
  for (const char* c : {"付款日", "到期日", "支票號碼", "帳號", "付款行庫", "票據備註"}) statements.push_back(column(ck, "應付對帳單", c));
  statements.push_back(table(ck, "已開發票號"));
  std::vector<Step> products;
  for (const char* c : {"規格", "繪圖檔", "外語名稱", "物料別", "製令別", "包裝別", "固定組成"}) products.push_back(column(master, "產品", c));
  for (const Step& s : {table(master, "產品詳規"), column(a, "公司", "外語名稱"), column(a, "公司", "區碼"),
                        column(a, "密碼表", "庫價權限"), fill(a, "密碼表", "庫價權限"), column(master, "產品", "包裝數")})
    products.push_back(s);
  const auto button = [](const char* name, const char* caption) {
    return UpgradeButton{text::u(name), text::u(caption)};
  };
  return {
      {button("Command11", "報價單明細增加其他欄位"), {column(od, "報價單明細", "其他")}},
      {button("Command9", "員工增加健勞日期欄位"),
       {column(master, "員工", "健保日期"), fill(master, "員工", "健保日期"), column(master, "員工", "勞保日期"),
        fill(master, "員工", "勞保日期")}},
      {button("Command18", "請採單增加對帳欄位"),
       {column(p, "請採單", "對帳"), column(p, "請採單", "對帳單號"), column(p, "請採單明細", "單號"),
        column(p, "請採單明細", "明細對帳單號")}},
      {button("Command19", "92.11.17 對帳單增加票據資料輸入"), statements},
      {button("Command20", "92.12.02 訂單增加TS欄位"), {column(od, "訂貨單", "Ts"), fill(od, "訂貨單", "Ts")}},
      {button("Command21", "92.12.12 增加紀錄完工時間功能資料庫"), {table(p, "完工紀錄")}},
      {button("Command22", "92.12.31 增加產品資料欄位：規格/繪圖檔/外語"), products},
      {button("Command12", "行事曆"), {table(ot, "行事曆")}},
      {button("Command10", "固定資產/日常帳/訂單"),
       {table(ac, "資產類型"), {StepKind::AssetTypes, ac, QStringLiteral("資產類型"), {}}, table(ac, "固定資產"),
        table(ac, "固定資產明細"), table(ac, "日常帳收款"), table(ac, "日常帳收款明細"), table(ac, "日常帳付款"),
        table(ac, "日常帳付款明細"), column(od, "訂貨單", "分批交")}},
      {button("Command13", "會計傳票列印更新"), {table(tmp, "列印"), table(tmp, "列印明細")}},
  };
}

const std::vector<ButtonSteps>& buttons() {
  // Built once and kept until the program ends, so pointers into it, such as `found` in
  // runSchemaUpgrade, stay valid.
  static const std::vector<ButtonSteps> all = makeButtons();
  return all;
}

QString stepText(const Step& s) {
  switch (s.kind) {
    case StepKind::AddColumn: return s.table + QStringLiteral(" 增加欄位 ") + s.column;
    case StepKind::CreateTable: return QStringLiteral("建立資料表 ") + s.table;
    case StepKind::FillZero: return s.table + QStringLiteral(" 填入 ") + s.column + QStringLiteral(" 預設值");
    case StepKind::AssetTypes: return QStringLiteral("加入標準資產類型");
  }
  return {};
}

// The part of its file's template that a column or table step brings.
db::SchemaScope scopeOf(SaveRun& run, const Step& s) {
  // Column 規格 of 產品 becomes "產品.規格". Any kind but CreateTable lands in the column branch, so
  // runStep calls this for the two template kinds alone.
  db::SchemaPart part;
  if (s.kind == StepKind::CreateTable)
    part.tables << s.table;
  else
    part.columns << s.table + QLatin1Char('.') + s.column;
  return {run.schema(s.file), part};
}

bool addStandardAssetTypes(SaveRun& run, const QString& table) {
  bool added = false;
  for (const char* name : {"辦公設備", "機器設備", "運輸設備", "電腦", "印表機", "影印機", "房屋、廠房", "其他"}) {
    const QString n = text::u(name);
    // The name is bound twice, once to insert and once to look for an existing row, so a repeated
    // run adds nothing. `|=` runs the insert even when `added` is already true, where || would
    // stop after the first success.
    added |= run.execute(QStringLiteral("INSERT INTO %1 (名稱) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE 名稱 = ?)")
                             .arg(table),
                         {n, n}) > 0;
  }
  return added;
}

// Runs one step; true when it changed something. A column or table step brings its part of the template (with
// the table's indexes once their columns are there) and joins the button's run.
bool runStep(SaveRun& run, const Step& s, const QString& deliveredFolder) {
  const QString table = run.table(s.file, s.table);
  switch (s.kind) {
    case StepKind::AddColumn:
    case StepKind::CreateTable:
      return !db::bringToTemplate(run.connection(), deliveredTemplatePath(databaseFileOf(s.file), deliveredFolder),
                                  scopeOf(run, s))
                  .empty();
    case StepKind::FillZero:
      // Rows that already hold a value are left alone; once no Null remains the count is 0 and the
      // step is not reported as a change.
      return run.execute(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %2 IS NULL").arg(table, db::quoteId(s.column))) > 0;
    case StepKind::AssetTypes: return addStandardAssetTypes(run, table);
  }
  return false;
}

}  // namespace

const std::vector<UpgradeButton>& upgradeButtons() {
  static const std::vector<UpgradeButton> list = [] {
    std::vector<UpgradeButton> out;
    for (const ButtonSteps& b : buttons()) out.push_back(b.button);
    return out;
  }();
  return list;
}

UpgradeError::UpgradeError(const QString& step, int number, const QString& description)
    : NumberedError(number, description), step_(step) {}

QString UpgradeError::messageText() const {
  // Error 53 in step "員工 增加欄位 健保日期" reads "員工 增加欄位 健保日期 失敗：53 " and then the description.
  return step_ + QStringLiteral(" 失敗：") + QString::number(number()) + QLatin1Char(' ') + description();
}

QStringList runSchemaUpgrade(const QString& name, const QString& deliveredFolder) {
  const ButtonSteps* found = nullptr;
  for (const ButtonSteps& b : buttons())
    if (b.button.name == name) found = &b;
  if (!found) throw UpgradeError(name, 5, QStringLiteral("程式內部錯誤：未知的更新"));
  std::vector<ConnectionMember> files;
  for (const Step& s : found->steps) addFile(files, s.file);
  for (ConnectionMember f : files) openConnection(f);
  // One file leads the run and the rest join it, so it is taken out of the list. front() relies on
  // the button having a step.
  const ConnectionMember home = files.front();
  files.erase(files.begin());
  QStringList changed;
  QString current;
  try {
    // A step that fails, a template that is not there among them, fails the run: none of its steps stays.
    inSaveRun(home, files, [&](SaveRun& run) {
      for (const Step& s : found->steps) {
        // Set before the step runs, so the handler can name it. An error before the first step
        // leaves it empty and the caption stands in; one raised after the last step, as the run
        // closes, carries that last step's text.
        current = stepText(s);
        if (runStep(run, s, deliveredFolder)) changed << current;
      }
    });
  } catch (const platform::NumberedError& e) {
    throw UpgradeError(current.isEmpty() ? found->button.caption : current, e.number(), e.description());
  }
  return changed;
}

QStringList savedSearchKeys() {
  return {QStringLiteral("Settings/PrtSet22"), QStringLiteral("Settings/PrtSet23"), QStringLiteral("SQLStr/CompFind21"),
          QStringLiteral("SQLStr/CompFind22"), QStringLiteral("SQLStr/CompFind23")};
}

void deleteSavedSearchKeys() {
  platform::SettingsSave held;
  for (const QString& k : savedSearchKeys()) {
    // "Settings/PrtSet22" splits into section "Settings" and key "PrtSet22".
    const QString section = k.section(QLatin1Char('/'), 0, 0), key = k.section(QLatin1Char('/'), 1);
    // An empty key would remove the whole section.
    if (!key.isEmpty()) platform::DeleteSetting(section, key);
  }
  // Comes after the loop, so one call covers all the deletions.
  held.writeFile();
}

}  // namespace ganu::admin::settings
