// Keeps the game playable offline. Every file is asked of the network first,
// so an online player always gets one consistent build (script, wasm and data
// belong together); the copy in the cache answers when there is no network.
'use strict';
const CACHE = 'sudoku-v1';
const SHELL = [
  './', 'index.html', 'page.css', 'page.js', 'manifest.webmanifest',
  'sudoku.js', 'sudoku.wasm', 'sudoku.data',
  'icons/icon.svg', 'icons/icon-192.png', 'icons/icon-512.png', 'icons/icon-maskable-512.png'
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request, {cache: 'no-cache'})
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
        }
        return response;
      })
      .catch(() => caches.match(request, {ignoreSearch: true})
        .then((cached) => cached || Promise.reject(new Error('offline and not cached: ' + request.url)))));
});
