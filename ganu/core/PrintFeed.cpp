#include "ganu/core/PrintFeed.h"

#include <array>
#include <optional>

#include "ganu/core/Databases.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Prompter.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu {

namespace {

// One row of the feed: SNum and the columns P01 to P20 (index 1 to 20); a column never set stays NULL.
struct FeedRow {
  int snum = 0;
  std::array<std::optional<QString>, 21> p;
};

// Columns of the document grids the feed reads: code and name in every layout; specification and processing kind
// in the outsourcing layout; the quotation's extra text.
constexpr int kCodeCol = 1;
constexpr int kNameCol = 2;
constexpr int kSpecCol = 3;
constexpr int kProcessCol = 4;
constexpr int kQuotationExtraCol = 10;

// The columns the filler writes; P11, P12 and P17 to P20 stay empty.
constexpr std::array<int, 14> kWritten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16};

double settingNumber(const QString& section, const QString& key, const QString& defaultValue) {
  return text::readNumber(platform::GetSetting(section, key, defaultValue));
}

db::Connection& open(const std::unique_ptr<db::Connection>& connection) {
  // The connections are opened at login; without one the fill fails like any other database failure.
  if (!connection) throw db::Error(91, QStringLiteral("沒有設定物件變數或 With 區塊變數"));
  return *connection;
}

// Writes the feed's rows through one statement, each value under its column's name.
class FeedWriter {
 public:
  explicit FeedWriter(SaveRun& run) : insert_(run, QStringLiteral("暫存表")) {
    names_.push_back(QStringLiteral("SNum"));
    for (int column : kWritten) names_.push_back(QStringLiteral("P%1").arg(column, 2, 10, QLatin1Char('0')));
  }

  void write(const FeedRow& row) {
    values_.clear();
    values_.emplace_back(names_[0], row.snum);
    for (size_t i = 0; i < kWritten.size(); ++i) {
      const auto& value = row.p[kWritten[i]];
      values_.emplace_back(names_[i + 1], value ? QVariant(*value) : QVariant());
    }
    insert_.insert(values_);
    last_ = row.snum;
  }
  int last() const { return last_; }

 private:
  RowInserter insert_;
  std::vector<QString> names_;
  NamedValues values_;  // one buffer for every row
  int last_ = 0;
};

