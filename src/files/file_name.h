// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tarvelin {

// The parts of a file name, "/" being the separator, and on Windows "\" too.

// From the last "." to the end, when that "." comes after the last separator; else "".
std::string ExtractFileExt(const std::string& name);
// Everything up to and including the last separator; "" when there is none.
std::string ExtractFilePath(const std::string& name);
// Everything after the last separator.
std::string ExtractFileName(const std::string& name);
// text with A-Z as a-z, for extensions compared without regard to case.
std::string LowercaseAscii(std::string text);
// name with its extension replaced by extension, or extension appended when it has none.
std::string ChangeFileExt(const std::string& name, const std::string& extension);

}  // namespace tarvelin
