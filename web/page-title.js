// The title block of the page's documents, as the desktop draws it: the
// full form at the foot of the first sheet, the short form on the others,
// and the boxes of the list's header that edit its fields. The forms' cells
// and the fields come from the shared library (web/TitleBlockJson.h); the
// page draws them.
//
// The sheets are the browser's print (Chromium's paged media): a form is the
// background of a bottom margin box of the sheet, an SVG drawn from the
// cells, and the sheet's number or the sheets' count, which only the print
// knows, is the box's content, counter(page) or counter(pages), set into its
// cell by the box's padding. `@page NAME:first` holds the full form and its
// own bottom margin, `@page NAME` the short one. A margin box prints on
// every sheet, unlike an element of the flow, and its counters count the
// real sheets, unlike a fixed element, which repeats one content.
"use strict";

(function () {
  const page = globalThis.RezadivPage;

  const fontFamily = "Arial, 'Liberation Sans', sans-serif";
  const lineHeight = 1.15; // of a face's size, a wrapped text's lines

  function escape(text) {
    return text.replace(/&/g, "&amp;").replace(/[<]/g, "&lt;").replace(/>/g, "&gt;");
  }

  // Widths of texts in millimetres, measured in the face the form prints in.
  const measurer = document.createElement("canvas").getContext("2d");
  function textWidth(text, size) {
    measurer.font = size * 10 + "px " + fontFamily;
    return measurer.measureText(text).width / 10;
  }

  // The text broken into lines of at most `width` at its words.
  function wrapped(text, size, width) {
    const lines = [];
    for (const word of text.split(/\s+/).filter(Boolean)) {
      const last = lines.length ? lines[lines.length - 1] + " " + word : "";
      if (last && textWidth(last, size) <= width) {
        lines[lines.length - 1] = last;
      } else {
        lines.push(word);
      }
    }
    return lines;
  }

  // The cell's text as the desktop fits it: in the largest face up to the
  // cell's own whose lines fit the cell inside its insets, shrinking by a
  // tenth at a time down to the smallest face.
  function fitted(text, cell, drawing) {
    const width = cell.width - 2 * drawing.inset;
    const height = cell.height - 2 * drawing.inset / 3;
    let size = drawing.faces[cell.face];
    let lines = wrapped(text, size, width);
    const fits = () => lines.length * size * lineHeight <= height &&
      lines.every((line) => textWidth(line, size) <= width);
    while (size > drawing.smallest && !fits()) {
      size *= drawing.shrink;
      lines = wrapped(text, size, width);
    }
    return { size: size, lines: lines };
  }

  function cellSvg(cell, drawing, blank) {
    const parts = ['<rect x="' + cell.x + '" y="' + cell.y + '" width="' + cell.width +
      '" height="' + cell.height + '" fill="none" stroke="#000" stroke-width="' + drawing.thin + '"/>'];
    const text = blank ? "" : cell.runs.map((run) => run.text).join("");
    if (!text) {
      return parts.join("");
    }
    const { size, lines } = fitted(text, cell, drawing);
    const step = size * lineHeight;
    // The lines centred on the cell's middle, each on its baseline.
    const top = cell.y + (cell.height - step * lines.length) / 2 + step * 0.78;
    const x = cell.centred ? cell.x + cell.width / 2 : cell.x + drawing.inset;
    lines.forEach((line, i) => {
      parts.push('<text x="' + x.toFixed(2) + '" y="' + (top + i * step).toFixed(2) + '" font-size="' +
        size.toFixed(3) + '" text-anchor="' + (cell.centred ? "middle" : "start") + '">' + escape(line) +
        "</text>");
    });
    return parts.join("");
  }

  // The form as an SVG image in millimetres; the cell `counted`, whose
  // number the print writes, is left blank.
  function formSvg(form, drawing, counted) {
    const rules = form.rules.map(([x1, y1, x2, y2]) => '<line x1="' + x1 + '" y1="' + y1 + '" x2="' + x2 +
      '" y2="' + y2 + '" stroke="#000" stroke-width="' + drawing.thick + '" stroke-linecap="square"/>');
    return '<svg xmlns="http://www.w3.org/2000/svg" width="' + form.width + 'mm" height="' + form.height +
      'mm" viewBox="0 0 ' + form.width + " " + form.height + '" font-family="' + fontFamily + '">' +
      form.cells.map((cell) => cellSvg(cell, drawing, cell === counted)).join("") + rules.join("") + "</svg>";
  }

  function svgUrl(svg) {
    return 'url("data:image/svg+xml,' + encodeURIComponent(svg).replace(/'/g, "%27").replace(/"/g, "%22") + '")';
  }

  // A browser prints no backgrounds unless its print settings ask for them;
  // the margin boxes inherit from the root, which asks for its own (the
  // forms) and leaves the document's elements as the settings have them.
  const printForms = "@media print { html { print-color-adjust: exact; }" +
    " body, body * { print-color-adjust: economy; } }";

  const counters = { sheet: "counter(page)", sheets: "counter(pages)" };

  // ---- The protocol's frame ----
  //
  // The desktop frames the protocol's sheets: a thick line along the body's
  // left margin and `frame` mm from the other edges, the title block at its
  // foot. A margin box paints only its own part of the sheet, so each box
  // around the body paints its part of the frame: the corners and the sides
  // their stretch of the upright lines and the top boxes the top line, each
  // as the box's one background (Chromium paints a margin box's first
  // background layer alone as asked), the block's box the bottom line as its
  // border. The lines stand just outside the body, which no margin box
  // reaches into.

  // The line's outer side from the sheet's edge.
  const frameEdge = (drawing) => drawing.frame - drawing.thick / 2;

  function lineRules(position, size) {
    return ["background-image: linear-gradient(#000, #000)", "background-repeat: no-repeat",
      "background-origin: border-box", "background-size: " + size, "background-position: " + position];
  }

  function frameBoxes(drawing) {
    const width = drawing.thick + "mm";
    const edge = frameEdge(drawing) + "mm";
    const upright = width + " calc(100% - " + edge + ")";
    const across = lineRules("left 0 top " + edge, "100% " + width);
    const boxes = {
      "top-left-corner": lineRules("right 0 top " + edge, upright).concat('content: ""'),
      "left-middle": lineRules("right 0 top 0", width + " 100%").concat('content: ""'),
      "bottom-left-corner": lineRules("right 0 top 0", upright).concat('content: ""'),
      "top-right-corner": lineRules("left 0 top " + edge, upright).concat('content: ""'),
      "right-middle": lineRules("left 0 top 0", width + " 100%").concat('content: ""'),
      "bottom-right-corner": lineRules("left 0 top 0", upright).concat('content: ""'),
      "top-left": across,
      "top-center": across,
      // It reaches the right line with its padding, where the body keeps
      // its margin; the frame's line is its top border, and the rule under
      // the date, a thin line as the desktop's, stops at the body's edge.
      "top-right": ["margin-right: 0", "padding-right: " + drawing.frame + "mm",
        "margin-top: " + edge, "border-top: " + width + " solid #000",
        "border-bottom-color: transparent"].concat(lineRules("left 0 bottom 0",
        "calc(100% - " + drawing.frame + "mm) " + drawing.thin + "mm")),
    };
    return Object.entries(boxes).map(([box, rules]) => " @" + box + " { " + rules.join("; ") + "; }").join("");
  }

  // The frame's bottom line as the block's box's border, under the block:
  // how far the box stands from the sheet's edge and its border.
  const frameFoot = (drawing) => ({ margin: frameEdge(drawing), border: drawing.thick });
  const noFoot = () => ({ margin: 0, border: 0 });

  // The rules of a bottom margin box holding `form` at `bottom` mm from the
  // sheet's edge, its counted cell's number set in by the padding, standing
  // `foot.margin` mm from the edge with a bottom border of `foot.border` mm.
  function boxRules(form, drawing, bottom, foot) {
    // The full form counts the sheets (its sheet is the first), the short
    // one its sheet.
    const counted = form.cells.find((c) => c.count === "sheets") || form.cells.find((c) => c.count === "sheet");
    const rules = [
      "box-sizing: border-box",
      "width: " + form.width + "mm",
      "background-image: " + svgUrl(formSvg(form, drawing, counted)),
      "background-repeat: no-repeat",
      "background-origin: border-box",
      "background-size: " + form.width + "mm " + form.height + "mm",
      "background-position: left 0 bottom " + (bottom - foot.margin) + "mm",
      "font: " + drawing.faces.value + "mm " + fontFamily,
      "color: #000",
    ];
    if (foot.border) {
      rules.push("margin-bottom: " + foot.margin + "mm", "border-bottom: " + foot.border + "mm solid #000");
    }
    if (!counted) {
      return rules.concat('content: ""').join("; ") + ";";
    }
    const below = bottom + form.height - counted.y - counted.height - foot.margin - foot.border;
    return rules.concat([
      "content: " + counters[counted.count],
      "vertical-align: bottom",
      "text-align: center",
      "line-height: " + counted.height + "mm",
      "padding: 0 " + (form.width - counted.x - counted.width) + "mm " + below + "mm " + counted.x + "mm",
    ]).join("; ") + ";";
  }

  // Where a document's sheets carry the block, as the desktop's do (the
  // block's `drawing`): the margin box, how far the block stands from the
  // sheet's lower edge, and the bottom margins that keep the body clear of
  // it on the first sheet and on the others; what else the sheet's rules
  // need for the block.
  const protocolSheet = {
    box: "bottom-center",
    bottom: (drawing) => drawing.frame,
    // The desktop lays the protocol out on sheets of one height, clear of
    // the full block on every sheet; the block reaches the frame, nearer to
    // the sheet's right edge than the body, which keeps its margin.
    clear: (block) => {
      const clear = block.drawing.frame + block.full.height + block.drawing.gap;
      return [clear, clear];
    },
    rules: (drawing) => "margin-right: " + drawing.frame + "mm;" + frameBoxes(drawing),
    foot: frameFoot,
    after: (drawing) => "@media print { #protocol-sheet { padding-right: " + drawing.frame + "mm; } }",
  };
  // The list's block stands in the sheet's bottom right corner inside its
  // margins; the body keeps clear of the form each sheet has.
  const listSheet = {
    box: "bottom-right",
    bottom: (drawing) => drawing.list_margin,
    clear: (block) => [block.full.height, block.short.height].map((height) =>
      block.drawing.list_margin + height + block.drawing.gap),
    rules: () => "",
    foot: noFoot,
    after: () => "",
  };

  // The CSS of the named page `name`: the full form on its first sheet, the
  // short one on the others, placed as `sheet` says.
  function bands(block, name, sheet) {
    const drawing = block.drawing;
    const [first, others] = sheet.clear(block);
    const bottom = sheet.bottom(drawing);
    return " @page " + name + " { margin-bottom: " + others + "mm; " + sheet.rules(drawing) +
      " @" + sheet.box + " { " + boxRules(block.short, drawing, bottom, sheet.foot(drawing)) + " } }" +
      " @page " + name + ":first { margin-bottom: " + first + "mm;" +
      " @" + sheet.box + " { " + boxRules(block.full, drawing, bottom, sheet.foot(drawing)) + " } } " +
      sheet.after(drawing) + " " + printForms;
  }

  // ---- The list's header ----

  // The header the list showed last, which the boxes show once they are made.
  let shownHeader = {};
  let boxes = {};
  function show(header) {
    shownHeader = header;
    for (const [key, box] of Object.entries(boxes)) {
      box.value = (header.title || {})[key] || "";
    }
  }

  function fieldBox(field, stages) {
    if (field.kind === "stage") {
      return page.element("select", {}, stages.map((stage) =>
        page.element("option", { value: stage, textContent: stage || "—" })));
    }
    return page.element("input", {
      type: "text", size: field.kind === "date" ? 10 : 20,
      placeholder: field.kind === "date" ? "ДД.ММ.ГГГГ" : "",
    });
  }

  // The boxes of the fields the list's header has no box for yet, each after
  // its caption, in the file's order. A change is the list session's to take
  // or to refuse; a refused text leaves the box with the header's own.
  function makeBoxes(engine, list) {
    const container = document.querySelector(".list-header");
    const facts = JSON.parse(engine.call("rezadiv_title_fields", []));
    const present = new Set([...container.querySelectorAll("[data-field]")].map((box) => box.dataset.field));
    boxes = {};
    for (const field of facts.fields.filter((f) => !present.has(f.key))) {
      const box = fieldBox(field, facts.stages);
      box.id = "list-title-" + field.key;
      box.dataset.titleField = field.key;
      box.addEventListener("change", () => {
        if (list.edit({ op: "title", key: field.key, text: box.value }).error) {
          show(shownHeader);
        }
      });
      boxes[field.key] = box;
      container.append(page.element("label", { className: "title-field title-" + field.kind },
        [field.caption + " ", box]));
    }
    show(shownHeader);
    return facts.fields;
  }

  // What the page's other parts use: the sheets' rules of a document's
  // block (page-docs.js), the header's fields shown (rezadiv.js's list).
  page.title = {
    bands: bands,
    protocolSheet: protocolSheet,
    listSheet: listSheet,
    show: show,
    start(engine, rezadiv) {
      return { fields: makeBoxes(engine, rezadiv.list) };
    },
  };
})();
