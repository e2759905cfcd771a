#pragma once
#include <QColor>
#include <QImage>
#include <QLine>
#include <QPageLayout>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>
#include <type_traits>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/errors/NumberedError.h"
#include "platform/grid/RowSource.h"
#include "platform/report/Fonts.h"

namespace report {

// A failure of a report: a section, control or data field that does not exist, an output that cannot be made.
// Reaches the print command's error box as "number description".
class Error : public platform::NumberedError {
 public:
  Error(int number, const QString& description) : NumberedError(number, description) {}

  static constexpr int kNotFound = 9;       // a section or control name the report does not have
  static constexpr int kNoDataField = 8526;  // a bound field the data does not have
  static constexpr int kOutput = 482;       // the printer or the file could not be written
};

// Rows a report is bound to: named columns, and optionally, per row, the child rows of a parent/child set (the
// printing code builds them: parent rows plus, for each, its child rows). Fields are found by name without
// regard to case.
// A table over a long listing reads its rows from the listing's row source instead, one row at a time as the
// layout asks for it: column i then shows the cell sourceCells[i] of the source's row as text, or the row's number
// from 1 (kRowNumber), or an empty text (kBlank).
struct Table {
  QStringList columns;
  std::vector<std::vector<QVariant>> rows;
  std::vector<Table> children;  // empty, or one child table per row
  std::shared_ptr<const grid::RowSource> source;
  std::vector<int> sourceCells;
  static constexpr int kRowNumber = -1;
  static constexpr int kBlank = -2;

  Table() = default;
  Table(QStringList cols, std::vector<std::vector<QVariant>> data) : columns(std::move(cols)), rows(std::move(data)) {}
  Table(QStringList cols, std::shared_ptr<const grid::RowSource> rowSource, std::vector<int> cells)
      : columns(std::move(cols)), source(std::move(rowSource)), sourceCells(std::move(cells)) {}
  int columnIndex(const QString& name) const;
  bool hasChildren() const { return !children.empty(); }
  int rowCount() const { return source ? source->rowCount() : int(rows.size()); }
  // The value of column `col` in row `row`; a source's row is formed once for all the columns read from it.
  QVariant value(int row, int col) const;

 private:
  mutable int formed_ = -1;  // the source row held in formedRow_
  mutable grid::SourceRow formedRow_;
};

// Rows out of anything that offers columnNames() and rows() (the database layer's recordsets).
template <class Rows>
Table tableFrom(const Rows& source) {
  return Table(source.columnNames(), source.rows());
}

enum class Align { Left, Center, Right };
enum class ControlKind { Label, TextBox, Function, Line, Shape, Image };
enum class FunctionType { Sum, Count, Min, Max, Average };
enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };
enum class PageBreak { None, Before, After, BeforeAndAfter };
enum class Paper { A4, HalfLetter, Letter };  // HalfLetter: 8.5 x 5.5 in, the half-page forms

// One control of a section, at twip positions from the section's top-left corner. A line runs from (Left, Top)
// to (Left + Width, Top + Height). A label prints its Caption, where "%p" is the page number, "%P" the number of
// pages and "%i" the report's title. A text box prints its DataField of the current row; a function the sum,
// count, least, greatest or average of its DataField over the rows of its section's scope (a group footer or
// header: the group's rows; the report header or footer: every row; the page header or footer: the rows on that
// page). DataFormat, when set, is a digit pattern such as "#,##0.00" for numbers. Text wraps at the box's width
// (between words, and inside a run too long for the box) and what does not fit its height is cut, unless CanGrow, which makes the box as tall as its text and pushes the
// controls below it down. A hidden control prints nothing.
struct Control {
  QString Name;
  ControlKind Kind = ControlKind::Label;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  QString Caption;
  QString DataField;
  QString DataFormat;
  FunctionType Function = FunctionType::Sum;
  FontSpec Font;
  Align Alignment = Align::Left;
  bool CanGrow = false;
  bool WordWrap = true;
  QColor ForeColor = Qt::black;
  int BorderWidth = 1;  // lines and shape borders, in units of 15 twips
  bool Filled = false;  // shapes: filled with FillColor
  QColor FillColor = Qt::black;
  QImage Picture;

  // Loads the picture from a file (a name differing only in case will do); false, and no picture, when the file
  // is missing or not a picture.
  bool loadPicture(const QString& path);
  void clearPicture() { Picture = QImage(); }
};

