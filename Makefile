# Quillet: `make run` plays the game, `make test` runs the whole suite.
BUILD  ?= build
CONFIG ?= Release
JOBS   ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test debug asan asan-test bench deb gallery clean replays fuzz fuzz-build fuzz-short soak soak-short perf

# The fuzzing build: clang, libFuzzer, ASan and UBSan, in a directory of its own.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_CI_SECONDS ?= 20
SOAK_FRAMES ?= 100000
SOAK_CI_FRAMES ?= 3000

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(CONFIG) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/quillet

# The CI run: a build with warnings as errors (the layering check is part of every build), a
# short soak and every fuzz target for $(FUZZ_CI_SECONDS) s (all at once) in the clang build,
# every suite, then the suites that play the game (engine, objects, levels, replays) again
# under the sanitizers: once without a display and once with one (Xvfb), since system
# libraries behave differently when DISPLAY is set.
SANITIZED_SUITES = test_engine test_GameObjects test_Levels level-play level-route quillet
LSAN = suppressions=$(CURDIR)/tests/lsan.supp
SANITIZED_RUN = cd build-asan && for t in test_engine test_GameObjects test_Levels; do \
	  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LSAN_OPTIONS=$(LSAN) ./$$t --gtest_brief=1 || exit 1; done && \
	  LSAN_OPTIONS=$(LSAN) ctest --output-on-failure -j $(JOBS) -L replay
test:
	@$(MAKE) build CMAKE_FLAGS="-DQUILLET_WERROR=ON $(CMAKE_FLAGS)"
	@$(MAKE) fuzz-build
	@bash scripts/soak.sh $(SOAK_CI_FRAMES) $(FUZZ_BUILD)
	@bash scripts/fuzz.sh $(FUZZ_CI_SECONDS) $(FUZZ_BUILD)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) configure BUILD=build-asan CONFIG=Debug CMAKE_FLAGS="-DQUILLET_SANITIZE=ON -DQUILLET_WERROR=ON"
	cmake --build build-asan -j $(JOBS) --target $(SANITIZED_SUITES)
	env -u DISPLAY -u WAYLAND_DISPLAY sh -c '$(SANITIZED_RUN)'
	xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" sh -c 'echo "[sanitizers] again with DISPLAY=$$DISPLAY" && $(SANITIZED_RUN)'

# Re-makes every replay from its route file (tests/replays/**/*.route).
replays: build
	@for r in $$(find tests/replays -name '*.route' | sort); do ./$(BUILD)/level-route $$r || exit 1; done

fuzz-build: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) --target fuzz_targets level-soak -j $(JOBS)

fuzz: fuzz-build
	@bash scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZ_BUILD)

fuzz-short: fuzz-build
	@bash scripts/fuzz.sh $(FUZZ_CI_SECONDS) $(FUZZ_BUILD)

# The sanitizer build of the fuzzing targets plays the soak too.
soak: fuzz-build
	@bash scripts/soak.sh $(SOAK_FRAMES) $(FUZZ_BUILD)

soak-short: fuzz-build
	@bash scripts/soak.sh $(SOAK_CI_FRAMES) $(FUZZ_BUILD)

# The benchmark under Xvfb: the game against a bare SDL window (scripts/perf.sh for its knobs).
perf: build
	@bash scripts/perf.sh $(BUILD)

debug:
	@$(MAKE) build BUILD=build-debug CONFIG=Debug

asan:
	@$(MAKE) build BUILD=build-asan CONFIG=Debug CMAKE_FLAGS=-DQUILLET_SANITIZE=ON

asan-test: asan
	cd build-asan && ctest --output-on-failure -j $(JOBS)

bench:
	@$(MAKE) build CMAKE_FLAGS=-DQUILLET_BENCH=ON
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# The Debian packages, built by dpkg-buildpackage from a clean copy of the checkout, its test
# suite included (scripts/make-deb.sh): quillet_<version>_<arch>.deb and quillet-data_<version>_all.deb
# in this directory, the rest (.changes, .buildinfo, debug symbols, the build's log) in $(BUILD)/deb.
deb: deps
	@rm -rf $(BUILD)/deb
	@JOBS=$(JOBS) bash scripts/make-deb.sh $(BUILD)/deb >/dev/null
	@cp $(BUILD)/deb/quillet_*.deb $(BUILD)/deb/quillet-data_*.deb .
	@ls quillet_*.deb quillet-data_*.deb

# docs/levels/: every level whole and its set piece, drawn again where a level changed.
gallery: build
	@cmake --build $(BUILD) --target gallery

clean:
	rm -rf build build-debug build-asan $(FUZZ_BUILD)
