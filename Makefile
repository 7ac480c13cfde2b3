# Entry points; see README.md.
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

.PHONY: build test test-asan bench play bootstrap clean test-clang fuzz fuzz-build fuzz-replay

bootstrap:
	scripts/bootstrap

# Order-only: the packages must be there before the first configure, but
# running bootstrap does not make the configuration out of date.
build/CMakeCache.txt: | bootstrap
	cmake -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: bootstrap build/CMakeCache.txt
	cmake --build build -j $(JOBS)

test: bootstrap
	$(MAKE) build
	cd build && ctest --output-on-failure -j $(JOBS)
	@if command -v clang++ >/dev/null; then $(MAKE) fuzz-replay; else echo "test: clang++ missing, fuzz corpus replay skipped"; fi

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
	rm -rf build build-asan build-bench build-clang build-fuzz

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
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
FUZZ_ENV := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

build-fuzz/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASHGROVE_TESTS=OFF \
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
