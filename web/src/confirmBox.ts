// A question with two answers, as a modal box: the safe answer is focused
// and Esc gives it too.
export function confirmBox(title: string, text: string[], yes: string, no: string): Promise<boolean> {
  const dialog = document.createElement("dialog");
  dialog.className = "box message confirm";
  dialog.setAttribute("aria-labelledby", "confirm-title");
  const caption = document.createElement("h2");
  caption.id = "confirm-title";
  caption.textContent = title;
  dialog.append(caption);
  for (const line of text) {
    const paragraph = document.createElement("p");
    paragraph.textContent = line;
    dialog.append(paragraph);
  }
  const answers = document.createElement("div");
  answers.className = "answers";
  const button = (label: string, value: string) => {
    const made = document.createElement("button");
    made.type = "button";
    made.textContent = label;
    made.addEventListener("click", () => dialog.close(value));
    answers.append(made);
    return made;
  };
  button(yes, "yes");
  const safe = button(no, "no");
  dialog.append(answers);
  document.body.append(dialog);
  return new Promise((resolve) => {
    dialog.addEventListener("close", () => {
      dialog.remove();
      resolve(dialog.returnValue === "yes");
    });
    dialog.showModal();
    safe.focus();
  });
}
