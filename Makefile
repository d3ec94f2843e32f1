# The two commands of the README: `make play` and `make test`.
# Both install the Debian packages that are missing, configure and build first.
.PHONY: play test build deps bench clean format

deps:
	@scripts/setup-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

play: build
	@scripts/play.sh

test: build
	ctest --preset default

bench: build
	@for b in build/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-debug
