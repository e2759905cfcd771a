// Report engine and grid speed, as the preview and the print run it: counting the pages of detail reports of 1,000
// to 1,000,000 rows (linear in the rows: compare the time per row, counter "s/row"), with the memory the counted
// report holds per row (counter "bytes/row"), the first page after the count, every page laid out, a whole PDF,
// and loading 50,000 rows into the grid control.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/grid/FlexGrid.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"

namespace {

using namespace report;

// A half-page trade-document form as the style reports lay it out: a page header of company, party and document
// fields with the page line, a detail row of six bound columns with separators and a rule, a page footer with
// the totals box and a page total.
Report styleForm(bool growableName) {
  Report r;
  r.Name = QStringLiteral("RptDDvr2");
  r.PaperSize = Paper::HalfLetter;
  r.LeftMargin = 600;
  r.TopMargin = 100;
  r.BottomMargin = 450;
  const FontSpec kai{QStringLiteral("標楷體"), 11.25};
  const FontSpec ming{QStringLiteral("新細明體"), 11.25};
  const FontSpec arial{QStringLiteral("Arial"), 11.25};
  Section& ph = r.pageHeader();
  ph.Height = 2430;
  ph.addLabel(QStringLiteral("Label1"), QStringLiteral("臺灣甲乙丙股份有限公司"), 1605, 0, 5640, 405,
              FontSpec{QStringLiteral("標楷體"), 20.25}, Align::Center);
  ph.addLabel(QStringLiteral("Label2"), QStringLiteral("出  貨  單"), 2280, 435, 4245, 390,
              FontSpec{QStringLiteral("標楷體"), 20.25}, Align::Center);
  ph.addLabel(QStringLiteral("LP202"), QStringLiteral("頁次："), 9510, 555, 780, 240, kai);
  ph.addLabel(QStringLiteral("LP203"), QStringLiteral("%p"), 10185, 555, 240, 240, kai, Align::Center);
  ph.addLabel(QStringLiteral("LP204"), QStringLiteral("/"), 10425, 555, 180, 240, kai, Align::Center);
  ph.addLabel(QStringLiteral("LP205"), QStringLiteral("%P"), 10575, 555, 255, 240, kai, Align::Center);
  const char* captions[] = {"客戶名稱：", "統一編號：", "公司地址：", "送貨地址：", "電話：", "傳真：",
                            "出貨單號：", "貨單日期：", "發票號碼：", "訂單編號："};
  for (int i = 0; i < 10; ++i) {
    const int x = i < 4 ? 60 : i < 6 ? 5655 : 8205;
    const int y = 990 + (i < 4 ? i : i < 6 ? i - 4 : i - 6) * 240;
    ph.addLabel(QStringLiteral("L2%1").arg(i), QString::fromUtf8(captions[i]), x, y, 1260, 210, kai);
    ph.addLabel(QStringLiteral("Lab%1").arg(i + 1), QStringLiteral("值%1").arg(i), x + 1150, y, 2000, 210, kai);
  }
  ph.addShape(QStringLiteral("Shape2"), 0, 2000, 10890, 15);
  ph.addShape(QStringLiteral("Shape1"), 0, 2400, 10890, 15);
  const int lefts[] = {75, 2040, 6795, 7755, 8355, 9540};
  const int widths[] = {1815, 4665, 900, 540, 1110, 1290};
  const char* fields[] = {"P06", "P07", "P08", "P05", "P03", "P04"};
  const char* headings[] = {"產品編號", "產品名稱", "數量", "單位", "單價", "小計"};
  for (int i = 0; i < 6; ++i) {
    ph.addLabel(QStringLiteral("L21%1").arg(i + 2), QString::fromUtf8(headings[i]), lefts[i], 2100, widths[i], 255,
                FontSpec{QStringLiteral("標楷體"), 11.25, true}, Align::Center);
  }
  Section& d = r.detail();
  d.Height = 400;
  d.addShape(QStringLiteral("Shape5"), 0, 0, 15, 400);
  d.addShape(QStringLiteral("Shape6"), 10875, 0, 15, 400);
  const int separators[] = {1950, 6750, 7740, 8325, 9525};
  for (int i = 0; i < 5; ++i) d.addLine(QStringLiteral("Line1%1").arg(i + 1), separators[i], 0, 0, 400);
  for (int i = 0; i < 6; ++i) {
    Control& c = d.addTextBox(QStringLiteral("Text2%1").arg(i + 1), QString::fromUtf8(fields[i]), lefts[i], 90,
                              widths[i], 240, i < 2 ? ming : arial, i < 2 ? Align::Left : Align::Right);
    c.CanGrow = growableName && i == 1;
  }
  d.addLine(QStringLiteral("LineM1"), 0, 390, 10890, 0);
  Section& pf = r.pageFooter();
  pf.Height = 1620;
  pf.addShape(QStringLiteral("Shape9"), 0, 1200, 10890, 15);
  pf.addLabel(QStringLiteral("L34"), QStringLiteral("合 計"), 8400, 60, 660, 255, kai, Align::Center);
  pf.addFunction(QStringLiteral("PageTotal"), FunctionType::Sum, QStringLiteral("P04"), 9150, 60, 1665, 255, arial)
      .DataFormat = QStringLiteral("#,##0.00");
  pf.addLabel(QStringLiteral("Label28"), QStringLiteral("貨物收訖無誤\r\n請於七日內付款"), 525, 45, 5100, 1130, ming);
  return r;
}

// The names of a firm's products, each of its own: most fill the name box's line without surely fitting it (their
// characters' widths add up to within 2% of the box), so that each is counted line by line; every seventh takes
// two lines.
QString productName(int i) {
  const QString code = QStringLiteral("%1").arg(i % 1000000, 6, 10, QLatin1Char('0'));
  if (i % 7 == 0) return QStringLiteral("不鏽鋼六角螺栓《M8×40》附華司與螺帽，鍍鋅處理，每盒一百支") + code;
  return QStringLiteral("鋁合金門框《黑》規格") + code + QStringLiteral("-型加強版附螺絲");
}

Table feed(int rows) {
  Table t;
  t.columns = {QStringLiteral("SNum"), QStringLiteral("P03"), QStringLiteral("P04"), QStringLiteral("P05"),
               QStringLiteral("P06"), QStringLiteral("P07"), QStringLiteral("P08")};
  t.rows.reserve(rows);
  for (int i = 1; i <= rows; ++i)
    t.rows.push_back({i, QStringLiteral("1,250.00"), QStringLiteral("%1,250.00").arg(i % 900 + 1),
                      QStringLiteral("個"), QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')), productName(i),
                      QString::number(i % 50 + 1)});
  return t;
}

// The rows a half-letter page holds and what each costs: 7920 - 100 - 450 - 2430 - 1620 = 3320 twips of body.
constexpr int kBodyHeight = 3320;
constexpr int kRowHeight = 400;

// How much a growable name box grows for row `row`'s name (measured by laying out that row alone).
int nameGrowth(int row) {
  Report r = styleForm(true);
  Table t = feed(row);
  t.rows.erase(t.rows.begin(), t.rows.end() - 1);
  r.setDataSource(t);
  const PagedReport paged(r);
  const auto names = paged.pages(1, 1).at(0).find(QStringLiteral("Text22"));
  return names.empty() ? 0 : names.front()->rect.height() - 240;
}

// The pages `rows` rows of the feed take, paginated here from the row heights alone, apart from the layout code:
// whole rows on a page until the next one does not fit. The report footer is 0 high and always fits.
int expectedPages(int rows, int growth) {
  int pages = 1, used = 0;
  for (int i = 1; i <= rows; ++i) {
    const int height = kRowHeight + (i % 7 == 0 ? growth : 0);
    if (used + height > kBodyHeight && used > 0) {
      ++pages;
      used = 0;
    }
    used += height;
  }
  return pages;
}

// The memory in use: the heap's small blocks and mapped ones, and the large blocks the report pages map outside
// the heap.
double heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return double(m.uordblks) + double(m.hblkhd) + double(mappedRoom());
}

