# The two commands of the README: `make play` and `make test`.
# Both install the Debian packages that are missing, configure and build first.
.PHONY: play test test-sanitize fuzz build deps bench clean format

deps:
	@scripts/setup-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

play: build
	@scripts/play.sh

test: build
	ctest --preset default

# The whole suite under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, in build-asan/.
test-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

# The fuzz targets of fuzz/ with clang's libFuzzer, in build-fuzz/, each run for FUZZ_SECONDS (default 60).
fuzz:
	@scripts/setup-deps.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz
	scripts/fuzz.sh

bench: build
	@for b in build/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-debug build-asan build-fuzz
