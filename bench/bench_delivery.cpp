// The document save keys over a prepared data folder (journal DELETE; synchronous FULL, OFF for the scratch
// file, as the program opens them): a 20-line note whose lines explode into 120 component rows, with its stock,
// its voucher and its uniform invoice, saved through the window (checks, shortage analysis, voucher plan, one run
// writing the note, its lines, the stock, the component rows, the voucher and the invoice), against the same rows
// written directly with sqlite3 with the same commits (the analysis rows in one commit of the scratch file, the
// rest in one commit of the note's file with the master, accounting and statement files attached). Both sides are
// checked after every run to have written the same rows, and every run starts from the same state (restored
// outside the timing). Each run counts its disk syncs (counter "syncs"). The goods receipt is timed the same way:
// the same twenty lines into stock with their component rows and its voucher, without an invoice.
// A quick find that misses is timed with the saved note on display. A note of two hundred lines, stored through the
// window, is timed at its delete and at an edit saved as it stands, each from the note saved anew outside the timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <cstdio>
#include <functional>
#include <memory>

#include "bench/RawNoteSide.h"
#include "bench/SyncCounter.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/purchase/receipts/frmDIMP.h"
#include "ganu/records/FieldMap.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Prompter.h"
#include "platform/text/Numbers.h"
#include "tests/support/RecordFixture.h"

namespace {

using namespace ganu;

// A prepared data folder with 王小明 signed in: twenty products of two parts of two materials each, a customer.
class Folder : public test::DocumentTest {
 public:
  Folder() {
    session.gQtyFmt = session.gPriceFmt = session.gAmtFmt = QStringLiteral("0");
    session.gCompanyNo = QStringLiteral("A0001");
    session.gAutoCm = 0;
    db::Connection& master = *session.gConnMaster;
    db::inTransaction(master, [&](db::SaveTransaction&) {
      auto product = [&](const QString& code) {
        master.execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存) VALUES (?, ?, 100000)"), {code, code});
      };
      auto billLine = [&](const QString& parent, const QString& part, int item) {
        master.execute(QStringLiteral("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 組成量, 項次) VALUES (?, ?, ?, 2, ?)"),
                       {parent, part, part, item});
      };
      for (int j = 0; j < 20; ++j) product(QStringLiteral("MAT%1").arg(j));
      for (int i = 0; i < 20; ++i) {
        const QString code = QStringLiteral("M%1").arg(i);
        product(code);
        for (int k = 0; k < 2; ++k) {
          const QString part = QStringLiteral("M%1-%2").arg(i).arg(k);
          product(part);
          billLine(code, part, k + 1);
          for (int j = 0; j < 2; ++j) billLine(part, QStringLiteral("MAT%1").arg((i + k + j) % 20), j + 1);
        }
      }
      master.execute(QStringLiteral("INSERT INTO 客戶 (編號, 名稱, 統一編號, 發票郵號, 發票地址) VALUES "
                                    "('C1', '甲公司', '12345678', '100', '台北市')"));
      master.execute(QStringLiteral("INSERT INTO 廠商 (編號, 名稱, 簡稱) VALUES ('S1', '甲供應商', '甲')"));
    });
  }
  void TestBody() override {}
  Session& current() { return session; }
  platform::ScriptedPrompter& answers() { return *prompter; }
};
Folder* folder = nullptr;
sales::delivery::frmDDvr* window = nullptr;
purchase::receipts::frmDIMP* receiptWindow = nullptr;

const QString kInvoice = QStringLiteral("AB00000001");

// The lines of either document, M0 .. M19 at 100 (over again after M19), twenty unless told, stock mode 2, as a
// user leaves them before pressing Save.
template <class Window>
void keyLines(Window& w, int stockSign, int lines = 20) {
  w.Chk[0]->setChecked(true);
  w.Chk[2]->setChecked(true);
  w.Comb[2]->setCurrentIndex(2);
  grid::FlexGrid* fa = w.fa;
  fa->setRows(lines + 2);
  for (int row = 1; row <= lines; ++row) {
    const double quantity = 1 + row % 4;
    const QString code = QStringLiteral("M%1").arg((row - 1) % 20);
    const QString cells[] = {QString::number(row), code, code, QStringLiteral("100000"), text::numberText(quantity),
                             QStringLiteral("個"), QStringLiteral("100"), text::numberText(100 * quantity),
                             text::numberText(100000 + stockSign * quantity)};
    for (int col = 0; col < 9; ++col) fa->setTextMatrix(row, col, cells[col]);
  }
  w.RecalcTotals();
}

