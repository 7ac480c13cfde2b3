// A small server for the browser build's folder, on 127.0.0.1 only: each
// file with its type, the precompressed copy (.br, else .gz) the browser
// accepts, versioned files (a content hash in the name) kept for a year and
// everything else revalidated, so an update arrives as one set.
//   node tools/web-serve.mjs build-web/site [PORT]
// The browser test serves through serve() too (`mounts` adds folders under
// a path, e.g. the play scripts).
import { createServer } from "node:http";
import { existsSync, readFileSync, statSync } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".png": "image/png", ".json": "application/json",
  ".txt": "text/plain; charset=utf-8", ".webmanifest": "application/manifest+json",
};
const VERSIONED = /\.[0-9a-f]{12}\.[a-z]+$/;

function cachePolicy(file) {
  return VERSIONED.test(file) ? "public, max-age=31536000, immutable" : "no-cache";
}

// The copy to send: [path, Content-Encoding or null].
function chooseEncoding(file, accepted) {
  const accepts = (name) => new RegExp(`(^|,)\\s*${name}\\s*(;\\s*q=(?!0(\\.0*)?\\s*(,|$))[0-9.]+)?\\s*(,|$)`).test(accepted);
  if (accepts("br") && existsSync(file + ".br")) return [file + ".br", "br"];
  if (accepts("gzip") && existsSync(file + ".gz")) return [file + ".gz", "gzip"];
  return [file, null];
}

// The file under `base` that `rel` names, or null outside it.
function inside(base, rel) {
  const file = normalize(join(base, rel));
  return file.startsWith(base + sep) ? file : null;
}

// The server counts the body bytes it has sent in `server.bytesSent`.
export function serve(root, { port = 0, mounts = {} } = {}) {
  const base = resolve(root);
  const server = createServer((req, res) => {
    if (req.method !== "GET" && req.method !== "HEAD") { res.writeHead(405, { Allow: "GET, HEAD" }).end(); return; }
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    const mount = Object.keys(mounts).find((prefix) => path.startsWith(prefix));
    const file = mount ? inside(resolve(mounts[mount]), path.slice(mount.length))
                       : inside(base, path === "/" ? "index.html" : path);
    if (!file) { res.writeHead(403).end(); return; }
    try {
      if (!statSync(file).isFile()) throw new Error("not a file");
    } catch {
      res.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("not found\n");
      return;
    }
    const [sent, encoding] = chooseEncoding(file, String(req.headers["accept-encoding"] || ""));
    const body = readFileSync(sent);
    const headers = {
      "Content-Type": TYPES[extname(file)] || "application/octet-stream",
      "Content-Length": body.length,
      "Cache-Control": mount ? "no-store" : cachePolicy(file),
      "Vary": "Accept-Encoding",
      "X-Content-Type-Options": "nosniff",
    };
    if (encoding) headers["Content-Encoding"] = encoding;
    // The worker at the root controls the whole site.
    if (file.endsWith(sep + "sw.js")) headers["Service-Worker-Allowed"] = "/";
    res.writeHead(200, headers);
    if (req.method === "HEAD") { res.end(); return; }
    server.bytesSent += body.length;
    res.end(body);
  });
  server.bytesSent = 0;
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1] || "").href) {
  const root = process.argv[2] || "build-web/site";
  if (!existsSync(join(root, "index.html"))) {
    console.error(`web-serve: ${root}/index.html is missing (make web builds it)`);
    process.exit(1);
  }
  const server = await serve(root, { port: Number(process.argv[3] || 8080) });
  console.log(`web-serve: http://127.0.0.1:${server.address().port}/ serves ${resolve(root)} (Ctrl-C stops)`);
}
