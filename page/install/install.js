// The hosted page as an app: its service worker, which keeps the page's files for offline use.
// (The single file opened from disk has none.)
if ("serviceWorker" in navigator)
  navigator.serviceWorker.register("serviceworker.js").catch(() => {
    // Without a worker the page works as before, online.
  });
