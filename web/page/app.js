// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the controls built from SceneInputs, the sheet, the drag, the
// point charges, undo and redo, the files and the language. Every change
// becomes the scene's record text; the worker draws or runs that text.
"use strict";

const Sheet = 680;
const sheetCanvas = document.getElementById("sheet");
const sheetContext = sheetCanvas.getContext("2d");
const statusLine = document.getElementById("status");

// ------------------------------------------------------------ language

let english = (navigator.languages && navigator.languages[0] || navigator.language || "de").startsWith("en");
let desktopTexts = {};
const translatable = [];  // [element, property, German, context]

function say(german, context) {
  if (!english) return german;
  const fromDesktop = desktopTexts[context || "ControlNames"];
  if (fromDesktop && fromDesktop[german] !== undefined) return fromDesktop[german];
  for (const name of ["TMainWindow", "ControlNames", "brovantik::TSceneUndo", "brovantik::TPointChargeDialog"])
    if (desktopTexts[name] && desktopTexts[name][german] !== undefined) return desktopTexts[name][german];
  return PageTexts[german] !== undefined ? PageTexts[german] : german;
}

function worded(element, property, german, context) {
  translatable.push([element, property, german, context]);
  element[property] = say(german, context);
  return element;
}

function applyLanguage() {
  document.documentElement.lang = english ? "en" : "de";
  for (const [element, property, german, context] of translatable) element[property] = say(german, context);
  document.title = say("elektrische Brovantik");
  describeRun();
}

// A file message from the core: {text, literal, args}, put into words.
function fileMessage(message) {
  if (typeof message === "string") return say(message);
  if (!message.text) return message.literal;
  let text = english && desktopTexts.FileMessages && desktopTexts.FileMessages[message.text] || message.text;
  const args = message.args.map(fileMessage);
  return text.replace(/%([1-9])/g, (all, n) => (args[n - 1] !== undefined ? args[n - 1] : all));
}

// ------------------------------------------------------------ the scene

function initialScene() {
  const scene = { charges: [], allPositive: false, equipotentials: "0", arrows: "0" };
  for (const input of SceneInputs) scene[input.key] = String(input.initial);
  return scene;
}

let scene = initialScene();

function sceneText(s) {
  const extended = s.charges.length > 0 || s.allPositive;
  let text = "version=" + (extended ? 2 : 1) + "\n";
  for (const key of RecordKeys) text += key + "=" + s[key] + "\n";
  if (extended) {
    text += "charges=" + s.charges.map((c) => c.x + "," + c.y + "," + c.units).join(";") + "\n";
    text += "all-positive=" + (s.allPositive ? 1 : 0) + "\n";
  }
  return text;
}

function sceneOfText(text) {
  const s = initialScene();
  for (const line of text.split("\n")) {
    const at = line.indexOf("=");
    if (at < 0) continue;
    const key = line.slice(0, at), value = line.slice(at + 1);
    if (key === "charges") {
      s.charges = value ? value.split(";").map((item) => {
        const [x, y, units] = item.split(",").map(Number);
        return { x, y, units };
      }) : [];
    } else if (key === "all-positive") {
      s.allPositive = value === "1";
    } else if (key !== "version") {
      s[key] = value;
    }
  }
  return s;
}

// ------------------------------------------------------------ undo and redo

const history = [sceneText(scene)];
let historyAt = 0;

function commit() {
  const text = sceneText(scene);
  if (text === history[historyAt]) return;
  history.splice(historyAt + 1);
  history.push(text);
  historyAt = history.length - 1;
  updateHistoryButtons();
}

function goTo(at) {
  historyAt = at;
  scene = sceneOfText(history[at]);
  showScene();
  updateHistoryButtons();
}

// ------------------------------------------------------------ the worker

let worker = null;
const flags = typeof SharedArrayBuffer !== "undefined" && self.crossOriginIsolated
  ? new Int32Array(new SharedArrayBuffer(8)) : null;
