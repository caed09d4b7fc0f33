# `make run` installs the missing Debian packages, builds, and opens the window with an example
# grade file; without a display it says so and prints that file's evaluation instead.
# `make test` builds and runs every test once: the default build (the program as it is packaged,
# its documents and benchmarks) with the checks of the sources, the installation and the
# documents; its Debian package when dpkg-deb is present; every test of our compiled code under
# AddressSanitizer and UndefinedBehaviorSanitizer; a short fuzz run of the grade-file reader when
# clang is present; and the WebAssembly engine's tests under Node when Emscripten is present.
# `make web` builds the WebAssembly engine for the browser and Node and the web app on it into
# web/dist (needs Emscripten and npm, which `make deps` installs; without them, it says so and
# builds nothing). `make web-run` serves that app on http://localhost:8080.
# `make package` builds the default build's Debian package, zensio_VERSION_ARCH.deb, into this folder.

.PHONY: deps configure build run package web web-run test test-default test-package test-sanitize test-fuzz test-web clean

deps:
	scripts/install-deps

configure: deps
	cmake --preset default

build: configure
	cmake --build --preset default

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		build/app/zensio examples/bestanden.zsn; \
	else \
		echo "Keine Anzeige vorhanden: statt des Fensters folgt die Auswertung von examples/bestanden.zsn."; \
		build/app/zensio --evaluate examples/bestanden.zsn; \
	fi

# CPack writes into build/package, emptied first so that exactly one package is found there.
package: build
	rm -rf build/package
	cpack --preset default
	mv build/package/zensio_*.deb .

web: deps
	@if command -v em++ >/dev/null 2>&1; then \
		cmake --preset wasm && cmake --build --preset wasm; \
	else \
		echo "em++ is missing: the WebAssembly engine in web/dist is left out"; \
	fi

web-run: web
	node web/app/serve.mjs 8080

test: test-default test-package test-sanitize test-fuzz test-web

test-default: build
	ctest --preset default

test-package: build
	@if command -v dpkg-deb >/dev/null 2>&1; then \
		rm -rf build/package && cpack --preset default && tests/package/check-package.sh build/package/zensio_*.deb; \
	else \
		echo "dpkg-deb is missing: the check of the Debian package is left out"; \
	fi

test-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

test-fuzz: deps
	@if command -v clang++ >/dev/null 2>&1; then \
		cmake --preset fuzz && cmake --build --preset fuzz && ctest --preset fuzz; \
	else \
		echo "clang++ is missing: the fuzz run of the grade-file reader is left out"; \
	fi

# The web tests compare the engine with the native program of the default build.
test-web: build
	@if command -v em++ >/dev/null 2>&1; then \
		cmake --preset wasm && cmake --build --preset wasm && ctest --preset wasm; \
	else \
		echo "em++ is missing: the WebAssembly engine and its tests are left out"; \
	fi

clean:
	rm -rf build build-sanitize build-fuzz build-wasm web/dist
	rm -f zensio_*.deb
