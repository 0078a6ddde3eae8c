#!/usr/bin/python3
"""Draws the README's pictures of the browser page in headless Chromium: the
channel calculation, the example object's pipe list and the printed list.

Usage: page_screenshots.py PAGE.html EXAMPLE.json OUT_DIR
"""
import base64
import os
import sys
import tempfile
import time

from selenium.webdriver.common.by import By

from headless import start_browser

page, example, out = sys.argv[1:4]
driver = start_browser(tempfile.mkdtemp(prefix="rezadiv-pictures-"))
try:
    driver.set_window_size(1366, 768)
    driver.get("file://" + page)
    while driver.execute_script("return document.documentElement.dataset.engine") != "ready":
        time.sleep(0.05)
    driver.find_element(By.XPATH, "//label[normalize-space(.)='канальная прокладка']").click()
    driver.save_screenshot(os.path.join(out, "web-calc.png"))
    driver.find_element(By.ID, "show-list").click()
    driver.find_element(By.ID, "list-open-file").send_keys(example)
    while not driver.find_elements(By.CSS_SELECTOR, "#list-table tbody tr"):
        time.sleep(0.05)
    driver.save_screenshot(os.path.join(out, "web-list.png"))
    # What the browser's print gives: the list's sheet, as a PDF. "Печать"
    # lays the sheets out; the browser's dialog gives way to DevTools.
    driver.execute_script("window.print = () => {}")
    driver.find_element(By.ID, "list-file-menu").click()  # "Печать" is a command of "Файл"
    driver.find_element(By.ID, "list-print").click()
    pdf = driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
    with open(os.path.join(out, "web-list-printed.pdf"), "wb") as f:
        f.write(base64.b64decode(pdf["data"]))
finally:
    driver.quit()
