#include "ganu/admin/settings/SchemaUpgrades.h"

#include <algorithm>

#include <QFileInfo>
#include <map>
#include <memory>

#include "ganu/core/Databases.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/TemplateSchema.h"
#include "platform/settings/Settings.h"

namespace ganu::admin::settings {

namespace {

enum class StepKind { AddColumn, CreateTable, FillZero, AssetTypes };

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
  return {StepKind::AddColumn, file, QString::fromUtf8(table), QString::fromUtf8(name)};
}
Step fill(ConnectionMember file, const char* table, const char* name) {
  return {StepKind::FillZero, file, QString::fromUtf8(table), QString::fromUtf8(name)};
}
Step table(ConnectionMember file, const char* name) { return {StepKind::CreateTable, file, QString::fromUtf8(name), {}}; }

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
    return UpgradeButton{QString::fromUtf8(name), QString::fromUtf8(caption)};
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
  static const std::vector<ButtonSteps> all = makeButtons();
  return all;
}

const DatabaseFile& fileOf(ConnectionMember member) {
  for (const DatabaseFile& f : databaseFiles())
    if (f.connection == member) return f;
  throw db::Error(5, QStringLiteral("程式內部錯誤：未知的資料庫"));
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

// The layouts of one delivered template file.
class Template {
 public:
  Template(const QString& deliveredFolder, const DatabaseFile& file) {
    const QString path = file.location == DbLocation::Workstation
                             ? QString(deliveredFolder + QLatin1Char('/') + file.fileName)
                             : QString(deliveredFolder + QStringLiteral("/DBS/A0001/") + file.fileName);
    if (!QFileInfo::exists(path)) throw db::Error(53, QStringLiteral("找不到程式附帶的資料庫：") + path);
    db::Connection::Options options;
    options.readOnly = true;
    connection_ = db::Connection::open(path, options);
  }
  QString tableSql(const QString& table) {
    const QVariant sql = connection_->scalar(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {table});
    if (sql.isNull()) throw db::Error(5, QStringLiteral("程式附帶的資料庫沒有資料表 ") + table);
    return sql.toString();
  }
  QStringList indexSql(const QString& table) {
    QStringList out;
    const db::Recordset r = connection_->query(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL "
                       "ORDER BY name"),
        {table});
    for (int i = 0; i < r.rowCount(); ++i) out << r.value(i, 0).toString();
    return out;
  }
  // The columns an index of the template covers (an expression's part has none).
  QStringList indexColumns(const QString& index) {
    QStringList out;
    const db::Recordset r =
        connection_->query(QStringLiteral("SELECT name FROM pragma_index_info(?) WHERE name IS NOT NULL"), {index});
    for (int i = 0; i < r.rowCount(); ++i) out << r.value(i, 0).toString();
    return out;
  }
  // The column's definition as the template's CREATE TABLE writes it ("健保日期 INTEGER DEFAULT 0").
  QString columnDefinition(const QString& table, const QString& column) {
    const QString definition = db::columnDefinition(tableSql(table), column);
    if (definition.isEmpty())
      throw db::Error(5, QStringLiteral("程式附帶的資料庫沒有欄位 ") + table + QLatin1Char('.') + column);
    return definition;
  }

 private:
  std::unique_ptr<db::Connection> connection_;
};

