// Downloads a quiz on a slow link: it goes on while bytes arrive (a stall
// limit, no total limit), tells its progress, and can be cancelled.
import { OpenError } from "./quizzes";
import type { PageTexts } from "./pageTexts";

export const kStallSeconds = 20;

// A download the user stopped: nothing to tell.
export class DownloadCancelled extends Error {}

export interface Progress {
  received: number;
  total: number | null;  // null when the host does not say
}

export async function download(url: URL, maxBytes: number, texts: () => PageTexts,
  onProgress: (progress: Progress) => void, cancel: AbortSignal): Promise<ArrayBuffer> {
  const controller = new AbortController();
  let stalled = false;
  let stallTimer = 0;
  const waitForBytes = () => {
    clearTimeout(stallTimer);
    stallTimer = window.setTimeout(() => {
      stalled = true;
      controller.abort();
    }, kStallSeconds * 1000);
  };
  const stopAsked = () => controller.abort();
  cancel.addEventListener("abort", stopAsked);
  // A host the site's policy does not allow is told as such, not as a
  // network failure.
  let refused = false;
  const onViolation = (event: SecurityPolicyViolationEvent) => {
    if (event.effectiveDirective === "connect-src")
      refused = true;
  };
  document.addEventListener("securitypolicyviolation", onViolation);
  waitForBytes();
  try {
    // A redirect is not followed: its target would be fetched, and the
    // quiz kept under this address, without the user seeing either.
    const response = await fetch(url, { signal: controller.signal, credentials: "omit", redirect: "manual" });
    if (response.type === "opaqueredirect")
      throw new OpenError(texts().redirected(url.href));
    if (!response.ok)
      throw new OpenError(texts().notFetched(url.href, String(response.status)));
    const declared = Number(response.headers.get("content-length") ?? NaN);
    const encoded = response.headers.get("content-encoding");
    const total = Number.isFinite(declared) && !encoded ? declared : null;
    if (total !== null && total > maxBytes)
      throw new OpenError(texts().tooLarge(url.href));
    const reader = response.body!.getReader();
    const chunks: Uint8Array[] = [];
    let received = 0;
    onProgress({ received, total });
    for (;;) {
      const { done, value } = await reader.read();
      if (done)
        break;
      waitForBytes();
      received += value.length;
      if (received > maxBytes)
        throw new OpenError(texts().tooLarge(url.href));
      chunks.push(value);
      onProgress({ received, total: total !== null && received <= total ? total : null });
    }
    const bytes = new Uint8Array(received);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes.buffer;
  } catch (error) {
    if (cancel.aborted)
      throw new DownloadCancelled();
    if (error instanceof OpenError)
      throw error;
    if (stalled)
      throw new OpenError(texts().stalled(url.href, kStallSeconds));
    await new Promise((resolve) => setTimeout(resolve));  // the violation is reported after the failure
    if (refused)
      throw new OpenError(texts().refusedByPolicy(url.host));
    throw new OpenError(texts().notFetched(url.href, ""));
  } finally {
    controller.abort();
    clearTimeout(stallTimer);
    cancel.removeEventListener("abort", stopAsked);
    document.removeEventListener("securitypolicyviolation", onViolation);
  }
}
