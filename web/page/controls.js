// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's inputs as the page offers them, one entry per key of the
// scene record's text form (the desktop's saved files use the same keys).
// Captions are the desktop's German words; the page puts them into the
// reader's language with the desktop's translation file.
"use strict";

const PlateReach = 137;
const SphereReach = 300;

// key: the record's key; panel: where it stands; kind: range, choice,
// number or switch; context: where the translation file has its caption.
const SceneInputs = [
  { key: "left", panel: "left", kind: "choice", legend: "Art links", initial: "plate",
    options: [["plate", "Platte"], ["sphere", "Kugel"]] },
  { key: "lpol", panel: "left", kind: "choice", legend: "Polarität links", initial: "pos",
    options: [["pos", "positiv"], ["neg", "negativ"], ["neu", "neutral"]] },
  { key: "lunits", panel: "left", kind: "range", label: "Ladungseinheiten links", min: 25, max: 100, initial: 100 },
  { key: "lx", panel: "left", kind: "range", label: "Position links, waagrecht", min: -200, max: 0, initial: -100 },
  { key: "ly", panel: "left", kind: "range", label: "Position links, senkrecht", min: -PlateReach, max: PlateReach,
    initial: 0, reachOf: "left" },
  { key: "right", panel: "right", kind: "choice", legend: "Art rechts", initial: "plate",
    options: [["plate", "Platte"], ["sphere", "Kugel"]] },
  { key: "rpol", panel: "right", kind: "choice", legend: "Polarität rechts", initial: "neg",
    options: [["pos", "positiv"], ["neg", "negativ"], ["neu", "neutral"]] },
  { key: "runits", panel: "right", kind: "range", label: "Ladungseinheiten rechts", min: 25, max: 100, initial: 100 },
  { key: "rx", panel: "right", kind: "range", label: "Position rechts, waagrecht", min: 0, max: 200, initial: 100 },
  { key: "ry", panel: "right", kind: "range", label: "Position rechts, senkrecht", min: -PlateReach, max: PlateReach,
    initial: 0, reachOf: "right" },
  { key: "start", panel: "run", kind: "choice", legend: "Start der Brovantik", initial: "li",
    options: [["li", "links innen"], ["lo", "links außen"], ["ri", "rechts innen"], ["ro", "rechts außen"]] },
  { key: "updown", panel: "display", kind: "number", label: "Dichte", min: 1, max: 6, initial: 3 },
  { key: "gray", panel: "display", kind: "switch", label: "Graustufen", initial: "1" },
  { key: "bg", panel: "display", kind: "choice", legend: "Hintergrund", initial: "1",
    options: [["1", "weiß"], ["2", "grau"], ["3", "dunkel"]] },
];

// The record's keys in the order its text form writes them.
const RecordKeys = ["left", "right", "lpol", "rpol", "lx", "rx", "ly", "ry", "lunits", "runits", "start", "updown",
                    "gray", "bg", "equipotentials", "arrows"];

const MaxPointCharges = 12;
const PointChargeReach = 333;
