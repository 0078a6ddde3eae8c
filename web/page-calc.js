// The calculation screen's parts that follow the desktop's window: the air
// box that the building site fills, the lines of an outcome below its
// messages, and the printed calculation laid out from the report's fields.
// Every text and figure comes from the engine; this file only places them.
"use strict";

(function () {
  const page = (globalThis.RezadivPage = globalThis.RezadivPage || {});

  // A new element with its properties and children; the page's scripts share it.
  function element(tag, properties, children) {
    const node = document.createElement(tag);
    Object.assign(node, properties || {});
    for (const child of children || []) {
      node.append(child);
    }
    return node;
  }

  // ---- The air box and the site ----

  // A calculation's air box under the site, as on the window: the site's
  // figure stands in the box until another air is typed over it; a typed
  // air wins; a box cleared goes back to the figure (and without a site is
  // left blank, named as missing). `kept` is the calculation's kept state:
  // its values by name, with `airTyped` and `airBefore` kept beside them;
  // `typedOver(text)` tells, by the window's rule, whether a text typed over
  // the figure is another air.
  function SiteAir(kept, answer, typedOver) {
    const figure = answer && answer.text !== undefined ? answer : null;
    const typed = () => Boolean(kept.airTyped);
    return {
      // The site's figure, {text, hint}, or null where the site gives none.
      figure: figure,
      // True while the box shows the site's figure: the request then gives
      // no air, and the calculation takes the figure from the site.
      follows: () => Boolean(figure && !typed()),
      // The box's text and hint.
      text() {
        return this.follows() ? figure.text : kept.values.air;
      },
      hint: () => (figure ? figure.hint : ""),
      // The designer typed into the box (each key): a box over the site's
      // figure waits until it is left.
      typing(text) {
        if (!this.follows()) {
          kept.values.air = text;
        }
      },
      // The box was left: another air than the figure wins over it; a box
      // cleared over a site's figure follows it again.
      committed(text) {
        if (figure && text.trim() === "") {
          if (kept.airTyped) {
            kept.values.air = kept.airBefore !== undefined ? kept.airBefore : kept.values.air;
          }
          kept.airTyped = false;
        } else if (this.follows() && typedOver(text)) {
          kept.airBefore = kept.values.air;
          kept.airTyped = true;
          kept.values.air = text;
        }
      },
    };
  }

  // Another site was chosen: every calculation's box follows its figure again.
  function forgetTypedAir(states) {
    states.forEach((kept) => {
      if (kept.airTyped) {
        kept.values.air = kept.airBefore !== undefined ? kept.airBefore : kept.values.air;
      }
      kept.airTyped = false;
    });
  }

  // ---- The outcome ----

  // The lines to show below the messages of an answer of the screen: the
  // site's line that heads a single type's text, then what follows its
  // messages (the result line, the cylinder and its check).
  function linesBelowMessages(answer, messages) {
    const text = answer.text.replace(/\n$/, "").split("\n");
    const head = answer.site_line ? 1 : 0;
    const messageLines = messages.reduce((n, m) => n + m.split("\n").length, 0);
    return [...text.slice(0, head), ...text.slice(head + messageLines)];
  }

  // ---- The printed calculation ----

  // The report's fields in the order of the desktop's form: the firms, the
  // program and the date; the heading and the code; the characteristics;
  // the inputs; the results; below the rule the cylinder, the messages,
  // the site and the program line.
  function fillSheet(sheet, report, allCriteriaLines) {
    if (report.refusal !== undefined) {
      sheet.replaceChildren(element("p", { className: "sheet-refusal", textContent: report.refusal }));
      return;
    }
    const form = report.form;
    const fields = report.fields;
    const given = (name) => fields[name] !== undefined && fields[name].trim() !== "";
    const part = [];
    part.push(element("div", { className: "sheet-firms" }, [
      element("span", { textContent: form.QRLabel10 }),
      element("span", { textContent: form.QRLabel1 }),
    ]));
    part.push(element("div", { className: "sheet-program" }, [
      element("span", { textContent: form.QRLabel2 }),
      element("span", { className: "sheet-date", textContent: form.QRDate + report.date }),
    ]));
    if (allCriteriaLines) {
      part.push(...allCriteriaLines.map((line) =>
        element("p", { className: line.startsWith(" ") ? "indented" : "", textContent: line })));
      part.push(element("p", { className: "sheet-program-line", textContent: fields.QRProgram }));
      sheet.replaceChildren(...part);
      return;
    }
    part.push(element("div", { className: "sheet-heading" }, [
      element("h2", { textContent: form.QRLabel3 }),
      element("div", {}, [
        element("p", { textContent: fields.QRRegName }),
        element("p", { className: "sheet-code", textContent: form.QRLabel9 }),
      ]),
    ]));
    const characteristics = form.QRLabel7.split("\n");
    const values = [fields.QRCon, fields.QRStat, form.QRLabel8, fields.QRType, fields.QRRegion];
    part.push(element("h2", { textContent: form.QRLabel4 }));
    part.push(table("sheet-object", characteristics.map((caption, i) => [caption, values[i]])));
    const inputs = [1, 2, 3, 4, 5, 6, 7, 8, 9].filter((n) => given("QRN" + n))
      .map((n) => [fields["QRN" + n], fields["QRD" + n]]);
    part.push(element("h2", { textContent: form.QRLabel5.trim() }));
    part.push(table("sheet-inputs", inputs));
    const results = [["QRResName", "QRRes"], ["QRQDir", "QRResQDir"], ["QRQReDir", "QRResQReDir"]]
      .filter(([name]) => given(name)).map(([name, value]) => [fields[name], fields[value]]);
    part.push(element("h2", { textContent: form.QRLabel6 }));
    part.push(table("sheet-results", results));
    part.push(element("hr"));
    part.push(element("h2", { textContent: form.QRProductHead }));
    part.push(...lines("sheet-product", fields.QRProduct));
    part.push(element("h2", { textContent: form.QRMessagesHead }));
    part.push(...lines("sheet-messages", fields.QRMessages));
    if (given("QRSite")) {
      part.push(...lines("sheet-site", fields.QRSite));
    }
    part.push(element("p", { className: "sheet-program-line", textContent: fields.QRProgram }));
    sheet.replaceChildren(...part);
  }

  function table(className, rows) {
    return element("table", { className: className }, [element("tbody", {}, rows.map(([caption, value]) =>
      element("tr", {}, [element("th", { textContent: caption }), element("td", { textContent: value })])))]);
  }

  function lines(className, text) {
    return text.split("\n").map((line) => element("p", { className: className, textContent: line }));
  }

  // Today as the report dates it: year, month, day.
  function today() {
    const now = new Date();
    return [now.getFullYear(), now.getMonth() + 1, now.getDate()];
  }

  page.element = element;
  page.calc = {
    SiteAir: SiteAir,
    forgetTypedAir: forgetTypedAir,
    linesBelowMessages: linesBelowMessages,
    fillSheet: fillSheet,
    today: today,
  };
})();
