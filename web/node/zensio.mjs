// The Zensio engine under Node: loads the WebAssembly module that stands beside this file.
//
//   import { loadZensio } from './zensio.mjs';
//   const zensio = await loadZensio();
//   const opened = zensio.Sheet.open(bytes);
//
// Run as a program it is `zensio` without a window, printing the same bytes:
//
//   node zensio.mjs --evaluate --json [--best [--assume P]] [--targets] FILE...
//
// The module is CommonJS because Emscripten's ES module for Node mixes in require and __dirname;
// its .wasm is handed over as bytes because its own loader would fetch() a file path.
import { readFileSync, realpathSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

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

function runAsProgram() {
    try {
        return process.argv[1] !== undefined && realpathSync(process.argv[1]) === realpathSync(fileURLToPath(import.meta.url));
    } catch {
        return false;
    }
}

if (runAsProgram()) {
    const zensio = await loadZensio();
    const run = zensio.runCommand(process.argv.slice(2));
    process.stdout.write(run.stdout);
    process.stderr.write(run.stderr);
    process.exitCode = run.status;
}