// The note keyed in as a user leaves it before pressing Save.
void keyNote(int lines = 20) {
  sales::delivery::frmDDvr& w = *window;
  w.RunToolbarKey(records::keys::New);
  w.fieldMap()->setText(QStringLiteral("廠商編號"), QStringLiteral("C1"));
  w.fieldMap()->setText(QStringLiteral("廠商名稱"), QStringLiteral("甲公司"));
  w.fieldMap()->setText(QStringLiteral("發票號碼"), kInvoice);
  keyLines(w, -1, lines);
}

void keyReceipt() {
  purchase::receipts::frmDIMP& w = *receiptWindow;
  w.RunToolbarKey(records::keys::New);
  w.Txt[1]->setText(QStringLiteral("S1"));
  w.Txt[2]->setText(QStringLiteral("甲供應商"));
  keyLines(w, 1);
}

template <class Window>
bool pressSave(Window* w) {
  w->RunToolbarKey(records::keys::Save);
  return w->mode() == records::RecordMode::Browse;
}

// One kind of document timed: its header table (its lines and component rows follow its name), whether its save
// writes a uniform invoice, how it is keyed in and saved, and what the raw side writes for it.
struct Document {
  QString kind;
  bool invoice = false;
  std::function<void()> key;
  std::function<bool()> save;
  std::vector<bench::TableRows> inserts;
  bench::StockList stock;
  QStringList expected;
  std::unique_ptr<bench::RawNoteWriter> raw;
};
Document g_note, g_receipt;
bench::StockList g_stockBefore;

// What a save leaves in every table it writes.
QStringList writtenRows(const Document& d) {
  Session& s = folder->current();
  QStringList all;
  all << bench::rowsOf(*s.gConnTemp, QStringLiteral("SELECT * FROM 產品分析 ORDER BY Nu"));
  all << bench::rowsOf(*s.gConnTrade, QStringLiteral("SELECT * FROM ") + d.kind);
  all << bench::rowsOf(*s.gConnTrade, QStringLiteral("SELECT * FROM ") + d.kind + QStringLiteral("明細 ORDER BY 項次"));
  all << bench::rowsOf(*s.gConnTrade, QStringLiteral("SELECT * FROM ") + d.kind + QStringLiteral("明細組件 ORDER BY rowid"));
  all << bench::rowsOf(*s.gConnMaster, QStringLiteral("SELECT 編號, 庫存 FROM 產品 ORDER BY 編號"));
  all << bench::rowsOf(*s.gConnAcct, QStringLiteral("SELECT * FROM 傳票"));
  all << bench::rowsOf(*s.gConnAcct, QStringLiteral("SELECT * FROM 傳票明細 ORDER BY 項次"));
  all << bench::rowsOf(*s.gConnStmt, QStringLiteral("SELECT * FROM 發票單"));
  all << bench::rowsOf(*s.gConnStmt, QStringLiteral("SELECT * FROM 發票單明細 ORDER BY 項次"));
  return all;
}

bench::StockList stockOfProducts() { return bench::stockOfProducts(*folder->current().gConnMaster); }