// What a preview does before it shows anything: the pages counted (the texts of growing boxes measured), then,
// with `firstPage`, the first page laid out. The count should be linear (s/row the same from a thousand rows to a
// million); bytes/row is the memory the counted report holds.
void countPages(benchmark::State& state, bool growable, bool firstPage) {
  const int rowCount = int(state.range(0));
  Report r = styleForm(growable);
  r.setDataSource(feed(rowCount));
  const int expected = expectedPages(rowCount, growable ? nameGrowth(7) : 0);
  if (growable && (nameGrowth(1) != 0 || nameGrowth(7) == 0)) {
    state.SkipWithError("the names do not take the lines they are made for");
    return;
  }
  for (auto _ : state) {
    const PagedReport paged(r);
    if (paged.pageCount() != expected) {
      state.SkipWithError("the count made an unexpected number of pages");
      break;
    }
    if (firstPage) benchmark::DoNotOptimize(paged.pages(1, 1));
  }
  const double rows = double(rowCount);
  releaseSpareRoom();
  malloc_trim(0);
  const double before = heapInUse();
  double held = 0;
  {
    const PagedReport paged(r);
    held = heapInUse() - before;
  }
  state.counters["bytes/row"] = held / rows;
  state.counters["s/row"] =
      benchmark::Counter(rows * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["pages"] = expected;
}

void BM_CountPages(benchmark::State& state) { countPages(state, false, false); }
BENCHMARK(BM_CountPages)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_CountPagesGrowableName(benchmark::State& state) { countPages(state, true, false); }
BENCHMARK(BM_CountPagesGrowableName)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_FirstPageGrowableName(benchmark::State& state) { countPages(state, true, true); }
BENCHMARK(BM_FirstPageGrowableName)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Every page laid out, handed on and dropped: pages(first, last) over the whole report, per row.
void BM_LayOutEveryPageGrowableName(benchmark::State& state) {
  const int rowCount = int(state.range(0));
  Report r = styleForm(true);
  r.setDataSource(feed(rowCount));
  const PagedReport paged(r);
  for (auto _ : state) {
    int pages = 0;
    paged.eachPage([&](const Page& p) { pages += int(p.items.size() > 0); });
    benchmark::DoNotOptimize(pages);
  }
  state.counters["s/row"] = benchmark::Counter(double(rowCount) * double(state.iterations()),
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LayOutEveryPageGrowableName)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A whole PDF as the print to file makes it (counted, each page laid out and painted, fonts embedded), per row.
void BM_PaintPdf(benchmark::State& state) {
  const int rowCount = int(state.range(0));
  Report r = styleForm(true);
  r.setDataSource(feed(rowCount));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.pdf"));
  for (auto _ : state) exportPdf(r, path);
  state.counters["s/row"] = benchmark::Counter(double(rowCount) * double(state.iterations()),
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaintPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// 50,000 rows of 13 columns into the grid with redraw off, then shown.
void BM_GridLoad(benchmark::State& state) {
  const int rows = int(state.range(0));
  for (auto _ : state) {
    grid::FlexGrid g;
    g.setCols(13);
    g.setRedraw(false);
    g.setRows(rows + 2);
    for (int r = 1; r <= rows; ++r) {
      g.setTextMatrix(r, 0, QString::number(r));
      g.setTextMatrix(r, 1, QStringLiteral("P%1").arg(r));
      g.setTextMatrix(r, 2, QStringLiteral("鋁製門框《黑》"));
      for (int c = 3; c < 12; ++c) g.setTextMatrix(r, c, QString::number(r % 97 + c));
    }
    g.setRedraw(true);
    benchmark::DoNotOptimize(g.Rows());
  }
  state.counters["rows/s"] = benchmark::Counter(double(rows) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GridLoad)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
