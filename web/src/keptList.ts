// The list of kept quizzes in the Open a quiz box: each row one button that
// plays it, showing its picture, name, questions and when it was kept (so
// two of one name are told apart), and a Remove button; the name is said
// once per row.
import { type KeptQuiz, keptQuizzes, removeQuiz } from "./storage";
import type { pageTexts } from "./pageTexts";

export async function fillKeptList(list: HTMLElement, texts: ReturnType<typeof pageTexts>, play: (kept: KeptQuiz) => void): Promise<void> {
  const pictures: string[] = [];
  const fill = async () => {
    const kept = await keptQuizzes().catch(() => []);
    pictures.splice(0).forEach((url) => URL.revokeObjectURL(url));
    list.replaceChildren();
    for (const quiz of kept) {
      const row = document.createElement("li");
      row.className = "kept-quiz";
      const playButton = document.createElement("button");
      playButton.type = "button";
      playButton.className = "kept-play";
      const picture = document.createElement("img");
      picture.alt = "";
      picture.width = picture.height = 48;
      if (quiz.thumbnail) {
        picture.src = URL.createObjectURL(quiz.thumbnail);
        pictures.push(picture.src);
      }
      const name = document.createElement("span");
      name.className = "kept-name";
      name.textContent = quiz.name;
      const facts = document.createElement("span");
      facts.className = "kept-facts";
      facts.textContent = [texts.questionCounts(quiz.questions), texts.keptOn(quiz.added)].filter(Boolean).join(" · ");
      playButton.append(picture, name, facts);
      playButton.addEventListener("click", () => play(quiz));
      const removeButton = document.createElement("button");
      removeButton.type = "button";
      removeButton.className = "kept-remove";
      removeButton.textContent = texts.remove;
      removeButton.addEventListener("click", () => void removeQuiz(quiz.id).then(fill, fill));
      row.append(playButton, removeButton);
      list.append(row);
    }
    if (kept.length === 0) {
      const none = document.createElement("li");
      none.textContent = texts.noneKept;
      list.append(none);
    }
  };
  await fill();
  list.closest("dialog")?.addEventListener("close", () => pictures.forEach((url) => URL.revokeObjectURL(url)));
}
