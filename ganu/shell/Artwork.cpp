/*
 * Paints the shell's pictures in code, with no image files. The picture functions each create a
 * pixmap, paint it and return it; the panel and selector pictures take their hue from the module
 * number, so a module looks the same in both. Pictograms go through drawGlyph, which works in a
 * 100 by 100 square and scales to whatever rectangle it gets. A panel is painted from the command
 * map and the main layout: each button's command gives its pictogram and caption, and the caller's
 * predicate decides whether it is drawn in colour or grey. The result is plain pixels, so a
 * changed state needs a new picture.
 */
#include "ganu/shell/Artwork.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "ganu/shell/CommandMap.h"
#include "ganu/shell/MainLayout.h"
#include "platform/services/Twips.h"

namespace ganu::shell {

namespace {

// Each value has its own case in drawGlyph. That switch has no default, so a value added here
// without a case would draw nothing.
enum class Glyph {
  Person, People, Factory, Key, Building, Bank, Login, Chart, Box, Document, Truck, Return, Gear, Money, Cheque,
  Calendar, Clock, Book, Database, Globe, Exit, Help, Bell, Note, Scales, Layers, Tools
};

// Where this face is not installed, Qt substitutes another, and text widths change with it.
const QString kFace = QStringLiteral("Noto Sans CJK TC");

// The size is in pixels, not points, so text keeps its proportion to the fixed pixel layouts
// whatever the screen resolution.
QFont font(int pixelSize, bool bold = false) {
  QFont f(kFace);
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// The hue of each module (panels 1 to 9, 10 for help).
QColor moduleColor(int module) {
  // Modules count from 1, and 0 would index before the table. Module 10 takes the last hue, 90; 11
  // would wrap round to the first, 205. Saturation and value are fixed, so modules differ by hue
  // alone.
  static const int hues[] = {205, 28, 265, 145, 5, 45, 320, 185, 230, 90};
  return QColor::fromHsv(hues[(module - 1) % 10], 150, 175);
}

Glyph commandGlyph(const QString& name) {
  // Built once, at the first call. The keys are command names as the command map spells them; a
  // name not listed here gets the document pictogram, so a new command still shows something.
  static const QHash<QString, Glyph> glyphs = {
      {QStringLiteral("mCus"), Glyph::Person},          {QStringLiteral("mFactory"), Glyph::Factory},
      {QStringLiteral("mStuf"), Glyph::Person},         {QStringLiteral("mPart"), Glyph::People},
      {QStringLiteral("mStufGm"), Glyph::Chart},        {QStringLiteral("mPartGm"), Glyph::Chart},
      {QStringLiteral("mPassWord"), Glyph::Key},        {QStringLiteral("mCmp"), Glyph::Building},
      {QStringLiteral("mBankTr"), Glyph::Bank},         {QStringLiteral("mBankName"), Glyph::Bank},
      {QStringLiteral("mRLogIn"), Glyph::Login},        {QStringLiteral("mPrt"), Glyph::Box},
      {QStringLiteral("mNoQsp"), Glyph::Scales},        {QStringLiteral("mCusTrad"), Glyph::Chart},
      {QStringLiteral("mDCusOrder"), Glyph::Document},  {QStringLiteral("mDQuote"), Glyph::Document},
      {QStringLiteral("mDBuy"), Glyph::Document},       {QStringLiteral("mDGPrt"), Glyph::Box},
      {QStringLiteral("mDInStock"), Glyph::Layers},     {QStringLiteral("mDFmPrt"), Glyph::Note},
      {QStringLiteral("mDEwk"), Glyph::Tools},          {QStringLiteral("mDEntDvr"), Glyph::Truck},
      {QStringLiteral("mDEntImp"), Glyph::Box},         {QStringLiteral("mDDvr"), Glyph::Truck},
      {QStringLiteral("mDDRtn"), Glyph::Return},        {QStringLiteral("mDImp"), Glyph::Box},
      {QStringLiteral("mDIRtn"), Glyph::Return},        {QStringLiteral("mDBRtn"), Glyph::Return},
      {QStringLiteral("mDBad"), Glyph::Tools},          {QStringLiteral("mStockRc"), Glyph::Layers},
      {QStringLiteral("mTradHs"), Glyph::Clock},        {QStringLiteral("mDateStock"), Glyph::Calendar},
      {QStringLiteral("mMks"), Glyph::Gear},            {QStringLiteral("mImDvSm"), Glyph::Chart},
      {QStringLiteral("mProItem"), Glyph::Gear},        {QStringLiteral("mMarkg"), Glyph::Document},
      {QStringLiteral("mDEwkSc"), Glyph::Calendar},     {QStringLiteral("mPolt"), Glyph::Factory},
      {QStringLiteral("mFCkNew"), Glyph::Document},     {QStringLiteral("mFRCkac"), Glyph::Document},
      {QStringLiteral("mFPCkac"), Glyph::Document},     {QStringLiteral("mFPRSQ"), Glyph::Chart},
      {QStringLiteral("mFCkMb"), Glyph::Scales},        {QStringLiteral("mAcPyN"), Glyph::Note},
      {QStringLiteral("mAcDayRm"), Glyph::Money},       {QStringLiteral("mAcDayPm"), Glyph::Money},
      {QStringLiteral("mAcDayPR"), Glyph::Chart},       {QStringLiteral("mFBill"), Glyph::Cheque},
      {QStringLiteral("mFBkPR"), Glyph::Bank},          {QStringLiteral("mFBEx"), Glyph::Bank},
      {QStringLiteral("mNRck"), Glyph::Bell},           {QStringLiteral("mAccSQ"), Glyph::Chart},
      {QStringLiteral("mAttendance"), Glyph::Clock},    {QStringLiteral("mLeave"), Glyph::Calendar},
      {QStringLiteral("mSalary"), Glyph::Money},        {QStringLiteral("mSalaryClass"), Glyph::Book},
      {QStringLiteral("mSaSET"), Glyph::Gear},          {QStringLiteral("mAttDate"), Glyph::Calendar},
      {QStringLiteral("mSaFList"), Glyph::Document},    {QStringLiteral("mSaFwist"), Glyph::Document},
      {QStringLiteral("mCkKey"), Glyph::Note},          {QStringLiteral("mFgClassSet"), Glyph::Book},
      {QStringLiteral("mAccDateWk"), Glyph::Book},      {QStringLiteral("mAccCash"), Glyph::Money},
      {QStringLiteral("mAccTm"), Glyph::Scales},        {QStringLiteral("mAccALK"), Glyph::Book},
      {QStringLiteral("mAccALKm"), Glyph::Book},        {QStringLiteral("mAccFs"), Glyph::Chart},
      {QStringLiteral("mAccFsg"), Glyph::Scales},       {QStringLiteral("mAccFAss"), Glyph::Building},
      {QStringLiteral("mAccFAsMr"), Glyph::Chart},      {QStringLiteral("mAccFACa"), Glyph::Book},
      {QStringLiteral("mSysDataSET"), Glyph::Gear},     {QStringLiteral("mSet2"), Glyph::Document},
      {QStringLiteral("mSet3"), Glyph::Note},           {QStringLiteral("mSet4"), Glyph::Bell},
      {QStringLiteral("mSet5"), Glyph::Calendar},       {QStringLiteral("mUserRec"), Glyph::Clock},
      {QStringLiteral("mBackUpMdb"), Glyph::Database},  {QStringLiteral("mGetBMdb"), Glyph::Database},
      {QStringLiteral("mRMdb"), Glyph::Database},       {QStringLiteral("mExchangeRate"), Glyph::Globe},
      {QStringLiteral("mSetIo"), Glyph::Gear},          {QStringLiteral("mExit"), Glyph::Exit},
  };
  return glyphs.value(name, Glyph::Document);
}

// Draws a pictogram into the square `r` in the colour `c` (outline and fill shades of it).
void drawGlyph(QPainter& p, const QRectF& r, Glyph g, const QColor& c) {
  // The save and the restore at the end keep the scaling, pen and brush from leaking out:
  // drawButton and selectorPicture go on drawing in pixels on the same painter.
  p.save();
  p.translate(r.topLeft());
  // From here on the coordinates run from 0 to 100. The pen scales too: in a 40 pixel icon the 5
  // unit outline comes out 2 pixels wide.
  p.scale(r.width() / 100.0, r.height() / 100.0);
  const QColor fill = c.lighter(150);
  QPen pen(c.darker(160), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(fill);
  switch (g) {
    case Glyph::Person:
      p.drawEllipse(QPointF(50, 30), 17, 17);
      // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 0 to 180
      // * 16 is the upper half of the ellipse: shoulders from y 52 down to a flat edge at 87.
      p.drawChord(QRectF(18, 52, 64, 70), 0, 180 * 16);
      break;
    case Glyph::People:
      p.drawEllipse(QPointF(34, 34), 13, 13);
      p.drawChord(QRectF(10, 52, 48, 56), 0, 180 * 16);
      // The second figure is drawn later and so overlaps the first; both end at y 80, the middle
      // of their ellipses.
      p.drawEllipse(QPointF(66, 30), 14, 14);
      p.drawChord(QRectF(40, 50, 52, 60), 0, 180 * 16);
      break;
    case Glyph::Factory: {
      QPolygonF roof;
      roof << QPointF(10, 88) << QPointF(10, 45) << QPointF(35, 60) << QPointF(35, 45) << QPointF(60, 60)
           << QPointF(60, 20) << QPointF(75, 20) << QPointF(75, 60) << QPointF(90, 60) << QPointF(90, 88);
      p.drawPolygon(roof);
      p.setBrush(c.darker(130));
      p.drawRect(QRectF(20, 68, 12, 10));
      p.drawRect(QRectF(44, 68, 12, 10));
      p.drawRect(QRectF(68, 68, 12, 10));
      break;
    }
    case Glyph::Key:
      p.drawEllipse(QPointF(32, 50), 20, 20);
      p.drawLine(QPointF(52, 50), QPointF(92, 50));
      p.drawLine(QPointF(80, 50), QPointF(80, 66));
      p.drawLine(QPointF(90, 50), QPointF(90, 62));
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(30, 50), 6, 6);
      break;
    case Glyph::Building:
      p.drawRect(QRectF(22, 14, 56, 76));
      p.setBrush(Qt::white);
      // Window columns start at x 30, 45 and 60, and the last row ends at y 72, which leaves room
      // for the door at 76.
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) p.drawRect(QRectF(30 + col * 15, 22 + row * 14, 9, 8));
      p.setBrush(c.darker(130));
      p.drawRect(QRectF(42, 76, 16, 14));
      break;
    case Glyph::Bank: {
      QPolygonF roof;
      roof << QPointF(8, 36) << QPointF(50, 10) << QPointF(92, 36);
      p.drawPolygon(roof);
      for (int i = 0; i < 4; ++i) p.drawRect(QRectF(16 + i * 20, 42, 8, 36));
      p.drawRect(QRectF(8, 80, 84, 10));
      break;
    }
    case Glyph::Login:
      p.drawRect(QRectF(52, 12, 36, 76));
      p.setBrush(Qt::NoBrush);
      p.drawLine(QPointF(10, 50), QPointF(64, 50));
      p.drawLine(QPointF(48, 34), QPointF(64, 50));
      p.drawLine(QPointF(48, 66), QPointF(64, 50));
      break;
    case Glyph::Chart:
      p.setBrush(Qt::NoBrush);
      p.drawLine(QPointF(10, 90), QPointF(92, 90));
      p.drawLine(QPointF(10, 90), QPointF(10, 10));
      p.setBrush(fill);
      p.drawRect(QRectF(20, 60, 14, 30));
      p.drawRect(QRectF(42, 40, 14, 50));
      p.drawRect(QRectF(64, 20, 14, 70));
      break;
    case Glyph::Box: {
      QPolygonF top, front, side;
      // The three faces meet at (50, 46). Filling them from light to dark, top, front, side, gives
      // the box its depth.
      top << QPointF(15, 30) << QPointF(50, 14) << QPointF(85, 30) << QPointF(50, 46);
      front << QPointF(15, 30) << QPointF(50, 46) << QPointF(50, 90) << QPointF(15, 74);
      side << QPointF(50, 46) << QPointF(85, 30) << QPointF(85, 74) << QPointF(50, 90);
      p.drawPolygon(top);
      p.setBrush(c.lighter(120));
      p.drawPolygon(front);
      p.setBrush(c);
      p.drawPolygon(side);
      break;
    }
    case Glyph::Document: {
      QPolygonF page;
      page << QPointF(20, 8) << QPointF(64, 8) << QPointF(82, 26) << QPointF(82, 92) << QPointF(20, 92);
      p.setBrush(Qt::white);
      p.drawPolygon(page);
      p.setPen(QPen(c, 5, Qt::SolidLine, Qt::RoundCap));
      for (int i = 0; i < 4; ++i) p.drawLine(QPointF(32, 36 + i * 14), QPointF(70, 36 + i * 14));
      break;
    }
    case Glyph::Truck:
      p.drawRect(QRectF(6, 28, 56, 44));
      p.drawPolygon(QPolygonF() << QPointF(62, 40) << QPointF(82, 40) << QPointF(94, 56) << QPointF(94, 72)
                                << QPointF(62, 72));
      p.setBrush(c.darker(150));
      p.drawEllipse(QPointF(24, 78), 10, 10);
      p.drawEllipse(QPointF(76, 78), 10, 10);
      break;
    case Glyph::Return: {
      p.setBrush(Qt::NoBrush);
      QPainterPath arc;
      arc.moveTo(80, 70);
      // The arc starts at (80, 45), so arcTo first adds a straight line up from (80, 70). It then
      // runs anticlockwise over the top to (20, 45), where the arrowhead takes over, pointing
      // down.
      arc.arcTo(QRectF(20, 20, 60, 50), 0, 180);
      p.drawPath(arc);
      p.setBrush(fill);
      p.drawPolygon(QPolygonF() << QPointF(8, 44) << QPointF(32, 44) << QPointF(20, 64));
      break;
    }
    case Glyph::Gear: {
      p.save();
      p.translate(50, 50);
      // Each tooth is the same rectangle above the centre, with the axes turned 45 degrees after
      // it; eight turns make the full circle. The teeth reach in to radius 28, and the disc of
      // radius 32 drawn next covers their inner ends.
      for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-8, -46, 16, 18));
        p.rotate(45);
      }
      p.drawEllipse(QPointF(0, 0), 32, 32);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(0, 0), 12, 12);
      // Undoes only the move to the centre and the brush change; the outer restore still closes
      // the glyph.
      p.restore();
      break;
    }
    case Glyph::Money:
      p.setBrush(QColor(240, 200, 60));
      p.drawEllipse(QPointF(50, 50), 40, 40);
      // The font size is in glyph units as well: 50 becomes 20 pixels in a 40 pixel icon.
      p.setFont(font(50, true));
      p.drawText(QRectF(10, 10, 80, 80), Qt::AlignCenter, QStringLiteral("$"));
      break;
    case Glyph::Cheque:
      p.setBrush(Qt::white);
      p.drawRect(QRectF(6, 24, 88, 52));
      p.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(16, 40), QPointF(60, 40));
      p.drawLine(QPointF(16, 62), QPointF(50, 62));
      p.drawLine(QPointF(60, 62), QPointF(84, 56));
      break;
    case Glyph::Calendar:
      p.setBrush(Qt::white);
      p.drawRect(QRectF(12, 18, 76, 72));
      p.setBrush(c);
      p.drawRect(QRectF(12, 18, 76, 18));
      p.setPen(Qt::NoPen);
      p.setBrush(c.darker(140));
      // Cells start at x 20, 37, 54 and 71 and at y 44, 58 and 72, so the last one ends at (80,
      // 80), inside the sheet.
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) p.drawRect(QRectF(20 + col * 17, 44 + row * 14, 9, 8));
      break;
    case Glyph::Clock:
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(50, 50), 40, 40);
      p.drawLine(QPointF(50, 50), QPointF(50, 24));
      p.drawLine(QPointF(50, 50), QPointF(70, 60));
      break;
    case Glyph::Book:
      p.drawRect(QRectF(18, 10, 64, 80));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(30, 22, 40, 16));
      p.setBrush(c.darker(140));
      p.drawRect(QRectF(18, 10, 10, 80));
      break;
    case Glyph::Database:
      p.drawRect(QRectF(18, 22, 64, 60));
      p.drawEllipse(QRectF(18, 70, 64, 22));
      p.setPen(Qt::NoPen);
      // Hides the upper arc of the bottom ellipse so that the body reads as a cylinder. It starts
      // at x 21 because the side line at 18, drawn with a 5 unit pen, reaches to 20.5 and must
      // stay visible.
      p.drawRect(QRectF(21, 24, 58, 57));
      // The outline was switched off for the cover above; the lid and the band need it back.
      p.setPen(pen);
      p.setBrush(c.lighter(170));
      p.drawEllipse(QRectF(18, 10, 64, 24));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(18, 36, 64, 22), 180 * 16, 180 * 16);
      break;
    case Glyph::Globe:
      p.drawEllipse(QPointF(50, 50), 40, 40);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(50, 50), 18, 40);
      p.drawLine(QPointF(10, 50), QPointF(90, 50));
      // The circle is about 69 units wide at this height, from 15.4 to 84.6, so a line from 18 to
      // 82 stays inside it.
      p.drawLine(QPointF(18, 30), QPointF(82, 30));
      p.drawLine(QPointF(18, 70), QPointF(82, 70));
      break;
    case Glyph::Exit:
      p.setBrush(QColor(150, 100, 60));
      p.drawRect(QRectF(14, 10, 44, 80));
      p.setBrush(QColor(230, 80, 60));
      p.drawPolygon(QPolygonF() << QPointF(54, 40) << QPointF(74, 40) << QPointF(74, 28) << QPointF(96, 50)
                                << QPointF(74, 72) << QPointF(74, 60) << QPointF(54, 60));
      break;
    case Glyph::Help:
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(50, 50), 40, 40);
      p.setFont(font(62, true));
      p.drawText(QRectF(10, 8, 80, 84), Qt::AlignCenter, QStringLiteral("?"));
      break;
    case Glyph::Bell: {
      QPainterPath bell;
      bell.moveTo(18, 76);
      bell.cubicTo(30, 66, 26, 20, 50, 16);
      bell.cubicTo(74, 20, 70, 66, 82, 76);
      bell.closeSubpath();
      p.drawPath(bell);
      p.drawEllipse(QPointF(50, 84), 8, 8);
      break;
    }
    case Glyph::Note:
      p.setBrush(Qt::white);
      p.drawRect(QRectF(12, 14, 56, 74));
      p.setBrush(QColor(240, 190, 60));
      p.drawPolygon(QPolygonF() << QPointF(52, 74) << QPointF(84, 20) << QPointF(94, 28) << QPointF(62, 82)
                                << QPointF(50, 86));
      break;
    case Glyph::Scales:
      p.setBrush(Qt::NoBrush);
      p.drawLine(QPointF(50, 14), QPointF(50, 86));
      p.drawLine(QPointF(14, 28), QPointF(86, 28));
      p.drawLine(QPointF(30, 88), QPointF(70, 88));
      p.setBrush(fill);
      // Starting at 180 degrees gives the lower half of the ellipse: a pan with its flat rim at y
      // 55, where the strings drawn below end.
      p.drawChord(QRectF(4, 40, 36, 30), 180 * 16, 180 * 16);
      p.drawChord(QRectF(60, 40, 36, 30), 180 * 16, 180 * 16);
      p.drawLine(QPointF(14, 28), QPointF(8, 55));
      p.drawLine(QPointF(14, 28), QPointF(34, 55));
      p.drawLine(QPointF(86, 28), QPointF(66, 55));
      p.drawLine(QPointF(86, 28), QPointF(92, 55));
      break;
    case Glyph::Layers:
      // Drawn from the lowest sheet to the top one, so that each covers part of the one beneath.
      // The lightening falls from 160 to 135 to 110, which makes the top sheet the darkest.
      for (int i = 2; i >= 0; --i) {
        p.setBrush(c.lighter(110 + 25 * i));
        p.drawPolygon(QPolygonF() << QPointF(50, 14 + i * 18) << QPointF(90, 34 + i * 18)
                                  << QPointF(50, 54 + i * 18) << QPointF(10, 34 + i * 18));
      }
      break;
    case Glyph::Tools: {
      p.save();
      p.translate(50, 50);
      p.rotate(45);
      p.drawRect(QRectF(-7, -30, 14, 70));
      p.drawEllipse(QPointF(0, -30), 18, 18);
      // The notch in the spanner's head is painted white, not cut out, so it shows white on a
      // coloured ground too.
      p.setBrush(Qt::white);
      p.drawRect(QRectF(-6, -52, 12, 22));
      p.restore();
      break;
    }
  }
  p.restore();
}

