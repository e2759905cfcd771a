# The two entry points of a new machine: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)
DEMO  ?= $(CURDIR)/$(BUILD)/demo

.PHONY: all deps configure build test run run-polt bench clean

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

bench: build
	$(BUILD)/bin/bench_db
	$(BUILD)/bin/bench_report
	$(BUILD)/bin/bench_posting
	$(BUILD)/bin/bench_records
	$(BUILD)/bin/bench_picker
	$(BUILD)/bin/bench_queries
	$(BUILD)/bin/bench_history
	$(BUILD)/bin/bench_delivery
	$(BUILD)/bin/bench_rowset
	$(BUILD)/bin/bench_schedule
	$(BUILD)/bin/bench_stock
	$(BUILD)/bin/bench_analysis
	bench/startup.sh $(BUILD)/bin
	bench/count_syncs.sh $(BUILD)/bin

clean:
	rm -rf $(BUILD)
