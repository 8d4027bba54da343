# The user's commands. `make play` plays the game, `make test` checks the formatting and runs every test.
.PHONY: play test build bench soak tsan fuzz format check-format clean deps package install web \
        test-web web-deps

JOBS ?= $(shell nproc)
BUILD_DIR := build
TEST_DIR := build-test
SOURCES = $(shell find app bench engine game sdk tests tools web \( -name '*.cpp' -o -name '*.h' \))

deps:
	@bash scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DSLIDEGATE_WERROR=ON -DSLIDEGATE_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The game for a phone's browser, in build-web/ (index.html, slidegate.js, slidegate.wasm and the
# packed assets), with Debian's emscripten. The sound clips come from the desktop's sound tool.
WEB_DIR := build-web
web-deps:
	@bash scripts/install-web-deps

web: deps web-deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DSLIDEGATE_WERROR=ON -DSLIDEGATE_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target generated_sounds
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S web -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=Release \
	  -DSOUNDS_DIR=$(CURDIR)/$(BUILD_DIR)/generated-assets >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_DIR) -j $(JOBS)

# Plays the web build in headless Chromium by touch, on a phone's screen; pictures in
# build-web/test-shots/.
test-web: web
	@node web/test/play.mjs $(WEB_DIR)

# A Debian package (build/slidegate_*.deb) of the installed layout.
package: build
	@cd $(BUILD_DIR) && cpack

# Installs into PREFIX (default /usr/local).
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

play: build
	@$(BUILD_DIR)/slidegate play

test: deps check-format
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DSLIDEGATE_WERROR=ON -DSLIDEGATE_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSLIDEGATE_WERROR=ON -DSLIDEGATE_TESTS=OFF -DSLIDEGATE_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS) --target slidegate_bench
	@build-bench/slidegate_bench

# 10,000 level restarts with the resident memory sampled; fails when it grows past its bound.
soak: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSLIDEGATE_WERROR=ON -DSLIDEGATE_TESTS=OFF -DSLIDEGATE_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS) --target slidegate_bench
	@build-bench/slidegate_bench --benchmark_filter=BM_RestartSoak | tee build-bench/soak.txt
	@! grep -q "ERROR OCCURRED" build-bench/soak.txt

# The tests that run threads (the seconds clock, the SDKs' main-thread continuations, the store
# under another program's lock) under ThreadSanitizer.
tsan: deps
	@cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DSLIDEGATE_WERROR=ON -DSLIDEGATE_TSAN=ON >/dev/null
	@cmake --build build-tsan -j $(JOBS) --target test_game_frame test_engine_store test_sdk
	@cd build-tsan && ctest --output-on-failure -j $(JOBS) -R '^(Game|Sqlite|KilledWriter|WriteOrSkip|MainThread|Records)'

# The fuzz targets (clang, AddressSanitizer and UBSan) for level files with the solver, the
# progress record, remote-config answers and runner scripts, each run for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
fuzz: deps
	@cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSLIDEGATE_WERROR=ON -DSLIDEGATE_SANITIZE=ON -DSLIDEGATE_FUZZ=ON -DSLIDEGATE_TESTS=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_level fuzz_record fuzz_remote_config fuzz_sim_script
	@tests/fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

format:
	@clang-format -i $(SOURCES)

# Fails, naming each file and line, when a source is not in the committed style.
check-format:
	@clang-format --dry-run --Werror $(SOURCES) || { echo "run 'make format' to fix the style" >&2; exit 1; }

clean:
	@rm -rf $(BUILD_DIR) $(TEST_DIR) $(WEB_DIR) build-bench build-tsan build-fuzz
