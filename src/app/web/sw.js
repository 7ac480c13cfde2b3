// The installed game's service worker: it keeps one versioned set of the
// page's files (tools/web-package.mjs writes the version and the list) and
// answers from it, so the game starts with no network after one visit. A new
// set is fetched whole before it replaces the old one; a page already
// running keeps the files it started with.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "ashgrove-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith("ashgrove-") && key !== CACHE).map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  // Every address of the page (with a query such as ?developer) is the page.
  const page = request.mode === "navigate" || url.pathname.endsWith("/index.html");
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(page ? "./" : request, { ignoreSearch: page }))
    .then((kept) => kept || fetch(request)));
});
