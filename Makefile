# The two commands of the README: `make run` and `make test`.
# Both install what the build needs, then configure and build into build/ with the CMake preset
# PRESET (CMakePresets.json: dev, werror, sanitize; each has its own folder).

PACKAGES := cmake make g++ pkg-config libgtest-dev libpng-dev libncurses-dev \
            libsdl2-dev libcli11-dev libcmark-dev nlohmann-json3-dev libxxhash-dev tmux \
            desktop-file-utils groff-base dpkg-dev file
PREFIX ?= /usr/local
PRESET ?= dev
BUILD_DIR ?= $(if $(filter sanitize,$(PRESET)),build-sanitize,build)
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test install uninstall deb clean

all: build

deps:
	@./scripts/ensure-packages $(PACKAGES)

configure: deps
	cmake --preset $(PRESET) -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Builds only what it runs: the program, its window module, the course and the book.
# Leaving through the menus ends the program with exit code 1, F10 with 0: both are normal ends.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target program
	$(BUILD_DIR)/bubblesheet || [ $$? -eq 1 ]

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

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
	CFLAGS="$$(dpkg-buildflags --get CFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  cmake --preset dev -B $(DEB_BUILD_DIR) -DBUBBLESHEET_TESTS=OFF
	cmake --build $(DEB_BUILD_DIR) -j $(JOBS)
	cd $(DEB_BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR)