void drawButton(QPainter& p, const QRectF& r, const QString& caption, Glyph glyph, const QColor& tint, bool enabled,
                bool exit) {
  // A disabled button keeps its shape, caption and place; only the colours change to grey, here
  // and for the icon and text below.
  const QColor base = enabled ? tint : QColor(185, 185, 185);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, base.lighter(175));
  g.setColorAt(1, base.lighter(115));
  p.setPen(QPen(base.darker(150), 1.5));
  p.setBrush(g);
  // Drawn one pixel inside the rectangle so that the 1.5 pixel border is not cut off at its edge.
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 9, 9);
  // The icon leaves 5 pixels above and below and stops growing at 40: a button 36 high gets 26,
  // one 60 high gets 40. The text starts at icon + 20, that is 10 before the icon and 10 after it.
  const double icon = std::min(r.height() - 10, 40.0);
  drawGlyph(p, QRectF(r.left() + 10, r.center().y() - icon / 2, icon, icon), glyph,
            enabled ? tint.darker(110) : QColor(150, 150, 150));
  p.setPen(enabled ? QColor(30, 30, 40) : QColor(130, 130, 130));
  // Long captions take a smaller size so that they stay inside the button.
  const QRectF text = r.adjusted(icon + 20, 0, -8, 0);
  // The size falls one pixel at a time until the caption fits, and 13 is the floor whatever the
  // width. With 100 pixels of room, a caption measuring 110 at size 20 is measured again at 19,
  // then 18, and so on.
  int size = exit ? 19 : 20;
  QFont f = font(size, true);
  while (size > 13 && QFontMetricsF(f).horizontalAdvance(caption) > text.width()) f = font(--size, true);
  p.setFont(f);
  p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, caption);
}

}  // namespace