let requestId = 0;
let running = false;
let lines = 0;
let lastRunSeconds = null;
let pendingClear = false;

// The first worker was started by the page's head; a replacement gets the
// module compiled there too.
function startWorker() {
  if (early.worker) {
    worker = early.worker;
    early.worker = null;
    for (const message of early.messages.splice(0)) received(message);
  } else {
    worker = new Worker("worker.js");
    early.compiled.then(() => worker.postMessage({ type: "module", module: early.module }));
  }
  worker.onmessage = (event) => received(event.data);
  worker.onerror = (event) => { statusLine.textContent = event.message; console.error(event.message); };
  if (flags) worker.postMessage({ type: "flags", buffer: flags.buffer });
}

// The newest request that was no preview: a preview asked for before it
// is outdated; one asked for after it is shown even when a newer preview
// is already waiting, so a drag shows every picture the worker traces.
let lastOtherRequest = 0;
let lastPreviewShown = 0;

function request(message) {
  message.id = ++requestId;
  if (message.type !== "preview") lastOtherRequest = message.id;
  if (flags) {
    Atomics.store(flags, 1, message.id);
    Atomics.store(flags, 0, 0);
  } else if (running) {
    // Without shared memory the busy worker cannot be asked: it is replaced.
    worker.terminate();
    startWorker();
    running = false;
  }
  worker.postMessage(message);
}

let offers = 0x1f;
let lastDrawn = 0;

function showPicture(rgba) {
  sheetContext.putImageData(new ImageData(rgba, Sheet, Sheet), 0, 0);
  if (!document.body.dataset.drawn) document.body.dataset.firstPicture = String(performance.now());
  document.body.dataset.drawn = "1";
}

// A worker takes a while to start, longer than the core takes to compile:
// the first picture is drawn here, by an instance of the core of the
// page's own, unless the worker's has come first. It is the worker's to
// the bit; the worker's own picture of the scene follows.
async function drawFirstPicture() {
  await early.compiled;
  if (!early.module || document.body.dataset.drawn || typeof BrovantikCore !== "function") return;
  let picture = null;
  const local = await BrovantikCore({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(early.module, imports).then((instance) => receive(instance, early.module));
      return {};
    },
    onLine(pointer) { picture = pointer; },
    askStop() { return 0; },
  });
  if (document.body.dataset.drawn) return;
  const text = sceneText(scene);
  const size = local.lengthBytesUTF8(text) + 1;
  const pointer = local._malloc(size);
  local.stringToUTF8(text, pointer, size);
  const refused = local._bk_draw(pointer);
  local._free(pointer);
  if (!refused && picture && !document.body.dataset.drawn)
    showPicture(new Uint8ClampedArray(local.HEAPU8.slice(picture, picture + Sheet * Sheet * 4).buffer));
}

function received(message) {
  switch (message.type) {
  case "picture":
    if (message.preview ? message.id <= Math.max(lastOtherRequest, lastPreviewShown) : message.id !== requestId) {
      worker.postMessage({ type: "spare", buffer: message.rgba }, [message.rgba]);
      return;
    }
    if (message.preview) {
      lastPreviewShown = message.id;
      document.body.dataset.previews = String(Number(document.body.dataset.previews || 0) + 1);
    }
    showPicture(new Uint8ClampedArray(message.rgba));
    worker.postMessage({ type: "spare", buffer: message.rgba }, [message.rgba]);
    lines = message.lines;
    if (running) describeRun();
    break;
  case "ready":
    for (const [name, at] of Object.entries(message.marks))
      performance.mark(name, { startTime: at - performance.timeOrigin });
    break;
  case "previewed":
    document.body.dataset.previewSeconds = String(message.seconds);
    document.body.dataset.previewWork = String(Number(document.body.dataset.previewWork || 0) + message.seconds);
    document.body.dataset.previewsTraced = String(Number(document.body.dataset.previewsTraced || 0) + 1);
    if (message.id > lastOtherRequest && message.id >= lastPreviewShown) {
      offers = message.offers;
      updateOffers();
    }
    if (message.id === requestId) {
      previewInFlight = false;
      previewShown = message.refused ? null : message.scene;
    }
    break;
  case "drawn":
    if (message.id !== requestId) return;
    lastDrawn = message.id;
    offers = message.offers;
    updateOffers();
    break;
  case "done":
    if (message.id !== requestId) return;
    running = false;
    lines = message.lines;
    lastRunSeconds = message.seconds;
    document.body.dataset.runSeconds = String(message.seconds);
    document.body.dataset.runResult = String(message.result);
    updateRunButtons();
    if (pendingClear) {
      pendingClear = false;
      draw();
    }
    describeRun(message.refused ? fileMessage(JSON.parse(message.refused)) : null);
    document.body.dataset.runs = String(Number(document.body.dataset.runs || 0) + 1);
    break;
  case "png":
    download(new Blob([message.bytes], { type: "image/png" }), message.name);
    break;
  case "opened":
    if (message.refused) {
      describeRun(fileMessage(JSON.parse(message.refused)));
    } else {
      scene = sceneOfText(message.scene);
      commit();
      showScene();
    }
    break;
  }
}

