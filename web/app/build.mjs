// Builds the web app into web/dist beside the engine: one bundled script, the page, its style,
// the service worker, the manifest and the icons. Run by `make web` after the engine is built.
import { build } from 'esbuild';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const appDir = path.dirname(fileURLToPath(import.meta.url));
const sourceDir = path.resolve(appDir, '../..');
const dist = process.env.ZENSIO_DIST ?? path.join(sourceDir, 'web/dist');
mkdirSync(dist, { recursive: true });

await build({
    entryPoints: [path.join(appDir, 'src/main.ts')],
    bundle: true,
    format: 'esm',
    target: 'es2022',
    minify: true,
    // The engine stays its own module so that its .wasm is fetched from beside it.
    external: ['./zensio-web.mjs'],
    outfile: path.join(dist, 'app.js'),
    logLevel: 'warning',
});
await build({
    entryPoints: [path.join(appDir, 'src/serviceWorker.ts')],
    bundle: true,
    format: 'iife',
    target: 'es2022',
    minify: true,
    outfile: path.join(dist, 'sw.js'),
    logLevel: 'warning',
});

for (const file of ['index.html', 'style.css', 'manifest.webmanifest'])
    copyFileSync(path.join(appDir, file), path.join(dist, file));
for (const icon of ['icons/zensio.svg', 'icons/zensio-128.png', 'images/zensio-256.png', 'images/logo.png'])
    copyFileSync(path.join(sourceDir, 'res', icon), path.join(dist, path.basename(icon)));

// The service worker caches exactly what the app is made of; the version changes whenever one
// of those files does, so an installed app takes the new build on its next start.
const cached = ['index.html', 'app.js', 'style.css', 'manifest.webmanifest', 'zensio-web.mjs', 'zensio-web.wasm',
    'zensio.svg', 'zensio-128.png', 'zensio-256.png', 'logo.png'];
const present = new Set(readdirSync(dist));
const missing = cached.filter((file) => !present.has(file));
if (missing.length > 0)
    throw new Error(`web/dist lacks ${missing.join(', ')}: build the engine first (cmake --build --preset wasm)`);
const hash = createHash('sha256');
for (const file of cached)
    hash.update(readFileSync(path.join(dist, file)));
const worker = readFileSync(path.join(dist, 'sw.js'), 'utf8')
    .replace(/"__ZENSIO_FILES__"|'__ZENSIO_FILES__'/, JSON.stringify(['./', ...cached.map((file) => `./${file}`)]))
    .replace('__ZENSIO_VERSION__', hash.digest('hex').slice(0, 16));
writeFileSync(path.join(dist, 'sw.js'), worker);
