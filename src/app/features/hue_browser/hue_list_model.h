// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <cstdint>
#include <vector>

#include "colour/hue_table.h"

namespace tarvelin {

// The hues of a table that a filter admits (FilterHues), one row each, for a
// list view to draw on demand. Rows of hues the hue number field cannot take
// (past 2999) are listed but not enabled, with a tool tip that says why.
class HueListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // The role whose data is the row's hue number.
  static constexpr int kHueNumberRole = Qt::UserRole;

  // A model of table, which must outlive it, listing no hue until SetFilter.
  HueListModel(const HueTable& table, QObject* parent);

  // Lists the hues that filter admits (FilterHues), in ascending order, spaces
  // around it ignored. A hex number as the rows show it, "0x21", admits the hues
  // whose hex number starts with its digits, leading zeros dropped: 0x21,
  // 0x210..0x21F, 0x2100..0x21FF.
  void SetFilter(const QString& filter);

  // The hue of row, or 0 for a row outside the list.
  std::int32_t HueAt(int row) const;
  // The row of hue n, or -1 when it is not listed.
  int RowOf(std::int32_t n) const;
  // Whether hue n can be set in the hue number field.
  static bool Applicable(std::int32_t n);

  int rowCount(const QModelIndex& parent = {}) const override;
  // Display: "number name"; kHueNumberRole: the number; ToolTip: why a hue past
  // 2999 cannot be applied.
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  const HueTable& table_;
  std::vector<std::int32_t> hues_;
};

}  // namespace tarvelin