QString quoted(const QString& name) { return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

// The quoted schema name of a file in the run ("main", "Ganu").
QString schemaIn(SaveRun& run, ConnectionMember file) {
  const QString t = run.table(file, QStringLiteral("x"));
  return t.left(t.size() - 4);
}

bool tableExists(SaveRun& run, const QString& schema, const QString& table) {
  return run.scalar(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type = 'table' AND name = ?").arg(schema),
                    {table}).toInt() > 0;
}

bool columnExists(SaveRun& run, const QString& schema, const QString& table, const QString& column) {
  QString bare = schema;
  bare.remove(QLatin1Char('"'));
  return run.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info(?, ?) WHERE name = ?"), {table, bare, column})
             .toInt() > 0;
}

// Creates the delivered indexes of `table` that the file lacks (an index over a column an upgrade adds comes with
// it); true when it created one.
bool addMissingIndexes(SaveRun& run, const QString& schema, const QString& table, Template& layout) {
  bool added = false;
  for (const QString& index : layout.indexSql(table)) {
    // "CREATE [UNIQUE] INDEX name ON ..." names the index in the file's schema.
    const int at = index.indexOf(QStringLiteral("INDEX ")) + 6;
    const QString name = index.mid(at, index.indexOf(QStringLiteral(" ON "), at) - at).trimmed();
    const bool exists = run.scalar(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type = 'index' AND name = ?")
                                       .arg(schema),
                                   {name})
                            .toInt() > 0;
    if (exists) continue;
    // An index over a column a later step adds waits for that step.
    const QStringList columns = layout.indexColumns(name);
    if (!std::all_of(columns.begin(), columns.end(),
                     [&](const QString& c) { return columnExists(run, schema, table, c); }))
      continue;
    run.execute(index.left(at) + schema + QLatin1Char('.') + index.mid(at));
    added = true;
  }
  return added;
}

// Runs one step; true when it changed something.
bool runStep(SaveRun& run, const Step& s, Template& layout) {
  const QString schema = schemaIn(run, s.file);
  const QString qualified = schema + QLatin1Char('.') + quoted(s.table);
  switch (s.kind) {
    case StepKind::AddColumn:
      if (columnExists(run, schema, s.table, s.column)) return addMissingIndexes(run, schema, s.table, layout);
      run.execute(QStringLiteral("ALTER TABLE ") + qualified + QStringLiteral(" ADD COLUMN ") +
                  layout.columnDefinition(s.table, s.column));
      addMissingIndexes(run, schema, s.table, layout);
      return true;
    case StepKind::CreateTable: {
      if (tableExists(run, schema, s.table)) return false;
      QString sql = layout.tableSql(s.table);
      // "CREATE TABLE name (" becomes "CREATE TABLE schema.name (".
      const int open = sql.indexOf(QLatin1Char('('));
      run.execute(QStringLiteral("CREATE TABLE ") + qualified + QLatin1Char(' ') + sql.mid(open));
      addMissingIndexes(run, schema, s.table, layout);
      return true;
    }
    case StepKind::FillZero:
      return run.execute(QStringLiteral("UPDATE ") + qualified + QStringLiteral(" SET ") + quoted(s.column) +
                         QStringLiteral(" = 0 WHERE ") + quoted(s.column) + QStringLiteral(" IS NULL")) > 0;
    case StepKind::AssetTypes: {
      bool added = false;
      for (const char* name : {"辦公設備", "機器設備", "運輸設備", "電腦", "印表機", "影印機", "房屋、廠房", "其他"}) {
        const QString n = QString::fromUtf8(name);
        added |= run.execute(QStringLiteral("INSERT INTO %1 (名稱) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE 名稱 = ?)")
                                 .arg(qualified),
                             {n, n}) > 0;
      }
      return added;
    }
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
  return step_ + QStringLiteral(" 失敗：") + QString::number(number()) + QLatin1Char(' ') + description();
}

QStringList runSchemaUpgrade(const QString& name, const QString& deliveredFolder) {
  const ButtonSteps* found = nullptr;
  for (const ButtonSteps& b : buttons())
    if (b.button.name == name) found = &b;
  if (!found) throw UpgradeError(name, 5, QStringLiteral("程式內部錯誤：未知的更新"));
  std::vector<ConnectionMember> files;
  for (const Step& s : found->steps) addFile(files, s.file);
  // The templates are opened before the run, so a missing one stops the button before it changes anything.
  std::vector<std::shared_ptr<Template>> layouts;
  std::map<const DatabaseFile*, std::shared_ptr<Template>> opened;
  for (const Step& s : found->steps) {
    try {
      std::shared_ptr<Template>& t = opened[&fileOf(s.file)];
      if (!t) t = std::make_shared<Template>(deliveredFolder, fileOf(s.file));
      layouts.push_back(t);
    } catch (const platform::NumberedError& e) {
      throw UpgradeError(stepText(s), e.number(), e.description());
    }
  }
  for (ConnectionMember f : files) openConnection(f);
  const ConnectionMember home = files.front();
  files.erase(files.begin());
  QStringList changed;
  QString current;
  try {
    inSaveRun(home, files, [&](SaveRun& run) {
      for (size_t i = 0; i < found->steps.size(); ++i) {
        current = stepText(found->steps[i]);
        if (runStep(run, found->steps[i], *layouts[i])) changed << current;
      }
    });
  } catch (const UpgradeError&) {
    throw;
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
  for (const QString& k : savedSearchKeys()) {
    const QString section = k.section(QLatin1Char('/'), 0, 0), key = k.section(QLatin1Char('/'), 1);
    // An empty key would remove the whole section.
    if (!key.isEmpty()) platform::DeleteSetting(section, key);
  }
}

}  // namespace ganu::admin::settings