// No document, voucher or invoice, the stock as before; outside the timing, the same after either side. The run
// holds only the files the document's own save holds: a file attached here and not by the save would be detached
// at the start of the timed save, which then prepares every statement of its file again - work that saving one
// document after another never does.
void restoreBefore(const Document& d) {
  Session& s = folder->current();
  std::vector<ConnectionMember> files = {&Session::gConnMaster, &Session::gConnAcct};
  if (d.invoice) files.push_back(&Session::gConnStmt);
  inSaveRun(&Session::gConnTrade, files, [&](SaveRun& run) {
    for (const QString& suffix : {QStringLiteral("明細組件"), QStringLiteral("明細"), QString()})
      run.execute(QStringLiteral("DELETE FROM ") + d.kind + suffix);
    run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnAcct, QStringLiteral("傳票")));
    run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnAcct, QStringLiteral("傳票明細")));
    if (d.invoice) {
      run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnStmt, QStringLiteral("發票單")));
      run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnStmt, QStringLiteral("發票單明細")));
    }
    db::Statement update = run.prepare(QStringLiteral("UPDATE ") + run.table(&Session::gConnMaster, QStringLiteral("產品")) +
                                       QStringLiteral(" SET 庫存 = ? WHERE 編號 = ?"));
    for (const auto& [code, stock] : g_stockBefore) {
      update.bind(1, stock);
      update.bind(2, code);
      update.run();
    }
  });
  s.gConnTemp->execute(QStringLiteral("DELETE FROM 產品分析"));
}

// The raw side: its own sqlite3 handles on the same files, each file at the durability the program gives it.
bool openRawSide(Document& d) {
  Session& s = folder->current();
  std::vector<bench::RawNoteWriter::Attached> attached = {{QStringLiteral("Ganu"), s.gConnMaster.get()},
                                                          {QStringLiteral("GanuAc"), s.gConnAcct.get()}};
  if (d.invoice) attached.push_back({QStringLiteral("GanuCk"), s.gConnStmt.get()});
  d.raw = std::make_unique<bench::RawNoteWriter>();
  return d.raw->open(*s.gConnTrade, *s.gConnTemp, attached, d.inserts, d.stock);
}

// Saves the document once through its window, keeps what it wrote for the raw side and checks that the raw side
// writes the same rows.
bool prepare(Document& d) {
  Session& s = folder->current();
  d.key();
  if (!d.save()) return false;
  d.expected = writtenRows(d);
  d.inserts = {bench::readRows(*s.gConnTemp, QStringLiteral("tmp"), QStringLiteral("產品分析")),
               bench::readRows(*s.gConnTrade, QStringLiteral("main"), d.kind),
               bench::readRows(*s.gConnTrade, QStringLiteral("main"), d.kind + QStringLiteral("明細")),
               bench::readRows(*s.gConnTrade, QStringLiteral("main"), d.kind + QStringLiteral("明細組件")),
               bench::readRows(*s.gConnAcct, QStringLiteral("GanuAc"), QStringLiteral("傳票")),
               bench::readRows(*s.gConnAcct, QStringLiteral("GanuAc"), QStringLiteral("傳票明細"))};
  if (d.invoice) {
    d.inserts.push_back(bench::readRows(*s.gConnStmt, QStringLiteral("GanuCk"), QStringLiteral("發票單")));
    d.inserts.push_back(bench::readRows(*s.gConnStmt, QStringLiteral("GanuCk"), QStringLiteral("發票單明細")));
  }
  d.stock = bench::changedStock(g_stockBefore, stockOfProducts());
  restoreBefore(d);
  if (!openRawSide(d) || !d.raw->write()) return false;
  const bool same = writtenRows(d) == d.expected;
  restoreBefore(d);
  std::fprintf(stderr, "%s: 20 lines, %d component rows, %d products' stock, %d voucher lines; the raw side writes "
                       "the same rows: %s\n",
               d.kind.toUtf8().constData(), int(d.inserts[3].rows.size()), int(d.stock.size()),
               int(d.inserts[5].rows.size()), same ? "yes" : "NO");
  return d.inserts[3].rows.size() == 120 && same;
}

bool prepareAll() {
  g_stockBefore = stockOfProducts();
  window = new sales::delivery::frmDDvr;
  window->addProductsDialog = [](QWidget*) {};
  window->show();
  g_note.kind = QStringLiteral("出貨單");
  g_note.invoice = true;
  g_note.key = [] { keyNote(); };
  g_note.save = [] { return pressSave(window); };
  receiptWindow = new purchase::receipts::frmDIMP;
  receiptWindow->addProductsDialog = [](QWidget*) {};
  receiptWindow->show();
  g_receipt.kind = QStringLiteral("進貨單");
  g_receipt.key = keyReceipt;
  g_receipt.save = [] { return pressSave(receiptWindow); };
  return prepare(g_note) && prepare(g_receipt);
}