// The panel picture is drawn at its design size, 800 x 600 pixels at 96 pixels per inch; the window scales it.
constexpr double kPanelDpi = 96;

QPixmap panelPicture(int panel, const std::function<bool(int button)>& enabled) {
  // The pixmap starts with undefined content; the opaque gradient filled over the whole of it
  // below is what gives every pixel a value.
  QPixmap pixmap(800, 600);
  const QColor tint = moduleColor(panel);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient sky(0, 0, 0, 600);
  sky.setColorAt(0, tint.lighter(190));
  sky.setColorAt(1, QColor(250, 250, 252));
  p.fillRect(pixmap.rect(), sky);
  // A soft band behind the title, between the selector columns.
  QLinearGradient band(0, 14, 0, 64);
  band.setColorAt(0, tint.lighter(130));
  band.setColorAt(1, tint);
  p.setPen(Qt::NoPen);
  p.setBrush(band);
  p.drawRoundedRect(QRectF(140, 16, 520, 48), 12, 12);
  // Faint rings in the corner, the house motif.
  p.setBrush(Qt::NoBrush);
  // Radii grow from 120 to 280 while the opacity falls from 90 to 30, so the rings fade outwards.
  // The buttons are painted later and lie over them.
  for (int i = 0; i < 5; ++i) {
    p.setPen(QPen(QColor(255, 255, 255, 90 - i * 15), 10));
    p.drawEllipse(QPointF(640, 560), 120 + i * 40, 120 + i * 40);
  }
  const int count = panelButtonCount(panel);
  // Buttons count from 1, and the same number goes to the command lookup, the layout and the
  // predicate. The predicate must be callable as soon as the panel has a button: calling an empty
  // std::function throws.
  for (int b = 1; b <= count; ++b) {
    const QString command = panelButtonCommand(panel, b);
    const Command* c = findCommand(command);
    const QRect twips = hotSpotDesignRect(panel, b);
    // The layout is in twips, 1440 to the inch, so at 96 pixels per inch 15 twips make one pixel:
    // 1500 twips become 100. Taking the rectangle from the layout keeps the drawing in step with
    // it.
    const QRectF r(platform::twipsToPixels(twips, kPanelDpi));
    const bool exit = b == count;
    // The last button of a panel is the exit, whatever its command's own caption says. A command
    // the map does not know gives an empty caption, and its button is still drawn.
    const QString caption = exit ? QStringLiteral("離開") : c ? plainCaption(c->caption) : QString();
    drawButton(p, r, caption, commandGlyph(command), exit ? QColor(200, 90, 70) : tint, enabled(b), exit);
  }
  return pixmap;
}

