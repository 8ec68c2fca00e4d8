// A static server for build-web/ and the tests' own routes, on a free port.
import { createServer } from "node:http";
import { gzipSync } from "node:zlib";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript", ".css": "text/css",
  ".json": "application/json", ".wasm": "application/wasm", ".jpg": "image/jpeg", ".png": "image/png",
  ".woff2": "font/woff2", ".webmanifest": "application/manifest+json", ".zip": "application/zip",
};

const compressible = new Set([".html", ".js", ".mjs", ".css", ".json", ".wasm", ".webmanifest", ".ani"]);

// The caching headers real hosts send: a Last-Modified date (here every
// file 10 hours old) and no Cache-Control, as python's server, nginx and
// Apache do by default, which lets the browser keep a file about an hour
// unasked; or a max-age.
const kAge = 10 * 3600 * 1000;
function cachingHeaders(caching, modified) {
  const headers = { "last-modified": new Date(modified - kAge).toUTCString() };
  if (caching === "max-age")
    headers["cache-control"] = "max-age=600";
  return headers;
}

// The headers of a Netlify/Cloudflare Pages _headers file, for every path.
async function hostHeaders(folder) {
  const text = await readFile(join(folder, "_headers"), "utf8");
  return Object.fromEntries(text.split("\n").filter((line) => /^\s+\S/.test(line))
    .map((line) => line.trim().split(/:\s*(.*)/s).slice(0, 2)));
}

function decoded(path) {
  try {
    return decodeURIComponent(path);
  } catch {
    return path;
  }
}

// routes: path -> (request, response) => void, answered before the files.
// With compress, text and wasm go gzipped, as any static host sends them;
// caching: "heuristic" or "max-age" (above); with hosting, the headers of
// the folder's _headers file are sent, as the hosts that read it do.
// Every path asked for is listed in `asked`.
export function serve(folder, routes = {}, { compress = false, caching = "heuristic", hosting = false } = {}) {
  const asked = [];
  const server = createServer(async (request, response) => {
    const raw = new URL(request.url, "http://x").pathname;
    asked.push(raw);
    const path = decoded(raw);
    if (routes[path] ?? routes[raw])
      return (routes[path] ?? routes[raw])(request, response);
    const file = normalize(join(folder, path.endsWith("/") ? `${path}index.html` : path));
    if (!file.startsWith(folder)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      const { mtimeMs } = await stat(file);
      const headers = {
        "content-type": types[extname(file)] ?? "application/octet-stream",
        ...cachingHeaders(caching, mtimeMs), ...(hosting ? await hostHeaders(folder) : {}),
      };
      const since = Date.parse(request.headers["if-modified-since"] ?? "");
      if (since >= Date.parse(headers["last-modified"])) {
        response.writeHead(304, headers).end();
        return;
      }
      if (compress && compressible.has(extname(file)) && /gzip/.test(request.headers["accept-encoding"] ?? "")) {
        headers["content-encoding"] = "gzip";
        response.writeHead(200, headers).end(gzipSync(body, { level: 9 }));
        return;
      }
      response.writeHead(200, headers).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({
    server,
    asked,
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
  })));
}
