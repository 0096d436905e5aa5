// The service worker: keeps one whole build of the game for playing offline.
// The build stamps it (cmake/StampServiceWorker.cmake) with the build's name,
// a hash of every file, and each file's SHA-256.
//
// A build is kept whole or not at all: every file is checked against its
// hash as it comes, and any miss throws the new cache away, leaving the
// build kept before. Pages are answered from the one cache this worker
// kept, so a page never mixes files of two builds. A newer build waits
// until the page playing tells it (page.js) that it has every file it
// needs; then it takes over, drops the older cache, and the next visit
// plays it.
"use strict";

const BUILD = "@BUILD@";
const FILES = [
  /* @FILES@ */
];
const PREFIX = "schoolday-";
const CACHE = PREFIX + BUILD;

const scope = new URL(self.registration.scope);
const at = (name) => new URL(name, scope).href;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// The copy the browser fetched for the page is taken first (its own cache,
// however old), so a first visit downloads no file twice; the hash tells
// whether that copy is this build's. When it is not, or the browser has
// none, the server's copy is fetched past the browser's cache and checked
// in turn. The page came by its folder's address, so that is where the
// browser keeps index.html.
async function fetchChecked(name, hash, mode) {
  const response = await fetch(at(name === "index.html" ? "" : name), { cache: mode });
  if (!response.ok) throw new Error(`${name} answered ${response.status}`);
  const digest = hex(await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer()));
  return digest === hash ? response : null;
}

async function keepFile(cache, [name, hash]) {
  const response = (await fetchChecked(name, hash, "force-cache").catch(() => null)) ||
    (await fetchChecked(name, hash, "no-cache"));
  if (!response) throw new Error(`${name} is not the file of build ${BUILD} (the server has another build)`);
  await cache.put(at(name), response);
}

async function keepBuild() {
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(FILES.map((file) => keepFile(cache, file)));
  } catch (error) {
    await caches.delete(CACHE);
    throw error;
  }
}

self.addEventListener("install", (event) => event.waitUntil(keepBuild()));

self.addEventListener("activate", (event) => event.waitUntil((async () => {
  for (const name of await caches.keys())
    if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
  await self.clients.claim();
})()));

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

// The page's own address, with or without index.html and whatever options
// follow it, is the page.
function keyOf(request) {
  const url = new URL(request.url);
  if (request.mode === "navigate" && (url.pathname === scope.pathname || url.pathname === scope.pathname + "index.html"))
    return at("index.html");
  return url.origin + url.pathname;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== scope.origin) return;
  event.respondWith((async () => (await caches.match(keyOf(request), { cacheName: CACHE })) || fetch(request))());
});
