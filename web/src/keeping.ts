// What happens to a quiz once it is opened: refused when the engine could
// not play it, then kept for offline play unless the page is framed by
// another site; when it cannot be kept the page says so.
import type { Engine } from "./engine";
import { DownloadCancelled } from "./download";
import { framedByAnotherSite } from "./quizAddress";
import { ArchiveRefused, bundled, type QuizFiles } from "./quizzes";
import { keepQuiz, keptAddress, keptCopyOf } from "./storage";

export async function refuseOversized(engine: Engine, quiz: QuizFiles, questionFiles: readonly string[]): Promise<void> {
  const maxBytes = await engine.ask("maxFileBytes");
  for (const path of questionFiles) {
    const file = quiz.files.get(path);
    if (typeof file !== "string" && file !== undefined && file.size > maxBytes)
      throw new ArchiveRefused("questionFileTooLarge", `"${path}"`);
  }
}

// Whether the quiz is kept (or was already), or why not.
export async function keepOpened(engine: Engine, quiz: QuizFiles, questionFiles: readonly string[],
  source: string | null): Promise<"kept" | "framed" | "failed"> {
  if (framedByAnotherSite())
    return "framed";
  try {
    const { made } = await bundled(quiz, questionFiles);
    const questions = await engine.ask("questionCounts", [...quiz.files].filter(([path]) => questionFiles.includes(path)));
    await keepQuiz({ name: quiz.name, added: Date.now(), questions, thumbnail: made!.thumbnail, sources: source ? [source] : [] },
      made!.bundle);
    return "kept";
  } catch {
    return "failed";
  }
}

// A quiz fetched from an address, or the copy kept from it when the
// address cannot be fetched; keptAt tells which.
export async function orKeptCopy(getting: Promise<QuizFiles>, address: string): Promise<QuizFiles & { keptAt?: number }> {
  try {
    return await getting;
  } catch (error) {
    // A refused archive, or a download the user stopped, is not a failure
    // to fetch: the kept copy is for an address that cannot be reached.
    if (error instanceof ArchiveRefused || error instanceof DownloadCancelled)
      throw error;
    const kept = framedByAnotherSite() ? null : await keptCopyOf(address).catch(() => null);
    if (!kept)
      throw error;
    return { name: kept.quiz.name, files: kept.files, keptAt: kept.quiz.added };
  }
}

export { keptAddress };
