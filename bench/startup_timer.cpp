// SPDX-License-Identifier: MIT
// Usage: startup_timer PROGRAM [ARGUMENT...]
// Starts PROGRAM on the X display and prints, in milliseconds, how long it took
// until its first top-level window was mapped and until the program had drawn
// into that window (its first frame), then the window's width and height; ends
// the program. Run on a screen without a window manager (Xvfb), so that
// top-level windows are the root's children.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

extern char** environ;

namespace {

// Long enough for any start on a loaded machine; a program that draws nothing
// must not hang the benchmark.
constexpr int kTimeoutMs = 20000;

using Clock = std::chrono::steady_clock;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The next event, or null once the deadline has passed or the connection broke.
xcb_generic_event_t* NextEvent(xcb_connection_t* x, Clock::time_point deadline) {
  for (;;) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(x)) return event;
    if (xcb_connection_has_error(x)) return nullptr;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return nullptr;
    pollfd wait{xcb_get_file_descriptor(x), POLLIN, 0};
    poll(&wait, 1, static_cast<int>(left));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "startup_timer: no X display\n");
    return 1;
  }
  const Reply<xcb_damage_query_version_reply_t> damage_version(
      xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr), &std::free);
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
  if (!damage_version || damage == nullptr || !damage->present) {
    std::fprintf(stderr, "startup_timer: the X server has no DAMAGE extension\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  const auto start = Clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
    std::fprintf(stderr, "startup_timer: cannot start %s\n", argv[1]);
    return 1;
  }
  const auto deadline = start + std::chrono::milliseconds(kTimeoutMs);
  xcb_window_t shown = XCB_NONE;
  double mapped_ms = 0;
  int result = 1;
  while (xcb_generic_event_t* event = NextEvent(x, deadline)) {
    const Reply<xcb_generic_event_t> owned(event, &std::free);
    const int type = event->response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
      // Followed from its creation: the program draws only after the window is
      // mapped and exposed, so no drawing is missed.
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      if (created->override_redirect) continue;
      xcb_damage_create(x, xcb_generate_id(x), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      xcb_flush(x);
    } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      if (map->override_redirect) continue;  // menus and tooltips, not the window
      mapped_ms = MillisecondsSince(start);
      shown = map->window;
    } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && shown != XCB_NONE) {
      const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      if (drawn->drawable != shown) continue;
      const double drawn_ms = MillisecondsSince(start);
      const Reply<xcb_get_geometry_reply_t> geometry(
          xcb_get_geometry_reply(x, xcb_get_geometry(x, shown), nullptr), &std::free);
      std::printf("%.1f %.1f %d %d\n", mapped_ms, drawn_ms, geometry ? geometry->width : 0,
                  geometry ? geometry->height : 0);
      result = 0;
      break;
    }
  }
  if (result != 0) std::fprintf(stderr, "startup_timer: %s showed no drawn window\n", argv[1]);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  xcb_disconnect(x);
  return result;
}
