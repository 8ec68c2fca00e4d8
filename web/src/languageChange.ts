// Calls back when the page's language changes (the game sets <html lang>),
// so a notice shown before a language was ticked follows the choice.
export function onLanguageChange(callback: () => void): () => void {
  const observer = new MutationObserver(callback);
  observer.observe(document.documentElement, { attributes: true, attributeFilter: ["lang"] });
  return () => observer.disconnect();
}
