// "Реквизиты" of the calculation screen: the object and the title block's
// fields of the protocols the screen prints, as the desktop window's dialog
// holds them for its protocols. The fields, their captions and the check of
// a date are the shared library's (rezadiv_title_fields, rezadiv_title_check);
// the browser's storage keeps them as the desktop's settings do.
"use strict";

(function () {
  const page = globalThis.RezadivPage;
  const element = page.element;
  const byId = (id) => document.getElementById(id);

  // The particulars kept, {"object": text, KEY: text}; none but texts.
  let kept = {};

  function fieldBox(key, kind, stages) {
    const box = kind === "stage" ?
      element("select", {}, stages.map((stage) => element("option", { value: stage, textContent: stage || "—" }))) :
      element("input", { type: "text", size: kind === "date" ? 10 : 40, placeholder: kind === "date" ? "ДД.ММ.ГГГГ" : "" });
    box.id = "particulars-" + key;
    box.dataset.particular = key;
    return box;
  }

  function makeDialog(facts) {
    const rows = [{ key: facts.object.key, caption: facts.object.caption, kind: "text" }, ...facts.fields];
    const boxes = rows.map((field) => fieldBox(field.key, field.kind, facts.stages));
    const refusal = element("p", { id: "particulars-refusal", className: "problem" });
    refusal.setAttribute("role", "alert");
    const ok = element("button", { type: "submit", id: "particulars-ok", value: "ok", textContent: "OK" });
    const cancel = element("button", { type: "button", id: "particulars-cancel", textContent: "Отмена" });
    const dialog = element("dialog", { id: "particulars-dialog", className: "question particulars" }, [
      element("form", { method: "dialog" }, [
        element("h2", { id: "particulars-title", textContent: "Реквизиты" }),
        element("p", { textContent: "Основная надпись протоколов расчетов главного окна" }),
        element("div", { className: "particulars-fields" }, rows.map((field, i) =>
          element("label", {}, [field.caption + " ", boxes[i]]))),
        refusal,
        element("p", { className: "buttons" }, [ok, cancel]),
      ]),
    ]);
    dialog.setAttribute("aria-labelledby", "particulars-title");
    document.body.append(dialog);
    return { dialog, boxes, refusal, ok, cancel };
  }

  function boxesText(boxes) {
    const fields = {};
    for (const box of boxes) {
      fields[box.dataset.particular] = box.value.trim();
    }
    return fields;
  }

  page.particulars = {
    // The protocol's command part of the particulars: none while every
    // field is empty, so that such a protocol is the tool's own.
    command() {
      return Object.values(kept).some(Boolean) ? { title: Object.assign({}, kept) } : {};
    },
    start(engine) {
      const facts = JSON.parse(engine.call("rezadiv_title_fields", []));
      const check = (fields) => JSON.parse(engine.call("rezadiv_title_check", [JSON.stringify(fields)]));
      // A kept text its rule now refuses reads as none, as the desktop reads
      // its settings.
      kept = {};
      for (const [key, text] of Object.entries(page.storageKept.particulars() || {})) {
        if (typeof text === "string" && !check({ [key]: text }).error) {
          kept[key] = text;
        }
      }
      const parts = makeDialog(facts);
      const button = element("button", { type: "button", id: "particulars-button", textContent: "Реквизиты" });
      byId("protocol-calc").after(button);
      button.addEventListener("click", () => {
        for (const box of parts.boxes) {
          box.value = kept[box.dataset.particular] || "";
        }
        parts.refusal.textContent = "";
        parts.dialog.showModal();
      });
      // OK keeps them only when the library takes every field.
      parts.ok.addEventListener("click", (event) => {
        const fields = boxesText(parts.boxes);
        const answer = check(fields);
        if (answer.error) {
          event.preventDefault();
          parts.refusal.textContent = answer.error;
          return;
        }
        kept = fields;
        page.storageKept.keepParticulars(kept);
      });
      parts.cancel.addEventListener("click", () => parts.dialog.close());
      return { kept: () => Object.assign({}, kept) };
    },
  };
})();