// A band of the report. Every instance prints whole on one page when KeepTogether (the default); otherwise an
// instance that does not fit the rest of a page is split between its controls. ForcePageBreak starts a new page
// before or after each instance.
class Section {
 public:
  Section() = default;
  Section(QString name, SectionKind kind, int height) : Name(std::move(name)), Kind(kind), Height(height) {}

  QString Name;
  SectionKind Kind = SectionKind::Detail;
  int Height = 0;
  bool Visible = true;
  bool KeepTogether = true;
  PageBreak ForcePageBreak = PageBreak::None;

  // The named control; Error kNotFound when the section has none of that name (found without regard to case).
  Control& control(const QString& name);
  const Control& control(const QString& name) const;
  Control* find(const QString& name);
  const Control* find(const QString& name) const;
  // Controls keep their place in memory as others are added: a reference to one stays valid.
  std::deque<Control>& controls() { return controls_; }
  const std::deque<Control>& controls() const { return controls_; }

  Control& addLabel(const QString& name, const QString& caption, int left, int top, int width, int height,
                    const FontSpec& font = {}, Align align = Align::Left);
  Control& addTextBox(const QString& name, const QString& field, int left, int top, int width, int height,
                      const FontSpec& font = {}, Align align = Align::Left);
  Control& addFunction(const QString& name, FunctionType function, const QString& field, int left, int top, int width,
                       int height, const FontSpec& font = {}, Align align = Align::Right);
  Control& addLine(const QString& name, int left, int top, int width, int height);
  Control& addShape(const QString& name, int left, int top, int width, int height, bool filled = false);
  Control& addImage(const QString& name, int left, int top, int width, int height);

 private:
  Control& add(Control c);
  std::deque<Control> controls_;
};

// --- The laid-out pages: a display list that the painters draw and tests read -----------------------------

// One drawn thing of a page, with everything about it spelled out: what the painters and the tests read.
struct Item {
  enum class Kind { Text, Line, Rect, Image };
  Kind kind = Kind::Text;
  QRect rect;  // twips from the paper's top-left corner; the box of a text, shape or image
  QLine line;  // lines
  QString text;
  FontSpec font;
  Align align = Align::Left;
  bool wordWrap = true;
  bool filled = false;
  int penWidth = 15;  // twips
  QRgb color = 0xff000000;
  QRgb fill = 0xff000000;
  std::shared_ptr<const QImage> image;  // shared by the pages that show the same picture
  QString section;  // where it came from
  QString control;
  int record = -1;  // the detail row it shows (index into the bound rows, or the child rows of its group)
};

// What the items of one control have in common on every page and row: their kind, where they came from and how
// they are drawn, and the text of those that print the same text each time (a label's caption).
struct ItemStyle {
  Item::Kind kind = Item::Kind::Text;
  int left = 0;   // twips from the paper's left edge: where a box or a line starts
  int width = 0;  // a box's width, or how far right a line's end lies from its start
  QString section;
  QString control;
  FontSpec font;
  Align align = Align::Left;
  bool wordWrap = true;
  bool filled = false;
  int penWidth = 15;
  QRgb color = 0xff000000;
  QRgb fill = 0xff000000;
  std::shared_ptr<const QImage> image;
  QString text;

  // Everything but the text alike.
  bool sameLook(const ItemStyle& other) const;
};

// The styles the items of one laid-out document refer to by index; shared by all its pages and their copies.
using ItemStyles = std::vector<ItemStyle>;

namespace detail {

// Room for the items of a laid-out document's pages: large blocks handed out in order and given back all at once
// when the last page that uses them goes, so that the pages of a million-row report take a few hundred blocks
// instead of a quarter of a million allocations. Blocks of several megabytes ask the system for huge pages:
// fresh memory then costs one fault per 2 MB instead of one per 4 KB, which is what made large layouts slower
// per row than small ones. The blocks of a finished document are kept (up to 64 MB) for the next layout.
// An arena is used by one thread at a time (the one laying out or changing the document).
class ItemArena {
 public:
  ItemArena() = default;
  ItemArena(const ItemArena&) = delete;
  ItemArena& operator=(const ItemArena&) = delete;
  ~ItemArena();

  void* allocate(size_t bytes, size_t align);

