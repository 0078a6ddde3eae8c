// What every part of the page builds its elements with.
"use strict";

(function () {
  const page = (globalThis.RezadivPage = globalThis.RezadivPage || {});

  page.byId = (id) => document.getElementById(id);

  // An element with its properties and children.
  page.element = function (tag, properties, children) {
    const node = document.createElement(tag);
    Object.assign(node, properties || {});
    for (const child of children || []) {
      node.append(child);
    }
    return node;
  };
})();
