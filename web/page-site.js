// The building site is the object's, one for the calculation screen and the
// pipe list, as on the desktop: a site chosen on the screen becomes the
// list's (one step of its history, its rows follow it), and the list's site,
// chosen in its dialog, opened with a file, undone or redone, becomes the
// screen's; "Без пункта" on either clears both.
"use strict";

(function () {
  const page = (globalThis.RezadivPage = globalThis.RezadivPage || {});

  page.site = {
    start(engine, rezadiv) {
      const screen = rezadiv.screen;
      const list = rezadiv.list;
      const idOf = (station) => (station ? station.id : null);

      // The screen's search box names the site it follows.
      function showOnScreen(id) {
        const station = id === null ? null : JSON.parse(engine.call("rezadiv_station", [], [id]));
        document.getElementById("site-search").value = station ? station.name : "";
        screen.chooseSite(station);
      }

      document.addEventListener("rezadiv-site-chosen", (event) => {
        const id = idOf(event.detail.station);
        if (list.siteId() !== id) {
          list.setSite(id);
        }
      });
      document.addEventListener("rezadiv-list-changed", (event) => {
        const id = event.detail.summary ? event.detail.summary.header.site_id : list.siteId();
        if (idOf(screen.site()) !== id) {
          showOnScreen(id);
        }
      });
      // The list the page opened with (kept from the last visit) gives its site.
      if (idOf(screen.site()) !== list.siteId()) {
        showOnScreen(list.siteId());
      }
      return { showOnScreen: showOnScreen };
    },
  };
})();
