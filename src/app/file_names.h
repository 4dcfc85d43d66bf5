// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>

namespace tarvelin {

// The name the core reads and writes the file by, for a name from Qt (a
// dialog, a drop, the settings), which may spell its separators either way:
// in the program's encoding and with the system's own separators, so that
// the core's messages name the file as the system writes it and the same file
// has the same name however it reached the window.
std::string CoreFileName(const QString& name);

// The name Qt shows and takes for a file the core names.
QString QtFileName(const std::string& name);

// A name as the user reads it: with the system's own separators.
QString ShownFileName(const QString& name);

// The folder of the file the core names, with its closing separator, as a
// dialog starts in it; "" for a name without a folder.
QString FolderOfFile(const std::string& name);

// The name of the file the core names without its folder and with its last
// extension replaced by extension, as a dialog proposes it.
QString RenamedFile(const std::string& name, const std::string& extension);

}  // namespace tarvelin
