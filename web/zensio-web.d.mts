// The Zensio engine in the browser (zensio-web.mjs, with zensio-web.wasm beside it).
import type { ZensioEngine } from './zensio-engine.mjs';

export * from './zensio-engine.mjs';

/** Instantiates the engine; the .wasm is fetched from beside the module unless given as wasmBinary. */
export default function createZensioEngine(options?: { wasmBinary?: ArrayBuffer | Uint8Array }): Promise<ZensioEngine>;
