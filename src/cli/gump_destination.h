// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cli/put_options.h"
#include "cli/rendered_picture.h"
#include "gumps/write/gump_put.h"

namespace tarvelin {

// Where put-gump and put-gumps write an item: the client folder's gump art
// (GumpPut), or with --external DIR/ExternalImages/gumps/<id>.png.
class GumpDestination {
 public:
  // Reads the hue table of the render options, and opens the client folder's
  // gump art for putting (GumpPut's errors) unless --external is given.
  explicit GumpDestination(const PutOptions& options);

  // Exports item_file in the render state of the options, as render does,
  // and writes it as gump id. Returns the line that reports it. Raises "Gump
  // ids are 0..65535, not <id>", the item reader's errors and the put's.
  std::string Put(std::int64_t id, const std::string& item_file);

  // The line that says where the backups are; "" when none was made.
  std::string BackupLine() const;

 private:
  RenderOptions render_;
  RenderInputs inputs_;
  std::optional<std::string> external_;
  std::unique_ptr<GumpPut> put_;
};

}  // namespace tarvelin
