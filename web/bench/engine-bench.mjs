// Times the engine under Node: a full evaluation of a sheet, opening a .zsn and the best choice,
// each as the median of many short samples (a short sample is seldom cut by another process),
// and the size of what a browser loads, gzipped.
//
//   node web/bench/engine-bench.mjs [DIST]     (DIST defaults to web/dist)
import { readFileSync, readdirSync } from 'node:fs';
import { loadavg } from 'node:os';
import { gzipSync } from 'node:zlib';
import { fileURLToPath, pathToFileURL } from 'node:url';
import path from 'node:path';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const dist = path.resolve(process.argv[2] ?? path.join(root, 'web/dist'));
const { loadZensio } = await import(pathToFileURL(path.join(dist, 'zensio.mjs')).href);
const zensio = await loadZensio();

const examples = readdirSync(path.join(root, 'examples'))
    .filter((name) => name.endsWith('.zsn'))
    .map((name) => ({ name, bytes: readFileSync(path.join(root, 'examples', name)) }));

// The median and the fastest sample, in microseconds per call.
function timed(run, callsPerSample, samples) {
    for (let i = 0; i < callsPerSample * 20; ++i) run();
    const times = [];
    for (let s = 0; s < samples; ++s) {
        const start = process.hrtime.bigint();
        for (let i = 0; i < callsPerSample; ++i) run();
        times.push(Number(process.hrtime.bigint() - start) / callsPerSample / 1000);
    }
    times.sort((a, b) => a - b);
    return { median: times[Math.floor(times.length / 2)], fastest: times[0] };
}

function report(label, { median, fastest }, limit) {
    const verdict = median <= limit ? 'within' : 'OVER';
    console.log(`${label.padEnd(34)} median ${median.toFixed(2).padStart(6)} µs (${verdict} ${limit} µs), fastest ${fastest.toFixed(2)} µs`);
}

// Other processes on the machine slow every figure down; the load says how busy it was.
console.log(`load average ${loadavg().map((l) => l.toFixed(2)).join(' ')} on this machine`);

for (const { name, bytes } of examples) {
    const sheet = zensio.Sheet.open(bytes).sheet;
    console.log(name);
    report('  evaluate (sheet.evaluate)', timed(() => sheet.evaluate(), 20, 2000), 10);
    report('  open .zsn (Sheet.open)', timed(() => zensio.Sheet.open(bytes).sheet.delete(), 20, 2000), 20);
    report('  best choice (sheet.bestChoice)', timed(() => sheet.bestChoice(null), 5, 1000), 50);
    sheet.delete();
}

const browserFiles = ['zensio-web.mjs', 'zensio-web.wasm'];
let gzipped = 0;
for (const file of browserFiles) {
    const bytes = readFileSync(path.join(dist, file));
    const size = gzipSync(bytes, { level: 9 }).length;
    gzipped += size;
    console.log(`${file.padEnd(34)} ${(bytes.length / 1024).toFixed(1).padStart(8)} KB, gzipped ${(size / 1024).toFixed(1)} KB`);
}
const limit = 250;
console.log(`${'browser module and glue, gzipped'.padEnd(34)} ${(gzipped / 1024).toFixed(1).padStart(8)} KB   (${gzipped / 1024 <= limit ? 'within' : 'OVER'} ${limit} KB)`);
