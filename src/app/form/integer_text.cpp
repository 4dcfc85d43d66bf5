// SPDX-License-Identifier: MIT
#include "app/form/integer_text.h"

#include "base/error.h"

namespace tarvelin {

std::int32_t StrToInt(const QString& text) {
  // Empty text and values beyond int's range also clear ok, so "2147483648" throws.
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok) throw Error("'" + text.toStdString() + "' is not a valid integer value");
  return value;
}

}  // namespace tarvelin
