// The offline copy, and a new version of the page told to an open page:
// the page reloads only when the user presses Reload, never under a game.
import { onLanguageChange } from "./languageChange";
import type { PageTexts } from "./pageTexts";

export function keepOffline(strip: HTMLElement, texts: () => PageTexts): void {
  let asked = false;
  let shown: HTMLElement | null = null;
  const tell = (registration: ServiceWorkerRegistration) => {
    if (shown)
      return;
    shown = document.createElement("div");
    shown.className = "update";
    shown.setAttribute("role", "status");
    const text = document.createElement("span");
    const reload = document.createElement("button");
    reload.type = "button";
    reload.className = "tool prominent";
    const draw = () => {
      text.textContent = texts().newVersion;
      reload.textContent = texts().reload;
    };
    draw();
    onLanguageChange(draw);
    reload.addEventListener("click", () => {
      asked = true;
      if (registration.waiting)
        registration.waiting.postMessage("activate");
      else
        location.reload();
    });
    shown.append(text, reload);
    strip.append(shown);
  };
  // Every page of this site is switched to the new version at once; only
  // the one whose Reload was pressed reloads, the others keep their build.
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (asked)
      location.reload();
  });
  navigator.serviceWorker.register("sw.js", { updateViaCache: "none" }).then((registration) => {
    const waitFor = (worker: ServiceWorker | null) => {
      worker?.addEventListener("statechange", () => {
        if (worker.state === "installed" && navigator.serviceWorker.controller)
          tell(registration);
      });
    };
    if (registration.waiting && navigator.serviceWorker.controller)
      tell(registration);
    waitFor(registration.installing);
    registration.addEventListener("updatefound", () => waitFor(registration.installing));
    // A page left open for days still learns of a new version.
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "visible")
        registration.update().catch(() => undefined);
    });
  }).catch(() => undefined);
}
