// A static server for build-web/ and the tests' own routes, on a free port.
import { createServer } from "node:http";
import { gzipSync } from "node:zlib";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript", ".css": "text/css",
  ".json": "application/json", ".wasm": "application/wasm", ".jpg": "image/jpeg", ".png": "image/png",
  ".woff2": "font/woff2", ".webmanifest": "application/manifest+json", ".zip": "application/zip",
};

const compressible = new Set([".html", ".js", ".mjs", ".css", ".json", ".wasm", ".webmanifest", ".ani"]);

// routes: path -> (request, response) => void, answered before the files.
// With compress, text and wasm go gzipped, as any static host sends them.
export function serve(folder, routes = {}, { compress = false } = {}) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    if (routes[path])
      return routes[path](request, response);
    const file = normalize(join(folder, path.endsWith("/") ? `${path}index.html` : path));
    if (!file.startsWith(folder)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      const headers = { "content-type": types[extname(file)] ?? "application/octet-stream" };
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
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
  })));
}