void fill(const grid::FlexGrid& grid, int printMode, int hidePrices, const QString& documentName) {
  Session& s = session();
  const bool outsourcing = s.gPrtEntGrid;
  const int style = printMode == 4 ? 1 : int(settingNumber(QStringLiteral("PrintSet"), QStringLiteral("Prt41"),
                                                            QStringLiteral("1")));
  // "使用品號欄位取代品名": style value 3 reads the option of its own page, style value 4 that of style 5.
  const QString codeOptionKey = style == 3 ? QStringLiteral("PrDvrSmSet46") : QStringLiteral("PrDvrSmSet56");
  const bool codeForName = (style == 3 || style == 4) &&
                           settingNumber(QStringLiteral("Settings"), codeOptionKey, QStringLiteral("0")) == 1;
  const bool noteForBarcode =
      settingNumber(QStringLiteral("Settings"), QStringLiteral("PrDvrSmSet36"), QStringLiteral("0")) != 0;
  const bool totalRow = settingNumber(QStringLiteral("Settings"), QStringLiteral("PrAmQu"), QStringLiteral("0")) == 1;
  const bool endRow = settingNumber(QStringLiteral("Settings"), QStringLiteral("PrSmRow"), QStringLiteral("1")) == 0;
  const bool quotationExtra =
      documentName == QStringLiteral("報價單") &&
      settingNumber(QStringLiteral("Trade"), QStringLiteral("QutOtr1"), QStringLiteral("0")) == 1;
  const QString qtyPattern = QStringLiteral("#,##") + s.gQtyFmt;
  const QString pricePattern = QStringLiteral("#,##") + s.gPriceFmt;

  const int cols = grid.Cols();
  const bool delivery = documentName == QStringLiteral("出貨單");
  int noteCol = cols - 1;
  if (delivery || documentName == QStringLiteral("委入單") || documentName == QStringLiteral("報價單")) noteCol = cols - 2;
  else if (documentName == QStringLiteral("進貨單")) noteCol = cols - 3;
  const int qtyCol = outsourcing ? 5 : 4;
  const int unitCol = outsourcing ? 6 : 5;
  const int priceCol = outsourcing ? 7 : 6;
  const int amountCol = outsourcing ? 8 : 7;

  open(s.gConnTemp);  // a missing connection fails with its own number before the run
  // The whole fill is one run: a failure rolls every row back, so the feed keeps what it held before and the
  // caller prints nothing rather than a partial list.
  inSaveRun(&Session::gConnTemp, {}, [&](SaveRun& run) {
    db::Connection& temp = run.connection();
    temp.execute(QStringLiteral("DELETE FROM 暫存表"));
    FeedWriter out(run);
    std::optional<db::Statement> barcode;
    if (style == 2 && !noteForBarcode)
      barcode.emplace(open(s.gConnMaster).prepare(QStringLiteral("SELECT 條碼編號 FROM 產品 WHERE 編號 = ?")));

    double totalQty = 0;
    QString lastUnit;
    const int lines = grid.Rows() - 2;
    for (int r = 1; r <= lines; ++r) {
      FeedRow row;
      row.snum = r;
      const QString code = grid.TextMatrix(r, kCodeCol);
      const QString name = grid.TextMatrix(r, kNameCol);
      row.p[1] = code + QStringLiteral(" / ") + name;
      row.p[14] = grid.TextMatrix(r, noteCol);
      if (delivery) {
        row.p[15] = grid.TextMatrix(r, cols - 3);
        row.p[16] = grid.TextMatrix(r, cols - 4).remove(QStringLiteral("訂"));
      }

      if (style >= 0 && style <= 2) {
        row.p[6] = code;
        row.p[7] = name;
      } else if ((style == 3 || style == 4) && outsourcing) {
        row.p[6] = codeForName ? code : name;
        row.p[7] = grid.TextMatrix(r, kSpecCol);
        row.p[13] = grid.TextMatrix(r, kProcessCol);
      } else if (style == 3 || style == 4) {
        const QStringList parts = s.gSpecMark.isEmpty() ? QStringList{name} : name.split(s.gSpecMark);
        if (parts.size() == 1) {
          row.p[6] = codeForName ? code : name;
          row.p[7] = QString();
        } else {
          row.p[6] = codeForName ? parts[1] : parts[0];
          row.p[7] = codeForName ? parts[0] : parts[1];
          if (parts.size() == 3) row.p[13] = parts[2];
        }
      }

      const QString unit = grid.TextMatrix(r, unitCol);
      const double qty = grid.ValueMatrix(r, qtyCol);
      const QString qtyText = grid::formatNumber(qty, qtyPattern);
      row.p[2] = qtyText + unit;
      row.p[8] = qtyText;
      row.p[5] = unit;
      row.p[3] = hidePrices == 0 ? grid::formatNumber(grid.ValueMatrix(r, priceCol), pricePattern) : QString();
      row.p[4] = hidePrices == 0 ? grid::formatNumber(grid.ValueMatrix(r, amountCol), pricePattern) : QString();
      totalQty += qty;
      lastUnit = unit;

      if (style == 2) {
        if (noteForBarcode) {
          row.p[9] = row.p[14];
        } else {
          barcode->bind(1, code);
          row.p[9] = barcode->step() && !barcode->isNull(0) ? barcode->text(0) : QString();
          barcode->reset();
        }
      }
      if (quotationExtra && cols > kQuotationExtraCol) row.p[10] = grid.TextMatrix(r, kQuotationExtraCol);
      out.write(row);
    }
    s.gPrtEntGrid = false;

    if (totalRow) {
      FeedRow row;
      row.snum = std::max(lines, 0) + 1;
      row.p[1] = row.p[7] = row.p[16] = QStringLiteral("合計量");
      const QString total = grid::formatNumber(totalQty, qtyPattern);
      row.p[2] = total + lastUnit;
      row.p[8] = total;
      out.write(row);
    }
    if (endRow) {
      FeedRow row;
      row.snum = out.last() + 1;
      row.p[1] = row.p[7] = row.p[16] = QStringLiteral("以 下 空 白");
      out.write(row);
    }

    int perPage = 0;
    if (printMode == 0 || printMode == 1) perPage = s.gP2mSCnt;
    else if (printMode >= 2 && printMode <= 4) perPage = s.gQuSmLines == 0 ? 30 : s.gQuSmLines;
    if (perPage > 0 && out.last() % perPage != 0) {
      for (int n = perPage - out.last() % perPage; n > 0; --n) {
        FeedRow row;
        row.snum = out.last() + 1;
        row.p[1] = QStringLiteral(" ");
        out.write(row);
      }
    }
  });
}

}  // namespace

bool FillPrintTempFromGrid(const grid::FlexGrid& grid, int printMode, int hidePrices, const QString& documentName) {
  struct ClearLayoutSwitch {
    ~ClearLayoutSwitch() { session().gPrtEntGrid = false; }
  } clearSwitch;
  try {
    fill(grid, printMode, hidePrices, documentName);
    return true;
  } catch (const platform::NumberedError& e) {
    platform::showError(e);
    return false;
  }
}

}  // namespace ganu
