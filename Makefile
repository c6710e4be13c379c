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

clean:
	rm -rf build build-*
