// The list's toolbar on one line: the file's commands gathered under a menu
// button "Файл", the editing commands beside it as buttons; and the list's
// status line under the table, as the desktop's list window shows it.
//
// The commands keep their elements and ids (their parts handle them where
// they are); the menu only holds them. It opens on a click, Enter, Space or
// the down arrow, is walked with the arrows, and closes on Escape, on a
// command, or when the focus or a click goes elsewhere.
"use strict";

(function () {
  const page = (globalThis.RezadivPage = globalThis.RezadivPage || {});
  const byId = (id) => document.getElementById(id);
  const element = page.element;

  // The file's commands, in the menu's order; "Открыть…" is the file box
  // with its label. The protocol's command joins them when its part starts.
  const FileCommands = ["list-new", "list-open-file", "list-open-label", "list-save", "list-save-as",
    "list-csv", "list-xlsx", "list-print"];

  function FileMenu(toolbar) {
    const items = element("div", { id: "list-file-items", className: "menu", hidden: true });
    items.setAttribute("role", "menu");
    items.setAttribute("aria-label", "Файл");
    const button = element("button", { type: "button", id: "list-file-menu", textContent: "Файл ▾" });
    button.setAttribute("aria-haspopup", "menu");
    button.setAttribute("aria-controls", items.id);
    button.setAttribute("aria-expanded", "false");
    const menu = element("div", { className: "file-menu" }, [button, items]);
    toolbar.prepend(menu);
    FileCommands.forEach((id) => hold(byId(id)));

    function hold(command) {
      if (command.tagName === "BUTTON") {
        command.setAttribute("role", "menuitem");
      }
      items.append(command);
    }

    // What the keyboard walks: the buttons and the file box (its label is shown).
    const stops = () => [...items.querySelectorAll("button, input")];
    const isOpen = () => !items.hidden;

    function open(focusFirst) {
      items.hidden = false;
      button.setAttribute("aria-expanded", "true");
      if (focusFirst) {
        stops()[0].focus();
      }
    }

    function close(focusButton) {
      if (!isOpen()) {
        return;
      }
      items.hidden = true;
      button.setAttribute("aria-expanded", "false");
      if (focusButton) {
        button.focus();
      }
    }

    function step(by) {
      const all = stops();
      const at = all.indexOf(document.activeElement);
      all[(at + by + all.length) % all.length].focus();
    }

    button.addEventListener("click", () => (isOpen() ? close(false) : open(false)));
    button.addEventListener("keydown", (event) => {
      if (event.key === "ArrowDown" || ((event.key === "Enter" || event.key === " ") && !isOpen())) {
        event.preventDefault();
        open(true);
      }
    });
    const keys = {
      ArrowDown: () => step(1),
      ArrowUp: () => step(-1),
      Home: () => stops()[0].focus(),
      End: () => stops().at(-1).focus(),
      Escape: () => close(true),
    };
    items.addEventListener("keydown", (event) => {
      if (keys[event.key]) {
        event.preventDefault();
        keys[event.key]();
      }
    });
    // A command chosen closes the menu after it has run.
    items.addEventListener("click", (event) => {
      if (event.target.closest("button, label")) {
        close(false);
      }
    });
    document.addEventListener("pointerdown", (event) => {
      if (!menu.contains(event.target)) {
        close(false);
      }
    });
    menu.addEventListener("focusout", (event) => {
      if (event.relatedTarget && !menu.contains(event.relatedTarget)) {
        close(false);
      }
    });

    return {
      hold: hold,
      open: open,
      close: close,
      // The protocol's command, with the other documents, before "Печать".
      gather() {
        const protocol = byId("list-protocol");
        if (protocol) {
          hold(protocol);
          byId("list-print").before(protocol);
        }
        // The notes of the list's documents stand under the toolbar.
        let note = byId("list-protocol-status");
        const notes = [];
        while (note && items.parentElement.contains(note)) {
          notes.push(note);
          note = note.nextElementSibling;
        }
        toolbar.after(...notes);
      },
    };
  }

  // The status line under the list, from the list's summary.
  function StatusLine(frame) {
    const line = element("p", { id: "list-summary-line", className: "list-summary", role: "status" });
    frame.after(line);
    document.addEventListener("rezadiv-list-changed", (event) => {
      if (event.detail.summary) {
        line.textContent = event.detail.summary.status;
      }
    });
    return line;
  }

  const menu = FileMenu(document.querySelector("#list .toolbar"));
  StatusLine(document.querySelector("#list .table-frame"));

  page.toolbar = {
    start() {
      menu.gather();
      return { open: menu.open, close: menu.close };
    },
  };
})();
