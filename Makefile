# The two commands of the project: `make test` and `make run`.
# SANITIZE=address,undefined or SANITIZE=thread builds and tests in a
# separate folder with those sanitizers.

SANITIZE ?=
JOBS ?= 2

ifeq ($(SANITIZE),)
BUILD_DIR ?= build
else
BUILD_DIR ?= build-$(subst $(comma),-,$(SANITIZE))
endif
comma := ,

.PHONY: deps configure build test run bench fuzz clean

# Seconds each fuzz target runs under `make fuzz`.
FUZZ_SECONDS ?= 60

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DTEVO_SANITIZE=$(SANITIZE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

run: build
	@if [ -x $(BUILD_DIR)/app/tevo ]; then \
		cd $(BUILD_DIR)/app && ./tevo; \
	else \
		echo "The windowed program is not built yet; try $(BUILD_DIR)/cli/tevo-cli --help"; \
	fi

bench:
	@scripts/install-deps bench
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DTEVO_SANITIZE=$(SANITIZE) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target tevo-cli bench_build_index bench_lookup bench_calc bench_suggest
	@$(BUILD_DIR)/bench/bench_build_index
	@$(BUILD_DIR)/bench/bench_lookup
	@$(BUILD_DIR)/bench/bench_calc
	@d=$$(mktemp -d) && cp data/*.zpk $$d && $(BUILD_DIR)/cli/tevo-cli --dir $$d install >/dev/null && \
		$(BUILD_DIR)/bench/bench_suggest $$d; status=$$?; rm -rf $$d; exit $$status
	@bench/run-peers $(BUILD_DIR)/cli/tevo-cli

fuzz:
	@scripts/install-deps fuzz
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DTEVO_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@scripts/run-fuzzers build-fuzz/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-*
