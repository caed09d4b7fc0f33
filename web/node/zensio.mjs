// The Zensio engine under Node: loads the WebAssembly module that stands beside this file.
//
//   import { loadZensio } from './zensio.mjs';
//   const zensio = await loadZensio();
//   const opened = zensio.Sheet.open(bytes);
//
// The module is CommonJS because Emscripten's ES module for Node mixes in require and __dirname;
// its .wasm is handed over as bytes because its own loader would fetch() a file path.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);

let engine;

export function loadZensio() {
    if (!engine) {
        const createZensioEngine = require('./zensio-node.cjs');
        const wasmBinary = readFileSync(new URL('./zensio-node.wasm', import.meta.url));
        engine = createZensioEngine({ wasmBinary });
    }
    return engine;
}
