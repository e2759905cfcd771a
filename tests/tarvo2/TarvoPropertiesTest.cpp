// The bar's properties, their persistence, its pointers, GetPoint and About, and the edges it paints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "tarvo2/Tarvo.h"

namespace {

using tarvo2::MapPropertyBag;
using tarvo2::Tarvo;

QImage pictureOf(const QCursor& cursor) { return cursor.pixmap().toImage(); }

// A bar created by its name inside a container, new or from a stored layout.
struct HostedBar {
  explicit HostedBar(const tarvo2::PropertyBag* layout = nullptr) {
    bar = static_cast<Tarvo*>(tarvo2::createControl(QStringLiteral("tarvo2.TARVO"), &container, layout));
  }
  QWidget container;
  Tarvo* bar = nullptr;
};

TEST(TarvoProperties, ANewBarIsAVerticalBarWithItsPointer) {
  HostedBar h;
  ASSERT_NE(h.bar, nullptr);
  EXPECT_EQ(h.bar->parentWidget(), &h.container);
  EXPECT_EQ(h.bar->BorderStyle(), 1);
  EXPECT_EQ(h.bar->SplitStyle(), 1);
  EXPECT_FLOAT_EQ(h.bar->MinMove(), 12);
  EXPECT_TRUE(h.bar->DefaultPointer());
  EXPECT_EQ(h.bar->MousePointer(), 99);
  EXPECT_EQ(pictureOf(h.bar->MouseIcon()), pictureOf(tarvo2::LoadCursorResource(103)));
  EXPECT_EQ(h.bar->MouseIcon().hotSpot(), QPoint(15, 15));
  EXPECT_EQ(pictureOf(h.bar->cursor()), pictureOf(tarvo2::LoadCursorResource(103)));
  EXPECT_EQ(tarvo2::createControl(QStringLiteral("Tarvo2.Other"), &h.container), nullptr);
}

// The two pictures: 32 x 32, hot spot at the centre, 104 being 103 turned upright, with black arrowheads next to the
// hot spot (left and right of it in 103, above and below it in 104).
TEST(TarvoProperties, ThePointerPicturesPointAtTheHotSpot) {
  const QImage across = pictureOf(tarvo2::LoadCursorResource(103));
  const QImage upright = pictureOf(tarvo2::LoadCursorResource(104));
  ASSERT_EQ(across.size(), QSize(32, 32));
  EXPECT_EQ(tarvo2::LoadCursorResource(104).hotSpot(), QPoint(15, 15));
  EXPECT_EQ(across.pixelColor(11, 15), Qt::black);
  EXPECT_EQ(across.pixelColor(19, 15), Qt::black);
  EXPECT_EQ(across.pixelColor(15, 11).alpha(), 0);
  EXPECT_EQ(upright.pixelColor(15, 11), Qt::black);
  EXPECT_EQ(upright.pixelColor(15, 19), Qt::black);
  EXPECT_EQ(upright.pixelColor(11, 15).alpha(), 0);
  EXPECT_TRUE(tarvo2::LoadCursorResource(105).pixmap().isNull());
}

TEST(TarvoProperties, PointerFollowsSplitStyleOnlyWithTheDefaultPointer) {
  HostedBar h;
  Tarvo& bar = *h.bar;
  bar.setDefaultPointer(false);
  ASSERT_TRUE(bar.setSplitStyle(2));
  EXPECT_EQ(bar.MousePointer(), 99);
  EXPECT_EQ(pictureOf(bar.MouseIcon()), pictureOf(tarvo2::LoadCursorResource(103)));
  bar.setDefaultPointer(true);
  EXPECT_EQ(pictureOf(bar.MouseIcon()), pictureOf(tarvo2::LoadCursorResource(104)));
  EXPECT_EQ(pictureOf(bar.cursor()), pictureOf(tarvo2::LoadCursorResource(104)));
  ASSERT_TRUE(bar.setSplitStyle(3));
  EXPECT_EQ(bar.MousePointer(), 15);
  EXPECT_EQ(bar.cursor().shape(), Qt::SizeAllCursor);
  EXPECT_EQ(pictureOf(bar.MouseIcon()), pictureOf(tarvo2::LoadCursorResource(104)));
  ASSERT_TRUE(bar.setSplitStyle(0));
  EXPECT_EQ(bar.MousePointer(), 0);
  ASSERT_TRUE(bar.setMousePointer(9));
  ASSERT_TRUE(bar.setSplitStyle(200));  // unknown styles leave the pointer alone
  EXPECT_EQ(bar.MousePointer(), 9);
  EXPECT_EQ(bar.cursor().shape(), Qt::SizeHorCursor);
}

// Writes outside the stored type's range fail and keep the value; each write is reported to the container.
TEST(TarvoProperties, OutOfRangeWritesFailAndKeepTheValue) {
  HostedBar h;
  Tarvo& bar = *h.bar;
  QSignalSpy changed(&bar, &Tarvo::PropertyChanged);
  EXPECT_FALSE(bar.setBorderStyle(256));
  EXPECT_FALSE(bar.setBorderStyle(-1));
  EXPECT_FALSE(bar.setSplitStyle(300));
  EXPECT_FALSE(bar.setMousePointer(40000));
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(bar.BorderStyle(), 1);
  EXPECT_EQ(bar.SplitStyle(), 1);
  EXPECT_EQ(bar.MousePointer(), 99);
  EXPECT_TRUE(bar.setBorderStyle(255));
  EXPECT_TRUE(bar.setMousePointer(-5));
  bar.setMinMove(30);
  bar.setBackColor(Qt::red);
  QStringList names;
  for (const QList<QVariant>& args : changed) names << args.at(0).toString();
  EXPECT_EQ(names, (QStringList{"BorderStyle", "MousePointer", "MinMove", "BackColor"}));
  EXPECT_EQ(bar.BackColor(), QColor(Qt::red));
}

TEST(TarvoProperties, GetPointReadsTheContainerPlace) {
  HostedBar h;
  h.bar->setWidth(105);
  h.bar->setHeight(3000);
  h.bar->Move(1500, 45);
  const std::pair<int, float> cases[] = {{1, 1500}, {2, 45}, {3, 1605}, {4, 3045}, {5, 0}, {0, 0}};
  for (auto [target, expected] : cases) {
    int t = target;
    EXPECT_FLOAT_EQ(h.bar->GetPoint(t), expected) << target;
  }
  // A place set by the widget's own geometry reads back in twips.
  h.bar->move(10, 2);
  EXPECT_FLOAT_EQ(h.bar->Left(), 150);
  EXPECT_FLOAT_EQ(h.bar->Top(), 30);
}

TEST(TarvoProperties, AboutShowsOneOkButtonTitledAbout) {
  HostedBar h;
  QString title, text;
  int buttons = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    title = box->windowTitle();
    text = box->text();
    buttons = box->buttons().size();
    box->accept();
  });
  h.bar->About();
  EXPECT_EQ(title, "About...");
  EXPECT_TRUE(text.contains("Tarvo2"));
  EXPECT_EQ(buttons, 1);
}

