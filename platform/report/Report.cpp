// Report engine: the report model and its layout into pages.
#include "platform/report/Report.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>
#include <memory>
#include <tuple>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace report {

int Table::columnIndex(const QString& name) const {
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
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
struct PlacedItem {
  using Place = int[4];
  int style = 0;
  bool line = false;
  bool ownText = false;                   // `text` is its own (else the style's)
  bool pageCodes = false;                 // its text holds %p or %P
  const Control* pageFunction = nullptr;  // a function over the page's rows, or null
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

// A section instance before it is put on a page.
struct Placed {
  std::vector<PlacedItem> items;
  int height = 0;
  int record = -1;                 // the row its items show
  const RowRef* detail = nullptr;  // the detail row it shows, counted in its page's functions

  void clear() {
    items.clear();
    height = 0;
    record = -1;
    detail = nullptr;
  }
};

class Layouter {
 public:
  explicit Layouter(const Report& report) : r_(report) {}

  Document run() {
    doc_.pageSize = r_.pageSize();
    doc_.orientation = r_.Orientation;
    doc_.title = r_.Title;
    const Section& pf = pageFooterSection();
    footerHeight_ = pf.Visible ? pf.Height : 0;
    bodyBottom_ = doc_.pageSize.height() - r_.BottomMargin - footerHeight_;
    collectRows();

    nextRow_ = allRows_.empty() ? nullptr : &allRows_.front();
    newPage();
    const bool grouped = r_.hasGroup();
    const Section& detail = r_.detail();
    if (grouped) {
      const Section& header = r_.sections()[5];
      const Section& footer = r_.sections()[6];
      for (const Group& g : groups_) {
        const RowRef parentRef{&r_.dataSource(), g.parent, nullptr, -1};
        placeGroupHeader(header, parentRef, g);
        for (int i = g.first; i < g.last; ++i) {
          nextRow_ = &allRows_[i];
          place(detail, allRows_[i], nullptr, &allRows_[i]);
        }
        place(footer, parentRef, &g);
      }
    } else {
      for (const RowRef& row : allRows_) {
        nextRow_ = &row;
        place(detail, row, nullptr, &row);
      }
    }
    nextRow_ = nullptr;
    const RowRef last = allRows_.empty() ? RowRef{} : allRows_.back();
    place(reportFooterSection(), last, &whole_);
    // Pages open as soon as a break is owed or a section does not fit, before it is known whether anything follows:
    // the break after the last group, or a report footer with nothing on it below a full page, opens one that would
    // print only its page header and footer. The first page prints even without rows.
    if (pageHasContent_ || doc_.pages.size() == 1)
      closePage();
    else
      dropOpenPage();

    const QString count = QString::number(doc_.pages.size());
    for (const auto& [page, item] : pageCodeItems_) {
      ItemList& items = doc_.pages[size_t(page)].items;
      QString t = items.text(item);
      t.replace(QLatin1String("%p"), QString::number(page + 1));
      t.replace(QLatin1String("%P"), count);
      items.setText(item, t);
    }
    return std::move(doc_);
  }

 private:
  struct Group {
    int parent = 0;
    int first = 0;  // range in allRows_
    int last = 0;
  };

  const Section& reportHeaderSection() const { return r_.sections()[0]; }
  const Section& pageHeaderSection() const { return r_.sections()[1]; }
  const Section& pageFooterSection() const { return r_.sections()[3]; }
  const Section& reportFooterSection() const { return r_.sections()[4]; }

  void collectRows() {
    const Table& data = r_.dataSource();
    const int n = int(data.rows.size());
    if (r_.hasGroup() && data.hasChildren()) {
      for (int p = 0; p < n; ++p) {
        Group g{p, int(allRows_.size()), 0};
        if (p < int(data.children.size())) {
          const Table& child = data.children[p];
          for (int c = 0; c < int(child.rows.size()); ++c) allRows_.push_back(RowRef{&child, c, &data, p});
        }
        g.last = int(allRows_.size());
        groups_.push_back(g);
      }
    } else {
      allRows_.reserve(n);
      for (int i = 0; i < n; ++i) allRows_.push_back(RowRef{&data, i, nullptr, -1});
      if (r_.hasGroup()) {
        for (int i = 0; i < n; ++i) groups_.push_back(Group{i, i, i + 1});
      }
    }
    whole_.first = 0;
    whole_.last = int(allRows_.size());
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
    if (col >= 0) return ref.table->rows[ref.row][col];
    return ref.parent->rows[ref.parentRow][parentCol];
  }

  QString functionText(const Control& c, const Group& scope) {
    return functionOver(c, [&](auto&& visit) {
      for (int i = scope.first; i < scope.last; ++i) visit(allRows_[i]);
    });
  }
  QString functionText(const Control& c, const std::vector<const RowRef*>& rows) {
    return functionOver(c, [&](auto&& visit) {
      for (const RowRef* r : rows) visit(*r);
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

  const QFontMetricsF& metrics(const FontSpec& f) {
    const auto key = std::make_tuple(f.Name, f.Size, f.Bold, f.Italic, f.Underline);
    auto it = metrics_.find(key);
    if (it == metrics_.end()) it = metrics_.emplace(key, std::make_unique<QFontMetricsF>(printFont(f))).first;
    return *it->second;
  }

  // How much taller a growable box must become for its text. A box holds as many lines as fit its height, a
  // line's leading below the last one allowed (a 240-twip box holds one line of 12 points); it grows only for
  // further lines.
  int growthFor(const Control& c, const QString& text) {
    if (text.isEmpty()) return 0;
    const QFontMetricsF& fm = metrics(c.Font);
    const int flags = c.WordWrap ? Qt::TextWordWrap : 0;
    const double needed = fm.boundingRect(QRectF(0, 0, std::max(1, c.Width), 1e7), flags, drawable(text)).height();
    const double line = std::max(1.0, fm.lineSpacing());
    const int lines = std::max(1, int(std::lround(needed / line)));
    const double leading = std::max(0.0, line - c.Font.Size * 20);
    const int fit = std::max(1, int(std::floor((c.Height + leading) / line)));
    if (lines <= fit) return 0;
    return std::max(0, int(std::ceil(needed)) - c.Height);
  }

  // The size at which a text prints whole in a box that does not grow: the designed size when it fits, else
  // smaller in steps of a quarter point. A text wider than a box of one line (or than any box, unwrapped) would
  // wrap below the box or run past its side and be cut; a wrapped text needing more lines than a taller box holds
  // would lose its last lines.
  double fittedSize(const Control& c, const QString& text) {
    const double designed = c.Font.Size;
    if (text.isEmpty() || c.Width <= 0 || c.Height <= 0 || designed <= 0) return designed;
    const QString drawn = drawable(text);
    FontSpec f = c.Font;
    const auto fits = [&](double size) {
      f.Size = size;
      const QFontMetricsF& fm = metrics(f);
      const double line = std::max(1.0, fm.lineSpacing());
      const double leading = std::max(0.0, line - size * 20);
      const int room = std::max(1, int(std::floor((c.Height + leading) / line)));
      if (!c.WordWrap || (room == 1 && !drawn.contains(QLatin1Char('\n'))))
        return fm.horizontalAdvance(drawn.section(QLatin1Char('\n'), 0, 0)) <= c.Width + 0.5;
      const QRectF needed = fm.boundingRect(QRectF(0, 0, c.Width, 1e7), Qt::TextWordWrap, drawn);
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
          if (!c.CanGrow && !st.text.contains(QLatin1String("%p")) && !st.text.contains(QLatin1String("%P")))
            st.font.Size = fittedSize(c, st.text);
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

  // The styles of a section's controls, by control.
  const std::vector<int>& stylesOf(const Section& s) {
    for (const auto& [section, ids] : sectionStyles_)
      if (section == &s) return ids;
    std::vector<int> ids;
    for (const Control& c : s.controls()) ids.push_back(styleFor(s, c));
    sectionStyles_.emplace_back(&s, std::move(ids));
    return sectionStyles_.back().second;
  }

  // --- one section instance ---

  // Lays out one instance of a section into `p` (its room reused from row to row). scope: the rows a function of
  // this section sums over (null: the page's rows, resolved when the page closes).
  void instantiate(const Section& s, const RowRef& ref, const Group* scope, Placed& p) {
    p.clear();
    if (!s.Visible) return;
    const auto& controls = s.controls();
    const std::vector<int>& styles = stylesOf(s);
    const int n = int(controls.size());
    // Scratch space kept between rows: the layout of thousands of rows allocates only what it keeps.
    std::vector<QString>& texts = texts_;
    std::vector<int>& growth = growth_;
    std::vector<int>& shift = shift_;
    texts.assign(n, QString());
    growth.assign(n, 0);
    shift.assign(n, 0);
    bool anyGrowth = false;
    for (int i = 0; i < n; ++i) {
      const Control& c = controls[i];
      if (!c.Visible) continue;
      switch (c.Kind) {
        case ControlKind::Label: texts[i] = c.Caption; break;
        case ControlKind::TextBox:
          if (!c.DataField.isEmpty()) texts[i] = valueText(fieldValue(ref, c), c.DataFormat);
          break;
        case ControlKind::Function:
          if (scope) texts[i] = functionText(c, *scope);
          break;
        default: break;
      }
      if (c.CanGrow && c.Kind != ControlKind::Line && c.Kind != ControlKind::Shape && c.Kind != ControlKind::Image) {
        growth[i] = growthFor(c, texts[i]);
        anyGrowth = anyGrowth || growth[i] > 0;
      }
    }

    // Controls below a grown box move down by its growth (and by what moved the box itself).
    int extra = 0;
    if (anyGrowth) {
      std::vector<int>& order = order_;
      order.clear();
      for (int i = 0; i < n; ++i)
        if (growth[i] > 0) order.push_back(i);
      std::sort(order.begin(), order.end(), [&](int a, int b) { return controls[a].Top < controls[b].Top; });
      auto shiftOf = [&](int i) {
        int s = 0;
        for (int g : order)
          if (g != i && controls[i].Top >= controls[g].Top + controls[g].Height) s = std::max(s, shift[g] + growth[g]);
        return s;
      };
      for (int g : order) shift[g] = shiftOf(g);
      for (int i = 0; i < n; ++i)
        if (growth[i] == 0) shift[i] = shiftOf(i);
      for (int g : order) extra = std::max(extra, shift[g] + growth[g]);
    }
    p.height = s.Height + extra;
    p.record = ref.row;

    const int x0 = r_.LeftMargin;
    for (int i = 0; i < n; ++i) {
      const Control& c = controls[i];
      if (!c.Visible || styles[i] < 0) continue;
      PlacedItem& it = p.items.emplace_back();
      it.style = styles[i];
      const int top = c.Top + shift[i];
      int height = c.Height + growth[i];
      // Lines and frames that reach the section's bottom stretch with it.
      if (extra > 0 && (c.Kind == ControlKind::Line || c.Kind == ControlKind::Shape) &&
          c.Top + std::max(c.Height, 0) >= s.Height)
        height += extra - shift[i];
      const int left = x0 + c.Left;
      if (c.Kind == ControlKind::Line) {
        it.line = true;
        it.place[0] = left, it.place[1] = top, it.place[2] = left + c.Width;
        it.place[3] = top + (c.Height == 0 ? 0 : height);
        continue;
      }
      it.place[0] = left, it.place[1] = top, it.place[2] = c.Width, it.place[3] = height;
      switch (c.Kind) {
        case ControlKind::Label: {
          // The caption is the style's text; a page number in it makes the item a text of its own, set at the end.
          const QString& caption = (*styles_)[size_t(it.style)].text;
          it.pageCodes = caption.contains(QLatin1String("%p")) || caption.contains(QLatin1String("%P"));
          if (it.pageCodes) {
            it.ownText = true;
            it.text = caption;
          }
          break;
        }
        case ControlKind::TextBox:
        case ControlKind::Function:
          it.ownText = true;
          it.text = std::move(texts[i]);
          // A value prints whole: shrunk where it does not fit a box that does not grow.
          if (!c.CanGrow && !it.text.isEmpty()) {
            const double size = fittedSize(c, it.text);
            if (size < c.Font.Size) it.style = sizedStyle(it.style, size);
          }
          if (c.Kind == ControlKind::Function && !scope) it.pageFunction = &c;
          break;
        default: break;
      }
    }
  }

  // --- pages ---

  void newPage() {
    if (open_) closePage();
    Page page;
    page.number = int(doc_.pages.size()) + 1;
    doc_.pages.push_back(std::move(page));
    openItems_.shareStyles(styles_);
    open_ = true;
    y_ = r_.TopMargin;
    pageRows_.clear();
    pageFunctions_.clear();
    if (doc_.pages.size() == 1) {
      instantiate(reportHeaderSection(), first(), &whole_, pagePart_);
      put(pagePart_);
    }
    instantiate(pageHeaderSection(), nextRow_ ? *nextRow_ : RowRef{}, nullptr, pagePart_);
    put(pagePart_);
    hasBody_ = false;
    pageHasContent_ = false;
  }

  // Gives up the open page, which holds nothing but its page header (and sections with nothing on them).
  void dropOpenPage() {
    open_ = false;
    const int index = int(doc_.pages.size()) - 1;
    std::erase_if(pageCodeItems_, [index](const std::pair<int, size_t>& code) { return code.first == index; });
    doc_.pages.pop_back();
  }

  void closePage() {
    if (!open_) return;
    open_ = false;
    y_ = doc_.pageSize.height() - r_.BottomMargin - footerHeight_;
    const RowRef last = pageRows_.empty() ? RowRef{} : *pageRows_.back();
    instantiate(pageFooterSection(), last, nullptr, pagePart_);
    put(pagePart_);
    for (const auto& [item, control] : pageFunctions_) openItems_.setText(item, functionText(*control, pageRows_));
    doc_.pages.back().items.takeExact(openItems_, arena_);
  }

  RowRef first() const { return allRows_.empty() ? RowRef{} : allRows_.front(); }

  void put(const Placed& p) {
    ItemList& items = openItems_;
    const int pageIndex = int(doc_.pages.size()) - 1;
    for (const PlacedItem& it : p.items) {
      const int top = it.place[1] + y_;
      const int extent = it.line ? it.place[3] + y_ : it.place[3];
      const size_t index = items.add(it.style, p.record, top, extent, it.ownText ? &it.text : nullptr);
      if (it.pageCodes) pageCodeItems_.emplace_back(pageIndex, index);
      if (it.pageFunction) pageFunctions_.emplace_back(index, it.pageFunction);
    }
    if (p.detail) pageRows_.push_back(p.detail);
    // What a page prints of the body: a section's controls, or a detail row its page footer counts.
    if (&p != &pagePart_ && (!p.items.empty() || p.detail)) pageHasContent_ = true;
    y_ += p.height;
    hasBody_ = true;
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
      instantiate(r_.detail(), allRows_[g.first], nullptr, firstRow);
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

  void place(const Section& s, const RowRef& ref, const Group* scope, const RowRef* detailRow = nullptr) {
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
      Placed head, rest;
      head.height = cut;
      head.record = p.record;
      head.detail = p.detail;
      rest.height = p.height - cut;
      rest.record = p.record;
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
  std::deque<std::pair<const Section*, std::vector<int>>> sectionStyles_;
  std::vector<RowRef> allRows_;
  std::vector<Group> groups_;
  Group whole_;
  const RowRef* nextRow_ = nullptr;
  bool open_ = false;
  bool hasBody_ = false;
  bool pendingBreak_ = false;
  bool pageHasContent_ = false;  // the open page holds something of the body
  int y_ = 0;
  int footerHeight_ = 0;
  int bodyBottom_ = 0;
  std::vector<const RowRef*> pageRows_;
  std::vector<std::pair<size_t, const Control*>> pageFunctions_;
  std::vector<std::pair<int, size_t>> pageCodeItems_;
  Placed row_;       // the section instance being placed
  Placed pagePart_;  // a report or page header or footer, laid out while a row waits for its page
  std::vector<QString> texts_;
  std::vector<int> growth_;
  std::vector<int> shift_;
  std::vector<int> order_;
  ItemList openItems_;  // the items of the open page, in room kept from page to page
  std::map<std::tuple<const QString*, const Table*, const Control*>, std::pair<int, int>> columnCache_;
  std::map<std::tuple<QString, double, bool, bool, bool>, std::unique_ptr<QFontMetricsF>> metrics_;
};

}  // namespace

Document Report::layout() const { return Layouter(*this).run(); }

QString drawable(const QString& text) {
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

}  // namespace report
