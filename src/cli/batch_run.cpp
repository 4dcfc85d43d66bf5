// SPDX-License-Identifier: MIT
#include "cli/batch_run.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "base/error.h"
#include "cli/picture_output.h"
#include "cli/rendered_picture.h"

namespace tarvelin {

namespace {

BatchOutcome RenderItem(const BatchItem& item, RenderOptions options, PictureFormat format) {
  options.item_file = item.input;
  options.out_file = item.output;
  // Nothing may leave a worker thread: every failure becomes that item's outcome.
  try {
    WritePicture(RenderPicture(options), options.out_file, format, options.alpha);
    return "";
  } catch (const Error& error) {
    return FormatErrorMessage(error.what());
  } catch (const std::exception& error) {
    return FormatErrorMessage(error.what());
  }
}

}  // namespace

void RunBatch(const std::vector<BatchItem>& items, const RenderOptions& render,
              PictureFormat format, int jobs,
              const std::function<void(std::size_t, const BatchOutcome&)>& report) {
  std::vector<std::optional<BatchOutcome>> outcomes(items.size());
  std::mutex mutex;
  std::condition_variable finished;
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < items.size(); i = next++) {
      BatchOutcome outcome = RenderItem(items[i], render, format);
      const std::lock_guard lock(mutex);
      outcomes[i] = std::move(outcome);
      finished.notify_one();
    }
  };
  // The calling thread only reports, so that progress shows with one job too.
  const std::size_t thread_count =
      std::min(static_cast<std::size_t>(std::max(jobs, 1)), items.size());
  std::vector<std::jthread> threads;
  for (std::size_t t = 0; t < thread_count; ++t) threads.emplace_back(work);
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return outcomes[i].has_value(); });
    const BatchOutcome outcome = *outcomes[i];
    lock.unlock();
    report(i, outcome);
  }
}

}  // namespace tarvelin
