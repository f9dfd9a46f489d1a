# Quick start on Debian 12:  make run   |   make test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench screenshot clean

all: build

deps:
	@sh tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/ui/brovantik

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target bench_trace
	./$(BUILD)/bench/bench_trace

screenshot: configure
	@cmake --build $(BUILD) -j $(JOBS) --target window-shot
	./$(BUILD)/tools/window-shot docs/window.png

clean:
	rm -rf $(BUILD)
