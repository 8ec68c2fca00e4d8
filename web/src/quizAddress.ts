// A ?quiz= address: made absolute, its user name and password taken out
// (never shown, never sent), and whether the page may open it unasked.
import { OpenError } from "./quizzes";
import type { PageTexts } from "./pageTexts";

export interface QuizAddress {
  url: URL;
  hadCredentials: boolean;
}

export function quizAddress(address: string, texts: PageTexts): QuizAddress {
  let url: URL;
  try {
    url = new URL(address, document.baseURI);
  } catch {
    throw new OpenError(texts.badAddress(withoutCredentials(address)));
  }
  const hadCredentials = url.username !== "" || url.password !== "";
  url.username = "";
  url.password = "";
  if (url.protocol !== "https:" && url.protocol !== "http:")
    throw new OpenError(texts.badAddress(url.href));
  return { url, hadCredentials };
}

// For an address that is not even one: whatever stands before an @ goes.
function withoutCredentials(address: string): string {
  return address.replace(/^([a-z][a-z0-9+.-]*:\/*)?[^/?#]*@/i, "$1");
}

// The quiz's name from the address's last part; a part that is no valid
// escaped UTF-8 (%E0) is named as it was written.
export function quizNameOf(url: URL): string {
  const last = url.pathname.split("/").pop() || "quiz";
  let name: string;
  try {
    name = decodeURIComponent(last);
  } catch {
    name = last;
  }
  return name.replace(/\.zip$/i, "") || "quiz";
}

// In a frame of another site the page keeps nothing: that site could have
// hidden it, and the user never chose to open anything.
export function framedByAnotherSite(): boolean {
  if (window.top === window)
    return false;
  try {
    return window.top!.location.origin !== location.origin;
  } catch {
    return true;
  }
}

// An address is opened unasked only when a page of this very site linked
// here, outside any frame: no referrer (typed, a mail, a site that hides
// it) or another site's is asked about first.
export function openedFromThisSite(): boolean {
  if (window.top !== window || document.referrer === "")
    return false;
  try {
    return new URL(document.referrer).origin === location.origin;
  } catch {
    return false;
  }
}