QPixmap selectorPicture(int index) {
  // Labels and pictograms are parallel lists: entry i of both belongs to module i + 1, so a change
  // of order must be made in both and in the hues.
  static const QStringList labels = {
      QStringLiteral("基本資料"), QStringLiteral("產品管理"), QStringLiteral("附屬交易"), QStringLiteral("庫存管理"),
      QStringLiteral("生產管理"), QStringLiteral("財務管理"), QStringLiteral("薪資出勤"), QStringLiteral("會計管理"),
      QStringLiteral("系統設定"), QStringLiteral("說明")};
  static const Glyph glyphs[] = {Glyph::People, Glyph::Box,   Glyph::Document, Glyph::Layers, Glyph::Factory,
                                 Glyph::Money,  Glyph::Clock, Glyph::Book,     Glyph::Gear,   Glyph::Help};
  QPixmap pixmap(90, 90);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The index counts from 0 but modules from 1: index 0 takes hue 205, index 9 the help hue, 90.
  const QColor tint = moduleColor(index + 1);
  QRadialGradient g(QPointF(45, 35), 60);
  g.setColorAt(0, tint.lighter(170));
  g.setColorAt(1, tint);
  p.setPen(QPen(tint.darker(150), 2));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(2, 2, 86, 86), 14, 14);
  // The icon takes y 8 to 54 and the label 58 to 84, so the two do not overlap in the 90 pixel
  // square.
  drawGlyph(p, QRectF(22, 8, 46, 46), glyphs[index % 10], tint.darker(115));
  p.setPen(QColor(25, 25, 35));
  p.setFont(font(15, true));
  p.drawText(QRectF(0, 58, 90, 26), Qt::AlignCenter, labels.at(index % 10));
  return pixmap;
}

