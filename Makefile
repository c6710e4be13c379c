# The two commands of the project: `make test` and `make run`.
# SANITIZE=address,undefined or SANITIZE=thread builds and tests in a
# separate folder with those sanitizers.
# Installing: `make install [PREFIX=...]` (default ~/.local), `make uninstall`,
# `make deb` (a Debian package, checked with lintian), `make test-install`.
# `make check`: clang's thread-safety analysis, clang-tidy and the
# formatter's check (scripts/check); `make format` applies .clang-format.
# WERROR=ON turns compiler warnings into errors (CI builds do).

SANITIZE ?=
JOBS ?= 2
WERROR ?= OFF

ifeq ($(SANITIZE),)
BUILD_DIR ?= build
else
BUILD_DIR ?= build-$(subst $(comma),-,$(SANITIZE))
endif
comma := ,

.PHONY: deps configure build test run bench fuzz clean install uninstall deb test-install check format

PREFIX ?= $(HOME)/.local

# Seconds each fuzz target runs under `make fuzz`.
FUZZ_SECONDS ?= 60

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DTEVO_SANITIZE=$(SANITIZE) -DTEVO_WERROR=$(WERROR) >/dev/null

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

check:
	@scripts/install-deps check
	@scripts/check build-check $(JOBS)

format:
	@scripts/install-deps check
	@git ls-files -- '*.cpp' '*.h' | grep -E '^(platform|dictstore|calc|lookup|userdict|units|app|cli|resources|bench|fuzz)/' | \
		xargs clang-format -i

install: build
	@cmake --install $(BUILD_DIR) --prefix "$(PREFIX)" --strip
	@echo "installed into $(PREFIX); 'make uninstall' removes what $(BUILD_DIR)/install_manifest.txt lists"

uninstall:
	@packaging/uninstall $(BUILD_DIR)/install_manifest.txt

# The package is built in its own folder with Debian's hardening flags,
# tevo-cli linked dynamically, and only the two programs and the
# compressed documents built.
DEB_BUILD_DIR ?= build-deb
deb: deps
	@scripts/install-deps package
	@export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	cmake -S . -B $(DEB_BUILD_DIR) -G Ninja -DTEVO_STATIC_CLI=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" >/dev/null
	@cmake --build $(DEB_BUILD_DIR) -j $(JOBS) --target tevo tevo-cli tevo_compressed_docs
	@rm -f tevo_*.deb
	@cd $(DEB_BUILD_DIR) && cpack -G DEB
	@lintian --fail-on error tevo_*.deb
	@echo "built $$(ls tevo_*.deb); install it with: sudo apt-get install ./$$(ls tevo_*.deb)"

test-install: build
	@scripts/install-deps package
	@packaging/test-install $(BUILD_DIR)

clean:
	rm -rf build build-*
