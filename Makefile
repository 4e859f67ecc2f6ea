# Quillet: `make run` plays the game, `make test` runs the whole suite.
BUILD  ?= build
CONFIG ?= Release
JOBS   ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test debug asan asan-test bench deb gallery clean replays

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(CONFIG) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/quillet

# The CI run: warnings as errors, the layering check (part of every build), every suite, then the suites that play
# the game (engine, objects, levels, replays) again under the sanitizers.
SANITIZED_SUITES = test_engine test_GameObjects test_Levels level-play level-route quillet
LSAN = suppressions=$(CURDIR)/tests/lsan.supp
test:
	@$(MAKE) build CMAKE_FLAGS="-DQUILLET_WERROR=ON $(CMAKE_FLAGS)"
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) configure BUILD=build-asan CONFIG=Debug CMAKE_FLAGS="-DQUILLET_SANITIZE=ON -DQUILLET_WERROR=ON"
	cmake --build build-asan -j $(JOBS) --target $(SANITIZED_SUITES)
	cd build-asan && for t in test_engine test_GameObjects test_Levels; do \
	  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LSAN_OPTIONS=$(LSAN) ./$$t --gtest_brief=1 || exit 1; done
	cd build-asan && LSAN_OPTIONS=$(LSAN) ctest --output-on-failure -j $(JOBS) -L replay

# Re-makes every replay from its route file (tests/replays/**/*.route).
replays: build
	@for r in $$(find tests/replays -name '*.route' | sort); do ./$(BUILD)/level-route $$r || exit 1; done

debug:
	@$(MAKE) build BUILD=build-debug CONFIG=Debug

asan:
	@$(MAKE) build BUILD=build-asan CONFIG=Debug CMAKE_FLAGS=-DQUILLET_SANITIZE=ON

asan-test: asan
	cd build-asan && ctest --output-on-failure -j $(JOBS)

bench:
	@$(MAKE) build CMAKE_FLAGS=-DQUILLET_BENCH=ON
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# The Debian package, made from the build tree: quillet_<version>_<arch>.deb in this directory.
deb: build
	@rm -rf $(BUILD)/deb
	@cd $(BUILD) && cpack -G DEB -B $(CURDIR)/$(BUILD)/deb >/dev/null
	@mv $(BUILD)/deb/quillet_*.deb .
	@ls quillet_*.deb

# docs/levels/: every level whole and its set piece, drawn again where a level changed.
gallery: build
	@cmake --build $(BUILD) --target gallery

clean:
	rm -rf build build-debug build-asan
