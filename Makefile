# Two commands for a newcomer: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run client-demo test test-asan bench bench-startup fuzz screenshot translations install package windows-deps windows windows-screenshot windows-test clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/tarvelin

# The window on a test client folder made from the built-in bodies (scripts/client-demo).
client-demo: build
	scripts/client-demo $(BUILD)/test-client

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The core's tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVELIN_SANITIZE=ON -DTARVELIN_APP=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# Each benchmark repeated, the repetitions of all of them interleaved at random so
# that ours and its peers share the machine's moods; only medians and spreads shown.
BENCH_REPETITIONS ?= 5
BENCH_FLAGS ?= --benchmark_repetitions=$(BENCH_REPETITIONS) --benchmark_min_time=0.1 \
	--benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b $(BENCH_FLAGS) || exit 1; done

# The window's start-up beside a minimal Qt main window's, under Xvfb.
bench-startup: build
	@scripts/bench-startup $(BUILD)

# Runs each fuzz target for FUZZ_SECONDS (default 60).
FUZZ_SECONDS ?= 60
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELIN_FUZZ=ON -DTARVELIN_APP=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@scripts/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

screenshot: build
	@scripts/screenshot $(BUILD)/bin/tarvelin docs/screenshot.png --language cs
	@scripts/screenshot $(BUILD)/bin/tarvelin docs/screenshot_en.png --language en
	@scripts/demo-hues $(BUILD)/demo-hues.mul
	@xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
	  $(BUILD)/bin/tarvelin-hue-browser-shot $(BUILD)/demo-hues.mul assets/samples/tunic.bmp docs/hue_browser.png
	@xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
	  $(BUILD)/bin/tarvelin-game-view-shot $(BUILD)/demo-hues.mul assets/samples/tunic.bmp docs/game_view.png
	@$(BUILD)/bin/tarvelin-test-client $(BUILD)/test-client >/dev/null
	@xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
	  $(BUILD)/bin/tarvelin-client-bodies-shot $(BUILD)/test-client assets/samples/vest.bmp docs/client_bodies.png
	@xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
	  $(BUILD)/bin/tarvelin-dress-shot $(BUILD)/test-client assets/samples/tunic.bmp docs/dressed_paperdoll.png

# Refreshes translations/tarvelin_en.ts from the window's sources: texts that are
# new come in unfinished, for a translator to fill in (the window's tests fail
# until none is); texts no longer used go.
translations: configure
	@cmake --build $(BUILD) --target translations

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

# A Debian package of the programs, the icon and the desktop entry, in $(BUILD)/package/.
package: build
	cd $(BUILD) && cpack

# The programs cross-built for 64-bit Windows, packed as
# $(WINDOWS_BUILD)/tarvelin-<version>-windows-x86_64.zip. The libraries that Debian
# has no Windows build of are built from its source packages once per version,
# into $(WINDOWS_CACHE), outside the clone.
WINDOWS_BUILD ?= build-windows
WINDOWS_CACHE ?= /var/cache/tarvelin-windows
WINDOWS_PREFIXES = $(WINDOWS_BUILD)/dependency-prefixes
WINDOWS_FLAGS = -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	-DCMAKE_PREFIX_PATH="$$(cat $(WINDOWS_PREFIXES))" \
	-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
	-DTARVELIN_BENCH=OFF
windows-deps:
	@scripts/install-windows-deps
	@mkdir -p $(WINDOWS_BUILD)
	@JOBS=$(JOBS) scripts/build-windows-deps $(WINDOWS_CACHE) $(WINDOWS_PREFIXES)

windows: windows-deps
	@cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELIN_TESTS=OFF \
	  $(WINDOWS_FLAGS) >/dev/null
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target all windows-zip

# The Windows window beside its hue browser, under Wine on a virtual screen
# (docs/windows.png): Windows' own drawing of the fonts, the diacritics and the
# layout.
windows-screenshot: export WINEPREFIX = $(abspath $(WINDOWS_BUILD))/wine
windows-screenshot: export WINEDEBUG = -all
windows-screenshot: windows
	@scripts/demo-hues $(WINDOWS_BUILD)/demo-hues.mul
	@mkdir -p "$$WINEPREFIX"
	@xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
	  wine $(WINDOWS_BUILD)/bin/tarvelin-hue-browser-shot.exe $(WINDOWS_BUILD)/demo-hues.mul \
	  assets/samples/tunic.bmp docs/windows.png

# The core's and the CLI's tests cross-built for Windows and run under Wine (the
# build lists the tests under it too), in a Wine prefix of their own. Its
# server is started, and the prefix made, after the build and just before the
# tests, and the server is kept running meanwhile: many first processes at once
# on a server that is starting once left one hanging and once failed one
# silently. Wine's own errors stay on, so that a test Wine could not start
# says why. A test that hangs fails after two minutes instead of holding the run.
WINDOWS_TEST_BUILD ?= build-windows-test
windows-test: export WINEPREFIX = $(abspath $(WINDOWS_TEST_BUILD))/wine
windows-test: export WINEDEBUG = fixme-all
windows-test: export QT_QPA_PLATFORM = offscreen
windows-test: windows-deps
	@cmake -S . -B $(WINDOWS_TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_CROSSCOMPILING_EMULATOR=wine $(WINDOWS_FLAGS) >/dev/null
	@cmake --build $(WINDOWS_TEST_BUILD) -j $(JOBS)
	@wineserver -k 2>/dev/null || true
	@mkdir -p "$$WINEPREFIX"
	@wineserver -p30
	@wineboot -i 2>/dev/null
	@wine $(WINDOWS_TEST_BUILD)/bin/base_tests.exe --gtest_list_tests >/dev/null
	cd $(WINDOWS_TEST_BUILD) && ctest --output-on-failure --timeout 120 -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WINDOWS_BUILD) $(WINDOWS_TEST_BUILD)

# Draws the bodies, their previews, the menu pictures, the icon and the sample
# items again; the results are committed, so this is needed only to change them.
.PHONY: assets
assets: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/tarvelin-assets $(CURDIR)
