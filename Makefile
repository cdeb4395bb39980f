# The front door. Each goal installs what it lacks, builds with a CMake preset and runs.

JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')

# $(call build,preset,target)
build = cmake --preset $(1) --log-level=WARNING && cmake --build --preset $(1) -j $(JOBS) --target $(2)

.PHONY: play test soak bench gallery format tidy
.NOTPARALLEL:

play:
	@scripts/setup.sh play
	$(call build,release,emberfist)
	build/release/emberfist

test:
	@scripts/setup.sh test
	@clang-format --dry-run --Werror $(SOURCES)
	$(call build,test,all)
	ctest --preset test -j $(JOBS)

# SEEDS is the first seed and how many: 180 in a row cover every pairing of fighters.
SEEDS ?= 0 720
soak:
	@scripts/setup.sh test
	$(call build,test,soak)
	build/test/soak $(SEEDS)

# Only the figures go to the standard output. FIGURES is one of start, tour, steps and paint; without it, all are taken.
bench:
	@(scripts/setup.sh test && $(call build,release,bench)) >&2
	@XDG_DATA_HOME='$(CURDIR)/build/bench-data' \
		$(if $(DISPLAY)$(WAYLAND_DISPLAY),,SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24') \
		build/release/bench $(FIGURES)

gallery:
	@scripts/setup.sh play
	$(call build,release,gallery)
	build/release/gallery build/gallery

format:
	@scripts/setup.sh format
	@clang-format -i $(SOURCES)

tidy:
	@scripts/setup.sh tidy
	cmake --preset test --log-level=WARNING
	@printf '%s\n' $(filter %.cpp,$(SOURCES)) | xargs -n 1 -P $(JOBS) clang-tidy -p build/test --quiet
