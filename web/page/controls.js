// SPDX-License-Identifier: GPL-3.0-or-later
// How the page shows the scene's inputs: which panel each stands in, in
// which order, and the words it is shown with (the desktop's German
// captions, which the page puts into the reader's language with the
// desktop's translation file). What an input is, its values, range and
// default, its key and the format that knows it, comes from the
// declaration the core writes (scene-inputs.json); an input declared there
// and missing here is shown under its own name in the panel "Weitere".
//
// legend: a group of radio buttons, one per declared value, with values'
// captions; label: one control, a slider for a range, a box for a
// density, a check box for a switch.
"use strict";

const InputControls = {
  left: { panel: "left", legend: "Art links", values: { plate: "Platte", sphere: "Kugel", none: "keine" } },
  lpol: { panel: "left", legend: "Polarität links", values: { pos: "positiv", neg: "negativ", neu: "neutral" } },
  lunits: { panel: "left", label: "Ladungseinheiten links" },
  lx: { panel: "left", label: "Position links, waagrecht" },
  ly: { panel: "left", label: "Position links, senkrecht" },
  right: { panel: "right", legend: "Art rechts", values: { plate: "Platte", sphere: "Kugel", none: "keine" } },
  rpol: { panel: "right", legend: "Polarität rechts", values: { pos: "positiv", neg: "negativ", neu: "neutral" } },
  runits: { panel: "right", label: "Ladungseinheiten rechts" },
  rx: { panel: "right", label: "Position rechts, waagrecht" },
  ry: { panel: "right", label: "Position rechts, senkrecht" },
  start: { panel: "run", legend: "Start der Brovantik",
           values: { li: "links innen", lo: "links außen", ri: "rechts innen", ro: "rechts außen" } },
  "all-positive": { panel: "run", label: "Linien aus jeder positiven Ladung" },
  updown: { panel: "display", label: "Dichte", density: true },
  gray: { panel: "display", label: "Graustufen" },
  bg: { panel: "display", legend: "Hintergrund", values: { 1: "weiß", 2: "grau", 3: "dunkel" } },
};

// The groups of inputs the page offers: the conductor model's are not in
// the page; a scene keeps them at their defaults.
const ShownGroups = ["every"];

// The inputs of each side's electrode, for taking hold of it on the sheet.
const SideInputs = {
  left: { kind: "left", x: "lx", y: "ly" },
  right: { kind: "right", x: "rx", y: "ry" },
};
