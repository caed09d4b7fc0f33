// Loads the engine module that the build puts beside the app.
import type { ZensioEngine } from '../../zensio-engine.mjs';

export async function loadEngine(): Promise<ZensioEngine> {
    const engineUrl = './zensio-web.mjs';
    const module = (await import(engineUrl)) as { default: () => Promise<ZensioEngine> };
    return module.default();
}
