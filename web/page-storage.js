// Work never lost: the page keeps what the user did in the browser's storage
// (localStorage, for this file's page alone) on every change, and puts it
// back when the page opens again: each calculation's typed inputs and chosen
// options, the calculation shown, the building site, and the pipe list with
// its file's name and whether it has changes not saved.
//
// The calculation screen is read and restored through its own controls, as
// a user sets them, so the screen's rules (what the site fills in, what a
// type never lets go) apply to what comes back exactly as to what is typed.
"use strict";

(function () {
  const page = (globalThis.RezadivPage = globalThis.RezadivPage || {});
  const byId = (id) => document.getElementById(id);
  const ScreenKey = "rezadiv.screen";
  const ListKey = "rezadiv.list";
  const ParticularsKey = "rezadiv.particulars";
  const Pause = 300; // ms of quiet before a change of a long list is written

  function read(key) {
    try {
      return JSON.parse(localStorage.getItem(key) || "null");
    } catch (error) {
      return null;
    }
  }

  // False when the browser refuses (storage full, or turned off).
  function write(key, text) {
    try {
      localStorage.setItem(key, text);
      return true;
    } catch (error) {
      return false;
    }
  }

  function currentCalculation() {
    const checked = document.querySelector("#calculations input:checked");
    return checked ? checked.value : "";
  }

  // The boxes and choices of the calculation on the screen, by their names.
  function screenControls() {
    const values = {};
    document.querySelectorAll("#inputs [name]").forEach((box) => (values[box.name] = box.value));
    const options = {};
    document.querySelectorAll("#options input[type=radio]:checked").forEach((radio) =>
      (options[radio.name] = radio.value));
    return { values: values, options: options };
  }

  function setBox(box, value) {
    if (box.value !== value) {
      box.value = value;
      box.dispatchEvent(new Event("input", { bubbles: true }));
      box.dispatchEvent(new Event("change", { bubbles: true }));
    }
  }

  function choose(radio) {
    if (radio && !radio.checked && !radio.disabled) {
      radio.click();
    }
  }

  function restoreSite(site) {
    const search = byId("site-search");
    if (!site || !site.search) {
      return;
    }
    search.value = site.search;
    search.dispatchEvent(new Event("input", { bubbles: true }));
    const found = [...byId("site-results").querySelectorAll("button")]
      .find((button) => button.textContent === site.chosen);
    if (found) {
      found.click();
    }
  }

  function restoreScreen(kept) {
    restoreSite(kept.site);
    for (const [calculation, controls] of Object.entries(kept.screens || {})) {
      choose(document.querySelector(`#calculations input[value="${CSS.escape(calculation)}"]`));
      for (const [name, value] of Object.entries(controls.values)) {
        const box = document.querySelector(`#inputs [name="${CSS.escape(name)}"]`);
        if (box) {
          setBox(box, value);
        }
      }
      for (const [name, value] of Object.entries(controls.options)) {
        choose(document.querySelector(
          `#options input[name="${CSS.escape(name)}"][value="${CSS.escape(value)}"]`));
      }
    }
    choose(document.querySelector(`#calculations input[value="${CSS.escape(kept.shown || "")}"]`));
    if (kept.section === "list") {
      byId("show-list").click();
    }
  }

  // The particulars of the screen's protocols (page-particulars.js), kept
  // as they are taken, as the desktop keeps them in its settings.
  page.storageKept = {
    particulars: () => read(ParticularsKey),
    keepParticulars: (fields) => write(ParticularsKey, JSON.stringify(fields)),
  };

  // The list's commands that change nothing.
  const Reading = new Set(["view", "rows", "summary", "copy", "state", "save", "csv", "results", "workbook"]);

  // Watches the page and keeps it: `engine` is the page's engine (every
  // command to the list passes through it), `list` the page's pipe list,
  // `files` its file.
  page.storage = function Storage(engine, list, files) {
    let restoring = false;
    const screen = read(ScreenKey) || { screens: {}, site: null, shown: "", section: "calc" };
    screen.screens = screen.screens || {};

    function keepScreen() {
      if (restoring) {
        return;
      }
      const shown = currentCalculation();
      screen.screens[shown] = screenControls();
      screen.shown = shown;
      screen.section = byId("list").hidden ? "calc" : "list";
      write(ScreenKey, JSON.stringify(screen));
    }

    let pending = 0;
    let written = null;
    function keepListNow() {
      clearTimeout(pending);
      pending = 0;
      if (restoring) {
        return;
      }
      // With its history of changes where the list keeps one (state/restore).
      const text = list.save();
      const kept = files.kept();
      const value = {
        name: kept.name, text: text, state: list.state ? list.state() : null,
        saved: kept.saved === text ? null : kept.saved,
      };
      const line = JSON.stringify(value);
      if (line === written) {
        return;
      }
      written = line;
      if (!write(ListKey, line)) {
        byId("list-status").textContent = "Ведомость слишком велика, чтобы браузер сохранил ее до следующего открытия: сохраните ее в файл.";
      }
    }
    function keepList() {
      clearTimeout(pending);
      pending = setTimeout(keepListNow, Pause);
    }

    const form = byId("calc-form");
    form.addEventListener("input", keepScreen);
    form.addEventListener("change", keepScreen);
    // The site as the screen took it, chosen there or taken from the list:
    // the one site of both, so that the screen and the list come back with it.
    document.addEventListener("rezadiv-site-chosen", (event) => {
      const station = event.detail.station;
      screen.site = station ? { search: station.name, chosen: station.name + " (" + station.subject + ")" } : null;
      keepScreen();
    });
    for (const tab of ["show-calc", "show-list"]) {
      byId(tab).addEventListener("click", keepScreen);
    }
    const command = engine.list;
    engine.list = (request) => {
      const answer = command(request);
      if (!Reading.has(request.op)) {
        keepList();
      }
      return answer;
    };
    files.onChange(keepListNow);
    // A closed tab or a reload writes what is still waiting.
    window.addEventListener("pagehide", () => pending && keepListNow());

    // The list first, then the screen, whose site was kept as the list's:
    // the part that shares the site (page-site.js), started after, finds
    // them one and leaves the screen's typed airs as they were kept.
    restoring = true;
    try {
      const kept = read(ListKey);
      const restored = kept && typeof kept.text === "string" &&
        !(kept.state && list.restore ? list.restore(kept.state) : list.open(kept.name || "", kept.text)).error;
      if (restored) {
        files.restore({ name: kept.name, saved: kept.saved === null ? kept.text : kept.saved });
      }
      restoreScreen(screen);
    } finally {
      restoring = false;
    }
    keepScreen();
  };
})();
