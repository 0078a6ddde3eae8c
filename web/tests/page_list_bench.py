#!/usr/bin/python3
"""Times an edit of one cell of a 10,000-pipe list on the page in headless
Chromium: from the Enter that commits the cell to the row painted anew.

Usage: page_list_bench.py PAGE.html
Prints "list-open ROWS MS" (the list opened and its first rows painted),
then "list-edit ROWS MS" (the median of the edits, key to the next frame
painted) and "list-edit-script ROWS MS" (the script's part of it alone).
"""
import json
import statistics
import sys
import tempfile
import time

from headless import start_browser

PAGE = sys.argv[1]
ROWS = 10000
EDITS = 21

PIPE = {"mark": "Т", "length_m": 6, "calculation": "all",
        "values": {"air": -5, "diameter": 159, "coolant": 130},
        "location": "outdoors", "cover": "metal", "region": 0}
LIST = json.dumps({"format": "rezadiv-project", "version": 2,
                   "pipes": [dict(PIPE, mark="Т%d" % i) for i in range(1, ROWS + 1)]},
                  ensure_ascii=False)

driver = start_browser(tempfile.mkdtemp(prefix="rezadiv-list-bench-"))
try:
    driver.get("file://" + PAGE)
    while driver.execute_script("return document.documentElement.dataset.engine") != "ready":
        time.sleep(0.01)
    driver.set_script_timeout(120)
    opened = driver.execute_script("""
        document.getElementById('show-list').click();
        const start = performance.now();
        window.rezadiv.list.open('long.json', arguments[0]);
        return performance.now() - start;""", LIST)
    print("list-open %d %.1f" % (ROWS, opened))
    times = driver.execute_async_script("""
        const [edits, done] = arguments;
        const results = [];
        const lengthPlace = [...document.querySelectorAll('#list-table thead th')]
            .findIndex((th) => th.textContent === 'Длина, м');
        const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
        (async () => {
          for (let i = 0; i < edits; ++i) {
            const row = 2 + (i % 5);
            const box = document.querySelector(
              '#list-table tbody tr[data-row="' + row + '"] td[data-place="' + lengthPlace + '"] input');
            box.focus();
            box.value = String(10 + i);
            box.dispatchEvent(new Event('input', { bubbles: true }));
            await frame();
            const start = performance.now();
            box.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
            const script = performance.now() - start;
            await frame();
            results.push([performance.now() - start, script]);
          }
          done(results);
        })();""", EDITS)
    print("list-edit %d %.1f" % (ROWS, statistics.median(t[0] for t in times)))
    print("list-edit-script %d %.1f" % (ROWS, statistics.median(t[1] for t in times)))
finally:
    driver.quit()
