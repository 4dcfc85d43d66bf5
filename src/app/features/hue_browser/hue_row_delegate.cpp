// SPDX-License-Identifier: MIT
#include "app/features/hue_browser/hue_row_delegate.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

#include "app/bitmap_image.h"
#include "app/features/hue_browser/hue_list_model.h"
#include "image/hue_strip.h"

namespace tarvelin {

namespace {

// Draws a row in two passes: the style paints the background, selection and focus, then the
// number, hex, strip and name columns are laid over it from left to right. A working rectangle's
// left edge moves past each column as it is drawn. The size hint adds up the same widths and gaps
// as the painting, so a change to a column must be made in both. Whether a row is greyed comes
// from the model's item flags by way of the style option.
constexpr int kRowHeight = 20;
constexpr int kGap = 8;
constexpr int kStripHeight = 14;

// The widths of the decimal and hex columns: room for the widest numbers a
// table can hold (16384, 0x4000) in the widest digits.
int NumberWidth(const QFontMetrics& metrics) { return metrics.horizontalAdvance("00000"); }
int HexWidth(const QFontMetrics& metrics) {
  int digit = 0;
  // The view ends before the literal's terminating null, which a loop over the bare array would
  // measure as well.
  for (const char c : QByteArrayView("0123456789ABCDEF"))
    digit = std::max(digit, metrics.horizontalAdvance(QLatin1Char(c)));
  return metrics.horizontalAdvance("0x") + 4 * digit;
}

}  // namespace

HueRowDelegate::HueRowDelegate(const HueTable& table, QObject* parent)
    : QStyledItemDelegate(parent), table_(table) {}

void HueRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  // initStyleOption filled in the model's display text; left there, the style would draw it
  // underneath the columns.
  item.text.clear();
  // The style draws the row's background, selection and focus; the row's content is ours.
  const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

  const std::int32_t n = index.data(HueListModel::kHueNumberRole).toInt();
  const QString name = QString::fromStdString(table_.HueName(n));
  const bool enabled = item.state.testFlag(QStyle::State_Enabled);
  const QPalette::ColorGroup group = enabled ? QPalette::Normal : QPalette::Disabled;
  const QPalette::ColorRole role =
      item.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;

  painter->save();
  painter->setPen(item.palette.color(group, role));
  const QFontMetrics& metrics = item.fontMetrics;
  QRect cell = item.rect.adjusted(4, 0, 0, 0);
  const int number_width = NumberWidth(metrics);
  painter->drawText(QRect(cell.left(), cell.top(), number_width, cell.height()),
                    Qt::AlignRight | Qt::AlignVCenter, QString::number(n));
  cell.setLeft(cell.left() + number_width + kGap);
  const int hex_width = HexWidth(metrics);
  // Padded to four digits, so hue 33 reads "0x0021".
  painter->drawText(QRect(cell.left(), cell.top(), hex_width, cell.height()),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    "0x" + QString::number(n, 16).toUpper().rightJustified(4, '0'));
  cell.setLeft(cell.left() + hex_width + kGap);
  // Centred vertically: a row 20 high leaves 3 pixels above the strip of 14.
  const QRect strip(cell.left(), cell.top() + (cell.height() - kStripHeight) / 2, kHueStripWidth,
                    kStripHeight);
  // Only the strip needs fading, as the texts already have the disabled colour; full opacity is
  // back before the name is drawn.
  if (!enabled) painter->setOpacity(0.4);
  painter->drawImage(strip, ToOpaqueImage(MakeHueStrip(table_, n)));
  painter->setOpacity(1);
  // QRect::right() is the last pixel inside the strip, so 1 is added to get past it.
  cell.setLeft(strip.right() + 1 + kGap);
  painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                    metrics.elidedText(name, Qt::ElideRight, cell.width()));
  painter->restore();
}

QSize HueRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  const QFontMetrics& metrics = option.fontMetrics;
  // Names are elided to the row, so a short one is enough to ask for.
  const int width = 4 + NumberWidth(metrics) + kGap + HexWidth(metrics) + kGap + kHueStripWidth +
                    kGap + metrics.horizontalAdvance("Name name");
  // A font 22 high asks for a row of 26; smaller fonts keep at least 20, which holds the strip.
  return {width, std::max(kRowHeight, metrics.height() + 4)};
}

}  // namespace tarvelin
