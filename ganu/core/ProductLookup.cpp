/*
 * Turns a fragment of a product code or name into product pick entries. The number of matching 產品
 * rows decides the route: none ends the lookup, several hand the same filter to the product
 * picker, and a single one goes on to its 產品規格 rows. A single result is written to entry 0 of the
 * session's pick buffer before gPickCnt becomes 1, so the count is not raised when a figure
 * throws. Database and run-time errors end here as a message box and the Failed answer.
 */
#include "ganu/core/ProductLookup.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "ganu/core/ProgramTitle.h"

namespace ganu {

namespace {

// One entry of the product pick.
struct PickEntry {
  QString code, name, stock, unit, price, cost, foreignName;
};

// A stock, price or cost of the picked row as the text of the stored number. Null is an error of the data.
QString numberText(const QVariant& value) {
  // This throws while the PickEntry is still being built, so a null figure leaves the pick buffer
  // as it was.
  if (value.isNull()) throw RuntimeError(94, QStringLiteral("Null 的使用無效"));
  return NzStr(value);
}

// The buffer is addressed by flat slot: each column has its own block, a hundred slots apart, and
// entry 0 is the first slot of each block, so the price lands in slot 400.
void writeEntry0(const PickEntry& e) {
  PickBuffer& b = session().gPickBuf;
  b[0] = e.code;
  b[100] = e.name;
  b[200] = e.stock;
  b[300] = e.unit;
  b[400] = e.price;
  b[500] = e.cost;
  b[600] = e.foreignName;
}

// The line search reports its failures as "number,description" titled with the program's title.
void showFailure(int number, const QString& description) {
  platform::showError(platform::ErrorText{number, description}, QStringLiteral(","), programTitle());
}

}  // namespace

// The column comes from a fixed literal and the typed text travels only as a bound value. The
// pattern is appended at the end of params, so a caller joining further conditions must keep the
// values in the order of their question marks.
QString productFilterCondition(const ProductTextFilter& filter, db::Params& params) {
  params.push_back(LikeContainsPattern(filter.text));
  return filter.byCode ? QStringLiteral("編號 LIKE ? ESCAPE '\\'") : QStringLiteral("名稱 LIKE ? ESCAPE '\\'");
}

EntryLookup LookupProductForEntry(qint32 mode, const QString& text) {
  Session& s = session();
  if (!CheckFilterText(text)) return EntryLookup::Answered;  // said so; the text stays in the caller's cell
  try {
    db::Connection& db = openConnection(&Session::gConnMaster);
    const ProductTextFilter filter{mode == 1, text};
    db::Params params;
    const QString condition = productFilterCondition(filter, params);
    // Two rows are enough to tell one match from several.
    const db::Recordset products =
        db.query(QStringLiteral("SELECT 編號, 名稱, 庫存, 不堪品量, 單位, 售價, 合計成本, 外語名稱 FROM 產品 WHERE ") +
                     condition + QStringLiteral(" LIMIT 2"),
                 params);
    if (products.isEmpty()) return EntryLookup::NoProduct;
    const std::shared_ptr<ProductPicker> productPicker = pickers().productPicker;
    if (products.rowCount() > 1) {
      // The picker gets the filter, not the rows read above, which stop at two however many
      // products match.
      if (productPicker) productPicker->showFiltered(filter);
      return EntryLookup::Answered;
    }

    // Without a registered product picker the lookup is an ordinary one: normal stock,
    // specifications offered.
    const bool defective = productPicker && productPicker->startMe() == QStringLiteral("堪退");
    const auto column = [&](const char16_t* name) -> const QVariant& {
      return products.value(0, QString::fromUtf16(name));
    };
    const QString code = NzStr(column(u"編號"));
    const QString name = NzStr(column(u"名稱"));
    const QString unit = NzStr(column(u"單位"));
    // Evaluated only where it is called: when the user takes the single specification, the
    // product's own figures are not converted, so a null among them raises no error.
    const auto plainProduct = [&] {
      return PickEntry{code,
                       name,
                       numberText(column(defective ? u"不堪品量" : u"庫存")),
                       unit,
                       numberText(column(u"售價")),
                       numberText(column(u"合計成本")),
                       NzStr(column(u"外語名稱"))};
    };

    // Stays empty for a defective-goods return, which sends that case into the plain product
    // branch below.
    db::Recordset specs;
    if (!defective) {
      specs = db.query(QStringLiteral("SELECT 規格, 庫存, 成本, 售價 FROM 產品規格 WHERE 編號 = ? ORDER BY 項次"), {code});
    }

    if (specs.isEmpty()) {
      writeEntry0(plainProduct());
      s.gPickCnt = 1;
      return EntryLookup::Answered;
    }

    if (specs.rowCount() == 1) {
      const QString spec = NzStr(specs.value(0, 0));
      const platform::Answer answer = platform::prompter().message(
          QStringLiteral("所輸入的產品：") + text + QStringLiteral("有一項規格品") + s.gSpecMark + QLatin1Char(' ') +
              spec + QStringLiteral("，請問是否使用產品規格輸入?"),
          QStringLiteral("產品規格"), platform::Icon::Information, platform::Buttons::YesNo);
      PickEntry entry;
      if (answer == platform::Answer::Yes) {
        entry = PickEntry{code,
                          name + s.gSpecMark + spec,
                          numberText(specs.value(0, QStringLiteral("庫存"))),
                          unit,
                          numberText(specs.value(0, QStringLiteral("售價"))),
                          numberText(specs.value(0, QStringLiteral("成本"))),
                          QString()};
      } else {
        entry = plainProduct();
        // Whichever way the question is answered, the entry carries no foreign name; only a
        // product without specifications or one bound for the specification picker keeps it.
        entry.foreignName.clear();
      }
      writeEntry0(entry);
      s.gPickCnt = 1;
      return EntryLookup::Answered;
    }

    // Several specifications: the picker shows the product (entry 0) and its specifications, and writes the
    // ticked lines and the count itself.
    writeEntry0(plainProduct());
    // With no picker registered the count keeps the caller's 0, so entry 0 is filled but not
    // counted.
    if (const std::shared_ptr<SpecPicker> specPicker = pickers().specPicker) specPicker->pick(code, unit);
  } catch (const db::Error& e) {
    // The busy report gets the first chance; the general box appears only when it declines, so one
    // failure is not shown twice.
    if (!platform::reportBusyFailure(e)) showFailure(e.number(), e.description());
    return EntryLookup::Failed;
  } catch (const RuntimeError& e) {
    showFailure(e.number(), e.description());
    return EntryLookup::Failed;
  }
  return EntryLookup::Answered;
}

}  // namespace ganu
