// The pipe list's file on the page: new, open, save, save as, the CSV and the
// workbook, and the question before changes not saved are lost, as the list
// window asks it. Where the browser lets the page write to a file it opened
// (Chromium's showOpenFilePicker / showSaveFilePicker), "Сохранить" writes
// back into it; elsewhere the file comes as a download.
"use strict";

(function () {
  const page = (globalThis.RezadivPage = globalThis.RezadivPage || {});
  const byId = (id) => document.getElementById(id);
  const projectTypes = [{ description: "Ведомость", accept: { "application/json": [".json"] } }];
  // The name a list never saved comes down under.
  const DefaultFile = "ведомость.json";

  // Saves bytes or a text as a file in the browser's downloads.
  function download(name, data, type) {
    const url = URL.createObjectURL(new Blob([data], { type: type }));
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  async function writeTo(handle, text) {
    const file = await handle.createWritable();
    await file.write(text);
    await file.close();
  }

  // The text of a file's bytes as the program reads them (UTF-8 or
  // Windows-1251), from the shared library: {"text"} or {"error"}.
  function fileText(module, bytes) {
    const pointer = module._malloc(Math.max(1, bytes.length));
    try {
      module.HEAPU8.set(bytes, pointer);
      return JSON.parse(module.UTF8ToString(module._rezadiv_file_text(pointer, bytes.length)));
    } finally {
      module._free(pointer);
    }
  }

  // `list` is the page's pipe list (rezadiv.js), `texts` the list window's words.
  page.files = function Files(module, list, texts) {
    const dialog = byId("unsaved-dialog");
    const state = {
      name: "", // the file's name; empty for a list never saved
      handle: null, // where "Сохранить" writes, while the page is open
      savedText: list.save(), // the list as last saved, opened or made
    };
    const listeners = [];
    byId("unsaved-save").textContent = texts.save;
    byId("unsaved-discard").textContent = texts.discard;
    byId("unsaved-cancel").textContent = texts.cancel;

    function changed() {
      listeners.forEach((listener) => listener());
    }
    function documentName() {
      return state.name || texts.new_list;
    }
    function downloadName(extension) {
      return (state.name || DefaultFile).replace(/\.json$/i, "") + extension;
    }
    function isModified() {
      return list.save() !== state.savedText;
    }
    function markSaved(text, name, handle) {
      // A list that keeps a history of changes marks where it was saved.
      if (list.saved) {
        list.saved();
      }
      state.savedText = text;
      state.name = name;
      state.handle = handle;
      changed();
    }

    // Asks as the list window asks: "Сохранить" saves first (and a save
    // refused or cancelled cancels), "Не сохранять" lets the changes go.
    function askAboutChanges() {
      if (!isModified()) {
        return Promise.resolve(true);
      }
      byId("unsaved-text").textContent = texts.unsaved_question.replace("%1", documentName());
      dialog.returnValue = "";
      dialog.showModal();
      return new Promise((resolve) => {
        dialog.addEventListener("close", function answered() {
          dialog.removeEventListener("close", answered);
          if (dialog.returnValue === "save") {
            save(false).then(resolve);
          } else {
            resolve(dialog.returnValue === "discard");
          }
        });
      });
    }

    async function save(askWhere) {
      const text = list.save();
      if (state.handle && !askWhere) {
        try {
          await writeTo(state.handle, text);
          markSaved(text, state.name, state.handle);
          return true;
        } catch (error) {
          // Permission refused: the file comes as a download instead.
        }
      }
      if (window.showSaveFilePicker && (askWhere || !state.name)) {
        try {
          const handle = await window.showSaveFilePicker({
            suggestedName: downloadName(".json"), types: projectTypes,
          });
          await writeTo(handle, text);
          markSaved(text, handle.name, handle);
          return true;
        } catch (error) {
          if (error.name === "AbortError") {
            return false;
          }
        }
      }
      const name = downloadName(".json");
      download(name, text, "application/json");
      markSaved(text, name, null);
      return true;
    }

    // A file's bytes in place of the list; the list stays when it is refused.
    function openBytes(name, bytes, handle) {
      const read = fileText(module, bytes);
      const opened = read.error ? list.refuse(name, read.error) : list.open(name, read.text);
      if (!opened.error) {
        markSaved(list.save(), name, handle);
      }
      return opened;
    }

    // The browser's chooser, once the question is answered: Chromium's,
    // which lets "Сохранить" write back into the file, or the file box's.
    let asked = false;
    async function chooseFile() {
      if (!window.showOpenFilePicker) {
        asked = true;
        byId("list-open-file").click();
        return;
      }
      let handle;
      try {
        [handle] = await window.showOpenFilePicker({ types: projectTypes });
      } catch (error) {
        // A choice cancelled is the user's; a picker refused leaves the file box.
        if (error.name !== "AbortError") {
          asked = true;
          byId("list-open-file").click();
        }
        return;
      }
      const file = await handle.getFile();
      openBytes(file.name, new Uint8Array(await file.arrayBuffer()), handle);
    }

    byId("list-new").addEventListener("click", async () => {
      if (await askAboutChanges()) {
        list.renew();
        markSaved(list.save(), "", null);
      }
    });
    // "Открыть…" (the file box's label, or the box from the keyboard) asks first.
    byId("list-open-file").addEventListener("click", async (event) => {
      if (asked) {
        asked = false;
        return;
      }
      event.preventDefault();
      if (await askAboutChanges()) {
        chooseFile();
      }
    });
    byId("list-open-file").addEventListener("change", async (event) => {
      const file = event.target.files[0];
      event.target.value = "";
      if (file) {
        openBytes(file.name, new Uint8Array(await file.arrayBuffer()), null);
      }
    });
    byId("list-save").addEventListener("click", () => save(false));
    byId("list-save-as").addEventListener("click", () => save(true));
    byId("list-csv").addEventListener("click", () =>
      download(downloadName(".csv"), list.csv(), "text/csv"));
    byId("list-xlsx").addEventListener("click", async () => {
      const bytes = await page.workbookBytes(list.workbook());
      download(downloadName(".xlsx"), bytes,
        "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    });
    // Leaving the page with changes not saved: the browser asks in its own words.
    window.addEventListener("beforeunload", (event) => {
      if (isModified()) {
        event.preventDefault();
        event.returnValue = "";
      }
    });

    return {
      isModified: isModified,
      // Called after every change of the file's name or saved state.
      onChange: (listener) => listeners.push(listener),
      // What the page keeps between visits, and puts back.
      kept: () => ({ name: state.name, saved: state.savedText }),
      restore: (kept) => {
        state.name = kept.name || "";
        state.savedText = typeof kept.saved === "string" ? kept.saved : list.save();
      },
      documentName: documentName,
    };
  };
})();
