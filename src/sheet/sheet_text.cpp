// SPDX-License-Identifier: MIT
#include "sheet/sheet_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace tarvelin {

void DrawSheetTexts(TBitmap32& picture, std::span<const SheetText> texts) {
  if (picture.Empty() || texts.empty()) return;
  // A TColor32 is laid out in memory as Qt's RGB32 pixel, so Qt paints straight
  // into the bitmap.
  QImage image(reinterpret_cast<uchar*>(picture.Bits()), picture.Width(), picture.Height(),
               static_cast<qsizetype>(picture.Width()) * 4, QImage::Format_RGB32);
  QPainter painter(&image);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(13);
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(kSheetInk));
  const QFontMetrics metrics(font);
  for (const SheetText& text : texts) {
    const QRect box(text.box.Left, text.box.Top, text.box.Width(), text.box.Height());
    const QString shown = metrics.elidedText(
        QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size())),
        Qt::ElideRight, box.width());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
  }
}

}  // namespace tarvelin
