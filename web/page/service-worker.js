// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page working offline once it has been loaded: every file of the
// site is cached at the first visit and served from the cache after that.
// The build stamps the version below from the files' contents, so a new
// build makes a new cache and the old one goes.
"use strict";

const Version = "@SITE_VERSION@";
const CacheName = "brovantik-" + Version;
const SiteFiles = ["./", "index.html", "style.css", "app.js", "controls.js", "page-texts.js", "worker.js",
                   "brovantik-core.js", "brovantik-core.wasm", "texts-en.json", "scene-inputs.json"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CacheName).then((cache) => cache.addAll(SiteFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("brovantik-") && n !== CacheName)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cached file when there is one (with the headers it came with, so
// the page stays cross-origin isolated offline), else the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(event.request)));
});