void timeSave(benchmark::State& state, Document& d, bool raw) {
  long syncs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!raw) d.key();
    state.ResumeTiming();
    const long before = g_syncs;
    const bool saved = raw ? d.raw->write() : d.save();
    syncs += g_syncs - before;
    state.PauseTiming();
    const bool same = saved && writtenRows(d) == d.expected;
    restoreBefore(d);
    state.ResumeTiming();
    if (!same) {
      state.SkipWithError(saved ? "the rows differ from the window's save" : "the save failed");
      break;
    }
  }
  state.counters["syncs"] = benchmark::Counter(double(syncs), benchmark::Counter::kAvgIterations);
}

// Wall time: the disk syncs are most of a document's time and no CPU time.
void BM_SaveDeliveryNote20LinesWithVoucherAndInvoice(benchmark::State& state) { timeSave(state, g_note, false); }
BENCHMARK(BM_SaveDeliveryNote20LinesWithVoucherAndInvoice)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SaveDeliveryNote20LinesRawSqlite(benchmark::State& state) { timeSave(state, g_note, true); }
BENCHMARK(BM_SaveDeliveryNote20LinesRawSqlite)->UseRealTime()->Unit(benchmark::kMillisecond);

// The goods receipt: the same twenty lines into stock with their components and the payable voucher.
void BM_SaveGoodsReceipt20LinesWithVoucher(benchmark::State& state) { timeSave(state, g_receipt, false); }
BENCHMARK(BM_SaveGoodsReceipt20LinesWithVoucher)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SaveGoodsReceipt20LinesRawSqlite(benchmark::State& state) { timeSave(state, g_receipt, true); }
BENCHMARK(BM_SaveGoodsReceipt20LinesRawSqlite)->UseRealTime()->Unit(benchmark::kMillisecond);

// The part of a save's time that is the run alone: the note's file with the three others attached, one read
// of each, nothing written.
void BM_RunAttachingThreeFiles(benchmark::State& state) {
  for (auto _ : state)
    inSaveRun(&Session::gConnTrade, {&Session::gConnMaster, &Session::gConnAcct, &Session::gConnStmt}, [](SaveRun& run) {
      for (ConnectionMember f : {&Session::gConnMaster, &Session::gConnAcct, &Session::gConnStmt})
        run.scalar(QStringLiteral("SELECT 1 FROM ") + run.table(f, QStringLiteral("sqlite_master")) + QStringLiteral(" LIMIT 1"));
    });
}
BENCHMARK(BM_RunAttachingThreeFiles)->UseRealTime()->Unit(benchmark::kMillisecond);

// ---- A note of two hundred lines, stored: its delete, and an edit saved as it stands ----
// Each timed run starts from the note keyed in and saved through the window, shown in it, outside the timing; every
// question is answered 是. The timed keys are functions of their own, so that an instruction count can be limited to
// them (valgrind --tool=callgrind --toggle-collect='*deleteShownNote*', or '*editAndSaveShownNote*'), and each is
// run a fixed ten times, which such a count divides by.

constexpr int kLongNoteLines = 200;

int storedNotes() { return folder->current().gConnTrade->scalar(QStringLiteral("SELECT COUNT(*) FROM 出貨單")).toInt(); }
int storedLines() { return folder->current().gConnTrade->scalar(QStringLiteral("SELECT COUNT(*) FROM 出貨單明細")).toInt(); }

// The long note saved anew and shown; false when its save failed.
bool storeLongNote() {
  restoreBefore(g_note);
  keyNote(kLongNoteLines);
  folder->answers().clear();
  return pressSave(window) && storedLines() == kLongNoteLines;
}

[[gnu::noinline]] void deleteShownNote() { window->RunToolbarKey(records::keys::Delete); }

[[gnu::noinline]] void editAndSaveShownNote() {
  window->RunToolbarKey(records::keys::Edit);
  window->RunToolbarKey(records::keys::Save);
}