 private:
  std::vector<std::pair<void*, size_t>> blocks_;
  char* next_ = nullptr;
  size_t left_ = 0;
  size_t total_ = 0;
};

// Gives the blocks kept from finished documents back to the system (a program does not need to; measurements of
// the memory a document holds do).
void releaseSpareRoom();
// The room of the blocks that are mapped on their own rather than taken from the heap (those of 2 MB and more), in
// use or kept: what the heap's own figures leave out.
size_t mappedRoom();

// Takes room from an arena, or from the heap when it has none (a list made or copied outside a layout).
template <class T>
struct ArenaAllocator {
  using value_type = T;
  using propagate_on_container_copy_assignment = std::false_type;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;

  ArenaAllocator() = default;
  explicit ArenaAllocator(std::shared_ptr<ItemArena> room) : arena(std::move(room)) {}
  template <class U>
  ArenaAllocator(const ArenaAllocator<U>& other) : arena(other.arena) {}

  T* allocate(size_t n) {
    return arena ? static_cast<T*>(arena->allocate(n * sizeof(T), alignof(T))) : std::allocator<T>().allocate(n);
  }
  // Room in an arena goes back with the arena.
  void deallocate(T* p, size_t n) {
    if (!arena) std::allocator<T>().deallocate(p, n);
  }
  // A copy of a list has room of its own on the heap.
  ArenaAllocator select_on_container_copy_construction() const { return {}; }
  template <class U>
  bool operator==(const ArenaAllocator<U>& other) const {
    return arena == other.arena;
  }

  std::shared_ptr<ItemArena> arena;
};

}  // namespace detail

using detail::mappedRoom;
using detail::releaseSpareRoom;

// The items of a page, held compactly: per item only its place, its row, its style's index and, when it has one
// of its own, its text; the rest, across-the-page place included, lives once in the document's table of styles.
// An item thus costs 20 bytes, and 24 more with a text of its own. Reading items as Item (index, range-for, Page::find) spells them out
// once per page, on first reading, and keeps them with the page; painting spells out one item at a time.
// A page is read from one thread at a time.
class ItemList {
 public:
  using value_type = Item;
  using const_iterator = std::vector<Item>::const_iterator;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const Item& operator[](size_t i) const { return view()[i]; }
  const Item& front() const { return view().front(); }
  const Item& back() const { return view().back(); }
  const_iterator begin() const { return view().begin(); }
  const_iterator end() const { return view().end(); }
  // Adds an item; its look joins the table of styles unless an alike one is there.
  void push_back(const Item& item);

  // Item i spelled out, without keeping it.
  Item item(size_t i) const;
  // Cheap reads of item i, for scanning a page without spelling its items out.
  const ItemStyle& style(size_t i) const { return (*styles_)[size_t(entries_[i].style)]; }
  const QString& text(size_t i) const;

  // For the layout: the table of styles the items refer to, shared with the other pages of a document.
  const std::shared_ptr<ItemStyles>& styles() const { return styles_; }
  void shareStyles(std::shared_ptr<ItemStyles> styles);
  // Adds an item of style `style` (an index into styles()), placed across as its style says and down at `top`,
  // `extent` high (a line: from `top` to `extent`). A text of its own replaces the style's; the index of the item
  // is returned.
  size_t add(int style, int record, int top, int extent, const QString* ownText);
  void setText(size_t i, const QString& text);
  void reserve(size_t items) { entries_.reserve(items); }
  // Takes the items of `from` in room of just their size taken from `room`, and empties `from` while it keeps its
  // room: a page is laid out in one reused list and kept in the document's arena.
  void takeExact(ItemList& from, const std::shared_ptr<detail::ItemArena>& room);

 private:
  struct Entry {
    int style = 0;
    int record = -1;
    int top = 0;
    int extent = 0;  // a box's height, or where a line ends
    int text = -1;   // index into texts_, or -1: the style's text
  };
  const std::vector<Item>& view() const;

  std::vector<Entry, detail::ArenaAllocator<Entry>> entries_;
  std::vector<QString, detail::ArenaAllocator<QString>> texts_;
  std::shared_ptr<ItemStyles> styles_;
  mutable std::shared_ptr<const std::vector<Item>> view_;  // spelled out on first reading
};

struct Page {
  int number = 0;  // from 1
  ItemList items;

  // The items of a control, in drawing order; their texts.
  std::vector<const Item*> find(const QString& control) const;
  QStringList texts(const QString& control) const;
};

struct Document {
  QSize pageSize;  // twips, as oriented
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QString title;
  std::vector<Page> pages;
  int pageCount() const { return int(pages.size()); }
};

