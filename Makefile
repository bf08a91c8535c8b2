# Thin wrapper over CMake. `make run` starts Varnok, `make test` builds and passes the tests.
# Both install what is missing on Debian 12 first (apt-get; sudo when not root).

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
CMAKE_ARGS ?=
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

PACKAGES := cmake ninja-build g++ ccache libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic xvfb xauth \
            dpkg-dev libgif-dev qt6-l10n-tools lintian xdg-utils libfile-mimeinfo-perl \
            shared-mime-info qt6-charts-dev libqt6opengl6-dev \
            qt6-svg-dev
FUZZ_PACKAGES := clang libclang-rt-14-dev

.PHONY: all deps build run test sanitize bench fuzz clean package install translations

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

# Starts the desktop application; on a machine without a display it runs under xvfb-run.
run: build
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then ./$(BUILD)/varnok; \
	else echo "No display: starting Varnok under xvfb-run"; xvfb-run -a ./$(BUILD)/varnok; fi

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j2
	@$(MAKE) --no-print-directory package
	packaging/check-package.sh $(BUILD)/varnok_*.deb

# The Debian package (build/varnok_VERSION_ARCH.deb); install it with
# apt-get install ./build/varnok_*.deb
package: build
	@rm -f $(BUILD)/varnok_*.deb
	cd $(BUILD) && cpack -G DEB

# Brings new and changed texts of the sources into i18n/varnok_en.ts; translate what it marks
# unfinished there (for example with Qt Linguist) and commit the file.
translations:
	i18n/lupdate.sh i18n/varnok_en.ts

# Installs into PREFIX (default /usr/local): make install PREFIX=$$HOME/.local
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer (benchmarks left out).
sanitize: deps
	@[ -f $(ASAN_BUILD)/build.ninja ] || cmake -S . -B $(ASAN_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=Debug -DVARNOK_SANITIZE=ON -DVARNOK_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD) --output-on-failure -j2

bench: build
	./$(BUILD)/varnok-bench $(BENCH_ARGS)

# Fuzzes the maze file readers and the mouse protocol's line handling, each for FUZZ_SECONDS,
# with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer: a clang build of the same
# CMake libraries in $(FUZZ_BUILD), so the fuzzers link whatever the libraries need. New inputs go
# to $(FUZZ_BUILD)/corpus-*; a crashing input is saved as fuzz/crash-* (maze files) or
# fuzz/protocol-crash-* (the protocol); add it to the committed corpus once mended.
FUZZERS := maze-file-fuzzer mouse-protocol-fuzzer

fuzz:
	@$(MAKE) --no-print-directory deps PACKAGES="$(FUZZ_PACKAGES)"
	@[ -f $(FUZZ_BUILD)/build.ninja ] || CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_FUZZ=ON -DVARNOK_GUI=OFF -DVARNOK_BENCH=OFF \
	  $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) --target $(FUZZERS)
	@mkdir -p $(FUZZ_BUILD)/corpus-maze $(FUZZ_BUILD)/corpus-protocol
	./$(FUZZ_BUILD)/fuzz/maze-file-fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	  -dict=fuzz/maze.dict -artifact_prefix=fuzz/ -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus-maze fuzz/corpus
	./$(FUZZ_BUILD)/fuzz/mouse-protocol-fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=8192 \
	  -dict=fuzz/protocol.dict -artifact_prefix=fuzz/protocol- -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus-protocol fuzz/protocol-corpus

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
