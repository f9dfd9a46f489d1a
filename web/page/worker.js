// SPDX-License-Identifier: GPL-3.0-or-later
// The run's own thread. A run blocks this worker, never the page: the core
// hands over the picture after every line, and asks the shared flags (set by
// the page while the run goes on) whether to stop.
"use strict";
const marks = { "worker started": performance.timeOrigin + performance.now() };
importScripts("brovantik-core.js");
marks["core script read"] = performance.timeOrigin + performance.now();

// flags[0]: 0 go on, 1 Abbrechen, 2 Löschen; flags[1]: the newest run the
// page asked for, so a run that is no longer wanted ends at once.
let flags = null;
let runId = 0;
let lastPost = 0;
const waiting = [];
let core = null;

// Pictures the page has put on its canvas come back to be filled again: a
// fresh buffer of 1.8 MB each time costs more than tracing a preview.
const PictureBytes = 680 * 680 * 4;
const spareBuffers = [];

function postPicture(pointer, lines, final, preview = false) {
  const now = performance.now();
  if (!final && now - lastPost < 30) return;
  lastPost = now;
  const buffer = spareBuffers.pop() || new ArrayBuffer(PictureBytes);
  new Uint8Array(buffer).set(core.HEAPU8.subarray(pointer, pointer + PictureBytes));
  postMessage({ type: "picture", id: runId, lines, preview, rgba: buffer }, [buffer]);
}

let finalPicture = false;
const moduleSettings = {
  onLine(pointer, lines) { postPicture(pointer, lines, finalPicture); },
  askStop() {
    if (!flags) return 0;
    if (Atomics.load(flags, 1) !== runId) return 1;
    return Atomics.load(flags, 0);
  },
};

function withText(text, call) {
  const size = core.lengthBytesUTF8(text) + 1;
  const pointer = core._malloc(size);
  core.stringToUTF8(text, pointer, size);
  try { return call(pointer); } finally { core._free(pointer); }
}

function answer() { return core.UTF8ToString(core._bk_answer()); }

let newestPreview = null;
let previewQueued = false;
let newestOther = 0;

function tracePreview() {
  previewQueued = false;
  const message = newestPreview;
  // A draw or a run asked for later has replaced the drag's picture.
  if (!message || message.id < newestOther) return;
  newestPreview = null;
  runId = message.id;
  const started = performance.now();
  const offers = withText(message.scene, (p) => core._bk_offers(p));
  const pointer = withText(message.scene, (p) => core._bk_preview(p));
  if (pointer) postPicture(pointer, 0, true, true);
  const seconds = (performance.now() - started) / 1000;
  postMessage({ type: "previewed", id: message.id, scene: message.scene, offers, seconds, refused: pointer ? null : answer() });
}

function handle(message) {
  if (message.type !== "preview" && message.id) newestOther = message.id;
  switch (message.type) {
  case "spare":
    if (spareBuffers.length < 4) spareBuffers.push(message.buffer);
    break;
  case "flags":
    flags = new Int32Array(message.buffer);
    break;
  case "draw": {
    runId = message.id;
    finalPicture = true;
    const offers = withText(message.scene, (p) => core._bk_offers(p));
    const refused = withText(message.scene, (p) => core._bk_draw(p));
    postMessage({ type: "drawn", id: message.id, offers, refused: refused ? answer() : null });
    break;
  }
  case "preview":
    // A drag's pictures: a whole preview each. Moves come faster than
    // previews while the worker is busy; it traces the newest it has
    // received, once the messages that came in meanwhile are read.
    newestPreview = message;
    if (!previewQueued) {
      previewQueued = true;
      setTimeout(tracePreview, 0);
    }
    break;
  case "run": {
    if (flags && Atomics.load(flags, 1) !== message.id) break;  // a newer one is waiting
    runId = message.id;
    finalPicture = false;
    lastPost = 0;
    const started = performance.now();
    const result = withText(message.scene, (p) => core._bk_run(p));
    const seconds = (performance.now() - started) / 1000;
    postPicture(core._bk_rgba(), core._bk_lines(), true);
    postMessage({ type: "done", id: message.id, result, seconds, lines: core._bk_lines(),
                  refused: result < 0 ? answer() : null });
    break;
  }
  case "png": {
    const pointer = withText(message.scene, (p) => core._bk_png(p));
    const bytes = core.HEAPU8.slice(pointer, pointer + core._bk_png_size());
    postMessage({ type: "png", bytes: bytes.buffer, name: message.name }, [bytes.buffer]);
    break;
  }
  case "open": {
    const bytes = new Uint8Array(message.bytes);
    const pointer = core._malloc(bytes.length || 1);
    core.HEAPU8.set(bytes, pointer);
    const refused = core._bk_open_png(pointer, bytes.length);
    core._free(pointer);
    postMessage({ type: "opened", refused: refused ? answer() : null, scene: refused ? null : answer() });
    break;
  }
  }
}

// The core starts with the module the page compiled, or compiles it here
// when the page could not.
function startCore(compiled) {
  const settings = Object.assign({}, moduleSettings);
  if (compiled) {
    settings.instantiateWasm = (imports, receive) => {
      WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled));
      return {};
    };
  }
  BrovantikCore(settings).then((module) => {
    core = module;
    marks["core ready"] = performance.timeOrigin + performance.now();
    postMessage({ type: "ready", marks });
    for (const message of waiting.splice(0)) handle(message);
  });
}

onmessage = (event) => {
  if (event.data.type === "module") startCore(event.data.module);
  else if (core) handle(event.data);
  else waiting.push(event.data);
};
