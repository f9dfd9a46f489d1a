// SPDX-License-Identifier: GPL-3.0-or-later
// The few words only the page says (the desktop has menus and dialogs
// instead): German as shown, English beside it. Every other text comes from
// the desktop's translation file (texts-en.json, made at build time).
"use strict";

const PageTexts = {
  "Links": "Left",
  "Rechts": "Right",
  "Punktladungen": "Point charges",
  "Punktladung hinzufügen": "Add a point charge",
  "Entfernen": "Remove",
  "Punktladung %1": "Point charge %1",
  "Bild speichern": "Save picture",
  "Bild öffnen": "Open picture",
  "Sprache": "Language",
  "Deutsch": "Deutsch",
  "English": "English",
  "Linien": "Lines",
  "%1 Linien gezeichnet": "%1 lines drawn",
  "Zeichnen …": "Drawing …",
  "Graustufen": "Greyscale",
  "Ablauf": "Run",
  "Darstellung": "Display",
  "Datei": "File",
};
