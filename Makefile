# Thin wrapper over CMake. `make run` and `make test` do all set-up on a fresh Debian machine.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench clean package fuzz test-asan soak mutate

all: build

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/app/talviro ]; then $(BUILD)/app/talviro; \
	else $(BUILD)/cli/talviro-calc --help; fi

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	bash scripts/run-bench $(BUILD)

package: build
	bash scripts/package $(BUILD)

fuzz: deps
	bash scripts/fuzz $(BUILD)-fuzz

test-asan: deps
	bash scripts/test-asan $(BUILD)-asan

soak: build
	bash scripts/soak $(BUILD)

# Plants a seeded sample of small faults in sheets/ (or cli/: --dir cli) and reports which the tests miss.
# Not part of `make test`: e.g. make mutate MUTATE_FLAGS="--count 300 --seed 7"
MUTATE_FLAGS ?=
mutate: deps
	python3 scripts/mutate --build $(BUILD)-mutate $(MUTATE_FLAGS)

clean:
	rm -rf $(BUILD)