function draw() {
  running = false;
  lines = 0;
  request({ type: "draw", scene: sceneText(scene) });
  updateRunButtons();
}

// The live preview during a drag: every move asks for its picture; the
// worker traces the newest it has, and the page shows each picture that
// comes back (previewShown: the scene of the newest).
let previewInFlight = false;
let previewAsked = null;
let previewShown = null;

function preview() {
  const text = sceneText(scene);
  if (text === previewAsked) return;
  previewInFlight = true;
  previewAsked = text;
  lines = 0;
  request({ type: "preview", scene: text });
  // A run that was going on ends at once (the request outdates it).
  running = false;
  updateRunButtons();
}

function endPreview() {
  previewInFlight = false;
  previewAsked = previewShown = null;
}

function start() {
  if (running || !(offers & 16)) return;
  running = true;
  lines = 0;
  updateRunButtons();
  describeRun();
  request({ type: "run", scene: sceneText(scene) });
}

function stop(how) {
  if (!running) {
    if (how === 2) draw();
    return;
  }
  if (how === 2) pendingClear = true;
  if (flags) Atomics.store(flags, 0, how);
  else { worker.terminate(); startWorker(); running = false; updateRunButtons(); if (how === 2) draw(); }
}

function describeRun(problem) {
  const faults = { 2: "Ungültige Gleitkommaoperation", 3: "Gleitkommadivision durch Null", 4: "Gleitkommaüberlauf" };
  const result = Number(document.body.dataset.runResult || 0);
  if (problem) statusLine.textContent = problem;
  else if (running) statusLine.textContent = say("Zeichnen …") + " " + lines;
  else if (faults[result] && lines) statusLine.textContent = say(faults[result], "RunFault");
  else statusLine.textContent = lines ? say("%1 Linien gezeichnet").replace("%1", lines) : "";
}

// ------------------------------------------------------------ controls

const controls = {};
const panels = {
  left: document.getElementById("left-panel"),
  right: document.getElementById("right-panel"),
};

function element(tag, attributes, parent) {
  const e = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes || {})) e.setAttribute(name, value);
  if (parent) parent.appendChild(e);
  return e;
}

function heading(panel, german) {
  worded(element("h2", { style: "margin:0;font-size:14px" }, panel), "textContent", german);
}

function fieldsetFor(panel, german) {
  const set = element("fieldset", {}, panel);
  worded(element("legend", {}, set), "textContent", german);
  return set;
}