// --- Persistence ---

TEST(TarvoPersistence, ANewBarWritesOnlyItsPointer) {
  HostedBar h;
  MapPropertyBag bag;
  h.bar->WriteProperties(bag);
  EXPECT_EQ(bag.values().keys(), (QStringList{"MouseIcon", "MousePointer"}));
  EXPECT_EQ(bag.values().value("MousePointer").toInt(), 99);
  h.bar->setBackColor(QColor(10, 20, 30));
  MapPropertyBag coloured;
  h.bar->WriteProperties(coloured);
  EXPECT_EQ(coloured.values().value("BackColor").toInt(), 0x0a141e);
}

TEST(TarvoPersistence, EveryPropertyReadsBackAsWritten) {
  HostedBar h;
  Tarvo& bar = *h.bar;
  ASSERT_TRUE(bar.setBorderStyle(7));
  ASSERT_TRUE(bar.setSplitStyle(2));
  bar.setDefaultPointer(false);
  bar.setMinMove(30.5f);
  bar.setBackColor(QColor(200, 100, 50));
  ASSERT_TRUE(bar.setMousePointer(99));
  MapPropertyBag bag;
  bar.WriteProperties(bag);
  EXPECT_EQ(bag.values().size(), 7);

  HostedBar loaded(&bag);
  EXPECT_EQ(loaded.bar->BorderStyle(), 7);
  EXPECT_EQ(loaded.bar->SplitStyle(), 2);
  EXPECT_FALSE(loaded.bar->DefaultPointer());
  EXPECT_FLOAT_EQ(loaded.bar->MinMove(), 30.5f);
  EXPECT_EQ(loaded.bar->BackColor(), QColor(200, 100, 50));
  EXPECT_EQ(loaded.bar->MousePointer(), 99);
  EXPECT_EQ(pictureOf(loaded.bar->MouseIcon()), pictureOf(tarvo2::LoadCursorResource(104)));
  MapPropertyBag again;
  loaded.bar->WriteProperties(again);
  EXPECT_EQ(again.values().keys(), bag.values().keys());
}

