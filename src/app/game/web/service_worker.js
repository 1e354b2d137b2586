// The page's service worker: keeps this build's files in a cache named by their hash, serves
// them from there (a player who opened the game once plays it without a network), and drops
// the caches of earlier builds once a new one is stored. The build writes the version and the
// files in.
const version = '@HB_PAGE_VERSION@';
const files = [@HB_PAGE_FILES@];
const prefix = 'hoverbirds-@PAGE@-';
const cacheName = prefix + version;

// The headers the page's threads need (cross-origin isolation), on every answer from the cache.
function isolated(response) {
  if (response.type === 'opaque' || response.type === 'opaqueredirect') return response;
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  headers.set('Cross-Origin-Resource-Policy', 'same-origin');
  return new Response(response.body,
                      {status: response.status, statusText: response.statusText, headers});
}

// The name in FILES of the page's file at URL ('index.html' for the page's own address), or null.
function kept(url) {
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  return files.includes(name) ? name : null;
}

// A new build takes over at once: the page that found it keeps the files it has loaded, and
// the next visit gets the new ones.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
                      .then((cache) => cache.addAll(files.map((f) => new Request(f, {cache: 'no-cache'}))))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((n) => n.startsWith(prefix) && n !== cacheName)
                                                        .map((n) => caches.delete(n))))
                      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const name = event.request.method === 'GET' ? kept(new URL(event.request.url)) : null;
  if (!name) return;  // not a file of this page: the network's
  event.respondWith(caches.open(cacheName)
                        .then((cache) => cache.match(name))
                        .then((cached) => cached || fetch(event.request))
                        .then(isolated));
});
