// The desktop's message dialog and error box: modal, the application title
// as caption, one OK button that Enter and Esc also press.

function show(title: string, text: string, kind: "message" | "error"): Promise<void> {
  const dialog = document.createElement("dialog");
  dialog.className = `box ${kind}`;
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

export function showMessage(title: string, text: string): Promise<void> {
  return show(title, text, "message");
}

// The error box ends its message with a full stop unless it ends in one
// already, or in any character up to it (a comma, a bracket, a blank...).
export function showError(title: string, message: string): Promise<void> {
  const last = message.length > 0 ? message.charCodeAt(message.length - 1) : 0;
  return show(title, message.length === 0 || last <= 0x2e ? message : `${message}.`, "error");
}