// A layout kept in a settings file reads back the same bar, picture and hot spot included; defaults leave no key.
TEST(TarvoPersistence, ALayoutSurvivesASettingsFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath("layout.ini");
  HostedBar h;
  ASSERT_TRUE(h.bar->setSplitStyle(2));
  ASSERT_TRUE(h.bar->setBorderStyle(5));
  h.bar->setMinMove(7.5f);
  {
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue("Layout/Bar/MinMove", 99);  // a stale value that is now the default goes
    h.bar->setMinMove(12);
    tarvo2::SettingsPropertyBag bag(settings, "Layout/Bar");
    h.bar->WriteProperties(bag);
  }
  QSettings settings(file, QSettings::IniFormat);
  settings.beginGroup("Layout/Bar");
  EXPECT_EQ(settings.childKeys(), (QStringList{"BorderStyle", "MouseIcon", "MousePointer", "SplitStyle"}));
  settings.endGroup();
  tarvo2::SettingsPropertyBag bag(settings, "Layout/Bar");
  HostedBar loaded(&bag);
  EXPECT_EQ(loaded.bar->SplitStyle(), 2);
  EXPECT_EQ(loaded.bar->BorderStyle(), 5);
  EXPECT_FLOAT_EQ(loaded.bar->MinMove(), 12);
  EXPECT_TRUE(loaded.bar->DefaultPointer());
  EXPECT_EQ(loaded.bar->MousePointer(), 99);
  EXPECT_EQ(pictureOf(loaded.bar->MouseIcon()), pictureOf(tarvo2::LoadCursorResource(104)));
  EXPECT_EQ(loaded.bar->MouseIcon().hotSpot(), QPoint(15, 15));
}

// The host's stored layout keeps the border, the picture and the pointer: the rest takes its defaults, and the
// stored pointer applies as stored (the split style does not choose it on load).
TEST(TarvoPersistence, AStoredLayoutLoadsWithDefaultsForWhatItLacks) {
  MapPropertyBag layout(QVariantMap{{"BorderStyle", QVariant::fromValue<quint8>(8)},
                                    {"MouseIcon", QVariant::fromValue(tarvo2::LoadCursorResource(104))},
                                    {"MousePointer", QVariant::fromValue<qint16>(99)}});
  HostedBar h(&layout);
  EXPECT_EQ(h.bar->BorderStyle(), 8);
  EXPECT_EQ(h.bar->SplitStyle(), 1);
  EXPECT_FLOAT_EQ(h.bar->MinMove(), 12);
  EXPECT_TRUE(h.bar->DefaultPointer());
  EXPECT_EQ(pictureOf(h.bar->cursor()), pictureOf(tarvo2::LoadCursorResource(104)));
  EXPECT_EQ(h.bar->BackColor(), h.bar->AmbientBackColor());

  MapPropertyBag empty;
  HostedBar bare(&empty);
  EXPECT_EQ(bare.bar->MousePointer(), 0);
  EXPECT_TRUE(bare.bar->MouseIcon().pixmap().isNull());

  // Values kept as text (a settings file) read as numbers; a value outside its range keeps the default.
  MapPropertyBag text(QVariantMap{{"SplitStyle", "2"}, {"MinMove", "20"}, {"BorderStyle", "300"}});
  Tarvo fromText;
  EXPECT_FALSE(fromText.ReadProperties(text));
  EXPECT_EQ(fromText.SplitStyle(), 2);
  EXPECT_FLOAT_EQ(fromText.MinMove(), 20);
  EXPECT_EQ(fromText.BorderStyle(), 1);
}

