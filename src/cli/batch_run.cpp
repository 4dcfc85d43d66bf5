// SPDX-License-Identifier: MIT
#include "cli/batch_run.h"

#include <exception>

#include "base/error.h"
#include "base/work_threads.h"
#include "cli/picture_output.h"
#include "cli/rendered_picture.h"

namespace tarvelin {

namespace {

// Each item is rendered under its own copy of the options, with its two file names put in, and
// ends as a string: empty for a written picture, else the message. RunBatch has the work callback
// fill one slot per item and the report callback read that slot back.
BatchOutcome RenderItem(const BatchItem& item, RenderOptions options, const RenderInputs& inputs,
                        PictureFormat format) {
  options.item_file = item.input;
  options.out_file = item.output;
  // Nothing may leave a worker thread: every failure becomes that item's outcome.
  try {
    WritePicture(RenderPicture(options, inputs), options.out_file, format, options.alpha);
    return "";
  } catch (const Error& error) {
    return FormatErrorMessage(error.what());
  } catch (const std::exception& error) {
    return FormatErrorMessage(error.what());
  }
}

}  // namespace

void RunBatch(const std::vector<BatchItem>& items, const RenderOptions& render,
              const RenderInputs& inputs, PictureFormat format, int jobs,
              const std::function<void(std::size_t, const BatchOutcome&)>& report) {
  // Sized before any thread starts, so that each worker assigns its own element and the vector
  // never reallocates under them.
  std::vector<BatchOutcome> outcomes(items.size());
  RunInOrder(
      items.size(), jobs,
      [&](std::size_t i) { outcomes[i] = RenderItem(items[i], render, inputs, format); },
      [&](std::size_t i) { report(i, outcomes[i]); });
}

}  // namespace tarvelin
