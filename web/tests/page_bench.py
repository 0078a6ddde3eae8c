#!/usr/bin/python3
"""Times the browser page in headless Chromium: from opening the file to its
first result, and one calculation of each type in the page's WebAssembly.

Usage: page_bench.py PAGE.html
Prints "first-result MS" (the median of several openings), then per type
"calculation TYPE US" (the engine alone) and "round-trip TYPE US" (a request
through window.rezadiv.calculateJson, read and answered as JSON).
"""
import statistics
import sys
import tempfile
import time

from headless import start_browser

PAGE = sys.argv[1]
OPENINGS = 11
REPEATS = 20000

# The inputs of bench/EngineBench.cpp: each method computes a thickness.
REQUESTS = {
    1: {"type": 1, "values": {"air": "5", "coolant": "150"}},
    2: {"type": 2, "values": {"air": "20", "coolant": "5", "humidity": "60"}},
    3: {"type": 3, "values": {"coolant": "150", "surface": "45"}},
    4: {"type": 4, "values": {"air": "-20"}},
    5: {"type": 5},
}

driver = start_browser(tempfile.mkdtemp(prefix="rezadiv-bench-"))


def wait_ready():
    while driver.execute_script("return document.documentElement.dataset.engine") != "ready":
        time.sleep(0.01)


try:
    firsts = []
    for _ in range(OPENINGS):
        driver.get("about:blank")
        driver.get("file://" + PAGE)
        wait_ready()
        firsts.append(driver.execute_script(
            "return performance.getEntriesByName('rezadiv-first-result')[0].startTime"))
    print("first-result %.1f" % statistics.median(firsts))
    for type_, request in REQUESTS.items():
        engine = driver.execute_script("""
            const [request, times] = arguments;
            window.rezadiv.repeat(request, 1000);
            const start = performance.now();
            window.rezadiv.repeat(request, times);
            return (performance.now() - start) * 1000 / times;""", request, REPEATS)
        trip = driver.execute_script("""
            const [request, times] = arguments;
            const start = performance.now();
            for (let i = 0; i < times; ++i) window.rezadiv.calculateJson(request);
            return (performance.now() - start) * 1000 / times;""", request, REPEATS // 10)
        print("calculation %d %.2f" % (type_, engine))
        print("round-trip %d %.2f" % (type_, trip))
finally:
    driver.quit()
