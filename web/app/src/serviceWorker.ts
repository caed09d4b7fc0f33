// Keeps the app's own files so that after the first visit it opens with the network off. The
// build writes in the file list and a version that changes with every file.
declare const self: ServiceWorkerGlobalScope;

const files = '__ZENSIO_FILES__' as unknown as string[];
const cacheName = 'zensio-__ZENSIO_VERSION__';

self.addEventListener('install', (event) => {
    event.waitUntil(
        caches
            .open(cacheName)
            .then((cache) => cache.addAll(files))
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) => Promise.all(names.filter((name) => name.startsWith('zensio-') && name !== cacheName).map((name) => caches.delete(name))))
            .then(() => self.clients.claim()),
    );
});

// Our own files from the cache first; nothing is ever fetched from another host.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(
        caches.match(request, { ignoreSearch: true }).then((cached) => cached ?? fetch(request)),
    );
});
