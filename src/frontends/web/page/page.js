// The page around the program: the canvas, keys, sound, printouts, the book and the end page.
// The program (the script after this one) calls the methods of `bubblesheetPage`; the page
// never calls into the program while it waits, it only queues keys and wakes it.
"use strict";
var bubblesheetPage = (() => {
  const canvas = document.getElementById("screen");
  const screenBox = document.getElementById("screen-box");
  const context = canvas.getContext("2d", { alpha: false });
  const keys = [];
  let redrawWanted = false;
  let waiter = null;
  let waitTimer = 0;
  let audio = null;
  let audioFree = 0;
  const tones = [];
  let printoutCount = 0;
  let ended = false;
  let resultsWanted = false;
  let results = [];

  function wake() {
    if (waiter === null) return;
    clearTimeout(waitTimer);
    const resolve = waiter;
    waiter = null;
    resolve();
  }

  // Browsers start sound only after the user has done something on the page.
  function startAudio() {
    if (audio !== null) return;
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) return;
    try {
      audio = new AudioContext();
    } catch (error) {
      audio = null;
    }
  }

  function queueKey(name) {
    if (ended) return;
    startAudio();
    keys.push(name);
    wake();
  }

  const pcKeys = new Set(["Enter", "Backspace", "Tab", "Escape", "F1", "F2", "F3", "F4",
    "F5", "F6", "F7", "F8", "F9", "F10", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight",
    "Home", "End", "PageUp", "PageDown", "Delete"]);

  document.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const target = event.target;
    if (target instanceof HTMLInputElement || target instanceof HTMLSelectElement) return;
    const printable = event.key.length === 1 && event.key >= " " && event.key <= "~";
    if (!printable && !pcKeys.has(event.key)) return;
    event.preventDefault();
    queueKey(event.key);
  });
  for (const button of document.querySelectorAll("#touch-keys button")) {
    button.addEventListener("click", () => {
      queueKey(button.dataset.key);
      canvas.focus();
    });
  }

  // The canvas's size in its own pixels: the zoom's 4:3 size (640 x 480 at 1x) times the
  // screen's pixels per CSS pixel, or the largest 4:3 size that fits the window or the screen.
  function fitSize() {
    const full = document.fullscreenElement === screenBox;
    const zoom = document.getElementById("zoom").value;
    const ratio = window.devicePixelRatio || 1;
    let cssWidth;
    if (!full && zoom !== "fit") {
      cssWidth = 640 * Number(zoom);
    } else {
      const areaWidth = full ? window.innerWidth : screenBox.parentElement.parentElement.clientWidth
        - (document.getElementById("book-side").hidden &&
           document.getElementById("results-side").hidden ? 24 : 480);
      const areaHeight = window.innerHeight - (full ? 0 : 120);
      cssWidth = Math.max(320, Math.min(areaWidth, areaHeight * 4 / 3));
    }
    const width = Math.max(4, Math.round(cssWidth * ratio / 4) * 4);
    const height = width * 3 / 4;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    canvas.style.width = width / ratio + "px";
    canvas.style.height = height / ratio + "px";
    redrawWanted = true;
    wake();
  }
  document.getElementById("zoom").addEventListener("change", fitSize);
  window.addEventListener("resize", fitSize);
  document.addEventListener("fullscreenchange", fitSize);
  document.getElementById("fullscreen").addEventListener("click", () => {
    if (screenBox.requestFullscreen) screenBox.requestFullscreen().catch(() => {});
    canvas.focus();
  });

  function toggleSide(button, side, other, otherButton) {
    side.hidden = !side.hidden;
    button.setAttribute("aria-pressed", String(!side.hidden));
    if (!side.hidden) {
      other.hidden = true;
      otherButton.setAttribute("aria-pressed", "false");
    }
    fitSize();
    canvas.focus();
  }
  const bookSide = document.getElementById("book-side");
  const resultsSide = document.getElementById("results-side");
  const bookButton = document.getElementById("book-toggle");
  const resultsButton = document.getElementById("results-toggle");
  // The book follows the answer sheet: the question the caret is on is scrolled to the top of
  // the book and outlined.
  const book = document.getElementById("book");
  let bookPlace = null;
  let outlined = null;
  function turnBook() {
    const doc = book.contentDocument;
    if (bookPlace === null || bookSide.hidden || !doc || doc.readyState !== "complete") return;
    const item = doc.getElementById("item-" + bookPlace.section + "-" + bookPlace.item) ||
      doc.getElementById("section-" + bookPlace.section);
    if (!item) return;
    if (outlined) outlined.style.outline = "";
    item.style.outline = "3px solid #2a5d9f";
    outlined = item;
    item.scrollIntoView({ block: "start" });
  }
  book.addEventListener("load", turnBook);
  bookButton.addEventListener("click", () => {
    if (!book.srcdoc) book.srcdoc = document.getElementById("book-source").textContent;
    toggleSide(bookButton, bookSide, resultsSide, resultsButton);
    turnBook();
  });
  resultsButton.addEventListener("click",
    () => toggleSide(resultsButton, resultsSide, bookSide, bookButton));
  document.getElementById("book-print").addEventListener("click",
    () => document.getElementById("book").contentWindow.print());

  function download(name, type, text) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  function printText(text) {
    const frame = document.createElement("iframe");
    frame.style.display = "none";
    document.body.appendChild(frame);
    const doc = frame.contentDocument;
    const pre = doc.createElement("pre");
    pre.style.font = "10pt monospace";
    pre.textContent = text;
    doc.body.appendChild(pre);
    frame.contentWindow.print();
    setTimeout(() => frame.remove(), 1000);
  }

  function tell(text) {
    const notice = document.getElementById("notice");
    notice.textContent = notice.hidden ? text : notice.textContent + " " + text;
    notice.hidden = false;
  }

  // The history of attempts, newest first, each with its report page and its JSON file.
  function showResults(problems) {
    const body = document.getElementById("results-body");
    body.replaceChildren();
    const heading = document.createElement("h2");
    heading.textContent = results.length ? "Your attempts" : "No attempts saved yet";
    body.appendChild(heading);
    if (problems) {
      const note = document.createElement("pre");
      note.textContent = problems;
      body.appendChild(note);
    }
    const list = document.createElement("ol");
    list.reversed = true;
    list.id = "attempts";
    const report = document.createElement("iframe");
    report.id = "report";
    report.title = "Report of the attempt";
    report.style.cssText = "width:100%;height:70vh;border:1px solid #999";
    results.forEach((attempt, index) => {
      const item = document.createElement("li");
      const show = document.createElement("button");
      show.type = "button";
      show.textContent = attempt.name;
      show.addEventListener("click", () => { report.srcdoc = attempt.report; });
      const save = document.createElement("button");
      save.type = "button";
      save.textContent = "Export";
      save.addEventListener("click", () => download(attempt.name, "application/json", attempt.json));
      item.append(show, " ", save);
      list.appendChild(item);
      if (index === 0) report.srcdoc = attempt.report;
    });
    body.appendChild(list);
    if (results.length) body.appendChild(report);
  }

  document.getElementById("results-export").addEventListener("click", () => {
    for (const attempt of results) download(attempt.name, "application/json", attempt.json);
  });
  // Imported files join the saved results; the program reads them all again, and puts aside
  // (and names) any that is not an attempt.
  document.getElementById("results-import").addEventListener("change", async (event) => {
    const files = Array.from(event.target.files);
    event.target.value = "";
    if (typeof FS === "undefined" || !FS.analyzePath("/data/results").exists) {
      if (typeof FS !== "undefined" && FS.analyzePath("/data").exists) FS.mkdirTree("/data/results");
      else { tell("Results cannot be imported: the browser keeps nothing for this page."); return; }
    }
    for (const file of files) {
      const name = file.name.replace(/[^A-Za-z0-9._-]/g, "_");
      FS.writeFile("/data/results/" + name, await file.text());
    }
    await new Promise((resolve) => FS.syncfs(false, resolve));
    tell("Imported " + files.length + " file(s).");
    resultsWanted = true;
    wake();
  });

  document.getElementById("restart").addEventListener("click", () => location.reload());
  canvas.addEventListener("pointerdown", () => canvas.focus());
  fitSize();
  canvas.focus();

  return {
    takeKey: () => (keys.length ? keys.shift() : null),
    // Whether the program is waiting for a key with none queued (for tests and measures).
    idle: () => waiter !== null && keys.length === 0,
    attempts: () => results.map((attempt) => ({ name: attempt.name, json: attempt.json })),
    takeRedraw() {
      const wanted = redrawWanted;
      redrawWanted = false;
      return wanted;
    },
    takeResultsWanted() {
      const wanted = resultsWanted;
      resultsWanted = false;
      return wanted;
    },
    resultsBegin() { results = []; },
    result(name, json, report) { results.push({ name, json, report }); },
    resultsEnd(problems) { showResults(problems); },
    canvasWidth: () => canvas.width,
    canvasHeight: () => canvas.height,
    // When the first picture was drawn and when the program first waited for a key, in
    // milliseconds from the start of the page's loading (for the bench).
    firstDrawAt: null,
    firstWaitAt: null,
    draw(rgba, width, height) {
      if (this.firstDrawAt === null) this.firstDrawAt = performance.now();
      context.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
      redrawWanted = false;
    },
    waitEvent(milliseconds) {
      if (this.firstWaitAt === null) this.firstWaitAt = performance.now();
      return new Promise((resolve) => {
        if (keys.length || redrawWanted || resultsWanted) {
          resolve();
          return;
        }
        waiter = resolve;
        if (milliseconds >= 0) waitTimer = setTimeout(wake, milliseconds);
      });
    },
    // A tone starts when the one before it has ended, as on the speaker.
    tone(frequency, seconds) {
      tones.push({ frequency, seconds });
      if (audio === null) return;
      const start = Math.max(audio.currentTime, audioFree);
      const oscillator = audio.createOscillator();
      const gain = audio.createGain();
      oscillator.type = "square";
      oscillator.frequency.value = frequency;
      gain.gain.value = 0.08;
      oscillator.connect(gain).connect(audio.destination);
      oscillator.start(start);
      oscillator.stop(start + seconds);
      audioFree = start + seconds;
    },
    tones,
    printout(text) {
      printoutCount += 1;
      const name = "printout-" + String(printoutCount).padStart(4, "0") + ".txt";
      const item = document.createElement("li");
      const print = document.createElement("button");
      print.type = "button";
      print.textContent = "Print";
      print.addEventListener("click", () => printText(text));
      const save = document.createElement("button");
      save.type = "button";
      save.textContent = "Download";
      save.addEventListener("click", () => download(name, "text/plain", text));
      item.append(name + " ", print, " ", save);
      item.dataset.text = text;
      document.getElementById("printout-list").appendChild(item);
      document.getElementById("printouts").hidden = false;
    },
    // The last lines of the program's standard output, its diagnostics channel: what the end
    // page shows when the program ends with a failure of its own and no message.
    printed: [],
    programEnded(code, message) {
      ended = true;
      document.getElementById("ended-message").textContent =
        message || (code > 1 ? this.printed.join("\n").trim() : "");
      document.getElementById("ended").hidden = false;
      document.body.dataset.exitCode = String(code);
    },
    tell,
    download,
    bookAt(section, item) {
      bookPlace = { section, item };
      turnBook();
    },
    // The folder kept in IndexedDB: gives "" once what an earlier visit left there is read, or
    // why the browser refused. A browser that refuses storage fails opening the database or
    // its first transaction.
    mountStorage(path) {
      return new Promise((resolve) => {
        try {
          if (typeof indexedDB === "undefined" || indexedDB === null) {
            resolve("this browser has no IndexedDB");
            return;
          }
          FS.mkdirTree(path);
          FS.mount(IDBFS, {}, path);
          FS.syncfs(true, (error) => {
            // The page's file system is its own: no folder on the way is open to others, as
            // the program wants of the folders it keeps its state in.
            if (!error) {
              FS.chmod("/", 0o755);
              FS.chmod(path, 0o700);
            }
            resolve(error ? String(error.message || error) : "");
          });
        } catch (error) {
          resolve(String(error.message || error));
        }
      });
    },
    // 1 once this page holds the journal's lock, which it keeps while it is open; 0 when
    // another tab or window of the page holds it. A browser without the Web Locks API (or
    // one that refuses it here) cannot tell, and the page keeps its journal.
    lockJournal() {
      return new Promise((resolve) => {
        try {
          navigator.locks.request("bubblesheet-journal", { ifAvailable: true }, (lock) => {
            resolve(lock ? 1 : 0);
            return lock ? new Promise(() => {}) : undefined;
          }).catch(() => resolve(1));
        } catch (error) {
          resolve(1);
        }
      });
    },
    // Copies the changes to IndexedDB; 1 once its transaction has completed, 0 when refused.
    syncStorage: () => new Promise((resolve) => FS.syncfs(false, (error) => resolve(error ? 0 : 1))),
  };
})();

var Module = {
  // Emscripten's file system keeps the name a file was opened by and answers fstat by that
  // name; a file renamed while open (the program writes a new file, renames it into place and
  // goes on writing) takes its new name along.
  preRun: [() => {
    const rename = FS.rename;
    FS.rename = (from, to) => {
      rename(from, to);
      for (const stream of FS.streams) {
        if (stream && stream.path === from) stream.path = to;
      }
    };
  }],
  print: (text) => {
    console.log(text);
    bubblesheetPage.printed = bubblesheetPage.printed.concat(text).slice(-5);
  },
  printErr: (text) => console.error(text),
  onAbort: (what) => bubblesheetPage.tell("The program stopped: " + what),
};