function addInput(input, parent) {
  const id = "input-" + input.key;
  if (input.kind === "choice") {
    const set = fieldsetFor(parent, input.legend);
    set.setAttribute("role", "radiogroup");
    controls[input.key] = input.options.map(([value, german]) => {
      const label = element("label", {}, set);
      const radio = element("input", { type: "radio", name: id, value, id: id + "-" + value }, label);
      worded(label.appendChild(document.createElement("span")), "textContent", german);
      radio.addEventListener("change", () => { scene[input.key] = value; changed(input.key); commit(); });
      return radio;
    });
    return;
  }
  const label = element("label", { class: "row", for: id }, parent);
  worded(label.appendChild(document.createElement("span")), "textContent", input.label);
  const type = input.kind === "switch" ? "checkbox" : input.kind;
  const control = element("input", { type, id, min: input.min, max: input.max }, label);
  controls[input.key] = control;
  if (input.kind === "switch") {
    control.addEventListener("change", () => { scene[input.key] = control.checked ? "1" : "0"; changed(input.key); commit(); });
  } else {
    control.addEventListener("input", () => {
      const value = Math.round(Number(control.value));
      if (Number.isNaN(value)) return;
      scene[input.key] = String(Math.min(Number(control.max), Math.max(Number(control.min), value)));
      changed(input.key);
    });
    control.addEventListener("change", commit);
  }
}

function button(parent, german, action, descriptionGerman) {
  const b = element("button", { type: "button" }, parent);
  worded(b, "textContent", german);
  if (descriptionGerman) worded(b, "title", descriptionGerman);
  b.addEventListener("click", action);
  return b;
}

function buildControls() {
  heading(panels.left, "Links");
  heading(panels.right, "Rechts");
  const runSet = fieldsetFor(panels.right, "Ablauf");
  const displaySet = fieldsetFor(panels.left, "Darstellung");
  for (const input of SceneInputs) {
    const parent = input.panel === "run" ? runSet : input.panel === "display" ? displaySet : panels[input.panel];
    addInput(input, parent);
  }
  const runButtons = element("div", { class: "buttons" }, runSet);
  controls.startButton = button(runButtons, "Start", start, "Feldlinien zeichnen");
  controls.abortButton = button(runButtons, "Abbrechen", () => stop(1), "Zeichnen nach der laufenden Linie beenden");
  controls.clearButton = button(runButtons, "Löschen", () => stop(2), "Zeichenfläche leeren");
  const historyButtons = element("div", { class: "buttons" }, runSet);
  controls.undoButton = button(historyButtons, "Rückgängig", () => historyAt > 0 && goTo(historyAt - 1));
  controls.redoButton = button(historyButtons, "Wiederholen", () => historyAt < history.length - 1 && goTo(historyAt + 1));
  controls.initialButton = button(historyButtons, "Anfangsszene", () => {
    scene = initialScene();
    commit();
    showScene();
  }, "Alles wie beim Programmstart einstellen");

  buildChargeControls();

  const fileSet = fieldsetFor(panels.right, "Datei");
  const fileButtons = element("div", { class: "buttons" }, fileSet);
  button(fileButtons, "Bild speichern", () => worker.postMessage({ type: "png", scene: sceneText(scene), name: "brovantik.png" }));
  const openLabel = element("label", { for: "open-file" }, fileButtons);
  worded(openLabel, "textContent", "Bild öffnen");
  const openInput = element("input", { type: "file", id: "open-file", accept: "image/png" }, fileButtons);
  openInput.addEventListener("change", async () => {
    const file = openInput.files[0];
    if (!file) return;
    const bytes = await file.arrayBuffer();
    worker.postMessage({ type: "open", bytes }, [bytes]);
    openInput.value = "";
  });
  const languageLabel = element("label", { for: "language" }, fileSet);
  worded(languageLabel.appendChild(document.createElement("span")), "textContent", "Sprache");
  const language = element("select", { id: "language" }, languageLabel);
  for (const [value, name] of [["de", "Deutsch"], ["en", "English"]]) {
    const option = element("option", { value }, language);
    option.textContent = name;
  }
  language.value = english ? "en" : "de";
  language.addEventListener("change", () => { english = language.value === "en"; applyLanguage(); });
}

// ------------------------------------------------------------ point charges

let selectedCharge = -1;
const chargeList = element("div", { id: "charge-list" });

