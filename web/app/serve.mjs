// Serves web/dist on this machine only, for `make web-run`, the browser tests and Lighthouse.
//
//   node web/app/serve.mjs [PORT]
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const contentTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
};

// Each file is compressed once per version, as a static host keeps its compressed copies;
// compressing the engine on every request held up the server while the page loaded.
const compressedFiles = new Map();

async function compressed(file, body) {
    const { mtimeMs, size } = await stat(file);
    const version = `${mtimeMs}:${size}`;
    let entry = compressedFiles.get(file);
    if (entry?.version !== version) {
        entry = { version, bytes: gzipSync(body, { level: 9 }) };
        compressedFiles.set(file, entry);
    }
    return entry.bytes;
}

export function serveFolder(folder, port, host = '127.0.0.1') {
    const root = path.resolve(folder);
    const server = createServer(async (request, response) => {
        const url = new URL(request.url ?? '/', 'http://localhost');
        const relative = decodeURIComponent(url.pathname).replace(/^\/+/, '') || 'index.html';
        const file = path.resolve(root, relative);
        const type = contentTypes[path.extname(file)];
        if (!file.startsWith(root + path.sep) || !type || request.method !== 'GET') {
            response.writeHead(404).end();
            return;
        }
        try {
            const body = await readFile(file);
            // Compressed as any static host would send it; the service worker decides what is
            // cached, so the browser asks again each time.
            const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] ?? '') && !type.startsWith('image/png');
            const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache', 'X-Content-Type-Options': 'nosniff', Vary: 'Accept-Encoding' };
            if (gzip)
                headers['Content-Encoding'] = 'gzip';
            response.writeHead(200, headers);
            response.end(gzip ? await compressed(file, body) : body);
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, host, () => resolve(server));
    });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const dist = process.env.ZENSIO_DIST ?? path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../dist');
    const port = Number(process.argv[2] ?? 8080);
    await serveFolder(dist, port, 'localhost');
    console.log(`Zensio im Browser: http://localhost:${port}`);
}