// A banded report built in code: report header, page header, optional group header and footer (over the
// parent rows of a parent/child table), detail, page footer and report footer. Found by name, changed by the
// printing code, bound to rows, laid out into pages. A Report is a value: copy a freshly built one to print from
// its created state again.
class Report {
 public:
  Report();

  QString Name;
  QString Title;
  QString Tag;
  int ReportWidth = 0;
  int TopMargin = 0;
  int LeftMargin = 0;
  int RightMargin = 0;
  int BottomMargin = 0;
  Paper PaperSize = Paper::A4;
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;
  // Position of the preview window, twips from the screen's top-left corner; -1 leaves it to the system.
  int WindowLeft = -1;
  int WindowTop = -1;

  // Sections by name (without regard to case); Error kNotFound when there is none of that name.
  Section& section(const QString& name);
  const Section& section(const QString& name) const;
  Section* findSection(const QString& name);
  // A control of a named section.
  Control& control(const QString& sectionName, const QString& controlName);
  // The standard sections, named Section4 (report header), Section2 (page header), Section1 (detail), Section3
  // (page footer) and Section5 (report footer) until renamed; the report header and footer start 0 high.
  Section& reportHeader() { return sections_[kReportHeader]; }
  Section& pageHeader() { return sections_[kPageHeader]; }
  Section& detail() { return sections_[kDetail]; }
  Section& pageFooter() { return sections_[kPageFooter]; }
  Section& reportFooter() { return sections_[kReportFooter]; }
  const Section& detail() const { return sections_[kDetail]; }
  // A group over the parent rows: its header prints before each parent row's child rows, its footer after them.
  void addGroup(const QString& headerName, int headerHeight, const QString& footerName, int footerHeight);
  bool hasGroup() const { return sections_.size() > kFixedSections; }
  Section& groupHeader();
  Section& groupFooter();
  std::deque<Section>& sections() { return sections_; }
  const std::deque<Section>& sections() const { return sections_; }

  void setDataSource(Table data) { data_ = std::make_shared<const Table>(std::move(data)); }
  const Table& dataSource() const { return *data_; }

  // The paper in twips, as oriented.
  QSize pageSize() const;

 private:
  enum { kReportHeader, kPageHeader, kDetail, kPageFooter, kReportFooter, kFixedSections, kGroupHeader = 5,
         kGroupFooter = 6 };
  std::deque<Section> sections_;  // references to sections stay valid as groups are added
  std::shared_ptr<const Table> data_ = std::make_shared<const Table>();  // shared by the copies of a report
};

// A report laid out page by page, for a preview or a print of any length: its pages are counted once, without
// laying their items out (the texts of boxes that grow are all that is read, and their lines counted from the
// widths of their characters, laid out only where that count is not sure), and then laid out as they are asked
// for, from the nearest place the count noted. Keeps its own copy of the report, so the one it came from may change
// or go away.
class PagedReport {
 public:
  // Counts the pages. Throws Error kNoDataField when a text box or function is bound to a field the rows do not
  // have.
  explicit PagedReport(Report report);
  ~PagedReport();
  PagedReport(const PagedReport&) = delete;
  PagedReport& operator=(const PagedReport&) = delete;

  int pageCount() const;
  // The paper and the title without pages: what a printer or a PDF is set up by.
  Document frame() const;
  // Pages `first` to `last` (from 1, within the pages there are), laid out.
  std::vector<Page> pages(int first, int last) const;
  // Every page in order, each laid out, handed to `take` and dropped before the next is laid out.
  void eachPage(const std::function<void(const Page&)>& take) const;

  struct Resumes;  // where the layout of each page starts

 private:
  Report report_;
  std::unique_ptr<const Resumes> resumes_;
};

// A text as it is drawn and measured: every line break (CR LF, CR) a plain LF.
QString drawable(const QString& text);

// Labels sized to their captions in the print font, as windows fit their captions on screen. A label whose box
// holds one line becomes at least as high as a line of its font and, unless it grows downwards (CanGrow) or its
// caption has line breaks, at least as wide as its caption: it widens on the side away from its alignment (both
// sides when centred). Boxes of several lines and page-number fields ("%p") keep their size.
void fitLabelToText(Control& label);
// Every label of a section, then the labels of each printed line (boxes sharing more than half the lower one's
// height) moved apart where their texts now run into each other, kept left of `rightLimit` (twips from the
// section's left edge) as far as the line allows.
void fitLabelsToText(Section& section, int rightLimit);
// Every section of a report, within the paper's width less the margins; call once paper and margins are set.
void fitLabelsToText(Report& report);

}  // namespace report