function buildChargeControls() {
  const set = fieldsetFor(panels.left, "Punktladungen");
  set.appendChild(chargeList);
  controls.addChargeButton = button(set, "Punktladung hinzufügen", () => {
    if (scene.charges.length >= MaxPointCharges) return;
    scene.charges.push({ x: 0, y: 150 - 40 * scene.charges.length, units: 50 });
    selectedCharge = scene.charges.length - 1;
    commit();
    showScene();
  });
}

function showCharges() {
  chargeList.replaceChildren();
  scene.charges.forEach((charge, index) => {
    const row = element("div", { class: "charge", "aria-current": String(index === selectedCharge) }, chargeList);
    const name = say("Punktladung %1").replace("%1", index + 1);
    for (const [field, german, min, max] of [["x", "x", -PointChargeReach, PointChargeReach],
                                             ["y", "y", -PointChargeReach, PointChargeReach],
                                             ["units", "Ladungseinheiten", -100, 100]]) {
      const label = element("label", { for: "charge-" + index + "-" + field }, row);
      label.textContent = say(german, "brovantik::TPointChargeDialog");
      const box = element("input", { type: "number", id: "charge-" + index + "-" + field, min, max,
                                     "aria-label": name + ": " + say(german, "brovantik::TPointChargeDialog") }, row);
      box.value = charge[field];
      box.addEventListener("change", () => {
        let value = Math.round(Number(box.value));
        if (Number.isNaN(value)) value = charge[field];
        value = Math.min(max, Math.max(min, value));
        if (field === "units" && value === 0) value = charge.units > 0 ? 1 : -1;
        if (field === "units" && Math.abs(value) < 1) value = 1;
        charge[field] = value;
        commit();
        showScene();
      });
    }
    const remove = button(row, "Entfernen", () => {
      scene.charges.splice(index, 1);
      selectedCharge = -1;
      commit();
      showScene();
    });
    remove.setAttribute("aria-label", say("Entfernen") + ": " + name);
  });
}

// ------------------------------------------------------------ showing

function reachOf(kind) { return kind === "sphere" ? SphereReach : PlateReach; }

function changed(key) {
  if (key === "left" || key === "right") {
    const y = key === "left" ? "ly" : "ry";
    const reach = reachOf(scene[key]);
    scene[y] = String(Math.max(-reach, Math.min(reach, Number(scene[y]))));
  }
  showScene();
}

function showScene() {
  showControls();
  draw();
}

// The controls as the scene stands, without drawing it.
function showControls() {
  for (const input of SceneInputs) {
    const control = controls[input.key];
    if (input.kind === "choice") {
      for (const radio of control) radio.checked = radio.value === scene[input.key];
    } else if (input.kind === "switch") {
      control.checked = scene[input.key] === "1";
    } else {
      if (input.reachOf) {
        const reach = reachOf(scene[input.reachOf]);
        control.min = -reach;
        control.max = reach;
      }
      control.value = scene[input.key];
    }
  }
  showCharges();
}

function updateOffers() {
  const options = ["li", "lo", "ri", "ro"];
  controls.start.forEach((radio, k) => { radio.disabled = !(offers & (1 << k)); });
  if (!(offers & (1 << options.indexOf(scene.start)))) {
    const first = options.findIndex((o, k) => offers & (1 << k));
    if (first >= 0) {
      scene.start = options[first];
      controls.start[first].checked = true;
    }
  }
  updateRunButtons();
}

function updateRunButtons() {
  controls.startButton.disabled = running || !(offers & 16);
  controls.abortButton.disabled = !running;
}

function updateHistoryButtons() {
  controls.undoButton.disabled = historyAt === 0;
  controls.redoButton.disabled = historyAt === history.length - 1;
}

