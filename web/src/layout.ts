// The desktop window's design, in its own pixels (510 x 268); the page
// scales it to the screen. Below it, a strip for the browser's own controls
// (style.css places it). A phone held upright gets the same elements
// stacked (portraitLayout); a touch screen gets controls a finger can hit
// (touchLayout).

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

export const layout = {
  markPanel: { left: 13, top: 29, width: 234, height: 234 },
  // Inside the mark panel.
  picture: { left: 1, top: 1, width: 232, height: 232 },
  titleLabel: { left: 18, top: 94, width: 199, height: 37 },
  versionLabel: { left: 189, top: 129, width: 27, height: 13 },
  invitationLine: { left: 0, top: 4, width: 233, height: 14 },
  webLink: { left: 74, top: 17, width: 87, height: 16 },
  authorLine: { left: 0, top: 192, width: 233, height: 14 },
  townLine: { left: 0, top: 204, width: 233, height: 13 },
  yearLine: { left: 0, top: 217, width: 233, height: 13 },
  // On the window.
  wrongBar: { left: 279, top: 30, width: 200, height: 17 },
  rightBar: { left: 279, top: 51, width: 200, height: 17 },
  wrongCounter: { left: 262, top: 30, width: 17, height: 17 },
  rightCounter: { left: 262, top: 52, width: 17, height: 17 },
  wrongTotal: { left: 479, top: 30, width: 17, height: 17 },
  rightTotal: { left: 479, top: 52, width: 17, height: 17 },
  answerButtons: [0, 1, 2, 3].map((index) => ({ left: 262, top: 81 + 37 * index, width: 234, height: 30 })),
  nextButton: { left: 305, top: 233, width: 145, height: 30 },
  statusLine: { left: 13, top: 2, width: 483, height: 25 },
  englishBox: { left: 459, top: 238, width: 41, height: 17 },
  russianBox: { left: 261, top: 238, width: 41, height: 17 },
};

// A phone held upright: scaled whole, the window would draw its text at 9
// or 10 pixels. There the same elements, each at its own size, stack in
// one column: the status line, the picture, then the window's right column
// (counters, answers, Next between the language boxes) moved whole below
// the picture, then the strip of controls in rows. style.css says when.

// The right column keeps its own spacing, its left edge at the picture's.
const belowPicture = (box: Box): Box => ({ ...box, left: box.left - 249, top: box.top + 238 });

export const portraitLayout = {
  statusLine: { left: 13, top: 2, width: 234, height: 25 },  // as wide as the column
  markPanel: layout.markPanel,
  wrongBar: belowPicture(layout.wrongBar),
  rightBar: belowPicture(layout.rightBar),
  wrongCounter: belowPicture(layout.wrongCounter),
  rightCounter: belowPicture(layout.rightCounter),
  wrongTotal: belowPicture(layout.wrongTotal),
  rightTotal: belowPicture(layout.rightTotal),
  answerButtons: layout.answerButtons.map(belowPicture),
  nextButton: belowPicture(layout.nextButton),
  englishBox: belowPicture(layout.englishBox),
  russianBox: belowPicture(layout.russianBox),
};

// On a touch screen every control is at least 44 CSS pixels both ways on a
// 390 x 844 phone either way up (a design pixel is 1.28 screen pixels at
// the least there): the answers grow into their gaps, the language boxes
// take room from Next, and the web link grows around its text.
export const touchLayout = {
  answerButtons: layout.answerButtons.map((box) => ({ ...box, height: 35 })),
  nextButton: { left: 318, top: 230, width: 119, height: 36 },
  englishBox: { left: 441, top: 231, width: 59, height: 35 },
  russianBox: { left: 257, top: 231, width: 57, height: 35 },
  webLink: { left: 62, top: 14, width: 111, height: 35 },
};

// Each box of the window's design to its place upright and on touch.
function variants(table: Record<string, Box | Box[]>): Map<Box, Box> {
  const of = new Map<Box, Box>();
  for (const [name, box] of Object.entries(table)) {
    const desktop = layout[name as keyof typeof layout];
    if (Array.isArray(desktop))
      desktop.forEach((each, index) => of.set(each, (box as Box[])[index]));
    else
      of.set(desktop, box as Box);
  }
  return of;
}
const portraitOf = variants(portraitLayout);
const touchOf = variants(touchLayout);

// Places an element at a box of the design: every length is a multiple of
// the design pixel --u, so the whole page scales as one. --portrait and
// --touch (0 or 1, from style.css) pick the upright arrangement and the
// finger-sized controls; their changes add up.
export function place(element: HTMLElement, box: Box): void {
  const upright = portraitOf.get(box) ?? box;
  const touched = touchOf.get(box) ?? box;
  for (const side of ["left", "top", "width", "height"] as const) {
    let length = String(box[side]);
    for (const [variable, change] of [["--portrait", upright[side] - box[side]], ["--touch", touched[side] - box[side]]] as const) {
      if (change !== 0)
        length += ` + var(${variable}) * ${change}`;
    }
    element.style.setProperty(side, length === String(box[side]) ? `calc(var(--u) * ${length})` : `calc(var(--u) * (${length}))`);
  }
}
