// Icons of the strip's controls, drawn: an emoji would make the first
// layout look for a font that has it. Each path has a class, so that
// style.css shows the ones of the control's state.
const svgNamespace = "http://www.w3.org/2000/svg";

export function drawnIcon(button: HTMLElement, className: string, paths: ReadonlyArray<readonly [string, string]>): SVGSVGElement {
  const written = button.querySelector("svg");
  if (written)
    return written;
  const icon = document.createElementNS(svgNamespace, "svg");
  icon.setAttribute("class", className);
  icon.setAttribute("viewBox", "0 0 24 24");
  icon.setAttribute("aria-hidden", "true");
  for (const [pathClass, d] of paths) {
    const path = document.createElementNS(svgNamespace, "path");
    path.setAttribute("class", pathClass);
    path.setAttribute("d", d);
    icon.append(path);
  }
  button.append(icon);
  return icon;
}

// The speaker, with sound waves when read-aloud is on and a cross when off.
export const speakerPaths = [["body", "M3 9h4l5-4v14l-5-4H3z"], ["waves", "M15.5 8.5a5 5 0 0 1 0 7M18.5 5.5a9 9 0 0 1 0 13"],
  ["cross", "M15.5 9l6 6M21.5 9l-6 6"]] as const;

// Full screen: corners pointing out to enter it, in to leave it.
export const fullScreenPaths = [["enter", "M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5"],
  ["leave", "M9 4v5H4M15 4v5h5M20 15h-5v5M4 15h5v5"]] as const;
