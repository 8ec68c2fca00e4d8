// The desktop's message dialog and error box: modal, the application title
// as caption, one OK button that Enter and Esc also press. A box is in the
// page's language unless its text is the game's own.
import type { LanguageCode } from "./engine";
import { pageLanguage } from "./pageLanguage";

function show(title: string, text: string, kind: "message" | "error", language: LanguageCode): Promise<void> {
  const dialog = document.createElement("dialog");
  dialog.className = `box ${kind}`;
  dialog.lang = language;
  dialog.setAttribute("aria-labelledby", "box-title");
  dialog.setAttribute("aria-describedby", "box-text");
  const caption = document.createElement("h2");
  caption.id = "box-title";
  caption.textContent = title;
  const body = document.createElement("p");
  body.id = "box-text";
  body.textContent = text;
  if (kind === "error") {
    const icon = document.createElement("span");
    icon.className = "stop-icon";
    icon.setAttribute("aria-hidden", "true");
    body.prepend(icon);
  }
  const ok = document.createElement("button");
  ok.type = "button";
  ok.textContent = "OK";
  dialog.append(caption, body, ok);
  document.body.append(dialog);
  return new Promise((resolve) => {
    const close = () => dialog.close();
    ok.addEventListener("click", close);
    dialog.addEventListener("close", () => {
      dialog.remove();
      resolve();
    });
    dialog.showModal();
    ok.focus();
  });
}

export function showMessage(title: string, text: string, language = pageLanguage()): Promise<void> {
  return show(title, text, "message", language);
}

// `text` is the box's whole text, its full stop already added by the engine.
export function showError(title: string, text: string, language = pageLanguage()): Promise<void> {
  return show(title, text, "error", language);
}
