#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "ganu/core/RuntimeError.h"

namespace platform {
class SettingsSave;
}

// Count notes: the stock count note (盤點單), which counts the products' stock (產品.庫存), and the defective-stock
// note (堪盤單), which counts their defective quantity (產品.不堪品量). A note lists every product of its list with the
// quantity recorded; the user types the counted quantity or the difference; a save stores the lines whose
// difference is not 0, and a save with 入帳 ticked posts them: each product's figure moves by the line's
// difference, inside the save's one run, so that a movement another workstation posted after the list was read
// is kept and the figure ends where the count says it stood plus what moved since.
//
// Another count of the same product is not such a movement: its posting already brought the figure to what was
// counted, and this note's difference, worked out against the figure listed before, would be applied a second
// time. Posted notes are therefore numbered in the order of their posting (入帳序), each line keeps the number the
// postings had reached when its figure was listed (列表序), and a posting is refused for a product that a note of
// the same kind posted after that.

namespace ganu {
class SaveRun;
}

namespace ganu::stock {

// What tells the two notes apart.
struct CountNoteKind {
  QString table;          // header table; its lines are table + "明細"
  QString productColumn;  // the counted figure of 產品
  int functionItem = 0;   // rights and edit locks
  QString settingsPrefix; // Trade / <prefix>LW, LWs, LHW, LFontSize
  QString findPrefix;     // the document search's remembered settings
  bool categories = false;  // the list follows the chosen product categories (StkvSet)
  QString lineTable() const { return table + QStringLiteral("明細"); }
  static const CountNoteKind& stockCount();
  static const CountNoteKind& defective();
};

// A product of the count list.
struct ListedProduct {
  QString code, name;
  QVariant quantity;  // the recorded figure; Null shows as empty
};

// The chosen categories of the stock count list: the entries of PRTSet7 whose character in StkvSet is "1" (a
// shorter StkvSet counts as padded with "0").
QStringList ChosenCategories();
// The category list of PRTSet7 and its choice flags, for the settings dialog.
QStringList CategoryList();
std::vector<bool> CategoryChoice();
// Writes StkvSet: one character per category in list order, inside the caller's settings save, which writes it.
void SaveCategoryChoice(platform::SettingsSave& save, const std::vector<bool>& chosen);

// The products that are not withdrawn, by code, with the kind's figure; for the stock count only those of the
// chosen categories when any is chosen.
std::vector<ListedProduct> CountList(const CountNoteKind& kind, const QStringList& categories);

// How far the kind's postings have gone: the highest 入帳序 stored. Read before the figures of a list, so that
// every posting it counts is held in them.
qint64 PostedCountMark(const CountNoteKind& kind);

// A stored line.
struct CountLine {
  QString code;
  QVariant listed, counted, difference;  // 庫存量, 盤點量, 調整量
  QString note;
  qint64 listedMark = 0;  // 列表序
};
std::vector<CountLine> StoredCountLines(const CountNoteKind& kind, const QString& number);

// The header of a note as the save stores it.
struct CountHeader {
  QString number, maker, counter, note;
  qint32 date = 0;
  bool posted = false;
};
// A line as the grid holds it, read as numbers (empty: 0), with the posting mark its listed figure was read at.
struct CountEntry {
  QString code;
  double listed = 0, counted = 0, difference = 0;
  QString note;
  qint64 listedMark = 0;
};

// A posting refused because other notes of the kind posted some of its products after they were listed: each
// product code with the number of the note that posted it.
class CountedMeanwhile : public RuntimeError {
 public:
  struct Product {
    QString code, note;
  };
  CountedMeanwhile(const CountNoteKind& kind, std::vector<Product> products);
  const std::vector<Product>& products() const { return products_; }
  // The message for the user, naming every product and the note that posted it.
  QString message() const { return message_; }

 private:
  std::vector<Product> products_;
  QString message_;
};

// Goods on hand are never fewer than none: the message for a counted quantity below 0, and the first entry to be
// stored (a code and a difference other than 0) that counts one; none when every such count is 0 or more.
extern const char* const kNegativeCountMessage;
const CountEntry* FirstNegativeCount(const std::vector<CountEntry>& entries);

// Inside the run: the note's lines replaced by the entries with a code and a difference other than 0, and, when
// `post`, each product's figure moved by its line's difference (a code no product has moves nothing) and the note
// given the next posting number. A product that another note posted after the entry's mark raises
// CountedMeanwhile, naming every such product, before anything of the posting stands. An entry counting below 0
// raises RuntimeError 5 with kNegativeCountMessage before anything is written.
void WriteCountLines(SaveRun& run, const CountNoteKind& kind, const QString& number,
                     const std::vector<CountEntry>& entries, bool post);

// The whole save in one run: a new note (`adding`; a number already stored raises the unique-key error), or the
// stored note `storedNumber` rewritten; its lines; and the posting when the header is ticked posted and the stored
// note was not. A note found posted when the run begins is left as it is (RuntimeError 3197).
void SaveCountNote(const CountNoteKind& kind, bool adding, const QString& storedNumber, const CountHeader& header,
                   const std::vector<CountEntry>& entries);

// Deletes a note with its lines in one run.
void DeleteCountNote(const CountNoteKind& kind, const QString& number);

}  // namespace ganu::stock
