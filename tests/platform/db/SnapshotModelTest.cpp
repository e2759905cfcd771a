// A model check of the row set while another workstation stores and deletes rows: the test knows every row ever
// stored, walks the set from its first row to its end and from its last row to its start, finds rows, and stores
// and deletes rows through the set itself, with the other workstation writing between the moves. What it checks is
// what a record window needs of its set: every row that was stored when the set opened, or that the set stored
// itself, and is still stored, is met exactly once by each walk, in the set's order; no row is met twice; the
// position shown lies within the count; 第一筆 shows the first row stored as the first ("1/…") and 末筆 the last as
// the count ("n/n"), the count being that of the rows stored, whatever was written since the set last looked (the
// ends are reached by the end keys, after writes elsewhere, and not only before a walk); every move of a walk shows
// the count of the rows stored, whatever was written since the move before; a find shows the row asked for, wherever it is stored, and leaves
// every other such row reachable from it. And in a quiet phase that begins from an end key, where nothing else is
// written, a walk from that end meets every row stored; then another workstation deletes rows at one end: from then
// on every row shown stands at its place among the rows left and the count is theirs, whichever end, walk, jump or
// find shows it.
//
// GANU_ROWSET_MODEL_SEEDS and GANU_ROWSET_MODEL_STEPS set how many seeds are run per order and how many steps each
// runs, for a longer model than the suite's.
#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "platform/db/Snapshot.h"
#include "tests/platform/db/DbTestFiles.h"

namespace {

using db::Connection;
using db::Snapshot;

enum class Origin { AtOpening, Own, Elsewhere };

struct ModelRow {
  qint64 rowId = 0;
  QString code;
  QVariant kind;  // 類: a number or Null
  Origin origin = Origin::AtOpening;
  bool stored = true;
};

// The orders a record window uses: the stored order, one column, and two columns with a descending one that holds
// Nulls (which sort below every value, so last when descending).
struct Order {
  QString orderBy;
  bool (*before)(const ModelRow&, const ModelRow&);
};

int kindRank(const QVariant& kind) { return kind.isNull() ? -1 : kind.toInt(); }

const Order kOrders[] = {
    {QString(), [](const ModelRow& a, const ModelRow& b) { return a.rowId < b.rowId; }},
    {QStringLiteral("編號"), [](const ModelRow& a, const ModelRow& b) { return a.code < b.code; }},
    {QStringLiteral("類 DESC, 編號"),
     [](const ModelRow& a, const ModelRow& b) {
       if (kindRank(a.kind) != kindRank(b.kind)) return kindRank(a.kind) > kindRank(b.kind);
       return a.code < b.code;
     }},
};

// What went wrong over a run, by kind.
struct Tally {
  int steps = 0;
  int endKeys = 0;        // 第一筆 and 末筆 pressed
  int endsDeleted = 0;    // times another workstation deleted rows at an end in a quiet phase
  int misses = 0;         // a row that had to be met, not met by a walk
  int doubles = 0;        // a row met twice by one walk
  int outOfOrder = 0;     // two rows met against the order
  int disagreements = 0;  // a walk forward and the walk back after it meeting the rows to be met apart
  int outsideCount = 0;   // a position shown outside the count
  int wrongPositions = 0; // a row shown off its place where the set knows it
  int wrongCounts = 0;    // a count after a move of a walk not that of the rows stored, or a count the set knows off
  int wrongEnds = 0;      // 第一筆 or 末筆 off the first or last row stored, its position, or the count of the rows stored
  int wrongFinds = 0;     // a find that did not show the row asked for
  int errors = 0;         // a run ended by an error of the set
  int total() const {
    return misses + doubles + outOfOrder + disagreements + outsideCount + wrongPositions + wrongCounts + wrongEnds +
           wrongFinds + errors;
  }
};

// A count from the environment, for a longer run than the suite's.
int fromEnvironment(const char* name, int otherwise) {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue(name, &ok);
  return ok && n > 0 ? n : otherwise;
}

class RowSetModel : public dbtest::TempFolder {
 protected:
  static constexpr int kOpeningRows = 150;  // more than the set holds around its position
  static constexpr double kWriteElsewherePerMove = 0.03;
  static constexpr int kOwnAfterAll = 90000;  // codes after every other row's

