// The Zensio engine under Node (zensio.mjs).
import type { ZensioEngine } from './zensio-engine.mjs';

export * from './zensio-engine.mjs';

/** Loads the engine once; later calls give the same engine. */
export function loadZensio(): Promise<ZensioEngine>;
