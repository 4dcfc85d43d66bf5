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
int DressCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int WearablesCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int ItemCheckCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int PutGumpCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int PutGumpsCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int CompactCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

// The two commands that draw text, with Qt Gui. sheet_command.cpp and
// hue_sheet_command.cpp define them for tarvelin-cli-sheets and the tests;
// sheet_helper_commands.cpp defines them for tarvelin-cli, which links no Qt and
// runs them in tarvelin-cli-sheets, so that its other commands start faster.
int SheetCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int HueSheetCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace tarvelin
