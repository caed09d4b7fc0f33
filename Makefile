# `make test` builds and runs every test; it installs the missing Debian packages first.

.PHONY: deps configure build test clean

deps:
	scripts/install-deps

configure: deps
	cmake --preset default

build: configure
	cmake --build --preset default

test: build
	ctest --preset default

clean:
	rm -rf build