  void start(unsigned seed) {
    random_.seed(seed);
    rows_.clear();
    QFile::remove(path(QStringLiteral("m.db")));
    file_ = database(QStringLiteral("m.db"), QStringLiteral(R"(
      CREATE TABLE 單 (編號 TEXT COLLATE NOCASE PRIMARY KEY, 類 INTEGER, 名稱 TEXT);
      CREATE INDEX 單_類 ON 單 (類);)"));
    // Two workstations on one file; neither waits for the disk, as the test needs no durability.
    Connection::Options fast;
    fast.durable = false;
    mine_ = Connection::open(file_, fast);
    other_ = Connection::open(file_, fast);
    // The rows at opening take every twentieth code, so that rows stored later fall between them in the coded orders.
    std::vector<int> codes;
    for (int i = 1; i <= kOpeningRows; ++i) codes.push_back(i * 20);
    std::shuffle(codes.begin(), codes.end(), random_);
    for (const int c : codes) store(*other_, c, Origin::AtOpening);
  }

  QString codeText(int c) const { return QStringLiteral("K%1").arg(c, 5, 10, QLatin1Char('0')); }
  QVariant anyKind() { return chance(0.2) ? QVariant() : QVariant(int(random_() % 5)); }
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  int unusedCode() {
    // The codes ever taken are never taken again: the span grows with them, so that a long run never runs out.
    const unsigned span = unsigned(kOpeningRows * 20 + 40 + rows_.size());
    for (;;) {
      const int c = int(random_() % span) + 1;
      if (!rows_.count(codeText(c))) return c;
    }
  }
  void store(Connection& c, int code, Origin origin) {
    ModelRow row{0, codeText(code), anyKind(), origin, true};
    c.execute(QStringLiteral("INSERT INTO 單 VALUES (?, ?, '名')"), {row.code, row.kind});
    row.rowId = c.lastInsertRowId();
    rows_[row.code] = row;
  }
  std::vector<ModelRow*> storedRows(bool mustOnly) {
    std::vector<ModelRow*> out;
    for (auto& [code, row] : rows_)
      if (row.stored && (!mustOnly || row.origin != Origin::Elsewhere)) out.push_back(&row);
    return out;
  }

  // Another workstation stores a row or two, or deletes one or two, anywhere in the order: as many of each, so
  // that the table keeps about its size over a long run.
  void writeElsewhere() {
    const int n = 1 + int(random_() % 2);
    const bool storing = chance(0.5);
    for (int i = 0; i < n; ++i) {
      if (storing) {
        store(*other_, unusedCode(), Origin::Elsewhere);
        continue;
      }
      std::vector<ModelRow*> stored = storedRows(false);
      if (stored.empty()) return;
      deleteElsewhere(stored[random_() % stored.size()]->code);
    }
  }
  void deleteElsewhere(const QString& code) {
    other_->execute(QStringLiteral("DELETE FROM 單 WHERE 編號 = ?"), {code});
    rows_.at(code).stored = false;
  }

  QString shown(const Snapshot& s) const { return s.value(QStringLiteral("編號")).toString(); }
  void checkPosition(const Snapshot& s, Tally& tally) const {
    if (s.position() < 0 || s.position() >= s.rowCount()) ++tally.outsideCount;
  }

  // A walk by next (forward) or previous from where the set is, every row met, the other workstation writing
  // between the moves unless `quiet`; `atEach` looks at every row shown.
  QStringList walk(Snapshot& s, bool forward, Tally& tally, bool quiet = false,
                   const std::function<void()>& atEach = {}) {
    QStringList met;
    while (!(forward ? s.eof() : s.bof())) {
      checkPosition(s, tally);
      if (atEach) atEach();
      met << shown(s);
      if (!quiet && chance(kWriteElsewherePerMove)) writeElsewhere();
      forward ? s.moveNext() : s.movePrevious();
      if (s.rowCount() != int(storedRows(false).size())) ++tally.wrongCounts;
    }
    return met;
  }
  // 第一筆 (first) or 末筆: the first or last row stored, as the first or as the count, the count being that of the
  // rows stored. The set's own rows may follow the others, so that 末筆 may show one of them; 第一筆 shows one of
  // its own rows only where none of the others sorts before it.
  void pressAnEnd(Snapshot& s, bool first, Tally& tally) {
    ++tally.endKeys;
    first ? s.moveFirst() : s.moveLast();
    const std::vector<ModelRow*> stored = storedRows(false);
    if (s.bof() || s.eof()) {
      if (!stored.empty()) ++tally.wrongEnds;
      return;
    }
    const ModelRow& shownRow = rows_.at(shown(s));
    const bool beyondIt = std::any_of(stored.begin(), stored.end(), [&](const ModelRow* row) {
      if (row->origin == Origin::Own) return false;
      return first ? order_->before(*row, shownRow) : shownRow.origin != Origin::Own && order_->before(shownRow, *row);
    });
    if (!shownRow.stored || beyondIt || s.rowCount() != int(stored.size()) ||
        s.position() != (first ? 0 : s.rowCount() - 1))
      ++tally.wrongEnds;
  }
  // 第一筆 (forward) or 末筆 and a walk from there to the other end.
  QStringList walkFromAnEnd(Snapshot& s, bool forward, Tally& tally, bool quiet = false,
                            const std::function<void()>& atEach = {}) {
    pressAnEnd(s, forward, tally);
    return walk(s, forward, tally, quiet, atEach);
  }

  // The rows to be met: stored at opening or by the set, and stored still.
  std::set<QString> mustMeet() {
    std::set<QString> out;
    for (ModelRow* row : storedRows(true)) out.insert(row->code);
    return out;
  }
  void judgeWalk(const QStringList& met, bool forward, const Order& order, Tally& tally) {
    const std::set<QString> must = mustMeet();
    std::map<QString, int> times;
    for (const QString& code : met) ++times[code];
    for (const auto& [code, n] : times)
      if (n > 1) tally.doubles += n - 1;
    for (const QString& code : must)
      if (!times.count(code)) ++tally.misses;
    // The set's own rows may follow the others; every other row stands at its place in the order.
    const ModelRow* previous = nullptr;
    for (const QString& code : met) {
      const ModelRow& row = rows_.at(code);
      if (row.origin == Origin::Own) continue;
      if (previous && !(forward ? order.before(*previous, row) : order.before(row, *previous))) ++tally.outOfOrder;
      previous = &row;
    }
  }
  QStringList mustOf(const QStringList& met) {
    const std::set<QString> must = mustMeet();
    QStringList out;
    for (const QString& code : met)
      if (must.count(code)) out << code;
    return out;
  }

  // A find of a stored row (one to be met, or one stored elsewhere since) shows it; walking on from it each way
  // meets every row to be met once.
  void findAndWalkOn(Snapshot& s, const Order& order, Tally& tally) {
    std::vector<ModelRow*> candidates = storedRows(chance(0.7));
    if (candidates.empty()) return;
    const QString wanted = candidates[random_() % candidates.size()]->code;
    QStringList after, before;
    for (const bool forward : {true, false}) {
      // The row may have been deleted elsewhere during the walk after the first find.
      if (!rows_.at(wanted).stored) return;
      if (!s.find(QStringLiteral("編號"), wanted) || shown(s) != wanted) {
        ++tally.wrongFinds;
        return;
      }
      checkPosition(s, tally);
      if (forward) {
        s.moveNext();
        after = walk(s, true, tally);
      } else {
        s.movePrevious();
        before = walk(s, false, tally);
      }
    }
    QStringList met = before;
    std::reverse(met.begin(), met.end());
    met << wanted << after;
    judgeWalk(met, true, order, tally);
  }

  // A quiet phase, nothing else being written: from an end key a walk meets every row stored, in the set's order.
  // Then the other workstation deletes one to three rows at one end, the one walked to or the one walked from, and
  // the set knows the place of every row left: each end, a walk from either end, a jump and a find show each row at
  // its place among them, with their count.
  void endsDeletedElsewhere(Snapshot& s, const Order& order, Tally& tally) {
    const bool forward = chance(0.5);
    QStringList rows = walkFromAnEnd(s, forward, tally, true);
    judgeWalk(rows, forward, order, tally);
    if (!forward) std::reverse(rows.begin(), rows.end());
    const std::set<QString> met(rows.begin(), rows.end());
    if (met.size() != storedRows(false).size()) ++tally.misses;
    if (rows.empty() || met.size() != size_t(rows.size()) || met.size() != storedRows(false).size()) return;
    const int gone = std::min(1 + int(random_() % 3), int(rows.size()));
    const bool atTheEnd = chance(0.5);
    for (int i = 0; i < gone; ++i) deleteElsewhere(atTheEnd ? rows.takeLast() : rows.takeFirst());
    ++tally.endsDeleted;
    const auto atItsPlace = [&] {
      if (s.bof() || s.eof()) return;
      if (s.position() != rows.indexOf(shown(s))) ++tally.wrongPositions;
      if (s.rowCount() != rows.size()) ++tally.wrongCounts;
    };
    // The end where the rows went, then the other.
    pressAnEnd(s, !atTheEnd, tally);
    atItsPlace();
    pressAnEnd(s, atTheEnd, tally);
    atItsPlace();
    const bool again = chance(0.5);
    judgeWalk(walkFromAnEnd(s, again, tally, true, atItsPlace), again, order, tally);
    if (rows.isEmpty()) return;
    s.moveTo(int(random_() % unsigned(rows.size())));
    atItsPlace();
    if (!s.find(QStringLiteral("編號"), rows[int(random_() % unsigned(rows.size()))])) ++tally.wrongFinds;
    atItsPlace();
  }

  // Adds what went wrong to `tally`; an error of the set ends the run.
  void run(const Order& order, unsigned seed, int steps, Tally& tally) {
    try {
      runSteps(order, seed, steps, tally);
    } catch (const std::exception&) {
      ++tally.errors;
    }
  }
  void runSteps(const Order& order, unsigned seed, int steps, Tally& tally) {
    start(seed);
    order_ = &order;
    Snapshot s = Snapshot::open(*mine_, QStringLiteral("單"), {}, order.orderBy);
    for (int step = 0; step < steps; ++step) {
      ++tally.steps;
      if (chance(0.3)) {
        // The set stores a row of its own, wherever its code falls.
        const int code = chance(0.3) ? kOwnAfterAll + step : unusedCode();
        s.addNew();
        s.setValue(QStringLiteral("編號"), codeText(code));
        const QVariant kind = anyKind();
        s.setValue(QStringLiteral("類"), kind);
        s.update();
        rows_[codeText(code)] = ModelRow{0, codeText(code), kind, Origin::Own, true};
        checkPosition(s, tally);
      }
      if (chance(0.2) && !s.bof() && !s.eof() && rows_.at(shown(s)).stored) {
        const QString gone = shown(s);
        s.remove();
        rows_.at(gone).stored = false;
      }
      if (chance(0.3) && !s.isEmpty()) {
        // A jump, as a record window makes after a delete: any row, within the count.
        s.moveTo(int(random_() % unsigned(s.rowCount())));
        if (!s.isEmpty()) checkPosition(s, tally);
      }
      if (chance(0.3)) {
        // 第一筆 or 末筆 after another workstation wrote, or after the set's own steps.
        if (chance(0.5)) writeElsewhere();
        pressAnEnd(s, chance(0.5), tally);
      }
      if (chance(0.4)) findAndWalkOn(s, order, tally);
      if (chance(0.3)) endsDeletedElsewhere(s, order, tally);
      const QStringList forward = walkFromAnEnd(s, true, tally);
      judgeWalk(forward, true, order, tally);
      QStringList backward = walkFromAnEnd(s, false, tally);
      judgeWalk(backward, false, order, tally);
      std::reverse(backward.begin(), backward.end());
      if (mustOf(forward) != mustOf(backward)) ++tally.disagreements;
    }
  }

  std::mt19937 random_;
  const Order* order_ = nullptr;
  std::map<QString, ModelRow> rows_;
  QString file_;
  std::unique_ptr<Connection> mine_, other_;
};

TEST_F(RowSetModel, EveryWalkMeetsEachRowStoredAtOpeningOrByTheSetOnceWhateverAnotherWorkstationStores) {
  const unsigned seeds = unsigned(fromEnvironment("GANU_ROWSET_MODEL_SEEDS", 8));
  const int steps = fromEnvironment("GANU_ROWSET_MODEL_STEPS", 30);
  for (const Order& order : kOrders) {
    Tally all;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
      const int before = all.total();
      run(order, seed, steps, all);
      EXPECT_EQ(all.total(), before) << "order \"" << order.orderBy.toStdString() << "\", seed " << seed;
    }
    std::printf("order \"%s\": %d steps (%d with rows deleted at an end in a quiet phase), %d misses, %d doubles, "
                "%d out of order, %d disagreements, %d outside the count, %d wrong positions, %d wrong counts, "
                "%d of %d end keys wrong, %d wrong finds, %d errors\n",
                qPrintable(order.orderBy), all.steps, all.endsDeleted, all.misses, all.doubles, all.outOfOrder,
                all.disagreements, all.outsideCount, all.wrongPositions, all.wrongCounts, all.wrongEnds, all.endKeys,
                all.wrongFinds, all.errors);
  }
}

}  // namespace