QPixmap backgroundPicture() {
  QPixmap pixmap(1024, 768);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 1024, 768);
  g.setColorAt(0, QColor(214, 226, 240));
  g.setColorAt(1, QColor(176, 196, 222));
  p.fillRect(pixmap.rect(), g);
  p.setPen(QPen(QColor(255, 255, 255, 70), 14));
  // The centre lies close to the lower right corner, so the picture's edges cut the rings and arcs
  // remain. Radii run from 160 to 510.
  for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(980, 760), 160 + i * 70, 160 + i * 70);
  p.setPen(QColor(255, 255, 255, 150));
  p.setFont(font(44, true));
  p.drawText(QRectF(820, 690, 200, 60), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Orlune"));
  return pixmap;
}

QPixmap productPicture(const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Everything below is measured from this rectangle, so the picture scales with the size. It
  // needs more than 4 pixels each way. At 104 by 104 the disc is 100 wide, the ring 60, and its
  // pen about 7.
  const QRectF r(2, 2, size.width() - 4, size.height() - 4);
  // The light is centred a fifth up and to the left of the middle, which makes the flat disc look
  // like a ball.
  QRadialGradient g(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() * 0.7);
  g.setColorAt(0, QColor(120, 180, 235));
  g.setColorAt(1, QColor(30, 80, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(r);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 200), r.width() / 14));
  p.drawEllipse(r.adjusted(r.width() / 5, r.height() / 5, -r.width() / 5, -r.height() / 5));
  p.setPen(QPen(QColor(250, 200, 70), r.width() / 14, Qt::SolidLine, Qt::RoundCap));
  // Runs on the same ellipse as the white ring, from 30 to 150 degrees, and so recolours the top
  // third of it.
  p.drawArc(r.adjusted(r.width() / 5, r.height() / 5, -r.width() / 5, -r.height() / 5), 30 * 16, 120 * 16);
  return pixmap;
}

