# The two entry points of a new machine: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)
DEMO  ?= $(CURDIR)/$(BUILD)/demo

.PHONY: all deps configure build test run run-polt bench bench-deps clean

all: build

deps:
	@./.ci/deps.sh

$(BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BUILD) -G Ninja

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest -j $(JOBS) --output-on-failure --timeout 300

# The demo keeps its data folder, settings and configuration under build/demo, away from the user's own.
run: build
	mkdir -p $(DEMO)/data $(DEMO)/config
	XDG_DATA_HOME=$(DEMO)/data XDG_CONFIG_HOME=$(DEMO)/config $(BUILD)/bin/ganu

# The production-control program on the same demo folders.
run-polt: build
	mkdir -p $(DEMO)/data $(DEMO)/config
	XDG_DATA_HOME=$(DEMO)/data XDG_CONFIG_HOME=$(DEMO)/config $(BUILD)/bin/polt

# The benchmarks measure a Release build of their own, beside the test build. Their set-up adds the tools the
# whole-process figures use (hyperfine, strace).
BENCH_BUILD ?= $(BUILD)-rel
BENCHMARKS := bench_db bench_report bench_posting bench_records bench_picker bench_queries bench_history \
  bench_delivery bench_rowset bench_schedule bench_imports bench_stock bench_analysis bench_banks bench_books \
  bench_statements bench_payroll bench_writeoffs bench_workstations bench_window_saves

bench-deps: deps
	@./.ci/deps.sh bench

$(BENCH_BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

bench: bench-deps $(BENCH_BUILD)/build.ninja
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target $(BENCHMARKS) bench_startup
	set -e; for b in $(BENCHMARKS); do echo "== $$b"; $(BENCH_BUILD)/bin/$$b; done
	bench/startup.sh $(BENCH_BUILD)/bin
	bench/count_syncs.sh $(BENCH_BUILD)/bin

clean:
	rm -rf $(BUILD) $(BENCH_BUILD)
