// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/batch_plan.h"
#include "cli/render_options.h"
#include "cli/rendered_picture.h"

namespace tarvelin {

// How one item of a batch ended: "" when it was written, else the message.
using BatchOutcome = std::string;

// Renders and writes every item on `jobs` threads with the render options of
// `render` (its files replaced by each item's) and the inputs read for them,
// in format, and calls report with each item's index and outcome, on the
// calling thread and in item order, as soon as that item and all before it are
// done (RunInOrder). The threads share only read-only inputs; each render owns
// its pictures.
void RunBatch(const std::vector<BatchItem>& items, const RenderOptions& render,
              const RenderInputs& inputs, PictureFormat format, int jobs,
              const std::function<void(std::size_t, const BatchOutcome&)>& report);

}  // namespace tarvelin