// --- Painting ---

// A palette whose edge colours tell each line apart.
QPalette edgePalette() {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0, 128, 0));
  palette.setColor(QPalette::Light, QColor(255, 255, 255));
  palette.setColor(QPalette::Midlight, QColor(200, 200, 200));
  palette.setColor(QPalette::Dark, QColor(128, 128, 128));
  palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
  return palette;
}

struct EdgeCase {
  int style;
  QRgb outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
};

constexpr QRgb kBack = 0xff008000, kLight = 0xffffffff, kMidlight = 0xffc8c8c8, kDark = 0xff808080,
               kShadow = 0xff000000;

// Pixels of a 6 x 6 bar: the outer line at (0,0) and (5,5), the inner at (1,1) and (4,4), the background inside.
const EdgeCase kEdgeCases[] = {
    {0, kBack, kBack, kBack, kBack},
    {1, kDark, kLight, kBack, kBack},         // sunken
    {2, kLight, kDark, kBack, kBack},         // raised
    {3, kMidlight, kShadow, kBack, kBack},    // dark frame at bottom and right
    {4, kShadow, kMidlight, kBack, kBack},    // dark frame at top and left
    {5, kMidlight, kShadow, kShadow, kMidlight},  // three-dimensional dark frame
    {6, kDark, kLight, kLight, kDark},        // three-dimensional (etched) frame
    {7, kDark, kLight, kShadow, kMidlight},   // deeply sunken
    {8, kMidlight, kShadow, kLight, kDark},   // deeply raised
    {9, kBack, kBack, kBack, kBack},
    {255, kBack, kBack, kBack, kBack},
};

TEST(TarvoPaint, EachBorderStyleDrawsItsEdge) {
  for (const EdgeCase& c : kEdgeCases) {
    SCOPED_TRACE(c.style);
    Tarvo bar;
    bar.setPalette(edgePalette());
    ASSERT_TRUE(bar.setBorderStyle(c.style));
    bar.resize(6, 6);
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    bar.render(&image);
    EXPECT_EQ(image.pixel(0, 0), c.outerTopLeft);
    EXPECT_EQ(image.pixel(3, 0), c.outerTopLeft);
    EXPECT_EQ(image.pixel(0, 3), c.outerTopLeft);
    EXPECT_EQ(image.pixel(5, 5), c.outerBottomRight);
    EXPECT_EQ(image.pixel(5, 0), c.outerBottomRight);  // the bottom-right colour wins at the corners
    EXPECT_EQ(image.pixel(0, 5), c.outerBottomRight);
    EXPECT_EQ(image.pixel(1, 1), c.innerTopLeft);
    EXPECT_EQ(image.pixel(4, 4), c.innerBottomRight);
    EXPECT_EQ(image.pixel(2, 3), kBack);
  }
}

// Coordinates round to the nearest pixel, halves to even: a right edge of 4.5 ends the rectangle at 4.
TEST(TarvoPaint, DrawBorderRoundsHalvesToEven) {
  QImage image(6, 6, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  tarvo2::DrawBorder(1, painter, edgePalette(), 0.5f, 0.4f, 4.5f, 5.5f);
  painter.end();
  EXPECT_EQ(image.pixel(0, 0), kDark);
  EXPECT_EQ(image.pixel(3, 3), kLight);
  EXPECT_EQ(image.pixel(3, 5), kLight);  // bottom 5.5 rounds to 6
  EXPECT_EQ(image.pixel(4, 0), QColor(Qt::magenta).rgb());
}

}  // namespace
