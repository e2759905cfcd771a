// Report engine: the report model and its layout into pages.
#include "platform/report/Report.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <limits>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>
#include <memory>
#include <tuple>
#include <unordered_map>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "platform/grid/NumberFormat.h"
#include "platform/report/LineCount.h"
#include "platform/text/Numbers.h"

namespace report {

int Table::columnIndex(const QString& name) const {
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QVariant Table::value(int row, int col) const {
  if (!source) return rows[size_t(row)][size_t(col)];
  const int cell = sourceCells[size_t(col)];
  if (cell == kRowNumber) return row + 1;
  if (cell == kBlank) return QString();
  if (formed_ != row) {
    formedRow_.cells.clear();
    formedRow_.foreColors.clear();
    formedRow_.backColors.clear();
    source->row(row, formedRow_);
    formed_ = row;
  }
  return formedRow_.cells.value(cell);
}

namespace {

// The file a picture path names. Picture names were written and read on a system that ignores case (a logo saved
// as "LOGO.Gif" and set as "logo.gif"), so when no file has the exact name, one whose name differs only in case
// is taken.
QString existingPicture(const QString& path) {
  const QFileInfo info(path);
  if (info.isFile()) return path;
  const QDir dir = info.absoluteDir();
  if (!dir.exists()) return {};
  for (const QString& name : dir.entryList(QDir::Files))
    if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0) return dir.filePath(name);
  return {};
}

}  // namespace

bool Control::loadPicture(const QString& path) {
  QImage image;
  const QString file = path.isEmpty() ? QString() : existingPicture(path);
  if (file.isEmpty() || !image.load(file)) {
    Picture = QImage();
    return false;
  }
  Picture = image;
  return true;
}

// --- Sections ----------------------------------------------------------------------------------------------

Control* Section::find(const QString& name) {
  for (Control& c : controls_)
    if (c.Name.compare(name, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

const Control* Section::find(const QString& name) const { return const_cast<Section*>(this)->find(name); }

Control& Section::control(const QString& name) {
  if (Control* c = find(name)) return *c;
  throw Error(Error::kNotFound, QStringLiteral("報表區段 %1 沒有控制項 %2").arg(Name, name));
}

const Control& Section::control(const QString& name) const { return const_cast<Section*>(this)->control(name); }

Control& Section::add(Control c) {
  controls_.push_back(std::move(c));
  return controls_.back();
}

Control& Section::addLabel(const QString& name, const QString& caption, int left, int top, int width, int height,
                           const FontSpec& font, Align align) {
  Control c;
  c.Name = name;
  c.Kind = ControlKind::Label;
  c.Caption = caption;
  c.Left = left, c.Top = top, c.Width = width, c.Height = height;
  c.Font = font;
  c.Alignment = align;
  return add(std::move(c));
}

Control& Section::addTextBox(const QString& name, const QString& field, int left, int top, int width, int height,
                             const FontSpec& font, Align align) {
  Control& c = addLabel(name, {}, left, top, width, height, font, align);
  c.Kind = ControlKind::TextBox;
  c.DataField = field;
  return c;
}

Control& Section::addFunction(const QString& name, FunctionType function, const QString& field, int left, int top,
                              int width, int height, const FontSpec& font, Align align) {
  Control& c = addTextBox(name, field, left, top, width, height, font, align);
  c.Kind = ControlKind::Function;
  c.Function = function;
  return c;
}

Control& Section::addLine(const QString& name, int left, int top, int width, int height) {
  Control c;
  c.Name = name;
  c.Kind = ControlKind::Line;
  c.Left = left, c.Top = top, c.Width = width, c.Height = height;
  return add(std::move(c));
}

Control& Section::addShape(const QString& name, int left, int top, int width, int height, bool filled) {
  Control& c = addLine(name, left, top, width, height);
  c.Kind = ControlKind::Shape;
  c.Filled = filled;
  return c;
}

Control& Section::addImage(const QString& name, int left, int top, int width, int height) {
  Control& c = addLine(name, left, top, width, height);
  c.Kind = ControlKind::Image;
  return c;
}

// --- Pages -------------------------------------------------------------------------------------------------

namespace detail {

namespace {

constexpr size_t kKiB = 1024;
constexpr size_t kMiB = 1024 * kKiB;
constexpr size_t kHugePage = 2 * kMiB;
// Block sizes: the largest that is at most an eighth of what the arena holds, so that the unused end of the last
// block stays a small share of a document of any size. The blocks of 2 MB and more are huge-page aligned.
constexpr size_t kBlockSizes[] = {64 * kKiB, 256 * kKiB, 2 * kMiB, 8 * kMiB, 32 * kMiB};
// Blocks of finished documents kept for the next layout, up to this much: a program that prints again takes
// memory it already has instead of fresh pages from the system (a fault for every page touched).
constexpr size_t kSpareLimit = 64 * kMiB;

struct SpareBlocks {
  std::mutex lock;
  std::map<size_t, std::vector<void*>> bySize;
  size_t bytes = 0;
};

SpareBlocks& spareBlocks() {
  static SpareBlocks* spare = new SpareBlocks;  // never destroyed: arenas may die after static destruction
  return *spare;
}

std::atomic<size_t> g_mappedBytes{0};  // in blocks mapped on their own, in use or kept

// A block of 2 MB or more is mapped on its own at a 2 MB boundary (mapped with 2 MB to spare, the spare cut off)
// and marked for huge pages; smaller ones come from the heap.
void* systemBlock(size_t size) {
#ifdef __linux__
  if (size >= kHugePage) {
    void* mapped = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start) munmap(mapped, aligned - start);
    const uintptr_t end = start + size + kHugePage;
    if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
    void* block = reinterpret_cast<void*>(aligned);
    madvise(block, size, MADV_HUGEPAGE);
    g_mappedBytes += size;
    return block;
  }
#endif
  void* block = std::malloc(size);
  if (!block) throw std::bad_alloc();
  return block;
}

void freeSystemBlock(void* block, size_t size) {
#ifdef __linux__
  if (size >= kHugePage) {
    munmap(block, size);
    g_mappedBytes -= size;
    return;
  }
#endif
  std::free(block);
}

void* newBlock(size_t size) {
  {
    SpareBlocks& spare = spareBlocks();
    const std::lock_guard<std::mutex> hold(spare.lock);
    auto it = spare.bySize.find(size);
    if (it != spare.bySize.end() && !it->second.empty()) {
      void* block = it->second.back();
      it->second.pop_back();
      spare.bytes -= size;
      return block;
    }
  }
  return systemBlock(size);
}

void keepOrFree(void* block, size_t size) {
  SpareBlocks& spare = spareBlocks();
  {
    const std::lock_guard<std::mutex> hold(spare.lock);
    if (spare.bytes + size <= kSpareLimit) {
      spare.bySize[size].push_back(block);
      spare.bytes += size;
      return;
    }
  }
  freeSystemBlock(block, size);
}

}  // namespace

ItemArena::~ItemArena() {
  for (const auto& [block, size] : blocks_) keepOrFree(block, size);
}

void* ItemArena::allocate(size_t bytes, size_t align) {
  const size_t skip = (align - reinterpret_cast<uintptr_t>(next_) % align) % align;
  if (next_ && skip + bytes <= left_) {
    void* out = next_ + skip;
    next_ += skip + bytes;
    left_ -= skip + bytes;
    return out;
  }
  size_t size = kBlockSizes[0];
  for (size_t candidate : kBlockSizes)
    if (candidate <= total_ / 8) size = candidate;
  if (bytes + align > size) {  // a list larger than a block gets one of its own
    const size_t own = bytes >= kHugePage ? (bytes + kHugePage - 1) / kHugePage * kHugePage : bytes;
    void* block = newBlock(own);
    blocks_.emplace_back(block, own);
    total_ += own;
    return block;
  }
  void* block = newBlock(size);
  blocks_.emplace_back(block, size);
  total_ += size;
  next_ = static_cast<char*>(block);
  left_ = size;
  return allocate(bytes, align);
}

size_t mappedRoom() { return g_mappedBytes; }

void releaseSpareRoom() {
  SpareBlocks& spare = spareBlocks();
  const std::lock_guard<std::mutex> hold(spare.lock);
  for (auto& [size, blocks] : spare.bySize)
    for (void* block : blocks) freeSystemBlock(block, size);
  spare.bySize.clear();
  spare.bytes = 0;
}

}  // namespace detail

bool ItemStyle::sameLook(const ItemStyle& o) const {
  return kind == o.kind && left == o.left && width == o.width && section == o.section && control == o.control && font == o.font && align == o.align &&
         wordWrap == o.wordWrap && filled == o.filled && penWidth == o.penWidth && color == o.color &&
         fill == o.fill && image == o.image;
}

const QString& ItemList::text(size_t i) const {
  const int t = entries_[i].text;
  return t < 0 ? style(i).text : texts_[size_t(t)];
}

Item ItemList::item(size_t i) const {
  const Entry& e = entries_[i];
  const ItemStyle& s = style(i);
  Item it;
  it.kind = s.kind;
  if (s.kind == Item::Kind::Line)
    it.line = QLine(s.left, e.top, s.left + s.width, e.extent);
  else
    it.rect = QRect(s.left, e.top, s.width, e.extent);
  it.text = text(i);
  it.font = s.font;
  it.align = s.align;
  it.wordWrap = s.wordWrap;
  it.filled = s.filled;
  it.penWidth = s.penWidth;
  it.color = s.color;
  it.fill = s.fill;
  it.image = s.image;
  it.section = s.section;
  it.control = s.control;
  it.record = e.record;
  return it;
}

const std::vector<Item>& ItemList::view() const {
  if (!view_) {
    auto items = std::make_shared<std::vector<Item>>();
    items->reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) items->push_back(item(i));
    view_ = std::move(items);
  }
  return *view_;
}

void ItemList::shareStyles(std::shared_ptr<ItemStyles> styles) { styles_ = std::move(styles); }

size_t ItemList::add(int style, int record, int top, int extent, const QString* ownText) {
  Entry e;
  e.style = style;
  e.record = record;
  e.top = top;
  e.extent = extent;
  if (ownText) {
    e.text = int(texts_.size());
    texts_.push_back(*ownText);
  }
  entries_.push_back(e);
  view_.reset();
  return entries_.size() - 1;
}

void ItemList::setText(size_t i, const QString& text) {
  Entry& e = entries_[i];
  if (e.text < 0) {
    e.text = int(texts_.size());
    texts_.push_back(text);
  } else {
    texts_[size_t(e.text)] = text;
  }
  view_.reset();
}

void ItemList::push_back(const Item& item) {
  if (!styles_) styles_ = std::make_shared<ItemStyles>();
  const bool line = item.kind == Item::Kind::Line;
  ItemStyle look;
  look.kind = item.kind;
  look.left = line ? item.line.x1() : item.rect.x();
  look.width = line ? item.line.x2() - item.line.x1() : item.rect.width();
  look.section = item.section;
  look.control = item.control;
  look.font = item.font;
  look.align = item.align;
  look.wordWrap = item.wordWrap;
  look.filled = item.filled;
  look.penWidth = item.penWidth;
  look.color = item.color;
  look.fill = item.fill;
  look.image = item.image;
  auto found = std::find_if(styles_->begin(), styles_->end(), [&](const ItemStyle& s) { return s.sameLook(look); });
  if (found == styles_->end()) {
    styles_->push_back(std::move(look));
    found = styles_->end() - 1;
  }
  const int style = int(found - styles_->begin());
  if (line)
    add(style, item.record, item.line.y1(), item.line.y2(), &item.text);
  else
    add(style, item.record, item.rect.y(), item.rect.height(), &item.text);
}

void ItemList::takeExact(ItemList& from, const std::shared_ptr<detail::ItemArena>& room) {
  using EntryRoom = decltype(entries_);
  using TextRoom = decltype(texts_);
  EntryRoom entries{detail::ArenaAllocator<Entry>(room)};
  entries.reserve(from.entries_.size());
  entries.assign(from.entries_.begin(), from.entries_.end());
  TextRoom texts{detail::ArenaAllocator<QString>(room)};
  texts.reserve(from.texts_.size());
  std::move(from.texts_.begin(), from.texts_.end(), std::back_inserter(texts));
  entries_ = std::move(entries);
  texts_ = std::move(texts);
  styles_ = from.styles_;
  view_.reset();
  from.entries_.clear();
  from.texts_.clear();
  from.view_.reset();
}

std::vector<const Item*> Page::find(const QString& control) const {
  std::vector<const Item*> out;
  for (const Item& i : items)
    if (i.control.compare(control, Qt::CaseInsensitive) == 0) out.push_back(&i);
  return out;
}

QStringList Page::texts(const QString& control) const {
  QStringList out;
  for (size_t i = 0; i < items.size(); ++i)
    if (items.style(i).control.compare(control, Qt::CaseInsensitive) == 0) out << items.text(i);
  return out;
}

// --- Report ------------------------------------------------------------------------------------------------

Report::Report() {
  sections_ = {
      Section(QStringLiteral("Section4"), SectionKind::ReportHeader, 0),
      Section(QStringLiteral("Section2"), SectionKind::PageHeader, 0),
      Section(QStringLiteral("Section1"), SectionKind::Detail, 0),
      Section(QStringLiteral("Section3"), SectionKind::PageFooter, 0),
      Section(QStringLiteral("Section5"), SectionKind::ReportFooter, 0),
  };
}

Section* Report::findSection(const QString& name) {
  for (Section& s : sections_)
    if (s.Name.compare(name, Qt::CaseInsensitive) == 0) return &s;
  return nullptr;
}

Section& Report::section(const QString& name) {
  if (Section* s = findSection(name)) return *s;
  throw Error(Error::kNotFound, QStringLiteral("報表 %1 沒有區段 %2").arg(Name, name));
}

const Section& Report::section(const QString& name) const { return const_cast<Report*>(this)->section(name); }

Control& Report::control(const QString& sectionName, const QString& controlName) {
  return section(sectionName).control(controlName);
}

void Report::addGroup(const QString& headerName, int headerHeight, const QString& footerName, int footerHeight) {
  if (!hasGroup()) {
    sections_.emplace_back(headerName, SectionKind::GroupHeader, headerHeight);
    sections_.emplace_back(footerName, SectionKind::GroupFooter, footerHeight);
    return;
  }
  sections_[kGroupHeader] = Section(headerName, SectionKind::GroupHeader, headerHeight);
  sections_[kGroupFooter] = Section(footerName, SectionKind::GroupFooter, footerHeight);
}

Section& Report::groupHeader() {
  if (!hasGroup()) throw Error(Error::kNotFound, QStringLiteral("報表 %1 沒有群組").arg(Name));
  return sections_[kGroupHeader];
}

Section& Report::groupFooter() {
  if (!hasGroup()) throw Error(Error::kNotFound, QStringLiteral("報表 %1 沒有群組").arg(Name));
  return sections_[kGroupFooter];
}

QSize Report::pageSize() const {
  QSize size;
  switch (PaperSize) {
    case Paper::A4: size = QSize(11906, 16838); break;
    case Paper::HalfLetter: size = QSize(12240, 7920); break;  // 8.5 in wide, 5.5 in high, as the forms run
    case Paper::Letter: size = QSize(12240, 15840); break;
  }
  return Orientation == QPageLayout::Landscape ? size.transposed() : size;
}

// --- Layout ------------------------------------------------------------------------------------------------

namespace detail {

// Where a layout stands as it begins to place one section instance: enough to lay the pages out again from there.
struct Resume {
  enum Phase { kStart, kGroupHeader, kRows, kGroupFooter, kReportFooter };
  Phase phase = kStart;
  int group = 0;
  int row = 0;      // the next detail row, in the order they print
  int pages = 0;    // the pages opened so far
  int nextRow = -1;  // the detail row a page header opened now would show
  int y = 0;
  bool open = false;
  bool hasBody = false;
  bool pendingBreak = false;
  bool pageHasContent = false;
};

}  // namespace detail

namespace {

// One row as a section sees it: the row itself and, in a group, its parent row.
struct RowRef {
  const Table* table = nullptr;
  int row = -1;
  const Table* parent = nullptr;
  int parentRow = -1;
};

QString valueText(const QVariant& v, const QString& format) {
  if (!v.isValid() || v.isNull()) return {};
  const int type = v.typeId();
  const bool isNumber = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt ||
                        type == QMetaType::ULongLong || type == QMetaType::Double || type == QMetaType::Float;
  if (!format.isEmpty()) {
    if (isNumber) return grid::formatNumber(v.toDouble(), format);
    if (type == QMetaType::QString) {
      if (const auto n = text::readWholeNumber(v.toString())) return grid::formatNumber(*n, format);
    }
  }
  if (type == QMetaType::Double || type == QMetaType::Float) return text::numberText(v.toDouble());
  if (type == QMetaType::QDate) return v.toDate().toString(QStringLiteral("yyyy/MM/dd"));
  if (type == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
  return v.toString();
}

// One item of a section instance before it is put on a page: its style, its place in section coordinates (x
// already on the paper): x, y, width and height of a box, or both ends of a line.
// One item of a section instance before it is put on a page: its style, its place in section coordinates (x
// already on the paper): x, y, width and height of a box, or both ends of a line. The text of a box is made when
// the item goes on a page that is kept (a box that grows makes it at once: its height depends on it).
struct PlacedItem {
  using Place = int[4];
  int style = 0;
  bool line = false;
  bool textMade = false;             // `text` is the box's text, made for its growth
  const Control* control = nullptr;  // what it shows
  Place place = {0, 0, 0, 0};
  QString text;

  int top() const { return line ? std::min(place[1], place[3]) : place[1]; }
  int bottom() const { return line ? std::max(place[1], place[3]) : place[1] + place[3]; }
  void moveDown(int dy) {
    place[1] += dy;
    if (line) place[3] += dy;
  }
  // Cuts the item at height `cut`: what lies below is dropped.
  void clip(int cut) {
    if (line) {
      place[1] = std::min(place[1], cut);
      place[3] = std::min(place[3], cut);
    } else if (place[1] + place[3] > cut) {
      place[3] = std::max(0, cut - place[1]);
    }
  }
};

struct Group {
  int parent = 0;
  int first = 0;  // range of detail rows (in the order they print)
  int last = 0;
};

// A section instance before it is put on a page, with the row and scope its texts are made from.
struct Placed {
  std::vector<PlacedItem> items;
  int height = 0;
  int record = -1;   // the row its items show
  int detail = -1;   // the detail row it shows (in the order they print), counted in its page's functions
  RowRef ref;
  const Group* scope = nullptr;

  void clear() {
    items.clear();
    height = 0;
    record = -1;
    detail = -1;
    ref = RowRef{};
    scope = nullptr;
  }
  // An empty instance showing the same row.
  Placed sameRow() const {
    Placed p;
    p.record = record;
    p.ref = ref;
    p.scope = scope;
    return p;
  }
};

// The widths of the characters of one font, read once each: the width of a one-line text is at most a little
// more than their sum (kerning and ligatures only ever narrow the print faces' texts, a little), so a text
// whose sum lies well inside its box fits it without being laid out.
class CharWidths {
 public:
  explicit CharWidths(const QFontMetricsF& fm) : fm_(fm) {}
  // The sum of the widths, or infinity when the text has a line break or a character outside the basic plane.
  double sum(const QString& text) {
    double total = 0;
    for (const QChar ch : text) {
      const char16_t u = ch.unicode();
      if (ch.isSurrogate() || u == u'\n' || u == u'\r') return std::numeric_limits<double>::infinity();
      auto& block = blocks_[u >> 8];
      if (!block) {
        block = std::make_unique<std::array<float, 256>>();
        block->fill(-1);
      }
      float& w = (*block)[u & 0xff];
      if (w < 0) w = float(fm_.horizontalAdvance(ch));
      total += w;
    }
    return total;
  }
  // Whether the text surely takes one line of at most `width`.
  bool surelyFits(const QString& text, double width) { return sum(text) * 1.02 + 1 <= width; }

 private:
  const QFontMetricsF& fm_;
  std::array<std::unique_ptr<std::array<float, 256>>, 256> blocks_;
};

// A font's metrics with the widths of its characters and the line count they give.
struct Measure {
  explicit Measure(const QFont& font) : fm(font), chars(fm), lines(font) {}
  QFontMetricsF fm;
  CharWidths chars;
  detail::LineCounter lines;
};

// A drawn text with a line break put into every run that is wider than `width` and holds no place where the
// painter's word wrap may break it: that wrap breaks lines only where a line may break and runs a longer run past
// the box's side, where it is cut (a long code or note without blanks would lose all but its first line's worth).
// Such a run breaks at the box's width; a text without one is returned as it is.
QString breakLongRuns(const QString& drawn, const QFont& font, double width) {
  if (drawn.isEmpty() || width <= 0) return drawn;
  QString laid = drawn;
  laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
  const auto lineStarts = [&](QTextOption::WrapMode mode, bool* overflows) {
    QTextLayout layout(laid, font);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    std::vector<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      starts.push_back(line.textStart());
      if (overflows && line.naturalTextWidth() > width + 0.5) *overflows = true;
    }
    layout.endLayout();
    return starts;
  };
  bool overflows = false;
  lineStarts(QTextOption::WordWrap, &overflows);
  if (!overflows) return drawn;
  QString out;
  out.reserve(drawn.size() + 16);
  int from = 0;
  for (int start : lineStarts(QTextOption::WrapAtWordBoundaryOrAnywhere, nullptr)) {
    if (start <= 0) continue;
    out += QStringView(drawn).mid(from, start - from);
    const QChar before = drawn.at(start - 1);
    if (!before.isSpace() && before != QLatin1Char('\n')) out += QLatin1Char('\n');
    from = start;
  }
  out += QStringView(drawn).mid(from);
  return out;
}

using detail::Resume;

class Layouter {
 public:
  explicit Layouter(const Report& report) : r_(report) {
    doc_.pageSize = r_.pageSize();
    doc_.orientation = r_.Orientation;
    doc_.title = r_.Title;
    const Section& pf = pageFooterSection();
    footerHeight_ = pf.Visible ? pf.Height : 0;
    bodyBottom_ = doc_.pageSize.height() - r_.BottomMargin - footerHeight_;
    collectRows();
  }

  // Counts the pages without laying their items out, noting where each page's layout starts.
  std::vector<Resume> count() {
    counting_ = true;
    layOut(Resume{});
    resumes_.resize(size_t(pageNo_));
    return std::move(resumes_);
  }

  // Pages `first` to `last` of `pageCount`, laid out from `from` (where page `first` starts); handed to `take`
  // one by one as they close when it is set, else kept and returned.
  std::vector<Page> range(const Resume& from, int first, int last, int pageCount,
                          const std::function<void(const Page&)>* take = nullptr) {
    first_ = first;
    last_ = last;
    pageCount_ = pageCount;
    take_ = take;
    layOut(from);
    return std::move(doc_.pages);
  }

 private:
  const Section& reportHeaderSection() const { return r_.sections()[0]; }
  const Section& pageHeaderSection() const { return r_.sections()[1]; }
  const Section& pageFooterSection() const { return r_.sections()[3]; }
  const Section& reportFooterSection() const { return r_.sections()[4]; }

  void collectRows() {
    const Table& data = r_.dataSource();
    const int n = data.rowCount();
    if (r_.hasGroup() && data.hasChildren()) {
      for (int p = 0; p < n; ++p) {
        Group g{p, int(childRows_.size()), 0};
        if (p < int(data.children.size())) {
          const Table& child = data.children[size_t(p)];
          for (int c = 0; c < child.rowCount(); ++c) childRows_.push_back(RowRef{&child, c, &data, p});
        }
        g.last = int(childRows_.size());
        groups_.push_back(g);
      }
      rowCount_ = int(childRows_.size());
    } else {
      rowCount_ = n;
      if (r_.hasGroup())
        for (int i = 0; i < n; ++i) groups_.push_back(Group{i, i, i + 1});
    }
    whole_.first = 0;
    whole_.last = rowCount_;
  }

  // Detail row i in the order they print: a row of the bound table, or a child row of its group.
  RowRef rowAt(int i) const {
    if (!childRows_.empty()) return childRows_[size_t(i)];
    return RowRef{&r_.dataSource(), i, nullptr, -1};
  }

  // --- the steps ---

  // Notes where the layout stands as it begins a step.
  void begin(Resume::Phase phase, int group, int row) {
    step_.phase = phase;
    step_.group = group;
    step_.row = row;
    step_.pages = pageNo_;
    step_.nextRow = nextRow_;
    step_.y = y_;
    step_.open = open_;
    step_.hasBody = hasBody_;
    step_.pendingBreak = pendingBreak_;
    step_.pageHasContent = pageHasContent_;
  }

  // Whether the pages asked for are all laid out.
  bool done() const { return last_ > 0 && pageNo_ > last_; }

  void layOut(const Resume& from) {
    if (from.phase == Resume::kStart) {
      step_ = from;
      nextRow_ = rowCount_ > 0 ? 0 : -1;
      newPage();
    } else {
      pageNo_ = from.pages;
      nextRow_ = from.nextRow;
      y_ = from.y;
      open_ = from.open;
      hasBody_ = from.hasBody;
      pendingBreak_ = from.pendingBreak;
      pageHasContent_ = from.pageHasContent;
    }
    const Section& detail = r_.detail();
    const bool resumed = from.phase != Resume::kStart;
    if (r_.hasGroup()) {
      const Section& header = r_.sections()[5];
      const Section& footer = r_.sections()[6];
      for (int k = resumed ? from.group : 0; k < int(groups_.size()); ++k) {
        const Group& g = groups_[size_t(k)];
        const bool at = resumed && k == from.group;
        const RowRef parentRef{&r_.dataSource(), g.parent, nullptr, -1};
        if (!at || from.phase <= Resume::kGroupHeader) {
          begin(Resume::kGroupHeader, k, g.first);
          placeGroupHeader(header, parentRef, g);
          if (done()) return;
        }
        if (!at || from.phase <= Resume::kRows) {
          for (int i = at && from.phase == Resume::kRows ? from.row : g.first; i < g.last; ++i) {
            begin(Resume::kRows, k, i);
            nextRow_ = i;
            place(detail, rowAt(i), nullptr, i);
            if (done()) return;
          }
        }
        begin(Resume::kGroupFooter, k, g.last);
        place(footer, parentRef, &g);
        if (done()) return;
      }
    } else if (!resumed || from.phase == Resume::kRows) {
      for (int i = resumed ? from.row : 0; i < rowCount_; ++i) {
        begin(Resume::kRows, 0, i);
        nextRow_ = i;
        place(detail, rowAt(i), nullptr, i);
        if (done()) return;
      }
    }
    nextRow_ = -1;
    begin(Resume::kReportFooter, int(groups_.size()), rowCount_);
    place(reportFooterSection(), rowCount_ > 0 ? rowAt(rowCount_ - 1) : RowRef{}, &whole_);
    if (done()) return;
    // Pages open as soon as a break is owed or a section does not fit, before it is known whether anything follows:
    // the break after the last group, or a report footer with nothing on it below a full page, opens one that would
    // print only its page header and footer. The first page prints even without rows.
    if (pageHasContent_ || pageNo_ == 1)
      closePage();
    else
      dropOpenPage();
  }

  // --- values ---

  QVariant fieldValue(const RowRef& ref, const Control& c) {
    if (!ref.table || ref.row < 0) return {};
    const auto key = std::make_tuple(ref.table->columns.constData(), ref.parent, &c);
    auto it = columnCache_.find(key);
    if (it == columnCache_.end()) {
      int col = ref.table->columnIndex(c.DataField);
      int parentCol = -1;
      if (col < 0 && ref.parent) parentCol = ref.parent->columnIndex(c.DataField);
      if (col < 0 && parentCol < 0)
        throw Error(Error::kNoDataField,
                    QStringLiteral("報表 %1 的控制項 %2 找不到資料欄位 %3").arg(r_.Name, c.Name, c.DataField));
      it = columnCache_.emplace(key, std::make_pair(col, parentCol)).first;
    }
    const auto [col, parentCol] = it->second;
    if (col >= 0) return ref.table->value(ref.row, col);
    return ref.parent->value(ref.parentRow, parentCol);
  }

  QString functionText(const Control& c, const Group& scope) {
    return functionOver(c, [&](auto&& visit) {
      for (int i = scope.first; i < scope.last; ++i) visit(rowAt(i));
    });
  }
  QString functionText(const Control& c, const std::vector<int>& rows) {
    return functionOver(c, [&](auto&& visit) {
      for (int r : rows) visit(rowAt(r));
    });
  }
  template <class Each>
  QString functionOver(const Control& c, Each each) {
    double sum = 0, lo = 0, hi = 0;
    int count = 0;
    each([&](const RowRef& ref) {
      const QVariant v = fieldValue(ref, c);
      if (!v.isValid() || v.isNull()) return;
      const double x = text::readNumber(v);
      if (count == 0) lo = hi = x;
      lo = std::min(lo, x);
      hi = std::max(hi, x);
      sum += x;
      ++count;
    });
    double value = 0;
    switch (c.Function) {
      case FunctionType::Sum: value = sum; break;
      case FunctionType::Count: value = count; break;
      case FunctionType::Min: value = lo; break;
      case FunctionType::Max: value = hi; break;
      case FunctionType::Average: value = count ? sum / count : 0; break;
    }
    if (count == 0 && c.Function != FunctionType::Sum && c.Function != FunctionType::Count) return {};
    return c.DataFormat.isEmpty() ? text::numberText(value) : grid::formatNumber(value, c.DataFormat);
  }

  // The text a control prints for a row and scope (a function of the page's rows: empty until the page closes).
  QString controlText(const Control& c, const RowRef& ref, const Group* scope) {
    switch (c.Kind) {
      case ControlKind::Label: return c.Caption;
      case ControlKind::TextBox: return c.DataField.isEmpty() ? QString() : valueText(fieldValue(ref, c), c.DataFormat);
      case ControlKind::Function: return scope ? functionText(c, *scope) : QString();
      default: return {};
    }
  }

  Measure& measure(const FontSpec& f) {
    const auto key = std::make_tuple(f.Name, f.Size, f.Bold, f.Italic, f.Underline);
    auto it = metrics_.find(key);
    if (it == metrics_.end()) it = metrics_.emplace(key, std::make_unique<Measure>(printFont(f))).first;
    return *it->second;
  }
  const QFontMetricsF& metrics(const FontSpec& f) { return measure(f).fm; }

  // The text a box prints at font `f`: as it is, or, when the box wraps and a run of it is too long for the box,
  // as drawn with that run broken at the box's width.
  QString shownText(const Control& c, const FontSpec& f, const QString& text) {
    if (!c.WordWrap || text.isEmpty()) return text;
    Measure& m = f == c.Font ? measureOf(c) : measure(f);
    if (m.chars.surelyFits(text, c.Width)) return text;
    if (m.lines.lines(text, std::max(1, c.Width))) return text;  // counted: no run is wider than the box
    const QString drawn = drawable(text);
    QString broken = breakLongRuns(drawn, printFont(f), std::max(1, c.Width));
    return broken == drawn ? text : broken;
  }

  // How much taller a growable box must become for its text (as drawn). A box holds as many lines as
  // fit its height, a line's leading below the last one allowed (a 240-twip box holds one line of 12 points); it
  // grows only for further lines.
  int growthFor(const Control& c, const QString& drawn) {
    if (drawn.isEmpty()) return 0;
    Measure& m = measureOf(c);
    if (m.chars.surelyFits(drawn, std::max(1, c.Width))) return 0;  // one line: the box holds at least one
    const int flags = c.WordWrap ? Qt::TextWordWrap : 0;
    return growthOf(c, m.fm.boundingRect(QRectF(0, 0, std::max(1, c.Width), 1e7), flags, drawn).height());
  }

  // The growth of a box whose text takes `needed` twips of height.
  int growthOf(const Control& c, double needed) {
    const double line = std::max(1.0, measureOf(c).fm.lineSpacing());
    const int lines = std::max(1, int(std::lround(needed / line)));
    const double leading = std::max(0.0, line - c.Font.Size * 20);
    const int fit = std::max(1, int(std::floor((c.Height + leading) / line)));
    if (lines <= fit) return 0;
    return std::max(0, int(std::ceil(needed)) - c.Height);
  }

  // The size at which a text prints whole in a box that does not grow: the designed size when it fits, else
  // smaller in steps of a quarter point. A text wider than a box of one line (or than any box, unwrapped) would
  // wrap below the box or run past its side and be cut; a wrapped text needing more lines than a taller box holds
  // would lose its last lines. A text whose characters surely fit one line of the box is not laid out.
  double fittedSize(const Control& c, const QString& text) {
    const double designed = c.Font.Size;
    if (text.isEmpty() || c.Width <= 0 || c.Height <= 0 || designed <= 0) return designed;
    if (measureOf(c).chars.surelyFits(text, c.Width)) return designed;
    const QString drawn = drawable(text);
    FontSpec f = c.Font;
    const auto fits = [&](double size) {
      f.Size = size;
      const QFontMetricsF& fm = metrics(f);
      const double line = std::max(1.0, fm.lineSpacing());
      const double leading = std::max(0.0, line - size * 20);
      const int room = std::max(1, int(std::floor((c.Height + leading) / line)));
      Measure& m = measure(f);
      if (!c.WordWrap || (room == 1 && !drawn.contains(QLatin1Char('\n')))) {
        const QString first = drawn.section(QLatin1Char('\n'), 0, 0);
        const std::optional<double> counted = m.lines.width(first);  // measured by the face only when not counted
        return (counted ? *counted : fm.horizontalAdvance(first)) <= c.Width + 0.5;
      }
      if (const std::optional<int> lines = m.lines.lines(drawn, c.Width))
        return int(std::lround(m.lines.height(*lines) / line)) <= room;
      const QString shown = shownText(c, f, drawn);
      const QRectF needed = fm.boundingRect(QRectF(0, 0, c.Width, 1e7), Qt::TextWordWrap, shown);
      return int(std::lround(needed.height() / line)) <= room && needed.width() <= c.Width + 0.5;
    };
    if (fits(designed)) return designed;
    double size = std::floor(designed * 4) / 4;
    while (size > 1 && !fits(size)) size -= 0.25;
    return std::max(size, 1.0);
  }

  // The style of `style` with its font at `size` (a text shrunk to fit its box).
  int sizedStyle(int style, double size) {
    ItemStyle st = (*styles_)[size_t(style)];
    st.font.Size = size;
    for (size_t k = 0; k < styles_->size(); ++k)
      if ((*styles_)[k].sameLook(st) && (*styles_)[k].text == st.text) return int(k);
    styles_->push_back(std::move(st));
    return int(styles_->size()) - 1;
  }

  // --- styles ---

  // The style of a control's items, made the first time the control prints; -1: it prints nothing (a picture
  // control without a picture).
  int styleFor(const Section& s, const Control& c) {
    if (c.Kind == ControlKind::Image && c.Picture.isNull()) return -1;
    ItemStyle st;
    st.left = r_.LeftMargin + c.Left;
    st.width = c.Width;
    st.section = s.Name;
    st.control = c.Name;
    switch (c.Kind) {
      case ControlKind::Label:
      case ControlKind::TextBox:
      case ControlKind::Function:
        st.kind = Item::Kind::Text;
        st.font = c.Font;
        st.align = c.Alignment;
        st.wordWrap = c.WordWrap;
        st.color = c.ForeColor.rgba();
        if (c.Kind == ControlKind::Label) {
          st.text = c.Caption;
          if (st.text.contains(QLatin1String("%i"))) st.text.replace(QLatin1String("%i"), r_.Title);
          // A caption prints whole; a page number is known only as the page closes.
          if (!st.text.contains(QLatin1String("%p")) && !st.text.contains(QLatin1String("%P"))) {
            if (!c.CanGrow) st.font.Size = fittedSize(c, st.text);
            st.text = shownText(c, st.font, st.text);
          }
        }
        break;
      case ControlKind::Line:
        st.kind = Item::Kind::Line;
        st.penWidth = std::max(1, c.BorderWidth) * 15;
        st.color = c.ForeColor.rgba();
        break;
      case ControlKind::Shape:
        st.kind = Item::Kind::Rect;
        st.penWidth = std::max(1, c.BorderWidth) * 15;
        st.filled = c.Filled;
        st.fill = c.FillColor.rgba();
        st.color = c.ForeColor.rgba();
        break;
      case ControlKind::Image:
        st.kind = Item::Kind::Image;
        st.image = std::make_shared<const QImage>(c.Picture);  // one copy for every page it prints on
        break;
    }
    styles_->push_back(std::move(st));
    return int(styles_->size()) - 1;
  }

  // A section's controls as every instance lays them out: each with its style, and whether a box grows.
  struct SectionPlan {
    const Section* section = nullptr;
    std::vector<const Control*> controls;
    std::vector<int> styles;
    bool grows = false;  // a visible box of it grows with its text
    bool checked = false;  // its bound fields were found in the rows
  };

  // A count reads only the texts of boxes that grow: the first instance of a section with a row reads a value of
  // every field it is bound to, so that a field the rows do not have fails the count as it fails a layout.
  void checkFields(SectionPlan& plan, const RowRef& ref, const Group* scope) {
    if (plan.checked || !ref.table || ref.row < 0) return;
    plan.checked = true;
    for (const Control* c : plan.controls) {
      if (!c->Visible || c->DataField.isEmpty()) continue;
      if (c->Kind == ControlKind::TextBox) fieldValue(ref, *c);
      if (c->Kind != ControlKind::Function) continue;
      const int first = scope ? scope->first : 0;
      const int last = scope ? scope->last : rowCount_;
      if (first < last) fieldValue(rowAt(first), *c);
    }
  }

  SectionPlan& planOf(const Section& s) {
    for (SectionPlan& plan : plans_)
      if (plan.section == &s) return plan;
    SectionPlan plan;
    plan.section = &s;
    for (const Control& c : s.controls()) {
      plan.controls.push_back(&c);
      plan.styles.push_back(styleFor(s, c));
      plan.grows = plan.grows || (c.Visible && boxGrows(c));
    }
    plans_.push_back(std::move(plan));
    return plans_.back();
  }

  // The measure of a control's own font.
  Measure& measureOf(const Control& c) {
    Measure*& m = controlMeasures_[&c];
    if (!m) m = &measure(c.Font);
    return *m;
  }

  static bool boxGrows(const Control& c) {
    return c.CanGrow && c.Kind != ControlKind::Line && c.Kind != ControlKind::Shape && c.Kind != ControlKind::Image;
  }

  // --- one section instance ---

  // Lays out one instance of a section into `p` (its room reused from row to row): its height and where its
  // items go. Only the texts of boxes that grow are made here. scope: the rows a function of this section sums
  // over (null: the page's rows, resolved when the page closes).
  void instantiate(const Section& s, const RowRef& ref, const Group* scope, Placed& p) {
    p.clear();
    p.ref = ref;
    p.scope = scope;
    p.record = ref.row;
    if (!s.Visible) return;
    SectionPlan& plan = planOf(s);
    if (counting_) checkFields(plan, ref, scope);
    const std::vector<const Control*>& controls = plan.controls;
    const std::vector<int>& styles = plan.styles;
    const int n = int(controls.size());
    // Scratch space kept between rows: the layout of thousands of rows allocates only what it keeps.
    std::vector<QString>& texts = texts_;
    std::vector<int>& growth = growth_;
    std::vector<int>& shift = shift_;
    texts.resize(size_t(n));
    growth.assign(size_t(n), 0);
    shift.assign(size_t(n), 0);
    bool anyGrowth = false;
    for (int i = 0; i < n && plan.grows; ++i) {
      const Control& c = *controls[size_t(i)];
      if (!c.Visible || !boxGrows(c)) continue;
      QString text = controlText(c, ref, scope);
      // A text that surely fits one line neither breaks nor grows the box.
      Measure& m = measureOf(c);
      if (!text.isEmpty() && !m.chars.surelyFits(text, std::max(1, c.Width))) {
        // Counted from the widths of its characters where the count is sure (no run is then too long for the
        // box), else laid out.
        const std::optional<int> lines = c.WordWrap ? m.lines.lines(text, std::max(1, c.Width)) : std::nullopt;
        if (lines) {
          growth[size_t(i)] = growthOf(c, m.lines.height(*lines));
        } else {
          text = shownText(c, c.Font, text);
          growth[size_t(i)] = growthFor(c, drawable(text));
        }
        anyGrowth = anyGrowth || growth[size_t(i)] > 0;
      }
      texts[size_t(i)] = std::move(text);
    }

    // Controls below a grown box move down by its growth (and by what moved the box itself).
    int extra = 0;
    if (anyGrowth) {
      std::vector<int>& order = order_;
      order.clear();
      for (int i = 0; i < n; ++i)
        if (growth[size_t(i)] > 0) order.push_back(i);
      std::sort(order.begin(), order.end(), [&](int a, int b) { return controls[size_t(a)]->Top < controls[size_t(b)]->Top; });
      auto shiftOf = [&](int i) {
        int sh = 0;
        for (int g : order)
          if (g != i && controls[size_t(i)]->Top >= controls[size_t(g)]->Top + controls[size_t(g)]->Height)
            sh = std::max(sh, shift[size_t(g)] + growth[size_t(g)]);
        return sh;
      };
      for (int g : order) shift[size_t(g)] = shiftOf(g);
      for (int i = 0; i < n; ++i)
        if (growth[size_t(i)] == 0) shift[size_t(i)] = shiftOf(i);
      for (int g : order) extra = std::max(extra, shift[size_t(g)] + growth[size_t(g)]);
    }
    p.height = s.Height + extra;

    const int x0 = r_.LeftMargin;
    for (int i = 0; i < n; ++i) {
      const Control& c = *controls[size_t(i)];
      if (!c.Visible || styles[size_t(i)] < 0) continue;
      PlacedItem& it = p.items.emplace_back();
      it.style = styles[size_t(i)];
      it.control = &c;
      const int top = c.Top + shift[size_t(i)];
      int height = c.Height + growth[size_t(i)];
      // Lines and frames that reach the section's bottom stretch with it.
      if (extra > 0 && (c.Kind == ControlKind::Line || c.Kind == ControlKind::Shape) &&
          c.Top + std::max(c.Height, 0) >= s.Height)
        height += extra - shift[size_t(i)];
      const int left = x0 + c.Left;
      if (c.Kind == ControlKind::Line) {
        it.line = true;
        it.place[0] = left, it.place[1] = top, it.place[2] = left + c.Width;
        it.place[3] = top + (c.Height == 0 ? 0 : height);
        continue;
      }
      it.place[0] = left, it.place[1] = top, it.place[2] = c.Width, it.place[3] = height;
      if (boxGrows(c) && c.Kind != ControlKind::Label) {
        it.textMade = true;
        it.text = std::move(texts[size_t(i)]);
      }
    }
  }

  // --- pages ---

  // Whether the open page is one to lay out in full (the others are only counted).
  bool keeping() const { return !counting_ && pageNo_ >= first_ && pageNo_ <= last_; }

  void newPage() {
    if (open_) closePage();
    ++pageNo_;
    if (counting_) resumes_.push_back(step_);
    if (keeping()) {
      Page page;
      page.number = pageNo_;
      doc_.pages.push_back(std::move(page));
      openItems_.shareStyles(styles_);
    }
    open_ = true;
    y_ = r_.TopMargin;
    pageRows_.clear();
    lastPageRow_ = -1;
    pageFunctions_.clear();
    pageCodes_.clear();
    if (pageNo_ == 1) {
      instantiate(reportHeaderSection(), first(), &whole_, pagePart_);
      put(pagePart_);
    }
    instantiate(pageHeaderSection(), nextRow_ >= 0 ? rowAt(nextRow_) : RowRef{}, nullptr, pagePart_);
    put(pagePart_);
    hasBody_ = false;
    pageHasContent_ = false;
  }

  // Gives up the open page, which holds nothing but its page header (and sections with nothing on them).
  void dropOpenPage() {
    open_ = false;
    if (keeping()) {
      doc_.pages.pop_back();
      openItems_ = ItemList();
    }
    --pageNo_;
  }

  void closePage() {
    if (!open_) return;
    open_ = false;
    y_ = doc_.pageSize.height() - r_.BottomMargin - footerHeight_;
    instantiate(pageFooterSection(), lastPageRow_ >= 0 ? rowAt(lastPageRow_) : RowRef{}, nullptr, pagePart_);
    put(pagePart_);
    if (!keeping()) return;
    for (const auto& [item, control] : pageFunctions_) openItems_.setText(item, functionText(*control, pageRows_));
    for (size_t item : pageCodes_) openItems_.setText(item, pageCodeText(openItems_.text(item), pageNo_));
    if (take_) {
      Page page;
      page.number = pageNo_;
      page.items.takeExact(openItems_, nullptr);
      doc_.pages.pop_back();
      (*take_)(page);
      return;
    }
    doc_.pages.back().items.takeExact(openItems_, arena_);
  }

  QString pageCodeText(QString t, int page) const {
    t.replace(QLatin1String("%p"), QString::number(page));
    t.replace(QLatin1String("%P"), QString::number(pageCount_));
    return t;
  }

  RowRef first() const { return rowCount_ > 0 ? rowAt(0) : RowRef{}; }

  // Puts an instance on the open page; on a page that is kept, its items with their texts (a value prints whole:
  // shrunk where it does not fit a box that does not grow).
  void put(Placed& p) {
    if (keeping()) {
      for (PlacedItem& it : p.items) putItem(p, it);
      if (p.detail >= 0) pageRows_.push_back(p.detail);
    }
    if (p.detail >= 0) lastPageRow_ = p.detail;
    // What a page prints of the body: a section's controls, or a detail row its page footer counts.
    if (&p != &pagePart_ && (!p.items.empty() || p.detail >= 0)) pageHasContent_ = true;
    y_ += p.height;
    hasBody_ = true;
  }

  void putItem(const Placed& p, PlacedItem& it) {
    const int top = it.place[1] + y_;
    const int extent = it.line ? it.place[3] + y_ : it.place[3];
    const Control& c = *it.control;
    switch (c.Kind) {
      case ControlKind::Label: {
        // The caption is the style's text; a page number in it makes the item a text of its own, set at the end.
        const QString& caption = (*styles_)[size_t(it.style)].text;
        if (caption.contains(QLatin1String("%p")) || caption.contains(QLatin1String("%P")))
          pageCodes_.push_back(openItems_.add(it.style, p.record, top, extent, &caption));
        else
          openItems_.add(it.style, p.record, top, extent, nullptr);
        return;
      }
      case ControlKind::TextBox:
      case ControlKind::Function: {
        int style = it.style;
        QString text = it.textMade ? std::move(it.text) : controlText(c, p.ref, p.scope);
        if (!c.CanGrow && !text.isEmpty()) {
          const double size = fittedSize(c, text);
          FontSpec f = c.Font;
          f.Size = size;
          if (size < c.Font.Size) style = sizedStyle(style, size);
          text = shownText(c, f, text);
        }
        const size_t index = openItems_.add(style, p.record, top, extent, &text);
        if (c.Kind == ControlKind::Function && !p.scope) pageFunctions_.emplace_back(index, &c);
        return;
      }
      default: openItems_.add(it.style, p.record, top, extent, nullptr); return;
    }
  }

  void placeGroupHeader(const Section& header, const RowRef& parentRef, const Group& g) {
    if (!header.Visible) return;
    breakBefore(header);
    // A group header never ends a page alone: it goes with the group's first row.
    Placed h;
    instantiate(header, parentRef, &g, h);
    int need = h.height;
    if (g.first < g.last) {
      Placed firstRow;
      instantiate(r_.detail(), rowAt(g.first), nullptr, firstRow);
      need += firstRow.height;
    }
    if (hasBody_ && y_ + need > bodyBottom_ && r_.TopMargin + pageHeaderHeight() + need <= bodyBottom_) newPage();
    fit(h, header.KeepTogether);
    breakAfter(header);
  }

  int pageHeaderHeight() const {
    const Section& ph = pageHeaderSection();
    return ph.Visible ? ph.Height : 0;
  }

  void breakBefore(const Section& s) {
    const bool before = s.ForcePageBreak == PageBreak::Before || s.ForcePageBreak == PageBreak::BeforeAndAfter;
    if (pendingBreak_ || (before && hasBody_)) newPage();
    pendingBreak_ = false;
  }
  void breakAfter(const Section& s) {
    if (s.ForcePageBreak == PageBreak::After || s.ForcePageBreak == PageBreak::BeforeAndAfter) pendingBreak_ = true;
  }

  void place(const Section& s, const RowRef& ref, const Group* scope, int detailRow = -1) {
    if (!s.Visible) return;
    breakBefore(s);
    instantiate(s, ref, scope, row_);
    row_.detail = detailRow;
    fit(row_, s.KeepTogether);
    breakAfter(s);
  }

  // Puts an instance on the page, on a new page when it does not fit, split between its controls when it must be.
  // New pages lay their headers out in a room of their own: `p` stays as it is until it is put.
  void fit(Placed& p, bool keepTogether) {
    for (;;) {
      const int avail = bodyBottom_ - y_;
      if (p.height <= avail) {
        put(p);
        return;
      }
      if (keepTogether && hasBody_) {
        newPage();
        continue;
      }
      if (avail <= 0) {  // headers and footers fill the whole page: nothing can be placed below them
        if (hasBody_) {
          newPage();
          continue;
        }
        put(p);
        return;
      }
      int cut = avail;
      for (const PlacedItem& i : p.items)
        if (i.bottom() > avail) cut = std::min(cut, i.top());
      if (cut <= 0 && hasBody_) {
        newPage();
        continue;
      }
      if (cut <= 0) cut = avail;  // a control taller than a whole page is cut at its bottom
      // The part above the cut goes on this page (its row counted here); the rest starts the next.
      Placed head = p.sameRow(), rest = p.sameRow();
      head.height = cut;
      head.detail = p.detail;
      rest.height = p.height - cut;
      for (PlacedItem& it : p.items) {
        if (it.top() >= cut) {
          it.moveDown(-cut);
          rest.items.push_back(std::move(it));
        } else {
          it.clip(cut);
          head.items.push_back(std::move(it));
        }
      }
      put(head);
      if (rest.items.empty()) return;  // what was cut off holds nothing more to print
      newPage();
      p = std::move(rest);
    }
  }

  const Report& r_;
  Document doc_;
  std::shared_ptr<ItemStyles> styles_ = std::make_shared<ItemStyles>();
  std::shared_ptr<detail::ItemArena> arena_ = std::make_shared<detail::ItemArena>();  // the pages' room
  std::deque<SectionPlan> plans_;
  std::unordered_map<const Control*, Measure*> controlMeasures_;
  std::vector<RowRef> childRows_;  // the detail rows of a parent/child table; none for a flat one
  int rowCount_ = 0;
  std::vector<Group> groups_;
  Group whole_;
  // What is laid out: pages first_ to last_ of pageCount_, or only the count.
  bool counting_ = false;
  int first_ = 1;
  int last_ = 0;
  int pageCount_ = 0;
  const std::function<void(const Page&)>* take_ = nullptr;
  std::vector<Resume> resumes_;
  Resume step_;
  int pageNo_ = 0;     // the number of the open (or last) page
  int nextRow_ = -1;   // the detail row the page header shows
  bool open_ = false;
  bool hasBody_ = false;
  bool pendingBreak_ = false;
  bool pageHasContent_ = false;  // the open page holds something of the body
  int y_ = 0;
  int footerHeight_ = 0;
  int bodyBottom_ = 0;
  std::vector<int> pageRows_;  // the detail rows of the open page, when it is kept
  int lastPageRow_ = -1;        // the last of them, on any page
  std::vector<std::pair<size_t, const Control*>> pageFunctions_;
  std::vector<size_t> pageCodes_;  // the open page's items with page numbers
  Placed row_;       // the section instance being placed
  Placed pagePart_;  // a report or page header or footer, laid out while a row waits for its page
  std::vector<QString> texts_;
  std::vector<int> growth_;
  std::vector<int> shift_;
  std::vector<int> order_;
  ItemList openItems_;  // the items of the open page, in room kept from page to page
  std::map<std::tuple<const QString*, const Table*, const Control*>, std::pair<int, int>> columnCache_;
  std::map<std::tuple<QString, double, bool, bool, bool>, std::unique_ptr<Measure>> metrics_;
};

}  // namespace

struct PagedReport::Resumes {
  std::vector<Resume> pages;  // where the layout of each page starts
};

PagedReport::PagedReport(Report report) : report_(std::move(report)) {
  auto resumes = std::make_unique<Resumes>();
  resumes->pages = Layouter(report_).count();
  resumes_ = std::move(resumes);
}

PagedReport::~PagedReport() = default;

int PagedReport::pageCount() const { return int(resumes_->pages.size()); }

Document PagedReport::frame() const {
  Document doc;
  doc.pageSize = report_.pageSize();
  doc.orientation = report_.Orientation;
  doc.title = report_.Title;
  return doc;
}

std::vector<Page> PagedReport::pages(int first, int last) const {
  first = std::max(first, 1);
  last = std::min(last, pageCount());
  if (first > last) return {};
  return Layouter(report_).range(resumes_->pages[size_t(first - 1)], first, last, pageCount());
}

void PagedReport::eachPage(const std::function<void(const Page&)>& take) const {
  if (pageCount() == 0) return;
  Layouter(report_).range(resumes_->pages.front(), 1, pageCount(), pageCount(), &take);
}

QString drawable(const QString& text) {
  if (!text.contains(QLatin1Char('\r'))) return text;
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

}  // namespace report
