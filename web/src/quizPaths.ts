// Where a quiz keeps its files, read from the engine's paths of its question
// files ("ris/ven.ani"): the page writes no folder name of its own.

// The folder that holds the question files and the pictures, with its
// slash ("ris/").
export function pictureFolder(questionFiles: readonly string[]): string {
  return questionFiles[0].slice(0, questionFiles[0].lastIndexOf("/") + 1);
}
