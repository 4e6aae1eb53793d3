# The two commands of the README: `make run` and `make test`.
# Both install what they need, then configure and build with the CMake preset PRESET
# (CMakePresets.json: dev, werror, sanitize) into that preset's folder.

# What the program, its tools and the course need to build.
PACKAGES := cmake make g++ pkg-config libpng-dev libncurses-dev libsixel-dev libsdl2-dev libcli11-dev \
            libcmark-dev nlohmann-json3-dev libxxhash-dev
# What the tests need besides: GoogleTest, and the tools the tests of the terminal (tmux, and
# python3 for its pixels in a pseudo-terminal), the window (Xvfb, xdotool), the printed book
# (Chromium, poppler, the book's type), the man pages (groff), the desktop entry, the Debian
# package and the source checks (clang-format, shellcheck) use. A test whose tool is missing is
# skipped, and `make test` lists it.
TEST_PACKAGES := libgtest-dev tmux xvfb xdotool chromium poppler-utils fonts-dejavu-core \
                 fonts-dejavu-extra groff-base desktop-file-utils dpkg-dev file \
                 clang-format-14 shellcheck python3
# What `make deb` needs besides the build's packages.
DEB_PACKAGES := dpkg-dev file
PREFIX ?= /usr/local
PRESET ?= dev
BUILD_DIR ?= $(shell cmake -DPRESET=$(PRESET) -P cmake/PresetFolder.cmake)
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all deps test-deps configure build run test web web-deps web-test install uninstall deb clean

all: build

deps:
	@./scripts/ensure-packages $(PACKAGES)

test-deps:
	@./scripts/ensure-packages $(PACKAGES) $(TEST_PACKAGES)

configure: deps
	cmake --preset $(PRESET) -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Builds only what it runs: the program, its window module, the course and the book.
# Leaving through the menus ends the program with exit code 1, F10 with 0, and keys that end
# (no terminal or window to type in) with 3: all are normal ends.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target program
	@status=0; $(BUILD_DIR)/bubblesheet || status=$$?; \
	case $$status in \
	  0 | 1) ;; \
	  3) echo "make run: the keys ended (no terminal or window to type in)" ;; \
	  *) exit $$status ;; \
	esac

test: test-deps
	@$(MAKE) --no-print-directory web-deps
	@$(MAKE) --no-print-directory build
	@status=0; (cd $(BUILD_DIR) && ctest --output-on-failure --no-tests=error -j $(JOBS)) || \
	  status=$$?; ./scripts/skipped-tests $(BUILD_DIR); exit $$status
	@$(MAKE) --no-print-directory web-test

# The web edition: build-web/bubblesheet.html, one page with the program, the course and the
# book, built by Emscripten from the same sources; the course and the book come from BUILD_DIR.
# Debian's Emscripten finds its node modules on NODE_PATH when the machine's node is newer.
WEB_PACKAGES := emscripten nodejs chromium
WEB_BUILD_DIR ?= build-web
export NODE_PATH := $(if $(NODE_PATH),$(NODE_PATH):)/usr/share/nodejs
web: configure
	@./scripts/ensure-packages $(WEB_PACKAGES)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target course answer_sheets book bubblesheet
	emcmake cmake -S . -B $(WEB_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release \
	  -DBUBBLESHEET_NATIVE_BUILD=$(abspath $(BUILD_DIR))
	cmake --build $(WEB_BUILD_DIR) -j $(JOBS)
	@echo "$(WEB_BUILD_DIR)/bubblesheet.html: $$(wc -c < $(WEB_BUILD_DIR)/bubblesheet.html) bytes," \
	  "$$(gzip -9c $(WEB_BUILD_DIR)/bubblesheet.html | wc -c) gzipped"

# The browser tests' node modules (puppeteer-core, axe-core), as tests/web/package-lock.json
# pins them, installed again when the lock file is newer than what was installed.
web-deps:
	@if command -v npm > /dev/null; then \
	  cd tests/web && { [ node_modules/.package-lock.json -nt package-lock.json ] || \
	    npm ci --no-audit --no-fund; }; \
	fi

# The web edition's tests in headless Chromium, beside the native program of BUILD_DIR. Where
# Emscripten, node or Chromium is missing, they are skipped, and this says so.
web-test:
	@missing=""; for tool in emcc node npm chromium; do \
	  command -v $$tool > /dev/null || missing="$$missing $$tool"; done; \
	if [ -n "$$missing" ]; then \
	  echo "web tests SKIPPED: missing$$missing (make web needs: $(WEB_PACKAGES))"; \
	else \
	  $(MAKE) --no-print-directory web && $(MAKE) --no-print-directory web-deps && \
	  BUBBLESHEET_BUILD=$(abspath $(BUILD_DIR)) BUBBLESHEET_WEB_BUILD=$(abspath $(WEB_BUILD_DIR)) \
	    node --test tests/web/; \
	fi

# The list of what was installed is kept for uninstall (cmake --install overwrites its own).
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)
	cp $(BUILD_DIR)/install_manifest.txt $(BUILD_DIR)/installed-files.txt

# Removes what the last `make install` installed, and the program's own folders (those named
# bubblesheet and below) that this leaves empty.
uninstall:
	xargs -d '\n' rm -f < $(BUILD_DIR)/installed-files.txt
	xargs -d '\n' -n 1 dirname < $(BUILD_DIR)/installed-files.txt | sort -ru | \
	  while read -r dir; do \
	    while case "$$dir" in */bubblesheet | */bubblesheet/*) true ;; *) false ;; esac; do \
	      rmdir "$$dir" 2>/dev/null || true; dir=$${dir%/*}; \
	    done; \
	  done
	rm -f $(BUILD_DIR)/installed-files.txt

# The Debian package, in $(DEB_BUILD_DIR)/package/: built in a folder of its own, without the
# tests, with Debian's compiler and linker flags (dpkg-buildflags: optimisation, hardening).
DEB_BUILD_DIR ?= build-deb
deb: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
deb: deps
	@./scripts/ensure-packages $(DEB_PACKAGES)
	CFLAGS="$$(dpkg-buildflags --get CFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  cmake --preset dev -B $(DEB_BUILD_DIR) -DBUBBLESHEET_TESTS=OFF
	cmake --build $(DEB_BUILD_DIR) -j $(JOBS)
	cd $(DEB_BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR)
