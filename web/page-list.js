// The pipe list's table as the desktop's list window: a current cell moved
// by the keys of a spreadsheet, rows selected by clicks, every change a step
// of the list's history in the engine (web/ListSession), and only the rows
// in view painted, so that a list of ten thousand pipes stays quick.
"use strict";

(function () {
  const page = (globalThis.RezadivPage = globalThis.RezadivPage || {});

  // The page's one maker of elements (page-calc.js), found when it is called.
  const element = (tag, properties, children) => page.element(tag, properties, children);

  // Rows painted above and below those in view, so that a short scroll
  // shows painted rows at once.
  const MARGIN = 8;
  // Columns frozen at the left while the table scrolls: "№" and "Марка".
  const FROZEN = 2;

  // Asks the length of a new pipe as the desktop does: `send(length)` gives
  // it to the engine and answers its reply; a length it refuses is asked
  // again with the reason. `after(reply)` runs once the question is closed
  // on a reply taken. Resolves to the reply, or null when cancelled.
  page.askLength = function (send, after) {
    const dialog = document.getElementById("length-dialog");
    const form = dialog.querySelector("form");
    const input = dialog.querySelector("input");
    const reason = dialog.querySelector(".problem");
    input.value = "";
    reason.textContent = "";
    reason.hidden = true;
    return new Promise((resolve) => {
      let answer = null;
      const submit = (event) => {
        if (event.submitter && event.submitter.value !== "ok") {
          return; // "Отмена" closes the question
        }
        event.preventDefault();
        const reply = send(input.value);
        if (reply.error && reply.field === "length") {
          reason.textContent = reply.error;
          reason.hidden = false;
          input.focus();
          input.select();
          return;
        }
        answer = reply;
        dialog.close();
        if (after) {
          after(reply);
        }
      };
      form.addEventListener("submit", submit);
      dialog.addEventListener("close", () => {
        form.removeEventListener("submit", submit);
        resolve(answer);
      }, { once: true });
      dialog.showModal();
      input.focus();
    });
  };

  // The building site of the list, chosen among the climate code's stations
  // by name, or none; resolves to {station} or null when cancelled.
  page.chooseSite = function (engine, currentName) {
    const dialog = document.getElementById("site-dialog");
    const search = dialog.querySelector("input");
    const found = dialog.querySelector("ul");
    const figures = dialog.querySelector(".figures");
    let chosen = null;
    const show = () => {
      const stations = search.value.trim() ? engine.stations(search.value.trim()) : [];
      found.replaceChildren(...stations.map((station) => {
        const button = element("button", {
          type: "button", textContent: station.name + " (" + station.subject + ")",
        });
        button.addEventListener("click", () => {
          chosen = station;
          found.querySelectorAll("button").forEach((b) => b.setAttribute("aria-pressed", String(b === button)));
          figures.textContent = station.summary;
        });
        button.addEventListener("dblclick", () => dialog.close("ok"));
        return element("li", {}, [button]);
      }));
    };
    search.value = currentName || "";
    figures.textContent = "";
    search.oninput = show;
    show();
    dialog.returnValue = "";
    dialog.showModal();
    search.focus();
    return new Promise((resolve) => {
      dialog.addEventListener("close", () => {
        const answer = dialog.returnValue;
        resolve(answer === "ok" && chosen ? { station: chosen } : answer === "none" ? { station: null } : null);
      }, { once: true });
    });
  };

  // The table of the list. `say(text)` shows a line of status or a refusal;
  // `showSummary(summary)` the header, the totals and the history's buttons.
  page.PipeGrid = function (engine, facts, say, showSummary) {
    const table = document.getElementById("list-table");
    const frame = table.parentElement;
    const columns = facts.columns;
    // As in the list window: the pipe and its calculation, what it comes to,
    // then the inputs it reads.
    const firstInput = columns.findIndex((c) => c.input);
    const all = columns.map((_, i) => i);
    const order = [
      ...all.filter((i) => i < firstInput),
      ...all.filter((i) => i >= firstInput && !columns[i].input),
      ...all.filter((i) => columns[i].input),
    ];

    let count = 0;
    let rows = new Map(); // the rows fetched for the view, by index
    let painted = { first: 0, last: 0 };
    let rowHeight = 0;
    let current = null; // {row, place}: the current cell
    let selected = new Set(); // the selected rows
    let anchor = -1; // the row a Shift+click selects from
    let editing = null; // {row, place, original}: a cell typed into
    let painting = false;

    function spacer() {
      const cell = element("td", { colSpan: order.length, className: "spacer" });
      return { row: element("tr", { className: "spacer" }, [cell]), cell: cell };
    }

    const heading = element("tr", {}, order.map((column, place) =>
      element("th", {
        scope: "col", textContent: columns[column].header,
        className: place < FROZEN ? "frozen frozen-" + place : "",
      })));
    // The rows above and below those painted are two spacers, outside the
    // body, so that the body holds only the rows of the list.
    const above = spacer();
    const below = spacer();
    const head = element("thead", {}, [heading, above.row]);
    const body = element("tbody");
    table.replaceChildren(head, body, element("tfoot", {}, [below.row]));
    frame.tabIndex = -1;

    function fetchRows(first, last) {
      let from = first;
      while (from < last && rows.has(from)) {
        ++from;
      }
      let to = last;
      while (to > from && rows.has(to - 1)) {
        --to;
      }
      if (from < to) {
        const answer = engine.list({ op: "rows", from: from, count: to - from });
        answer.rows.forEach((row, i) => rows.set(from + i, row));
      }
    }

    function editor(column, row, index) {
      const columnFacts = columns[column];
      const label = columnFacts.header + ", строка " + (index + 1);
      let box;
      if (columnFacts.choices.length) {
        box = element("select", { title: label });
        const blank = row.blank[column];
        if (blank !== undefined) {
          box.append(element("option", { value: "", textContent: blank, className: "blank" }));
          box.classList.add("blank");
        }
        columnFacts.choices.forEach((choice) => box.append(element("option", { value: choice, textContent: choice })));
      } else {
        box = element("input", { type: "text", title: label, autocomplete: "off", spellcheck: false });
        box.defaultValue = row.cells[column];
      }
      box.setAttribute("aria-label", label);
      box.value = row.cells[column];
      return box;
    }

    function rowElement(index) {
      const row = rows.get(index);
      const tr = element("tr", {
        className: (row.stopped ? "stopped" : row.partly ? "partly" : "") + (selected.has(index) ? " selected" : ""),
      });
      tr.dataset.row = index;
      if (row.tip) {
        tr.title = row.tip;
      }
      order.forEach((column, place) => {
        const td = element("td");
        td.dataset.place = place;
        if (place < FROZEN) {
          td.classList.add("frozen", "frozen-" + place);
        }
        if (columns[column].editable && row.applies[column]) {
          td.classList.add("editable");
          td.append(editor(column, row, index));
        } else {
          td.classList.add("computed");
          td.tabIndex = -1;
          const blank = row.blank[column];
          td.textContent = blank !== undefined ? blank : row.cells[column];
          if (blank !== undefined) {
            td.classList.add("blank");
          }
          if (!row.tip && td.textContent) {
            td.title = td.textContent;
          }
        }
        tr.append(td);
      });
      return tr;
    }


    // Paints the rows in view and a few around them, between two spacers
    // that stand for the rest; the focus stays on the current cell.
    function rowsInView() {
      const height = rowHeight || 26;
      const first = Math.max(0, Math.floor(frame.scrollTop / height) - MARGIN);
      return { first: first, last: Math.min(count, first + Math.ceil(frame.clientHeight / height) + 2 * MARGIN) };
    }

    function paint() {
      const hadFocus = table.contains(document.activeElement);
      painting = true;
      const height = rowHeight || 26;
      const { first, last } = rowsInView();
      fetchRows(first, last);
      const trs = [];
      for (let i = first; i < last; ++i) {
        trs.push(rowElement(i));
      }
      above.cell.style.height = first * height + "px";
      below.cell.style.height = (count - last) * height + "px";
      above.row.hidden = first === 0;
      below.row.hidden = last >= count;
      body.replaceChildren(...trs);
      painted = { first: first, last: last };
      // The height of a row is known once one is laid out (the list may be hidden).
      const measured = !rowHeight && trs.length ? trs[0].getBoundingClientRect().height : 0;
      if (measured > 0) {
        rowHeight = measured;
        placeFrozen();
      }
      // Scrolled away from the current cell, the keys still go to the table.
      if (hadFocus) {
        focusCell();
      }
      painting = false;
    }

    // The second frozen column stands right of the first, whatever its width.
    // The list shown, or its window resized: the rows in view are others.
    new ResizeObserver(() => {
      if (!rowHeight && body.firstChild) {
        paint();
      }
      const wanted = rowsInView();
      if (wanted.first !== painted.first || wanted.last !== painted.last) {
        paint();
      }
    }).observe(frame);

    function placeFrozen() {
      const first = head.querySelector(".frozen-0");
      table.style.setProperty("--frozen-left", first.getBoundingClientRect().width + "px");
    }

    let paintAsked = false;
    frame.addEventListener("scroll", () => {
      if (!paintAsked) {
        paintAsked = true;
        requestAnimationFrame(() => {
          paintAsked = false;
          // A scroll to the side keeps the rows painted (and the cell typed into).
          const wanted = rowsInView();
          if (wanted.first !== painted.first || wanted.last !== painted.last) {
            paint();
          }
        });
      }
    });

    function cellAt(row, place) {
      const tr = body.querySelector('tr[data-row="' + row + '"]');
      return tr ? tr.children[place] : null;
    }

    function focusable(td) {
      return td.querySelector("input, select") || td;
    }

    // Scrolls the current cell into view (right of the frozen columns) and focuses it.
    function focusCurrent() {
      if (!current) {
        frame.focus({ preventScroll: true });
        return;
      }
      const top = current.row * rowHeight;
      const bottom = top + rowHeight;
      const headHeight = heading.getBoundingClientRect().height;
      if (top < frame.scrollTop) {
        frame.scrollTop = top;
      } else if (bottom + headHeight > frame.scrollTop + frame.clientHeight) {
        frame.scrollTop = bottom + headHeight - frame.clientHeight;
      }
      if (current.row < painted.first || current.row >= painted.last) {
        paint();
      }
      const td = cellAt(current.row, current.place);
      if (td && current.place >= FROZEN) {
        const frozenRight = head.querySelector(".frozen-1").getBoundingClientRect().right;
        const box = td.getBoundingClientRect();
        if (box.left < frozenRight) {
          frame.scrollLeft -= frozenRight - box.left;
        } else if (box.right > frame.getBoundingClientRect().right) {
          frame.scrollLeft += box.right - frame.getBoundingClientRect().right + 16;
        }
      }
      focusCell();
    }

    // The focus on the current cell where it is painted, else on the table.
    function focusCell() {
      const td = current && cellAt(current.row, current.place);
      const target = td ? focusable(td) : frame;
      if (document.activeElement !== target) {
        target.focus({ preventScroll: true });
      }
      if (target.tagName === "INPUT" && !editing) {
        target.select();
      }
    }

    function markSelection() {
      body.querySelectorAll("tr[data-row]").forEach((tr) =>
        tr.classList.toggle("selected", selected.has(Number(tr.dataset.row))));
    }

    // The rows a change touched are selected and the first of them is current.
    function selectTouched(touched) {
      if (!count) {
        current = null;
        selected = new Set();
        return;
      }
      const last = count - 1;
      const list = (touched && touched.length ? touched : [current ? current.row : last])
        .map((row) => Math.min(row, last));
      selected = new Set(list);
      anchor = list[0];
      current = { row: list[0], place: current ? current.place : FROZEN - 1 };
    }

    // Takes the engine's answer to a change: the rows edited in place are
    // painted anew; rows that came, went or moved repaint the view.
    function take(answer, keepSelection) {
      // A row painted anew takes the focus from the cell: it goes back there.
      const hadFocus = table.contains(document.activeElement) || document.activeElement === frame;
      if (answer.error) {
        say(answer.error);
        return answer;
      }
      say("");
      if (answer.count === undefined) {
        return answer;
      }
      count = answer.count;
      showSummary(answer);
      if (answer.touched && !keepSelection) {
        selectTouched(answer.touched);
      }
      if (answer.reshaped) {
        rows = new Map();
        paint();
      } else if (answer.changed) {
        for (const row of answer.changed) {
          rows.set(row.index, row);
          const old = body.querySelector('tr[data-row="' + row.index + '"]');
          if (old) {
            old.replaceWith(rowElement(row.index));
          }
        }
        markSelection();
      }
      if (hadFocus) {
        focusCurrent();
      }
      return answer;
    }

    // ---- edits of cells ----

    function editorOf(td) {
      return td ? td.querySelector("input, select") : null;
    }

    // The text typed into the current cell goes to the engine; refused, the
    // cell shows what it held and the refusal is said.
    function commit() {
      if (!editing) {
        return true;
      }
      const { row, place, original } = editing;
      editing = null;
      const box = editorOf(cellAt(row, place));
      if (!box || box.value === original) {
        return true;
      }
      const answer = engine.list({ op: "edit", row: row, column: order[place], text: box.value });
      if (answer.error) {
        box.value = original;
        say(answer.error);
        return false;
      }
      say("");
      take(answer, true);
      if (answer.count !== undefined && !answer.changed && !answer.reshaped) {
        // The same row as before (a number typed otherwise): it shows as the list writes it.
        rows.delete(row);
        const old = body.querySelector('tr[data-row="' + row + '"]');
        if (old) {
          fetchRows(row, row + 1);
          old.replaceWith(rowElement(row));
          focusCurrent();
        }
      }
      return true;
    }

    function cancel() {
      if (!editing) {
        return;
      }
      const box = editorOf(cellAt(editing.row, editing.place));
      if (box) {
        box.value = editing.original;
      }
      editing = null;
      focusCurrent();
    }

    function beginEdit(caretAtEnd) {
      const box = current && editorOf(cellAt(current.row, current.place));
      if (!box) {
        return false;
      }
      if (box.tagName === "SELECT") {
        if (box.showPicker) {
          try {
            box.showPicker();
          } catch (e) {
            // A picker the browser will not open from here: the arrows still choose.
          }
        }
        return true;
      }
      editing = { row: current.row, place: current.place, original: box.value };
      if (caretAtEnd) {
        box.setSelectionRange(box.value.length, box.value.length);
      }
      return true;
    }

    // ---- the current cell and the selection ----

    function moveTo(row, place, extend) {
      if (!count) {
        return;
      }
      row = Math.max(0, Math.min(count - 1, row));
      place = Math.max(0, Math.min(order.length - 1, place));
      current = { row: row, place: place };
      if (extend && anchor >= 0) {
        selected = new Set();
        for (let r = Math.min(anchor, row); r <= Math.max(anchor, row); ++r) {
          selected.add(r);
        }
      } else {
        selected = new Set([row]);
        anchor = row;
      }
      markSelection();
      focusCurrent();
    }

    function clickCell(td, event) {
      const row = Number(td.parentElement.dataset.row);
      const place = Number(td.dataset.place);
      if (editing && (editing.row !== row || editing.place !== place)) {
        commit();
      }
      current = { row: row, place: place };
      if (event.shiftKey && anchor >= 0) {
        selected = new Set();
        for (let r = Math.min(anchor, row); r <= Math.max(anchor, row); ++r) {
          selected.add(r);
        }
      } else if (event.ctrlKey || event.metaKey) {
        if (selected.has(row)) {
          selected.delete(row);
        } else {
          selected.add(row);
        }
        anchor = row;
      } else {
        selected = new Set([row]);
        anchor = row;
      }
      markSelection();
    }

    body.addEventListener("mousedown", (event) => {
      const td = event.target.closest("td[data-place]");
      if (td) {
        clickCell(td, event);
        if (event.shiftKey || event.ctrlKey || event.metaKey) {
          // The selection grows; the text of the cell is not selected.
          event.preventDefault();
          focusable(td).focus({ preventScroll: true });
        }
      }
    });
    body.addEventListener("dblclick", (event) => {
      if (event.target.tagName === "INPUT") {
        editing = editing || { row: current.row, place: current.place, original: event.target.value };
      }
    });
    body.addEventListener("focusin", (event) => {
      const td = event.target.closest("td[data-place]");
      if (!td || painting) {
        return;
      }
      const row = Number(td.parentElement.dataset.row);
      const place = Number(td.dataset.place);
      if (!current || current.row !== row || current.place !== place) {
        current = { row: row, place: place };
        if (!selected.has(row)) {
          selected = new Set([row]);
          anchor = row;
          markSelection();
        }
      }
    });
    // Anything typed into a cell makes it a cell being edited.
    body.addEventListener("input", (event) => {
      if (event.target.tagName === "INPUT" && !editing && current) {
        editing = { row: current.row, place: current.place, original: event.target.defaultValue };
      }
    });
    // A choice is an edit of its own as soon as it is made.
    body.addEventListener("change", (event) => {
      if (event.target.tagName !== "SELECT" || !current) {
        return;
      }
      editing = { row: current.row, place: current.place, original: rows.get(current.row).cells[order[current.place]] };
      commit();
    });
    // A cell left by the mouse keeps what was typed into it.
    body.addEventListener("focusout", (event) => {
      if (painting || !editing || table.contains(event.relatedTarget)) {
        return;
      }
      if (event.target.tagName === "INPUT") {
        commit();
      }
    });

    function selectedRows() {
      if (selected.size) {
        return [...selected].sort((a, b) => a - b);
      }
      return current ? [current.row] : [];
    }

    // ---- the keys of a spreadsheet ----

    function printable(event) {
      return event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey;
    }

    function onKey(event) {
      if (!current || !count) {
        return;
      }
      const ctrl = event.ctrlKey || event.metaKey;
      const isSelect = event.target.tagName === "SELECT";
      const key = event.key;
      const run = (action) => {
        event.preventDefault();
        action();
      };
      if (editing) {
        switch (key) {
          case "Enter":
            return run(() => {
              if (commit()) {
                moveTo(current.row + 1, current.place);
              }
            });
          case "Tab":
            return run(() => {
              if (commit()) {
                step(event.shiftKey ? -1 : 1);
              }
            });
          case "Escape":
            return run(cancel);
          case "ArrowUp":
          case "ArrowDown":
            return run(() => {
              if (commit()) {
                moveTo(current.row + (key === "ArrowUp" ? -1 : 1), current.place);
              }
            });
          default:
            return;
        }
      }
      if (ctrl) {
        const lower = key.toLowerCase();
        const actions = {
          z: () => (event.shiftKey ? grid.redo() : grid.undo()),
          я: () => (event.shiftKey ? grid.redo() : grid.undo()),
          y: grid.redo,
          н: grid.redo,
          d: grid.duplicate,
          в: grid.duplicate,
          delete: grid.remove,
          arrowup: () => grid.move(-1),
          arrowdown: () => grid.move(1),
          insert: grid.add,
        };
        if (actions[lower]) {
          run(actions[lower]);
        }
        return;
      }
      switch (key) {
        case "ArrowUp":
          return run(() => moveTo(current.row - 1, current.place, event.shiftKey));
        case "ArrowDown":
          return run(() => moveTo(current.row + 1, current.place, event.shiftKey));
        case "ArrowLeft":
          return run(() => moveTo(current.row, current.place - 1));
        case "ArrowRight":
          return run(() => moveTo(current.row, current.place + 1));
        case "PageUp":
        case "PageDown": {
          const rowsInView = Math.max(1, Math.floor(frame.clientHeight / rowHeight) - 1);
          return run(() => moveTo(current.row + (key === "PageUp" ? -rowsInView : rowsInView), current.place));
        }
        case "Home":
          return run(() => moveTo(current.row, 0));
        case "End":
          return run(() => moveTo(current.row, order.length - 1));
        case "Tab":
          return run(() => step(event.shiftKey ? -1 : 1));
        case "Enter":
        case "F2":
          // A cell that cannot be typed into passes Enter on to the next row.
          return run(() => {
            if (!beginEdit(true) && key === "Enter") {
              moveTo(current.row + 1, current.place);
            }
          });
        case "Delete":
          return run(grid.clear);
        case "Escape":
          return;
        default:
          if (printable(event) && !isSelect && event.target.tagName === "INPUT") {
            // Typing replaces what the cell holds, as in a spreadsheet.
            editing = { row: current.row, place: current.place, original: event.target.value };
            event.target.select();
          }
      }
    }

    // Tab moves right, at the end of a row to the start of the next.
    function step(direction) {
      let place = current.place + direction;
      let row = current.row;
      if (place >= order.length) {
        place = 0;
        row = Math.min(count - 1, row + 1);
      } else if (place < 0) {
        place = order.length - 1;
        row = Math.max(0, row - 1);
      }
      moveTo(row, place);
    }

    frame.addEventListener("keydown", onKey);

    // ---- the clipboard, as Excel writes and reads it ----

    function inGrid() {
      return table.contains(document.activeElement) || document.activeElement === frame;
    }

    document.addEventListener("copy", (event) => {
      if (!inGrid() || editing || !current) {
        return;
      }
      // Whole rows when several are selected, else the current cell.
      const many = selected.size > 1;
      const text = engine.list({
        op: "copy", rows: many ? selectedRows() : [current.row],
        columns: many ? order : [order[current.place]],
      }).text;
      event.clipboardData.setData("text/plain", text);
      event.preventDefault();
    });
    document.addEventListener("paste", (event) => {
      if (!inGrid()) {
        return;
      }
      const text = event.clipboardData.getData("text/plain");
      // A block of cells pastes as a block even into a cell being typed in.
      if (editing && !/[\t\r\n]/.test(text.replace(/(\r\n|\n|\r)$/, ""))) {
        return;
      }
      event.preventDefault();
      cancel();
      grid.paste(text);
    });

    // ---- the commands of the list ----

    // A reply taken at once unless it refuses the length, which is asked again.
    function taken(answer) {
      return answer.field === "length" ? answer : take(answer);
    }

    const grid = {
      // The list the engine holds now, shown afresh from its first row.
      show: (answer) => {
        editing = null;
        current = null;
        selected = new Set();
        rows = new Map();
        frame.scrollTop = 0;
        take(answer, true);
        if (!answer.reshaped) {
          paint();
        }
      },
      take: take,
      commit: commit,
      // A cell being typed into is committed first, as when the desktop's editor loses the focus.
      undo: () => {
        commit();
        return take(engine.list({ op: "undo" }));
      },
      redo: () => {
        commit();
        return take(engine.list({ op: "redo" }));
      },
      // A new row below the current one, with its length asked.
      add: async () => {
        commit();
        const at = current ? current.row + 1 : count;
        const answer = await page.askLength((length) =>
          taken(engine.list({ op: "insert", row: at, length: length })), focusCurrent);
        focusCurrent();
        return answer;
      },
      // The screen's pipe at the end of the list, with its length asked;
      // `added()` runs as soon as it is in. Resolves to the refusal when the
      // screen cannot join, null when cancelled.
      addScreen: async (request, added) => {
        const check = engine.list({ op: "add", request: request, check: true });
        if (check.error) {
          return check;
        }
        return page.askLength((length) =>
          taken(engine.list({ op: "add", request: request, length: length })), (answer) => {
          if (!answer.error) {
            added();
          }
        });
      },
      remove: () => {
        commit();
        return take(engine.list({ op: "remove", rows: selectedRows() }));
      },
      duplicate: () => {
        commit();
        return take(engine.list({ op: "duplicate", rows: selectedRows() }));
      },
      move: (direction) => {
        commit();
        if (current) {
          take(engine.list({ op: "move", row: current.row, step: direction }));
        }
      },
      // Clears the inputs of the selected rows, or the current cell alone.
      clear: () => {
        const many = selected.size > 1;
        return take(engine.list({
          op: "clear", rows: many ? selectedRows() : [current.row],
          columns: many ? order : [order[current.place]],
        }), true);
      },
      // A block of tab-separated text from the current cell on (below the
      // last row without one), into the columns in the order they stand.
      paste: (text) => {
        commit();
        const at = current ? current.row : count;
        const place = current ? current.place : 0;
        return take(engine.list({ op: "paste", row: at, columns: order.slice(place), text: text }));
      },
      focus: focusCurrent,
      current: () => current && { row: current.row, column: order[current.place] },
      selectedRows: selectedRows,
      paintedRows: () => body.querySelectorAll("tr[data-row]").length,
      order: order,
    };
    return grid;
  };
})();
