// SPDX-License-Identifier: MIT
#include "app/features/hue_browser/hue_list_model.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "colour/hue_filter.h"
#include "image/hue_number.h"

namespace tarvelin {

namespace {

// The digits of a hex filter as the rows spell them ("0x21", "0x0021"), upper
// case and without leading zeros, or nothing for any other filter.
std::optional<QString> HexDigits(const QString& filter) {
  // The star lets "0x" with no digits count as hex too.
  static const QRegularExpression hex("^0[xX]([0-9A-Fa-f]*)$");
  const QRegularExpressionMatch match = hex.match(filter);
  if (!match.hasMatch()) return std::nullopt;
  QString digits = match.captured(1).toUpper();
  while (digits.startsWith('0')) digits.remove(0, 1);
  // "0x0021" gives "21". "0x0" gives an empty string, which still means a hex filter, unlike
  // nullopt.
  return digits;
}

}  // namespace

HueListModel::HueListModel(const HueTable& table, QObject* parent)
    : QAbstractListModel(parent), table_(table) {}

void HueListModel::SetFilter(const QString& filter) {
  const QString trimmed = filter.trimmed();
  // rowCount and data read hues_ directly, so it is replaced only between the begin and the end of
  // a reset, which tells the views to drop their old indexes.
  beginResetModel();
  if (const std::optional<QString> digits = HexDigits(trimmed)) {
    // As a decimal filter does: the hues whose number starts with the digits.
    hues_.clear();
    for (const std::int32_t n : FilterHues(table_, "")) {
      // Both sides are upper case. With digits "21", hue 33 ("21") and hue 528 ("210") pass, while
      // 289 ("121") does not.
      if (QString::number(n, 16).toUpper().startsWith(*digits)) hues_.push_back(n);
    }
  } else {
    hues_ = FilterHues(table_, trimmed.toStdString());
  }
  endResetModel();
}

std::int32_t HueListModel::HueAt(int row) const {
  // The range check comes before the cast, so a negative row gives 0 and never becomes a huge
  // index.
  return row >= 0 && row < rowCount() ? hues_[static_cast<std::size_t>(row)] : 0;
}

int HueListModel::RowOf(std::int32_t n) const {
  // The binary search needs hues_ in ascending order. For a hue that is not listed it stops at the
  // next larger one or at the end, hence both checks: with 5 and 9 listed, 7 lands on 9 and gives
  // -1.
  const auto at = std::lower_bound(hues_.begin(), hues_.end(), n);
  return at != hues_.end() && *at == n ? static_cast<int>(at - hues_.begin()) : -1;
}

bool HueListModel::Applicable(std::int32_t n) { return n >= kMinHueNumber && n <= kMaxHueNumber; }

int HueListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(hues_.size());
}

QVariant HueListModel::data(const QModelIndex& index, int role) const {
  const std::int32_t n = HueAt(index.row());
  if (!index.isValid() || n == 0) return {};
  switch (role) {
    case Qt::DisplayRole: {
      const QString name = QString::fromStdString(table_.HueName(n));
      return name.isEmpty() ? QString::number(n) : QString::number(n) + " " + name;
    }
    case kHueNumberRole:
      return n;
    case Qt::ToolTipRole:
      if (Applicable(n)) return {};
      return tr("Odstín %1 nelze použít: číslo barvy může být jen %2–%3")
          .arg(n)
          .arg(kMinHueNumber)
          .arg(kMaxHueNumber);
    default:
      return {};
  }
}

Qt::ItemFlags HueListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Without the enabled flag the view passes over the row, and the delegate draws it greyed.
  if (!Applicable(HueAt(index.row()))) return Qt::ItemNeverHasChildren;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace tarvelin
