# Entry points; see README.md.
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

.PHONY: build test test-asan bench play bootstrap clean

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
	rm -rf build build-asan build-bench
