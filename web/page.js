// The page around the game: checks that the browser can run it, downloads
// it with a progress bar, starts it on the canvas, turns touches into the one
// pointer the game follows, starts the sound on the first tap, keeps the
// game for playing offline (sw.js), and offers the automation interface to
// tests and the console:
//
//     schoolday.drive("state")   // the same answer as `schoolday --drive`, parsed
//
// The address passes options: ?seed=N (replayable random draws) and
// ?memory-store (nothing is saved).
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const fill = document.getElementById("loading-fill");
  const loadingText = document.getElementById("loading-text");
  // The game's sound outputs, kept from their making (see Sound below).
  const soundContexts = [];

  // [SECTION] Automation and timings
  // Times are performance.now() milliseconds, counted from navigation: the
  // module compiled, started, and each step of the game's start (window,
  // renderer, session, scene), then its first frame (the splash), then the
  // moment the whole game has played a frame and may be driven (ready).
  const schoolday = {
    ready: false,
    ended: false,
    problem: null,
    timings: {},
    drive(line) {
      if (schoolday.problem) return { ok: false, error: schoolday.problem };
      if (!schoolday.ready) return { ok: false, error: "the game is still loading" };
      return JSON.parse(Module.ccall("schoolday_drive", "string", ["string"], [String(line)]));
    },
    // The game's sound outputs (Web Audio contexts), for tests and the console.
    soundOutputs: soundContexts,
  };
  window.schoolday = schoolday;

  // [SECTION] Messages
  function showProblem(title, text) {
    if (schoolday.problem) return;
    schoolday.problem = title + " " + text;
    document.getElementById("problem-title").textContent = title;
    document.getElementById("problem-text").textContent = text;
    document.getElementById("problem").hidden = false;
    document.getElementById("loading").classList.add("done");
  }

  function showProgress(share, text) {
    fill.style.width = Math.round(Math.min(1, share) * 100) + "%";
    loadingText.textContent = text;
  }

  // [SECTION] What the browser must have
  function hasWebGL() {
    try {
      const probe = document.createElement("canvas");
      const gl = window.WebGLRenderingContext && (probe.getContext("webgl") || probe.getContext("experimental-webgl"));
      // The game makes its own; this one need not wait for the collector.
      gl?.getExtension("WEBGL_lose_context")?.loseContext();
      return !!gl;
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    showProblem("This browser cannot run Schoolday.",
      "It has no WebAssembly, which the game is made of. Open the page in a current Chrome, Edge, Firefox or Safari.");
    return;
  }
  // The game downloads while the page looks for the rest.
  const downloading = new AbortController();
  const wasm = download("schoolday.wasm", downloading.signal);
  wasm.catch((error) => showProblem("The game could not be downloaded.", error.message + ". Check the connection and reload."));
  // Compiled as soon as it has come, while the module's script still loads.
  const compiled = wasm.then((bytes) => WebAssembly.compile(bytes));
  compiled.catch(() => {});
  if (!hasWebGL()) {
    showProblem("Schoolday needs WebGL, and this browser has it switched off.",
      "Turn on hardware acceleration (or WebGL) in the browser's settings, or open the page in another browser, then reload.");
    downloading.abort();
    return;
  }

  // [SECTION] Sound
  // Browsers keep sound off until the player touches the page, so the game
  // makes its sound output on the first tap or key (making one costs time
  // the start should not wait for). Keep every output it makes, to start
  // (and stop with the page) here.
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    window.AudioContext = class extends NativeAudioContext {
      constructor(...options) {
        super(...options);
        soundContexts.push(this);
      }
    };
  }
  function startSound() {
    if (schoolday.ready && !schoolday.ended) Module.ccall("schoolday_start_sound", null, [], []);
    for (const context of soundContexts) if (context.state === "suspended") context.resume();
  }
  // Only these count as the player's permission; touchstart does not.
  for (const type of ["pointerup", "touchend", "mousedown", "keydown", "click"])
    window.addEventListener(type, startSound, { capture: true });
  // A hidden page stops its frames, so the game stands still; its music should too.
  document.addEventListener("visibilitychange", () => {
    for (const context of soundContexts) {
      if (document.hidden && context.state === "running") context.suspend();
      else if (!document.hidden && context.state === "suspended") context.resume();
    }
  });

  // [SECTION] Offline
  // Once the game is on screen, so that nothing here slows its start, the
  // page asks the server which build it has now (build.txt names it, a few
  // bytes where the worker itself is a few KB) and, when
  // that is not the build the service worker keeps, has the worker of that
  // build keep it. A worker's address names its build (sw.js?build=...), so
  // a new build is a new worker at once, not whenever the browser next
  // looks. The new build is told to take over as soon as it is kept whole:
  // this page already has every file it will ever fetch, so it plays on
  // with its own build, and the next visit plays the new one.
  schoolday.offline = { state: "unsupported" };
  const buildIn = (address) => address && new URL(address, location.href).searchParams.get("build");
  // Resolves once a worker is done installing: kept, or turned away (a file that was not its build's).
  const installed = (worker) => new Promise((done) => {
    const check = () => {
      if (!worker || worker.state !== "installing") done();
    };
    worker?.addEventListener("statechange", check);
    check();
  });
  const takeOverWhenKept = (worker) => {
    if (!worker) return;
    const tell = () => {
      if (worker.state === "installed") worker.postMessage("take-over");
    };
    worker.addEventListener("statechange", tell);
    tell();
  };
  async function serverBuild() {
    try {
      const response = await fetch("build.txt", { cache: "no-store" });
      return response.ok ? (await response.text()).match(/^([0-9a-f]+)\s*$/)?.[1] : null;
    } catch (error) {
      // Offline: what is kept is what plays.
      return null;
    }
  }
  async function keepForOffline() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    schoolday.offline.state = "keeping";
    try {
      const running = buildIn(navigator.serviceWorker.controller?.scriptURL);
      const newest = await serverBuild();
      let registration = await navigator.serviceWorker.getRegistration();
      // The browser's own look for a newer worker is handled alike, and it
      // may have found one while the game started: told now, or that build
      // would wait for the next visit with the page's own worker behind it.
      registration?.addEventListener("updatefound", () => takeOverWhenKept(registration.installing));
      takeOverWhenKept(registration?.installing);
      takeOverWhenKept(registration?.waiting);
      if (newest && newest !== running) {
        const known = registration;
        registration = await navigator.serviceWorker.register("sw.js?build=" + newest, { updateViaCache: "none" });
        if (registration !== known) registration.addEventListener("updatefound", () => takeOverWhenKept(registration.installing));
        takeOverWhenKept(registration.installing || registration.waiting);
        await installed(registration.installing);
      }
      const kept = registration?.active || registration?.waiting;
      schoolday.offline = kept ? { state: "kept", build: buildIn(kept.scriptURL) } : { state: "failed", error: "nothing is kept" };
    } catch (error) {
      schoolday.offline = { state: "failed", error: String(error.message || error) };
    }
  }

  // [SECTION] Back
  // The browser's or phone's back action pauses a day in play, and a second
  // one resumes it, as Escape does. The page keeps one entry of its own on
  // top of the history for the back action to take; when the game has no
  // use for it (in the menus), the page goes back as the browser would.
  // The entry is made on the player's touch or key: browsers pass over
  // entries a page made before the player did anything.
  let backEntry = false;
  function keepBackEntry() {
    if (backEntry || !schoolday.ready) return;
    history.pushState({ schooldayBack: true }, "");
    backEntry = true;
  }
  for (const type of ["pointerup", "touchend", "keydown"]) window.addEventListener(type, keepBackEntry, { capture: true });
  window.addEventListener("popstate", () => {
    if (!backEntry) return;
    backEntry = false;
    if (schoolday.ready && !schoolday.ended && Module.ccall("schoolday_back", "number", [], [])) keepBackEntry();
    else history.back();
  });

  // [SECTION] Touch
  // The game follows one pointer. The first finger down becomes it, as mouse
  // events on the canvas, until it lifts; other fingers change nothing.
  let finger = null;
  function asMouse(type, touch) {
    canvas.dispatchEvent(new MouseEvent(type, {
      bubbles: true, cancelable: true, button: 0, buttons: type === "mouseup" ? 0 : 1,
      clientX: touch.clientX, clientY: touch.clientY, screenX: touch.screenX, screenY: touch.screenY,
    }));
  }
  function onTouch(event) {
    if (event.target !== canvas) return;
    // No scrolling, zooming or made-up mouse events; the game's own mouse
    // listeners would read a touch at the wrong place.
    event.preventDefault();
    event.stopPropagation();
    for (const touch of event.changedTouches) {
      if (event.type === "touchstart") {
        if (finger !== null) continue;
        finger = touch.identifier;
        asMouse("mousedown", touch);
      } else if (touch.identifier === finger) {
        if (event.type === "touchmove") {
          asMouse("mousemove", touch);
        } else {
          asMouse("mouseup", touch);
          finger = null;
        }
      }
    }
  }
  for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"])
    window.addEventListener(type, onTouch, { capture: true, passive: false });

  // [SECTION] Mouse
  // The game only hears a release on the canvas; a drag that ends off it
  // (outside the window, on a message) would leave the button held down.
  let mouseHeld = false;
  window.addEventListener("mousedown", (event) => {
    // The page's own mouse events are fingers' (see Touch); the game lets a
    // finger's drag stop where it lifts.
    if (schoolday.ready && !schoolday.ended) Module.ccall("schoolday_pointer_touch", null, ["number"], [event.isTrusted ? 0 : 1]);
    if (event.target === canvas && event.button === 0) mouseHeld = true;
  }, { capture: true });
  window.addEventListener("mouseup", (event) => {
    if (event.button !== 0) return;
    if (mouseHeld && event.target !== canvas) asMouse("mouseup", event);
    mouseHeld = false;
  }, { capture: true });
  window.addEventListener("blur", () => {
    if (mouseHeld) asMouse("mouseup", { clientX: -1, clientY: -1, screenX: -1, screenY: -1 });
    mouseHeld = false;
  });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  // [SECTION] Download and start
  // The page fetches the module itself, sooner than the module's script
  // could ask for it, and shows how much has come.
  async function download(url, signal) {
    const response = await fetch(url, { signal });
    if (!response.ok) throw new Error(url + " answered " + response.status + " " + response.statusText);
    if (!response.body) return response.arrayBuffer();
    // A compressed answer's length is not the length of what it unpacks to.
    const total = response.headers.get("Content-Encoding") ? 0 : Number(response.headers.get("Content-Length")) || 0;
    const reader = response.body.getReader();
    const chunks = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      received += value.length;
      if (total) showProgress(received / total, "Loading… " + Math.round(100 * Math.min(1, received / total)) + "%");
      else showProgress(0.5, "Loading… " + Math.round(received / 1024) + " KB");
    }
    const bytes = new Uint8Array(received);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes.buffer;
  }

  function parseArguments() {
    const query = new URLSearchParams(location.search);
    const args = [];
    if (query.has("seed")) args.push("--seed", query.get("seed"));
    if (query.has("memory-store")) args.push("--memory-store");
    return args;
  }

  window.Module = {
    canvas,
    arguments: parseArguments(),
    instantiateWasm(imports, receive) {
      compiled.then((module) => {
        showProgress(1, "Starting…");
        return WebAssembly.instantiate(module, imports).then((instance) => {
          schoolday.timings.compiled = performance.now();
          receive(instance, module);
        });
      }).catch((error) => showProblem("This browser could not start the game.", String(error.message || error) + "."));
      return {};
    },
    onRuntimeInitialized() {
      schoolday.timings.started = performance.now();
    },
    onGameEvent(event, detail) {
      if (event === "first-frame") {
        schoolday.timings.firstFrame = performance.now();
        document.getElementById("loading").classList.add("done");
        canvas.focus();
        keepForOffline();
      } else if (event === "ready") {
        // The splash shows first; the rest of the game is made while it is up.
        schoolday.timings.ready = performance.now();
        schoolday.ready = true;
      } else if (event === "start-step") {
        schoolday.timings[detail] = performance.now();
      } else if (event === "problem") {
        showProblem("The game could not start.", detail + ".");
      } else if (event === "ended") {
        schoolday.ended = true;
      }
    },
    onAbort(what) {
      showProblem("The game stopped.", String(what) + ". Reload the page to play again; your saved progress is kept.");
    },
  };

  canvas.addEventListener("webglcontextlost", (event) => {
    event.preventDefault();
    showProblem("The game lost its drawing surface.", "The graphics driver was reset. Reload the page to go on; your saved progress is kept.");
  });

  const script = document.createElement("script");
  script.src = "schoolday.js";
  script.async = true;
  script.onerror = () => showProblem("The game could not be downloaded.", "schoolday.js did not load. Check the connection and reload.");
  document.body.appendChild(script);
})();
