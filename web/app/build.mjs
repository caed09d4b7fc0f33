// Builds the web app into web/dist beside the engine: one bundled script, the page, its style,
// the service worker, the manifest and the icons. Run by `make web` after the engine is built.
import { build } from 'esbuild';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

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

// The page carries the frame of a new sheet's form, so that the form is painted in its final size
// at once; the engine under Node says what a new sheet shows.
const markupModule = await build({
    entryPoints: [path.join(appDir, 'src/sheetMarkup.ts')],
    bundle: true,
    format: 'esm',
    platform: 'node',
    write: false,
    logLevel: 'warning',
});
const { sheetMarkup } = await import(`data:text/javascript;base64,${Buffer.from(markupModule.outputFiles[0].contents).toString('base64')}`);
const { loadZensio } = await import(pathToFileURL(path.join(dist, 'zensio.mjs')).href);
const newSheet = new (await loadZensio()).Sheet();
const frame = sheetMarkup({
    data: newSheet.data(),
    controls: newSheet.controls(),
    evaluation: newSheet.evaluate(),
    openCells: newSheet.uniformPlan().line,
});
// The input guard runs inline, before the form is parsed; the page's policy allows exactly that
// script by its hash.
const guard = (await build({
    entryPoints: [path.join(appDir, 'src/inputGuard.ts')],
    bundle: true,
    format: 'iife',
    target: 'es2022',
    minify: true,
    write: false,
    logLevel: 'warning',
})).outputFiles[0].text.trim();
const guardHash = createHash('sha256').update(guard).digest('base64');

// The page with `place` replaced by `text`; a page without that place is a broken build.
function fillIn(page, place, text) {
    if (!page.includes(place))
        throw new Error(`index.html lacks ${place}`);
    return page.replace(place, () => text);
}

const scriptPolicy = "script-src 'self'";
let page = readFileSync(path.join(appDir, 'index.html'), 'utf8');
page = fillIn(page, scriptPolicy, `${scriptPolicy} 'sha256-${guardHash}'`);
page = fillIn(page, '<!-- the input guard, written in by build.mjs -->', `<script>${guard}</script>`);
page = fillIn(page, '<!-- the sheet\'s frame, written in by build.mjs -->', frame);
writeFileSync(path.join(dist, 'index.html'), page);
for (const file of ['style.css', 'manifest.webmanifest'])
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