// The delete gives back all the note moved: no note, no line, the stock as before.
void BM_DeleteNote200Lines(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const bool stored = storeLongNote();
    state.ResumeTiming();
    if (!stored) {
      state.SkipWithError("the note was not saved");
      break;
    }
    deleteShownNote();
    state.PauseTiming();
    const bool deleted = storedNotes() == 0 && storedLines() == 0 && stockOfProducts() == g_stockBefore;
    state.ResumeTiming();
    if (!deleted) {
      state.SkipWithError("the note was not deleted, or the stock not given back");
      break;
    }
  }
  restoreBefore(g_note);
}
BENCHMARK(BM_DeleteNote200Lines)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// The edit saved as it stands leaves the note, its lines and the stock as the first save left them.
void BM_EditAndSaveNote200Lines(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const bool stored = storeLongNote();
    const bench::StockList saved = stockOfProducts();
    state.ResumeTiming();
    if (!stored) {
      state.SkipWithError("the note was not saved");
      break;
    }
    editAndSaveShownNote();
    state.PauseTiming();
    const bool same = window->mode() == records::RecordMode::Browse && storedNotes() == 1 &&
                      storedLines() == kLongNoteLines && stockOfProducts() == saved;
    state.ResumeTiming();
    if (!same) {
      state.SkipWithError("the edit was not saved as it stood");
      break;
    }
  }
  restoreBefore(g_note);
}
BENCHMARK(BM_EditAndSaveNote200Lines)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// ---- Two notes of two hundred lines, stored: the window moving between them ----
// 上一筆 and 下一筆 in turn, each showing the other note with its header and lines as stored. Counted as the delete
// and the edit are (--toggle-collect='*showOtherNote*'), ten presses.
[[gnu::noinline]] void showOtherNote(const QString& key) { window->RunToolbarKey(key); }

void BM_ShowNote200Lines(benchmark::State& state) {
  restoreBefore(g_note);
  bool stored = true;
  for (int note = 0; note < 2 && stored; ++note) {
    keyNote(kLongNoteLines);
    // One invoice is issued once: the second note goes without one.
    if (note == 1) window->fieldMap()->setText(QStringLiteral("發票號碼"), QString());
    folder->answers().clear();
    stored = pressSave(window);
  }
  if (!stored || storedLines() != 2 * kLongNoteLines) {
    state.SkipWithError("the two notes were not saved");
    restoreBefore(g_note);
    return;
  }
  bool back = true;
  for (auto _ : state) {
    showOtherNote(back ? records::keys::Previous : records::keys::Next);
    back = !back;
    if (window->fa->TextMatrix(kLongNoteLines, 1).isEmpty()) {
      state.SkipWithError("the note was not shown with its lines");
      break;
    }
  }
  restoreBefore(g_note);
}
BENCHMARK(BM_ShowNote200Lines)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// A number typed in the note window's quick-find box that no note has, while the window shows a stored note of
// twenty lines: the find, and the note on display as its file holds it now. Last, as it leaves its note stored
// until it ends.
void BM_QuickFindThatMissesInTheNoteWindow(benchmark::State& state) {
  sales::delivery::frmDDvr& w = *window;
  keyNote();
  if (!pressSave(window)) {
    state.SkipWithError("the note was not saved");
    return;
  }
  const QString shown = w.fieldMap()->text(QStringLiteral("編號"));
  for (auto _ : state) {
    w.TxtFind->setText(QStringLiteral("無此號碼"));
    w.quickFindFrom(w.TxtFind);
    if (w.fieldMap()->text(QStringLiteral("編號")) != shown || w.fa->TextMatrix(20, 1) != QStringLiteral("M19")) {
      state.SkipWithError("the note on display did not stay");
      break;
    }
  }
  restoreBefore(g_note);
}
BENCHMARK(BM_QuickFindThatMissesInTheNoteWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  installSyncCounter();
  auto f = std::make_unique<Folder>();
  folder = f.get();
  if (!prepareAll()) {
    std::fprintf(stderr, "bench_delivery: the set-up failed\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_note.raw.reset();
  g_receipt.raw.reset();
  delete window;
  delete receiptWindow;
  return 0;
}
