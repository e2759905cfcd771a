// Report engine: the report model and its layout into pages.
#include "platform/report/Report.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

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

std::vector<const Item*> Page::find(const QString& control) const {
  std::vector<const Item*> out;
  for (const Item& i : items)
    if (i.control.compare(control, Qt::CaseInsensitive) == 0) out.push_back(&i);
  return out;
}

QStringList Page::texts(const QString& control) const {
  QStringList out;
  for (const Item* i : find(control)) out << i->text;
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

// Line breaks as the painter and the measuring take them.
int itemTop(const Item& i) { return i.kind == Item::Kind::Line ? std::min(i.line.y1(), i.line.y2()) : i.rect.top(); }
int itemBottom(const Item& i) {
  return i.kind == Item::Kind::Line ? std::max(i.line.y1(), i.line.y2()) : i.rect.top() + i.rect.height();
}

void moveItem(Item& i, int dx, int dy) {
  i.rect.translate(dx, dy);
  i.line.translate(dx, dy);
}

// Cuts an item at height `cut` (section coordinates): what lies below is dropped.
void clipItem(Item& i, int cut) {
  if (i.kind == Item::Kind::Line) {
    i.line.setP1(QPoint(i.line.x1(), std::min(i.line.y1(), cut)));
    i.line.setP2(QPoint(i.line.x2(), std::min(i.line.y2(), cut)));
  } else if (i.rect.top() + i.rect.height() > cut) {
    i.rect.setHeight(std::max(0, cut - i.rect.top()));
  }
}

// A section instance before it is put on a page: items in section coordinates (x already on the paper).
struct Placed {
  std::vector<Item> items;
  std::vector<char> pageCodes;      // per item: its text holds %p or %P
  std::vector<const Control*> pageFunction;  // per item: a function over the page's rows, or null
  int height = 0;
  const RowRef* record = nullptr;   // the detail row it shows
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
    closePage();

    const QString count = QString::number(doc_.pages.size());
    for (const auto& [page, item] : pageCodeItems_) {
      QString& t = doc_.pages[page].items[item].text;
      t.replace(QLatin1String("%p"), QString::number(page + 1));
      t.replace(QLatin1String("%P"), count);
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

  // --- one section instance ---

  // scope: the rows a function of this section sums over (null: the page's rows, resolved when it closes).
  Placed instantiate(const Section& s, const RowRef& ref, const Group* scope) {
    Placed p;
    if (!s.Visible) return p;
    const auto& controls = s.controls();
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
      std::vector<int> order;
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

    const int x0 = r_.LeftMargin;
    p.items.reserve(n);
    for (int i = 0; i < n; ++i) {
      const Control& c = controls[i];
      if (!c.Visible) continue;
      Item it;
      it.section = s.Name;
      it.control = c.Name;
      it.record = ref.row;
      int top = c.Top + shift[i];
      int height = c.Height + growth[i];
      // Lines and frames that reach the section's bottom stretch with it.
      if (extra > 0 && (c.Kind == ControlKind::Line || c.Kind == ControlKind::Shape) &&
          c.Top + std::max(c.Height, 0) >= s.Height)
        height += extra - shift[i];
      bool pageCodes = false;
      const Control* pageFunction = nullptr;
      switch (c.Kind) {
        case ControlKind::Label:
        case ControlKind::TextBox:
        case ControlKind::Function:
          it.kind = Item::Kind::Text;
          it.rect = QRect(x0 + c.Left, top, c.Width, height);
          it.text = std::move(texts[i]);
          if (c.Kind == ControlKind::Label) {
            if (it.text.contains(QLatin1String("%i"))) it.text.replace(QLatin1String("%i"), r_.Title);
            pageCodes = it.text.contains(QLatin1String("%p")) || it.text.contains(QLatin1String("%P"));
          }
          if (c.Kind == ControlKind::Function && !scope) pageFunction = &c;
          it.font = c.Font;
          it.align = c.Alignment;
          it.wordWrap = c.WordWrap;
          it.color = c.ForeColor.rgba();
          break;
        case ControlKind::Line:
          it.kind = Item::Kind::Line;
          it.line = QLine(x0 + c.Left, top, x0 + c.Left + c.Width, top + (c.Height == 0 ? 0 : height));
          it.penWidth = std::max(1, c.BorderWidth) * 15;
          it.color = c.ForeColor.rgba();
          break;
        case ControlKind::Shape:
          it.kind = Item::Kind::Rect;
          it.rect = QRect(x0 + c.Left, top, c.Width, height);
          it.penWidth = std::max(1, c.BorderWidth) * 15;
          it.filled = c.Filled;
          it.fill = c.FillColor.rgba();
          it.color = c.ForeColor.rgba();
          break;
        case ControlKind::Image:
          if (c.Picture.isNull()) continue;
          it.kind = Item::Kind::Image;
          it.rect = QRect(x0 + c.Left, top, c.Width, height);
          it.image = picture(c);
          break;
      }
      p.items.push_back(std::move(it));
      p.pageCodes.push_back(pageCodes);
      p.pageFunction.push_back(pageFunction);
    }
    return p;
  }

  // --- pages ---

  void newPage() {
    if (open_) closePage();
    Page page;
    page.number = int(doc_.pages.size()) + 1;
    doc_.pages.push_back(std::move(page));
    open_ = true;
    y_ = r_.TopMargin;
    pageRows_.clear();
    pageFunctions_.clear();
    doc_.pages.back().items.reserve(itemsPerPage_);
    if (doc_.pages.size() == 1) put(instantiate(reportHeaderSection(), first(), &whole_));
    const Section& ph = pageHeaderSection();
    put(instantiate(ph, nextRow_ ? *nextRow_ : RowRef{}, nullptr));
    hasBody_ = false;
  }

  void closePage() {
    if (!open_) return;
    open_ = false;
    itemsPerPage_ = std::max(itemsPerPage_, doc_.pages.back().items.size() + 64);
    y_ = doc_.pageSize.height() - r_.BottomMargin - footerHeight_;
    const RowRef last = pageRows_.empty() ? RowRef{} : *pageRows_.back();
    put(instantiate(pageFooterSection(), last, nullptr));
    Page& page = doc_.pages.back();
    for (const auto& [item, control] : pageFunctions_) page.items[item].text = functionText(*control, pageRows_);
    // The reserve above the largest page so far is only for laying out: a finished page keeps what it holds
    // (a laid-out document of many pages otherwise carries a third more memory than its items).
    page.items.shrink_to_fit();
  }

  // One shared copy of a control's picture for all the pages it prints on.
  std::shared_ptr<const QImage> picture(const Control& c) {
    auto& shared = pictures_[&c];
    if (!shared) shared = std::make_shared<const QImage>(c.Picture);
    return shared;
  }

  RowRef first() const { return allRows_.empty() ? RowRef{} : allRows_.front(); }

  void put(Placed&& p) {
    Page& page = doc_.pages.back();
    const int pageIndex = int(doc_.pages.size()) - 1;
    for (size_t i = 0; i < p.items.size(); ++i) {
      Item& it = p.items[i];
      moveItem(it, 0, y_);
      if (p.pageCodes[i]) pageCodeItems_.emplace_back(pageIndex, int(page.items.size()));
      if (p.pageFunction[i]) pageFunctions_.emplace_back(int(page.items.size()), p.pageFunction[i]);
      page.items.push_back(std::move(it));
    }
    if (p.record) pageRows_.push_back(p.record);
    y_ += p.height;
    hasBody_ = true;
  }

  void placeGroupHeader(const Section& header, const RowRef& parentRef, const Group& g) {
    if (!header.Visible) return;
    breakBefore(header);
    // A group header never ends a page alone: it goes with the group's first row.
    const Placed h = instantiate(header, parentRef, &g);
    int need = h.height;
    if (g.first < g.last) need += instantiate(r_.detail(), allRows_[g.first], nullptr).height;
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

  void place(const Section& s, const RowRef& ref, const Group* scope, const RowRef* record = nullptr) {
    if (!s.Visible) return;
    breakBefore(s);
    Placed p = instantiate(s, ref, scope);
    p.record = record;
    fit(std::move(p), s.KeepTogether);
    breakAfter(s);
  }

  // Puts an instance on the page, on a new page when it does not fit, split between its controls when it must be.
  void fit(Placed p, bool keepTogether) {
    for (;;) {
      const int avail = bodyBottom_ - y_;
      if (p.height <= avail) {
        put(std::move(p));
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
        put(std::move(p));
        return;
      }
      int cut = avail;
      for (const Item& i : p.items)
        if (itemBottom(i) > avail) cut = std::min(cut, itemTop(i));
      if (cut <= 0 && hasBody_) {
        newPage();
        continue;
      }
      if (cut <= 0) cut = avail;  // a control taller than a whole page is cut at its bottom
      Placed head, rest;
      head.height = cut;
      head.record = p.record;
      rest.height = p.height - cut;
      for (size_t i = 0; i < p.items.size(); ++i) {
        Item it = p.items[i];
        if (itemTop(it) >= cut) {
          moveItem(it, 0, -cut);
          rest.items.push_back(std::move(it));
          rest.pageCodes.push_back(p.pageCodes[i]);
          rest.pageFunction.push_back(p.pageFunction[i]);
        } else {
          clipItem(it, cut);
          head.items.push_back(std::move(it));
          head.pageCodes.push_back(p.pageCodes[i]);
          head.pageFunction.push_back(p.pageFunction[i]);
        }
      }
      put(std::move(head));
      if (rest.items.empty()) return;  // what was cut off holds nothing more to print
      newPage();
      p = std::move(rest);
    }
  }

  const Report& r_;
  Document doc_;
  std::vector<RowRef> allRows_;
  std::vector<Group> groups_;
  Group whole_;
  const RowRef* nextRow_ = nullptr;
  bool open_ = false;
  bool hasBody_ = false;
  bool pendingBreak_ = false;
  int y_ = 0;
  int footerHeight_ = 0;
  int bodyBottom_ = 0;
  std::vector<const RowRef*> pageRows_;
  std::vector<std::pair<int, const Control*>> pageFunctions_;
  std::vector<std::pair<int, int>> pageCodeItems_;
  std::vector<QString> texts_;
  std::vector<int> growth_;
  std::vector<int> shift_;
  size_t itemsPerPage_ = 64;
  std::map<const Control*, std::shared_ptr<const QImage>> pictures_;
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
