# The two commands of the README: `make run` and `make test`.
# Both install what the build needs, then configure and build into build/.

PACKAGES := cmake make g++ pkg-config libgtest-dev libpng-dev libncurses-dev \
            libsdl2-dev libcli11-dev libcmark-dev tmux
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all deps build run test clean

all: build

deps:
	@./scripts/ensure-packages $(PACKAGES)

build: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Leaving through the menus ends the program with exit code 1, F10 with 0: both are normal ends.
run: build
	cd $(BUILD_DIR)/course && ../bubblesheet VUR4 || [ $$? -eq 1 ]

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
