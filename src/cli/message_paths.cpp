// SPDX-License-Identifier: MIT
#include "cli/message_paths.h"

#include <cstdint>
#include <filesystem>

#include "base/utf8_path.h"

namespace tarvelin {

namespace {

// The length of the well-formed UTF-8 sequence that starts text, or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
  // Goes through an unsigned type because char may be signed, which would make bytes from 0x80 up
  // negative in the comparisons below. The text must not be empty, as byte 0 is read at once.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  std::uint32_t min_code = 0;
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are not accepted as leads: they could only encode codes below 0x80, which take
  // one byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    min_code = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    min_code = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    min_code = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82 AC
  // gives 0x2, then 0x82, then 0x20AC.
  std::uint32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // Refuses codes written longer than needed, such as E0 80 80, and those past the Unicode range,
  // such as F4 90 80 80, which is 0x110000.
  return code < min_code || code > 0x10FFFF || surrogate ? 0 : length;
}

bool IsControl(std::uint32_t first, std::uint32_t second) {
  // Tab and carriage return count as control characters here; only the line feed passes.
  if (first < 0x20) return first != '\n';
  if (first == 0x7F) return true;
  // U+0080..U+009F, which some terminals obey like the escape character.
  return first == 0xC2 && second >= 0x80 && second <= 0x9F;
}

void AppendEscaped(std::string& out, std::string_view bytes) {
  constexpr char kHex[] = "0123456789abcdef";
  for (const char c : bytes) {
    const auto value = static_cast<std::uint8_t>(c);
    out += "\\x";
    out += kHex[value >> 4];
    out += kHex[value & 0xF];
  }
}

}  // namespace

std::string AbsolutePath(const std::string& path) {
  if (path.empty()) return path;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(Utf8Path(path), error);
  return error ? path : absolute.string();
}

std::string TerminalText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    // A bad sequence gives up just its first byte, so reading resumes at the next one, and the
    // loop moves on by at least one byte each time.
    const std::string_view unit = text.substr(0, length == 0 ? 1 : length);
    const auto first = static_cast<std::uint8_t>(unit[0]);
    const std::uint32_t second = unit.size() > 1 ? static_cast<std::uint8_t>(unit[1]) : 0;
    if (length == 0 || IsControl(first, second)) {
      AppendEscaped(out, unit);
    } else {
      out += unit;
    }
    text.remove_prefix(unit.size());
  }
  return out;
}

}  // namespace tarvelin
