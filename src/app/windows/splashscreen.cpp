/*
 * Draws the fixed-size, frameless startup window. The top band shows a painted landscape, and the
 * lower white area shows the title and the subtitle.
 */
#include "app/windows/splashscreen.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

TSplashScreen::TSplashScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setFixedSize(480, 260);
  if (QScreen *screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

// The painting order matters. The water strip at 135–150 is drawn after the hills, so it covers
// their lower edge. The path starts at the bottom-left corner, ends at height 80 on the right
// edge, and closes along y=150.
void TSplashScreen::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The image across the top: a landscape of sky, hills and water.
  const QRect band(0, 0, width(), 150);
  QLinearGradient sky(band.topLeft(), band.bottomLeft());
  sky.setColorAt(0, QColor(0x4a, 0x90, 0xc8));
  sky.setColorAt(1, QColor(0xcf, 0xe8, 0xf5));
  p.fillRect(band, sky);
  QPainterPath hills;
  hills.moveTo(0, 150);
  hills.cubicTo(120, 70, 220, 140, 320, 95);
  hills.cubicTo(390, 65, 440, 90, width(), 80);
  hills.lineTo(width(), 150);
  hills.closeSubpath();
  p.fillPath(hills, QColor(0x3c, 0x8d, 0x4f));
  p.fillRect(QRect(0, 135, width(), 15), QColor(0x2f, 0x6f, 0xa8));

  // The white area spans from 150 to the bottom edge, which is 110 px at the fixed height of 260.
  // The title fills 155–205 and the subtitle 205–245.
  p.fillRect(QRect(0, 150, width(), height() - 150), Qt::white);
  p.setPen(QColor(0x1e, 0x4d, 0x2b));
  QFont title = font();
  title.setPointSize(26);
  title.setBold(true);
  p.setFont(title);
  p.drawText(QRect(0, 155, width(), 50), Qt::AlignCenter, QStringLiteral("Marvolen"));
  QFont subtitle = font();
  subtitle.setPointSize(11);
  p.setFont(subtitle);
  p.drawText(QRect(0, 205, width(), 40), Qt::AlignCenter,
             QStringLiteral("System Wyliczania Opłat za Korzystanie ze Środowiska"));
  p.setPen(Qt::gray);
  // adjusted(-1) keeps the one-pixel frame inside the widget, so the right and bottom edges of the
  // frame remain visible.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}
