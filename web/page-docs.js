// The page's documents, as the desktop writes them: the calculation protocol
// of the screen or of the list, the printed pipe list, and the window's four
// information pages. Their content is the shared library's (web/DocsBridge.cpp);
// the page only lays it out on the browser's sheets, which print to PDF.
"use strict";

(function () {
  const page = globalThis.RezadivPage;
  const element = page.element;
  const byId = (id) => document.getElementById(id);
  // The day the documents are dated, [year, month, day], as the report's.
  const today = () => page.calc.today();

  // A text of the protocol as its runs: subscripts and superscripts as the
  // library split them.
  function runNodes(runs) {
    return runs.map((run) =>
      run.script ? element(run.script === "sub" ? "sub" : "sup", { textContent: run.text }) :
        document.createTextNode(run.text));
  }

  // A CSS string of a text, for the sheets' margin boxes.
  function cssString(text) {
    return '"' + text.replace(/\\/g, "\\\\").replace(/"/g, '\\"').replace(/\n/g, "\\A ") + '"';
  }

  // ---- The sheets' bands: what every sheet carries in its margins ----

  // The rules of the named pages; rewritten for each document printed, since
  // the object and the date are the document's.
  function setPageBands(css) {
    let style = byId("docs-page-bands");
    if (!style) {
      style = element("style", { id: "docs-page-bands" });
      document.head.append(style);
    }
    style.textContent = css;
  }

  const sheetNumber = '"Лист " counter(page) " из " counter(pages)';

  // The sheet's number and the sheets' count are the title block's.
  function protocolBands(object, date) {
    return "@page protocol {" +
      " @top-left { content: " + cssString(object) + "; }" +
      " @top-right { content: " + cssString(date) + "; } }";
  }

  // The printed list's band: its lines take the sheet's top margin, which
  // grows with them. The object's name takes at most three lines, as on the
  // desktop's sheets; a longer one is cut with "…".
  const bandLine = 4.2; // mm, a line of 9 pt
  const objectLine = 100; // characters of a line of 9 pt, at the least
  function listBands(sheet) {
    const object = sheet.object.length > 3 * objectLine ?
      sheet.object.slice(0, 3 * objectLine - 1) + "…" : sheet.object;
    const lines = 1 + Math.min(3, Math.ceil(object.length / objectLine)) + (sheet.site ? 1 : 0);
    const left = [sheet.title, object, ...(sheet.site ? [sheet.site] : [])].join("\n");
    return "@page list { margin-top: " + (10 + 3 + lines * bandLine).toFixed(1) + "mm;" +
      " @top-left { content: " + cssString(left) + "; }" +
      " @top-right { content: " + sheetNumber + ' "\\A " ' + cssString(sheet.date) + "; } }";
  }

  // ---- The protocol ----

  function protocolTable(table, className) {
    const columns = Math.max(table.header.length, ...table.rows.map((row) => row.length), 0);
    const widths = table.widths.length === columns ? table.widths :
      Array(columns).fill(columns ? Math.floor(100 / columns) : 0);
    const numeric = (c) => Boolean(table.numeric[c]);
    const cell = (tag, runs, c) => element(tag, { className: numeric(c) && tag === "td" ? "number" : "" },
      runNodes(runs));
    const parts = [element("colgroup", {}, widths.map((w) => element("col", { style: "width:" + w + "%" })))];
    if (table.header.length) {
      // The header row repeats at the top of every sheet the table runs on.
      parts.push(element("thead", {}, [element("tr", {}, table.header.map((runs, c) => cell("th", runs, c)))]));
    }
    parts.push(element("tbody", {}, table.rows.map((row) =>
      element("tr", {}, row.map((runs, c) => cell("td", runs, c))))));
    return element("table", { className: className }, parts);
  }

  // Each signatory on a line: the role, a line to sign on, the name.
  function signatures(table) {
    const line = [{ text: "____________________" }];
    return protocolTable({
      header: [], widths: [18, 37, 45], numeric: [],
      rows: table.rows.map((row) => [row[0] || [], line, row[1] || []]),
    }, "p-signatures");
  }

  const textBlocks = {
    title: ["h1", "p-title"],
    heading: ["h2", "p-heading"],
    subheading: ["h3", "p-subheading"],
    paragraph: ["p", "p-paragraph"],
    formula: ["p", "p-formula"],
    warning: ["p", "p-warning"],
  };

  // A block as its kind is laid out; a kind the page does not know yet shows
  // its table, or its text as a paragraph.
  function protocolBlock(block) {
    if (block.kind === "signatures") {
      return signatures(block.table || { rows: [] });
    }
    if (block.table && (block.kind === "table" || !textBlocks[block.kind])) {
      return protocolTable(block.table, "p-table");
    }
    const [tag, className] = textBlocks[block.kind] || textBlocks.paragraph;
    return element(tag, { className: className }, runNodes(block.runs));
  }

  function protocolSheet() {
    let sheet = byId("protocol-sheet");
    if (!sheet) {
      sheet = element("section", { id: "protocol-sheet", className: "sheet protocol-sheet" });
      sheet.setAttribute("aria-hidden", "true");
      document.body.append(sheet);
    }
    return sheet;
  }

  function fillProtocol(content) {
    setPageBands(protocolBands(content.object, content.date) +
      page.title.bands(content.titleBlock, "protocol", page.title.protocolSheet));
    protocolSheet().replaceChildren(...content.blocks.map(protocolBlock));
  }

  // ---- The printed list ----

  function listTable(columns, rows, className, boldLast) {
    const cell = (tag, text, c) => element(tag, {
      className: tag === "td" && columns[c].numeric ? "number" : "", textContent: text,
    });
    return element("table", { className: className }, [
      element("colgroup", {}, columns.map((c) => element("col", { style: "width:" + c.width + "mm" }))),
      element("thead", {}, [element("tr", {}, columns.map((c, i) => cell("th", c.caption, i)))]),
      element("tbody", {}, rows.map((row, r) => element("tr", {
        className: boldLast && r === rows.length - 1 ? "total" : "",
      }, row.map((text, c) => cell("td", text, c))))),
    ]);
  }

  function fillPrintedList(sheet) {
    setPageBands(listBands(sheet) + page.title.bands(sheet.titleBlock, "list", page.title.listSheet));
    const summary = sheet.summary;
    byId("list-sheet").replaceChildren(element("div", { className: "printed-list" }, [
      listTable(sheet.columns, sheet.rows, "pl-table", false),
      // The materials and the signatures under them are read as one piece.
      element("div", { className: "pl-closing" }, [
        element("h2", { className: "pl-summary-caption", textContent: summary.caption }),
        listTable(summary.columns, summary.rows, "pl-summary", true),
        element("table", { className: "pl-signatures" }, [element("tbody", {}, sheet.signatures.map(
          ([role, name]) => element("tr", {}, [
            element("td", { textContent: role }), element("td", { className: "pl-sign" }),
            element("td", { textContent: name }),
          ])))]),
      ]),
    ]));
  }

  // ---- The information pages ----

  function InfoPages(engine) {
    const pages = JSON.parse(engine.call("rezadiv_info_pages", [])).pages;
    const section = element("section", { id: "info", hidden: true }, [
      element("h2", { id: "info-heading" }),
      element("pre", { id: "info-text", className: "info-text", tabIndex: 0 }),
    ]);
    section.setAttribute("aria-labelledby", "info-heading");
    document.querySelector("main").append(section);
    const tabs = ["show-calc", "show-list"].map(byId);
    const buttons = pages.map((info, i) => {
      const button = element("button", {
        type: "button", id: "show-info-" + (i + 1), className: "tab info-tab", textContent: info.caption,
      });
      button.setAttribute("aria-pressed", "false");
      button.addEventListener("click", () => show(i));
      return button;
    });
    const nav = element("nav", { className: "info-nav" }, buttons);
    nav.setAttribute("aria-label", "Сведения о материале");
    document.querySelector("header.bar").append(nav);

    // An information page takes the place of the sections, as in the window.
    function show(index) {
      byId("calc").hidden = true;
      byId("list").hidden = true;
      section.hidden = false;
      tabs.forEach((tab) => tab.setAttribute("aria-pressed", "false"));
      buttons.forEach((button, i) => button.setAttribute("aria-pressed", String(i === index)));
      byId("info-heading").textContent = pages[index].caption;
      byId("info-text").textContent = pages[index].text;
      byId("info-text").scrollTop = 0;
    }
    tabs.forEach((tab) => tab.addEventListener("click", () => {
      section.hidden = true;
      buttons.forEach((button) => button.setAttribute("aria-pressed", "false"));
    }));
    return { pages: pages, show: show };
  }

  // ---- The buttons ----

  // A line under the buttons: what went wrong, or how to print clean sheets,
  // in the words of the page's one note on the browser's header, unless the
  // buttons stand beside that note already.
  function hintLine(after, id) {
    const status = element("p", { id: id + "-status", className: "docs-status", role: "status" });
    after.after(status);
    const note = document.querySelector(".print-note");
    if (note && !after.parentElement.contains(note)) {
      status.after(element("p", { className: "print-hint", textContent: note.textContent.replace(/\s+/g, " ").trim() }));
    }
    return status;
  }

  // Prints the sheet of a kind under a title, which the browser suggests as
  // the PDF's name; then the page is as it was.
  function printAs(kind, title) {
    const shown = document.body.dataset.printing;
    const pageTitle = document.title;
    document.body.dataset.printing = kind;
    document.title = title;
    window.addEventListener("afterprint", () => {
      document.body.dataset.printing = shown;
      document.title = pageTitle;
    }, { once: true });
    window.print();
  }

  page.docs = {
    start(engine, rezadiv) {
      const call = (name, command) => JSON.parse(engine.call(name, [JSON.stringify(command)]));
      const protocolOf = (what) => call("rezadiv_protocol", Object.assign({ date: today() }, what));
      const printedList = () => call("rezadiv_printed_list", { date: today(), project: rezadiv.list.save() });

      // Lays out the protocol and prints it; a refusal is said under the button.
      function printProtocol(what, status) {
        const content = protocolOf(what);
        status.textContent = content.error ? "Протокол не составлен: " + content.error : "";
        if (!content.error) {
          fillProtocol(content);
          printAs("protocol", "Протокол расчета" + (content.object ? " — " + content.object : ""));
        }
        return content;
      }

      const calcButton = element("button", { type: "button", id: "protocol-calc", textContent: "Протокол расчета" });
      byId("print-calc").after(calcButton);
      const calcStatus = hintLine(byId("print-calc").parentElement, "protocol-calc");
      calcButton.addEventListener("click", () =>
        printProtocol(Object.assign({ request: rezadiv.screen.request() },
          page.particulars ? page.particulars.command() : {}), calcStatus));

      const listButton = element("button", { type: "button", id: "list-protocol", textContent: "Протокол расчета" });
      byId("list-print").after(listButton);
      const listStatus = hintLine(byId("list-print").parentElement, "list-protocol");
      listButton.addEventListener("click", () =>
        printProtocol({ project: rezadiv.list.save() }, listStatus));

      // The printed list is laid out when it is printed, by the button or by
      // the browser's own command; before the list's own print runs.
      const layOutList = () => {
        if (document.body.dataset.printing === "list") {
          fillPrintedList(printedList());
        }
      };
      byId("list-print").addEventListener("click", () => {
        document.body.dataset.printing = "list";
        layOutList();
      }, { capture: true });
      window.addEventListener("beforeprint", layOutList);

      const info = InfoPages(engine);
      return { protocol: protocolOf, printedList: printedList, info: info };
    },
  };
})();
