# Entry points; see README.md.
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

.PHONY: build test test-desktop test-quick test-asan bench play bootstrap clean test-clang fuzz fuzz-build fuzz-replay \
        bootstrap-web web test-web serve-web

bootstrap:
	scripts/bootstrap

# Order-only: the packages must be there before the first configure, but
# running bootstrap does not make the configuration out of date.
# CMAKE_ARGS: more options for the first configure (.ci/run sets a few).
CMAKE_ARGS ?=
build/CMakeCache.txt: | bootstrap
	cmake -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS)

build: bootstrap build/CMakeCache.txt
	cmake --build build -j $(JOBS)

# The desktop suite, the fuzz corpus replay and the browser test build and run
# side by side (each sub-make's output is shown whole when it ends).
test: bootstrap
	$(MAKE) --no-print-directory --output-sync=target -j 3 test-desktop \
	  $(if $(shell command -v clang++),fuzz-replay,) $(if $(shell command -v emcc),test-web,)
	@command -v clang++ >/dev/null || echo "test: clang++ missing, fuzz corpus replay skipped"
	@command -v emcc >/dev/null || echo "test: Emscripten missing, the browser build's test skipped"

test-desktop: build
	cd build && ctest --output-on-failure -j $(JOBS)

# Every test not labelled slow (see tests/CMakeLists.txt): the loop after a change.
test-quick: bootstrap
	$(MAKE) build
	cd build && ctest --output-on-failure -j $(JOBS) -LE slow

test-asan: bootstrap
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DASHGROVE_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: bootstrap
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DASHGROVE_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target ashgrove_bench
	build-bench/bench/ashgrove_bench

play: bootstrap
	$(MAKE) build
	build/ashgrove

clean:
	rm -rf build build-asan build-bench build-clang build-fuzz build-web

# The whole suite built with clang.
test-clang: bootstrap
	CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build build-clang -j $(JOBS)
	cd build-clang && ctest --output-on-failure -j $(JOBS)

# libFuzzer harnesses (document reader, whole load path, design-data reader)
# with AddressSanitizer and UndefinedBehaviorSanitizer, in their own build.
# `make fuzz` fuzzes each for FUZZ_SECONDS; new inputs go to
# build-fuzz/corpus-<name>, failures to build-fuzz/<name>-crash-*; copy a
# failing input to tests/fuzz/corpus/<name>/ once fixed, so the replay in
# `make test` keeps it.
FUZZ_SECONDS ?= 60
FUZZERS := document load design
# Compiled without optimisation (half the build time; the replay takes
# seconds either way) and with line tables for the sanitizers' reports; for
# long fuzzing runs configure build-fuzz afresh with FUZZ_OPT=-O1.
FUZZ_OPT ?= -O0 -gline-tables-only
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer \
  $(FUZZ_OPT) -DNDEBUG
FUZZ_ENV := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

build-fuzz/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE= -DASHGROVE_TESTS=OFF \
	  -DASHGROVE_FUZZ=ON "-DCMAKE_C_FLAGS=$(FUZZ_FLAGS)" "-DCMAKE_CXX_FLAGS=$(FUZZ_FLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"

fuzz-build: bootstrap build-fuzz/CMakeCache.txt
	cmake --build build-fuzz -j $(JOBS) $(addprefix --target fuzz_,$(FUZZERS))

# Each harness once over every input of its corpus (the design-data harness
# also over the shipped table): no fuzzing, seconds.
fuzz-replay: fuzz-build
	$(FUZZ_ENV) build-fuzz/tests/fuzz/fuzz_document tests/fuzz/corpus/document/*
	$(FUZZ_ENV) build-fuzz/tests/fuzz/fuzz_load tests/fuzz/corpus/load/*
	$(FUZZ_ENV) build-fuzz/tests/fuzz/fuzz_design tests/fuzz/corpus/design/* resources/gde_data.json

fuzz: fuzz-build
	@for f in $(FUZZERS); do \
	  mkdir -p build-fuzz/corpus-$$f; \
	  $(FUZZ_ENV) build-fuzz/tests/fuzz/fuzz_$$f -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build-fuzz/$$f- \
	    build-fuzz/corpus-$$f tests/fuzz/corpus/$$f || exit 1; \
	done

# The browser build (see README "In a browser"): Debian's Emscripten compiles
# the same sources into build-web/index.html, .js, .wasm and .data, offline.
# Its packages and sources come from scripts/bootstrap-web; `make clean` keeps
# those sources (build-web-deps/).
WEB_JOBS ?= 6
WEB_PORT ?= 8080
bootstrap-web:
	scripts/bootstrap-web

# The same CMakeLists.txt as the desktop's, configured with emcmake: the
# same layer libraries, src/app/web in place of src/app/desktop.
build-web/CMakeCache.txt: | bootstrap-web
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release

web: bootstrap-web build-web/CMakeCache.txt
	NODE_PATH=/usr/share/nodejs cmake --build build-web -j $(WEB_JOBS) --target ashgrove
	node tools/web-package.mjs build-web build-web/site

# Serves the page on 127.0.0.1 and plays each case of tools/web-test/cases/
# in Debian's Chromium (headless) as a phone; screenshots land in
# build-web/screenshots/. WEB_CASES=WORD plays only the cases named so.
test-web: web
	node tools/web-test/test-web.mjs build-web $(WEB_CASES)

# The installable site with its compressed files and cache headers, as a
# phone gets it (a phone on the same network needs HTTPS for the install).
serve-web: web
	node tools/web-serve.mjs build-web/site $(WEB_PORT)
