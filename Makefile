# SPDX-License-Identifier: GPL-3.0-or-later
# Quick start on Debian 12:  make run   |   make test
BUILD ?= build
SAN_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 20
MONKEY_ACTIONS ?= 30000

# Sanitizer reports fail the run; Qt's own one-time allocations are not ours.
SAN_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
          UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
          LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp

.PHONY: all deps configure build run web web-serve web-measure test test-sanitize sanitize-build test-under-load fuzz-short fuzz monkey bench screenshot install package clean

all: build

deps:
	@sh tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/ui/app/brovantik

# The web page as static files in $(WEB_BUILD)/site; web-serve serves them
# on localhost with the headers the page's shared memory needs.
WEB_BUILD ?= build-web
WEB_PORT ?= 8680
web: deps
	@sh tools/build-web.sh $(CURDIR) $(WEB_BUILD)

web-serve: web
	python3 tools/serve-web.py $(WEB_BUILD)/site $(WEB_PORT)

# The page's speed in headless Chromium: the first picture after a load and
# the preview pictures a second during a drag (reported, not judged).
web-measure: web
	sh tests/web/measure_page.sh $(CURDIR) $(WEB_BUILD)/measure $(WEB_BUILD)/site

# Every test: the sanitizer build and short fuzz runs of the picture
# decoder and the scene readers, then the whole suite in the normal build.
test: build web test-sanitize fuzz-short
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

sanitize-build: deps
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBROVANTIK_SANITIZE=ON >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)

test-sanitize: sanitize-build
	cd $(SAN_BUILD) && $(SAN_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole suite of the normal build as on a busy two-core machine, the
# kind CI runs on: pinned to two cores (LOAD_CORES) beside two busy loops.
# Not part of test. LOAD_SANITIZE=1 then runs the sanitizer build's suite
# the same way.
LOAD_CORES ?= 0,1
test-under-load: build $(if $(LOAD_SANITIZE),sanitize-build)
	sh tools/test-under-load.sh $(LOAD_CORES) $(BUILD)
	$(if $(LOAD_SANITIZE),sh tools/test-under-load.sh $(LOAD_CORES) $(SAN_BUILD) $(SAN_ENV))

$(FUZZ_BUILD)/resources/fuzz_intro_decoder: deps
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBROVANTIK_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_intro_decoder fuzz_scene_reader

# The scene readers' seeds are pictures the renderer of the normal build writes.
fuzz-short fuzz: $(FUZZ_BUILD)/resources/fuzz_intro_decoder build
	@mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/seeds
	@cp resources/intro.jpg $(FUZZ_BUILD)/seeds/
	$(FUZZ_BUILD)/resources/fuzz_intro_decoder -seed=1 -max_len=262144 -print_final_stats=1 \
	  -max_total_time=$(if $(filter fuzz,$@),600,$(FUZZ_SECONDS)) \
	  -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/seeds
	@mkdir -p $(FUZZ_BUILD)/scene-corpus $(FUZZ_BUILD)/scene-seeds
	@$(BUILD)/tools/brovantik-render --updown 1 --lunits 25 --bg 2 \
	  --out $(FUZZ_BUILD)/scene-seeds/plates.png --svg $(FUZZ_BUILD)/scene-seeds/plates.svg
	@$(BUILD)/tools/brovantik-render --left sphere --right sphere --ly 60 --updown 1 --runits 25 \
	  --out $(FUZZ_BUILD)/scene-seeds/spheres.png --svg $(FUZZ_BUILD)/scene-seeds/spheres.svg
	$(FUZZ_BUILD)/fileformat/fuzz_scene_reader -seed=1 -max_len=262144 -print_final_stats=1 \
	  -max_total_time=$(if $(filter fuzz,$@),600,$(FUZZ_SECONDS)) \
	  -artifact_prefix=$(FUZZ_BUILD)/scene- $(FUZZ_BUILD)/scene-corpus $(FUZZ_BUILD)/scene-seeds

# The monkey at length, with a fresh seed each time (it prints the seed).
monkey: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen BROVANTIK_MONKEY_SEED=$$(date +%s) \
	  BROVANTIK_MONKEY_ACTIONS=$(MONKEY_ACTIONS) ./tests/ui/ui_tests --gtest_filter='*Monkey*'

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target bench_trace bench_parallel bench_window bench_equipotentials bench_preview
	./$(BUILD)/bench/bench_trace
	./$(BUILD)/bench/bench_parallel
	./$(BUILD)/bench/bench_window
	./$(BUILD)/bench/bench_equipotentials
	./$(BUILD)/bench/bench_preview

screenshot: configure
	@cmake --build $(BUILD) -j $(JOBS) --target window-shot
	./$(BUILD)/tools/window-shot docs/window.png
	./$(BUILD)/tools/window-shot --zoom 150 docs/window-150.png
	./$(BUILD)/tools/window-shot --zoom 300 --strong-lines docs/window-300.png

# Installs program, renderer, desktop entry and icons under /usr/local
# (through sudo when not run as root).
install: build
	@if [ "$$(id -u)" -eq 0 ]; then cmake --install $(BUILD); else sudo cmake --install $(BUILD); fi

# The Debian package: $(BUILD)/brovantik_<version>_<arch>.deb, installing under /usr.
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