QPixmap loginPicture(int which, const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, size.width(), size.height());
  // Only 0 selects the key; any other number gives the product picture.
  if (which == 0) {
    drawGlyph(p, r.adjusted(4, 4, -4, -4), Glyph::Key, QColor(60, 110, 180));
  } else {
    p.drawPixmap(0, 0, productPicture(size));
  }
  return pixmap;
}

QPixmap loginButtonPicture(bool ok, const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor c = ok ? QColor(60, 150, 80) : QColor(190, 70, 60);
  // The stroke is an eighth of the width but at least 2 pixels: 32 gives 4, while 12 would give
  // 1.5 and is raised to 2.
  p.setPen(QPen(c, std::max(2.0, size.width() / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const double w = size.width();
  const double h = size.height();
  if (ok) {
    // The points are fractions of the size: at 40 by 40 the tick runs from (6, 22) down to (16.8,
    // 32) and up to (34, 8.8).
    p.drawPolyline(QPolygonF() << QPointF(w * 0.15, h * 0.55) << QPointF(w * 0.42, h * 0.8)
                               << QPointF(w * 0.85, h * 0.22));
  } else {
    p.drawLine(QPointF(w * 0.2, h * 0.2), QPointF(w * 0.8, h * 0.8));
    p.drawLine(QPointF(w * 0.8, h * 0.2), QPointF(w * 0.2, h * 0.8));
  }
  return pixmap;
}

}  // namespace ganu::shell
