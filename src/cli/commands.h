// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tarvelin {

// Each subcommand takes the arguments after its name and returns the exit status.
// Errors of the core reach RunCli, which prints them as the error box would.
using CommandArgs = std::vector<std::string>;

int ShadesCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int DecodeCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int HuesCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int RenderCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int CheckCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int GumpCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int BatchCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int SheetCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int HueSheetCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace tarvelin
