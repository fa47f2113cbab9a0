# These commands do all set-up on a fresh Debian machine:
#   make run   installs what is missing, builds and runs the program on the demo data
#   make test  installs what is missing, builds and runs all tests
#   make fuzz  installs clang, builds the fuzz targets and runs each for FUZZ_SECONDS
#   make deb   installs the Debian tools and builds the package in build-deb/
BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
BUILD_DEB  ?= build-deb
DEB_STAND  ?=
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all deps test-deps fuzz-deps deb-deps build run test test-asan fuzz deb bench format clean

all: build

deps:
	scripts/install-deps

test-deps:
	scripts/install-deps --test

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: test-deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	scripts/run-demo $(BUILD)

test: build
	scripts/run-tests $(BUILD)

$(BUILD_ASAN)/build.ninja:
	cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQZ4_SANITIZE=ON -DQZ4_BENCHMARKS=OFF $(CMAKE_ARGS)

test-asan: test-deps $(BUILD_ASAN)/build.ninja
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 scripts/run-tests $(BUILD_ASAN)

fuzz-deps:
	scripts/install-deps --fuzz

# libFuzzer needs clang; tests and benchmarks are left out of this build.
$(BUILD_FUZZ)/build.ninja:
	cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_COMPILER=/usr/bin/clang -DCMAKE_CXX_COMPILER=/usr/bin/clang++ \
		-DQZ4_FUZZ=ON -DQZ4_TESTS=OFF -DQZ4_BENCHMARKS=OFF $(CMAKE_ARGS)

fuzz: fuzz-deps $(BUILD_FUZZ)/build.ninja
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target qz4-fuzz
	scripts/run-fuzz $(BUILD_FUZZ) $(FUZZ_SECONDS)

deb-deps:
	scripts/install-deps --deb

# The package the Debian way (debhelper, dpkg-buildpackage -b -us -uc), built
# from a copy of the tree in $(BUILD_DEB)/, reproducible through SOURCE_DATE_EPOCH;
# DEB_STAND=<commit> builds exactly that commit.
deb: deb-deps
	scripts/baue-deb $(BUILD_DEB) $(JOBS) $(DEB_STAND)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ) $(BUILD_DEB)
