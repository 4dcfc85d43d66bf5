// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

#include "colour/hue_table.h"

namespace tarvelin {

// Paints a row of a HueListModel: the hue number in decimal and in hex, the
// strip of its 32 shades as the hue strip shows them, and its name. A row that
// is not enabled is drawn greyed, its strip faded.
class HueRowDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // A delegate drawing the shades of table, which must outlive it.
  HueRowDelegate(const HueTable& table, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const HueTable& table_;
};

}  // namespace tarvelin