function download(blob, name) {
  const link = element("a", { href: URL.createObjectURL(blob), download: name });
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// ------------------------------------------------------------ the drag

let dragging = null;

function sheetPixelOf(event) {
  const box = sheetCanvas.getBoundingClientRect();
  return [Math.floor((event.clientX - box.left) / box.width * Sheet),
          Math.floor((event.clientY - box.top) / box.height * Sheet)];
}

// Which picture is under a sheet pixel, from the scene alone (the same
// boxes the sheet draws).
function pictureAt(column, row) {
  for (let i = scene.charges.length - 1; i >= 0; --i) {
    const c = scene.charges[i];
    if (Math.abs(column - (c.x + 340)) <= 5 && Math.abs(row - (340 - c.y)) <= 5) return { charge: i };
  }
  for (const side of ["left", "right"]) {
    const x = Number(scene[side === "left" ? "lx" : "rx"]) + 340;
    const y = 340 - Number(scene[side === "left" ? "ly" : "ry"]);
    const sphere = scene[side] === "sphere";
    const halfWidth = sphere ? 13 : 6, halfHeight = sphere ? 13 : 203;
    if (Math.abs(column - x) <= halfWidth && Math.abs(row - y) <= halfHeight) return { side };
  }
  return null;
}

sheetCanvas.addEventListener("pointerdown", (event) => {
  const [column, row] = sheetPixelOf(event);
  const picture = pictureAt(column, row);
  if (!picture) return;
  sheetCanvas.setPointerCapture(event.pointerId);
  dragging = { picture, column, row, scene: JSON.stringify(scene) };
  if (picture.charge !== undefined) { selectedCharge = picture.charge; showCharges(); }
});

sheetCanvas.addEventListener("pointermove", (event) => {
  if (!dragging) return;
  const [column, row] = sheetPixelOf(event);
  const from = JSON.parse(dragging.scene);
  const dx = column - dragging.column, dy = dragging.row - row;
  if (dragging.picture.side) {
    const side = dragging.picture.side;
    const xKey = side === "left" ? "lx" : "rx", yKey = side === "left" ? "ly" : "ry";
    const reach = reachOf(scene[side]);
    scene[xKey] = String(Math.max(side === "left" ? -200 : 0, Math.min(side === "left" ? 0 : 200, Number(from[xKey]) + dx)));
    scene[yKey] = String(Math.max(-reach, Math.min(reach, Number(from[yKey]) + dy)));
  } else {
    const c = scene.charges[dragging.picture.charge], was = from.charges[dragging.picture.charge];
    c.x = Math.max(-PointChargeReach, Math.min(PointChargeReach, was.x + dx));
    c.y = Math.max(-PointChargeReach, Math.min(PointChargeReach, was.y + dy));
  }
  dragging.moved = true;
  showControls();
  preview();
});

// The exact run of the scene the drag ended at; a press without a move
// changes nothing.
function endDrag() {
  if (!dragging) return;
  const moved = dragging.moved;
  dragging = null;
  endPreview();
  if (!moved) return;
  commit();
  running = false;
  draw();
  running = true;
  updateRunButtons();
  request({ type: "run", scene: sceneText(scene) });
}
sheetCanvas.addEventListener("pointerup", endDrag);
sheetCanvas.addEventListener("pointercancel", endDrag);

// ------------------------------------------------------------ start

window.brovantikPage = {
  sceneText: () => sceneText(scene),
  setScene(text) { scene = sceneOfText(text); commit(); showScene(); },
  start,
  canStart: () => !running && (offers & 16) !== 0 && lastDrawn === requestId,
  sheetPixels: () => sheetContext.getImageData(0, 0, Sheet, Sheet).data,
  // The preview of the scene as it stands is on the sheet.
  previewSettled: () => !previewInFlight && previewShown === sceneText(scene),
};

// The worker loads and compiles the core while the texts come.
startWorker();
early.texts.then((texts) => {
  performance.mark("texts loaded");
  desktopTexts = texts;
  worded(sheetCanvas, "ariaLabel", "Zeichenfläche");
  buildControls();
  applyLanguage();
  updateHistoryButtons();
  showScene();
  drawFirstPicture();
});
