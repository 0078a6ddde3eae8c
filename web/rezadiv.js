// The page: it shows what the engine answers and computes nothing itself.
// Every rule, text and figure comes from the engine compiled into this file.
"use strict";

(function () {
  const byId = (id) => document.getElementById(id);

  const element = globalThis.RezadivPage.element;

  // Strings in, strings out: the engine's entry points (web/Bridge.cpp).
  function makeEngine(module) {
    function call(name, texts, numbers) {
      const pointers = texts.map((text) => {
        const size = module.lengthBytesUTF8(text) + 1;
        const pointer = module._malloc(size);
        module.stringToUTF8(text, pointer, size);
        return pointer;
      });
      try {
        return module.UTF8ToString(module["_" + name](...pointers, ...(numbers || [])));
      } finally {
        pointers.forEach((pointer) => module._free(pointer));
      }
    }
    const text = (request) => (typeof request === "string" ? request : JSON.stringify(request));
    return {
      json: (request) => call("rezadiv_calculate", [text(request)], [0]),
      plain: (request) => call("rezadiv_calculate", [text(request)], [1]),
      screen: (request) => JSON.parse(call("rezadiv_calculate", [text(request)], [2])),
      facts: () => JSON.parse(call("rezadiv_facts", [])),
      stations: (query) => JSON.parse(call("rezadiv_stations", [query])),
      list: (command) => JSON.parse(call("rezadiv_list", [JSON.stringify(command)])),
      siteAir: (request, typedOver) =>
        JSON.parse(call("rezadiv_site_air", [text(request)], [0, typedOver ? 1 : 0])),
      // Whether a text typed over the site's figure is another air.
      typedOverSite: (request, boxText) =>
        JSON.parse(call("rezadiv_site_air", [text(request), boxText], [0])).typed_over === true,
      report: (request, date) => JSON.parse(call("rezadiv_report", [text(request)], date)),
      repeat: (request, times) => {
        call("rezadiv_repeat", [text(request)], [times]);
      },
      // Any entry point, for the page's parts in files of their own.
      call: call,
    };
  }

  // ---- The calculation screen ----

  function CalcScreen(engine, facts, list) {
    const form = byId("calc-form");
    const kept = new Map(); // each calculation keeps its texts and options while the page is open
    let current = facts.calculations[0];
    let site = null; // the chosen climate station, one for every calculation

    function keyOf(calculation) {
      return String(calculation.type);
    }

    function state() {
      const key = keyOf(current);
      if (!kept.has(key)) {
        const values = {};
        current.inputs.forEach((input) => (values[input.name] = input.start));
        const options = Object.assign({}, current.options);
        // The site proposes its subject's region to every calculation that reads one.
        if (site && "region" in options) {
          options.region = site.region;
        }
        kept.set(key, { values: values, options: options });
      }
      return kept.get(key);
    }

    // A choice whose word is "" gives nothing (the supports: "без учета опор").
    function givenOptions(options) {
      return Object.fromEntries(Object.entries(options).filter(([, word]) => word !== ""));
    }

    // The site's air in the air box of the calculation on the screen.
    function siteAir() {
      const s = state();
      const asked = { type: current.type, options: givenOptions(s.options), site: site && site.id };
      return RezadivPage.calc.SiteAir(s, site && "air" in s.values ? engine.siteAir(asked, s.airTyped) : null,
        (text) => engine.typedOverSite(asked, text));
    }

    function request() {
      const s = state();
      const values = {};
      const air = siteAir();
      for (const [name, text] of Object.entries(s.values)) {
        // An empty box gives nothing: the calculation names it as missing.
        // An air box that shows the site's figure leaves the air to the site.
        if (text.trim() !== "" && !(name === "air" && air.follows())) {
          values[name] = text.trim();
        }
      }
      return { type: current.type, values: values, options: givenOptions(s.options), site: site && site.id };
    }

    // The air box as the site has it: its figure and where it comes from.
    function showAirBox() {
      const box = byId("input-air");
      if (box) {
        const air = siteAir();
        if (document.activeElement !== box || air.follows()) {
          box.value = air.text();
        }
        box.title = air.hint();
        const hint = byId("hint-air");
        hint.textContent = air.hint();
        hint.hidden = air.hint() === "";
      }
    }

    function pickerItems(input) {
      if (input.picker === "diameters") {
        return facts.diameters[keyOf(current)];
      }
      return input.picker === "supply" ? facts.supply : null;
    }

    function inputRow(input) {
      const id = "input-" + input.name;
      const label = element("label", { htmlFor: id, textContent: input.caption });
      const unit = element("span", { className: "unit", textContent: input.unit });
      const items = pickerItems(input);
      let box;
      if (input.picker === "diameters") {
        // Any outer diameter may be typed, as into the window's combo box;
        // the list offers the standard pipes.
        const listId = "list-" + id;
        box = element("input", {
          id: id, name: input.name, type: "text", inputMode: "decimal", autocomplete: "off",
        });
        box.setAttribute("list", listId);
        const choices = element("datalist", { id: listId },
          items.map((item) => element("option", { value: item })));
        box.addEventListener("input", () => (state().values[input.name] = box.value));
        box.addEventListener("change", compute);
        box.value = state().values[input.name];
        return element("div", { className: "input-row" }, [label, box, unit, choices]);
      }
      if (items) {
        box = element("select", { id: id, name: input.name });
        // Where the calculation takes nothing unless it is given, nor does the list.
        const offered = input.start === "" ? ["", ...items] : items;
        offered.forEach((item) => box.append(element("option", { value: item, textContent: item })));
        box.addEventListener("change", () => {
          state().values[input.name] = box.value;
          compute();
        });
      } else {
        box = element("input", {
          id: id, name: input.name, type: "text", inputMode: "decimal", autocomplete: "off",
        });
        if (input.name === "air") {
          box.addEventListener("input", () => siteAir().typing(box.value));
          box.addEventListener("change", () => {
            siteAir().committed(box.value);
            showAirBox();
            compute();
          });
        } else {
          box.addEventListener("input", () => (state().values[input.name] = box.value));
          box.addEventListener("change", compute);
        }
      }
      box.value = state().values[input.name];
      if (input.name === "air") {
        // Where the air in the box comes from, under it.
        const hint = element("p", { id: "hint-air", className: "box-hint", hidden: true });
        box.setAttribute("aria-describedby", hint.id);
        return element("div", { className: "input-row" }, [label, box, unit, hint]);
      }
      return element("div", { className: "input-row" }, [label, box, unit]);
    }

    function optionGroup(name) {
      const s = state();
      const group = element("fieldset", { className: "choices option" });
      const alwaysIndoors = current.type === 2 && name === "location";
      let words;
      let captions;
      if (name === "region") {
        group.append(element("legend", { textContent: "Район" }));
        words = facts.regions.map((_, i) => i);
        captions = facts.regions;
      } else {
        const choice = facts.choices[name];
        group.append(element("legend", { textContent: choice.caption }));
        group.title = choice.hint || "";
        words = choice.words;
        captions = choice.captions;
      }
      // The region's hint: whether it is the site's subject's, and that the
      // Far North is the designer's to choose.
      const showRegionHint = () => {
        if (name === "region") {
          group.title = site ? site.region_hints[s.options[name]] : "";
        }
      };
      showRegionHint();
      words.forEach((word, i) => {
        const radio = element("input", {
          type: "radio", name: "option-" + name, value: String(word),
          checked: String(s.options[name]) === String(word),
          // The window never lets type 2 leave the room.
          disabled: alwaysIndoors && String(word) !== String(current.options[name]),
        });
        radio.addEventListener("change", () => {
          s.options[name] = word;
          showRegionHint();
          compute();
        });
        group.append(element("label", { className: "radio" }, [radio, " " + captions[i]]));
      });
      return group;
    }

    function show(calculation) {
      current = calculation;
      byId("calc-heading").textContent =
        calculation.heading ? calculation.heading.replace(/\n\s*/g, " ") :
          "Расчет толщины изоляции " + calculation.caption;
      byId("inputs").replaceChildren(...calculation.inputs.map(inputRow));
      byId("options").replaceChildren(...Object.keys(calculation.options).map(optionGroup));
      compute();
    }

    function lines(text) {
      return text.replace(/\n$/, "").split("\n");
    }

    // The outcome as the window shows it: its messages, then the tool's plain
    // lines (the result line, the cylinder and its check; by all criteria
    // each criterion first).
    function showOutcome(answer) {
      const refusal = byId("refusal");
      refusal.hidden = !answer.error;
      refusal.textContent = answer.error || "";
      if (answer.error) {
        byId("messages").replaceChildren();
        byId("result").replaceChildren();
        return;
      }
      const outcome = answer.outcome;
      const text = lines(answer.text);
      const messages = outcome.type === "all" ? [] : outcome.messages;
      byId("messages").replaceChildren(...messages.map((message) =>
        element("p", { className: "message", textContent: message })));
      const shown = RezadivPage.calc.linesBelowMessages(answer, messages);
      const isResult = (line) => line === outcome.result_line ||
        (outcome.type === "all" && line.startsWith("Толщина тепловой изоляции"));
      byId("result").replaceChildren(...shown.map((line) => element("p", {
        className: isResult(line) ? "result-line" : line.startsWith(" ") ? "indented" : "",
        textContent: line,
      })));
    }

    function compute() {
      showAirBox();
      const asked = request();
      const answer = engine.screen(asked);
      showOutcome(answer);
      fillSheet(asked, answer);
      return answer;
    }

    // The printed page of a calculation: the desktop's report of it; by all
    // criteria, which the desktop prints in its protocol, the lines shown.
    function fillSheet(asked, answer) {
      const report = engine.report(asked, RezadivPage.calc.today());
      const all = current.type === "all" && report.refusal === undefined && !answer.error;
      RezadivPage.calc.fillSheet(byId("calc-sheet"), report, all ? lines(answer.text) : null);
    }

    // The building site: found by name, kept for every calculation; those
    // that take the outdoor climate calculate with its figures.
    function chooseSite(station) {
      site = station;
      RezadivPage.calc.forgetTypedAir(kept);
      byId("site-results").replaceChildren();
      byId("site-chosen").textContent = station ?
        station.name + " (" + station.subject + "): " + station.summary : "";
      if (station) {
        kept.forEach((s) => {
          if ("region" in s.options) {
            s.options.region = station.region;
          }
        });
      }
      show(current);
      // The site is the object's: the list takes it too (page-site.js).
      document.dispatchEvent(new CustomEvent("rezadiv-site-chosen", { detail: { station: station } }));
    }
    byId("site-search").addEventListener("input", (event) => {
      const found = engine.stations(event.target.value.trim());
      byId("site-results").replaceChildren(...found.map((station) => {
        const button = element("button", {
          type: "button", textContent: station.name + " (" + station.subject + ")",
        });
        button.addEventListener("click", () => {
          byId("site-search").value = station.name;
          chooseSite(station);
        });
        return element("li", {}, [button]);
      }));
      if (event.target.value.trim() === "") {
        chooseSite(null);
      }
    });

    const group = byId("calculations");
    facts.calculations.forEach((calculation, i) => {
      const radio = element("input", {
        type: "radio", name: "calculation", value: String(calculation.type), checked: i === 0,
      });
      radio.addEventListener("change", () => show(calculation));
      group.append(element("label", { className: "radio" }, [radio, " " + calculation.caption]));
    });
    form.addEventListener("submit", (event) => {
      event.preventDefault();
      compute();
    });
    byId("add-to-list").addEventListener("click", () => {
      list.addScreen(request(), () => {
        byId("show-list").click();
        list.grid.focus();
      }).then((answer) => {
        if (answer && answer.error) {
          showOutcome(answer);
        }
      });
    });
    byId("print-calc").addEventListener("click", () => {
      compute();
      document.body.dataset.printing = "calc";
      window.print();
    });
    show(current);
    return {
      request: request, compute: compute,
      // The site shared with the list: its station, and another chosen.
      site: () => site, chooseSite: chooseSite,
    };
  }

  // ---- The pipe list ----

  function PipeList(engine, facts) {
    const status = byId("list-status");

    function say(text) {
      status.textContent = text;
    }

    // The header, the site, the totals and the history's buttons as the engine answers them.
    let siteId = null;
    function showSummary(summary) {
      const totals = byId("totals-table");
      totals.replaceChildren(
        element("thead", {}, [element("tr", {}, facts.totals.map((h) =>
          element("th", { scope: "col", textContent: h })))]),
        element("tbody", {}, summary.totals.map((line) =>
          element("tr", {}, line.map((cell) => element("td", { textContent: cell }))))));
      byId("list-annual-loss").textContent = summary.annual_loss;
      for (const field of ["object", "designer", "checker"]) {
        byId("list-" + field).value = summary.header[field];
      }
      RezadivPage.title.show(summary.header);
      byId("list-site").textContent = summary.header.site_field;
      byId("list-site").title = summary.header.site;
      for (const [which, text] of [["undo", "Отменить"], ["redo", "Повторить"]]) {
        const button = byId("list-" + which);
        button.disabled = !summary[which];
        button.title = summary[which] ? text + " " + summary[which] : text;
      }
      byId("list").dataset.rows = String(summary.count);
      byId("list").dataset.modified = String(summary.modified);
      // For the parts of the page that keep the list: it changed (or was replaced).
      document.dispatchEvent(new CustomEvent("rezadiv-list-changed",
        { detail: { modified: summary.modified, summary: summary } }));
      siteId = summary.header.site_id;
    }

    const grid = RezadivPage.PipeGrid(engine, facts, say, showSummary);

    function answer(command) {
      return grid.take(engine.list(command));
    }

    // The file's commands are the files' (page-files.js): they open, make anew
    // and save the list through these.
    function refuse(name, problem) {
      say("Ведомость «" + name + "» не открыта.\n" + problem);
      return { error: problem };
    }
    function open(name, text) {
      const result = engine.list({ op: "open", text: text });
      if (result.error) {
        return refuse(name, result.error);
      }
      say("");
      grid.show(result);
      return result;
    }
    const buttons = {
      "list-add": grid.add,
      "list-delete": grid.remove,
      "list-duplicate": grid.duplicate,
      "list-up": () => grid.move(-1),
      "list-down": () => grid.move(1),
      "list-undo": grid.undo,
      "list-redo": grid.redo,
    };
    for (const [id, action] of Object.entries(buttons)) {
      // The current cell keeps the focus, so that the keys go on working there.
      byId(id).addEventListener("mousedown", (event) => event.preventDefault());
      byId(id).addEventListener("click", () => {
        action();
        grid.focus();
      });
    }
    byId("list-site-choose").addEventListener("click", () => {
      RezadivPage.chooseSite(engine, siteId === null ? "" : byId("list-site").textContent.replace(/ \(.*$/, ""))
        .then((choice) => {
          if (choice) {
            answer({ op: "site", site: choice.station ? choice.station.id : null });
          }
        });
    });
    byId("list-print").addEventListener("click", () => {
      document.body.dataset.printing = "list";
      window.print();
    });
    for (const field of ["object", "designer", "checker"]) {
      byId("list-" + field).addEventListener("change", () => {
        answer({
          op: "header", object: byId("list-object").value,
          designer: byId("list-designer").value, checker: byId("list-checker").value,
        });
      });
    }

    grid.show(engine.list({ op: "new" }));
    return {
      open: open,
      refuse: refuse,
      renew: () => {
        grid.show(engine.list({ op: "new" }));
        say("");
      },
      // The list as it stands is the one saved (its history marks the place).
      saved: () => answer({ op: "saved" }),
      edit: answer,
      workbook: () => engine.list({ op: "workbook" }),
      // The screen's pipe with its length asked; resolves to null when cancelled.
      addScreen: grid.addScreen,
      save: () => engine.list({ op: "save" }).text,
      csv: () => engine.list({ op: "csv" }).text,
      results: () => engine.list({ op: "results" }).text,
      // The list with its history, and the same given back, for the browser's storage.
      state: () => engine.list({ op: "state" }).text,
      restore: (state) => {
        const result = engine.list({ op: "restore", state: state });
        if (!result.error) {
          grid.show(result);
        }
        return result;
      },
      grid: grid,
      // The list's site: its station's id or null, and another set (one step of its history).
      siteId: () => siteId,
      setSite: (id) => answer({ op: "site", site: id }),
    };
  }

  function showSection(which) {
    byId("calc").hidden = which !== "calc";
    byId("list").hidden = which !== "list";
    byId("show-calc").setAttribute("aria-pressed", String(which === "calc"));
    byId("show-list").setAttribute("aria-pressed", String(which === "list"));
    document.body.dataset.printing = which;
  }

  RezadivEngine().then((module) => {
    const engine = makeEngine(module);
    const facts = engine.facts();
    const list = PipeList(engine, facts);
    const screen = CalcScreen(engine, facts, list);
    const files = RezadivPage.files(module, list, facts.list_file);
    byId("show-calc").addEventListener("click", () => showSection("calc"));
    byId("show-list").addEventListener("click", () => showSection("list"));
    showSection("calc");
    RezadivPage.storage(engine, list, files);
    performance.mark("rezadiv-first-result");
    // For scripts on the page: the same JSON as rezadiv-calc --json.
    window.rezadiv = {
      calculate: (request) => JSON.parse(engine.json(request)),
      calculateJson: engine.json,
      calculateText: engine.plain,
      list: list,
      files: files,
      screen: screen,
      repeat: engine.repeat,
      stations: engine.stations,
    };
    // The page's parts in files of their own start with the engine.
    for (const [name, part] of Object.entries(globalThis.RezadivPage || {})) {
      if (typeof part.start === "function") {
        window.rezadiv[name] = part.start(engine, window.rezadiv);
      }
    }
    document.documentElement.dataset.engine = "ready";
  });
})();
