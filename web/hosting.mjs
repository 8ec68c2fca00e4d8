// The page's Content-Security-Policy, and the headers a static host should
// send with it, written for the common hosts: Netlify and Cloudflare Pages
// (_headers), Apache (.htaccess) and nginx (a snippet to include).
//
// A policy in the page itself (the meta tag, for hosts that send no
// headers) cannot say frame-ancestors, and a static header cannot name an
// address a user opens at run time: the headers allow quizzes from the
// page's own site and from the hosts named in PELNORA_QUIZ_HOSTS when the
// page is built; the meta tag allows any host, since the page asks before
// it opens a quiz from another site.
import { writeFileSync } from "node:fs";
import { join } from "node:path";

export const hostingFiles = ["_headers", ".htaccess", "nginx-headers.conf"];

export function contentSecurityPolicy(styleHash, { inHeader }) {
  const quizHosts = (process.env.PELNORA_QUIZ_HOSTS ?? "").split(/\s+/).filter(Boolean);
  const directives = [
    "default-src 'self'",
    "script-src 'self' 'wasm-unsafe-eval'",
    `style-src 'self' 'sha256-${styleHash}'`,
    "img-src 'self' blob: data:",
    "font-src 'self'",
    inHeader ? ["connect-src 'self'", ...quizHosts].join(" ") : "connect-src 'self' https: http:",
    "worker-src 'self'",
    "manifest-src 'self'",
    "object-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
  ];
  if (inHeader)
    directives.push("frame-ancestors 'self'");
  return directives.join("; ");
}

// Every file is revalidated: the page's names carry no version, and the
// service worker keeps the offline copy anyway.
function headers(styleHash) {
  return [
    ["Content-Security-Policy", contentSecurityPolicy(styleHash, { inHeader: true })],
    ["X-Frame-Options", "SAMEORIGIN"],
    ["X-Content-Type-Options", "nosniff"],
    ["Referrer-Policy", "same-origin"],
    ["Cross-Origin-Opener-Policy", "same-origin"],
    ["Permissions-Policy", "camera=(), microphone=(), geolocation=(), payment=(), usb=()"],
    ["Cache-Control", "no-cache"],
  ];
}

export function writeHostingFiles(out, styleHash) {
  const all = headers(styleHash);
  writeFileSync(join(out, "_headers"), `/*\n${all.map(([name, value]) => `  ${name}: ${value}\n`).join("")}`);
  writeFileSync(join(out, ".htaccess"), [
    "AddType application/wasm .wasm",
    "AddType application/manifest+json .webmanifest",
    "<IfModule mod_headers.c>",
    ...all.map(([name, value]) => `  Header always set ${name} "${value}"`),
    "</IfModule>",
    "",
  ].join("\n"));
  writeFileSync(join(out, "nginx-headers.conf"), [
    "# Include in the nginx location that serves this folder: include /path/to/nginx-headers.conf;",
    ...all.map(([name, value]) => `add_header ${name} "${value}" always;`),
    "",
  ].join("\n"));
}
