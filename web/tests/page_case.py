"""What every test of the browser page shares: the page opened afresh in
headless Chromium for each test, the tool to hold its figures to, and the
helpers that drive the page as a user does.

A test file imports PageCase and these names, and is run as
    TEST.py PAGE.html REZADIV_CALC EXAMPLE.json DATA_DIR
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from headless import start_browser

PAGE, TOOL, EXAMPLE, DATA = sys.argv[1:5]

def tool(*args):
    """The tool's standard output for the arguments, as bytes."""
    return subprocess.run([TOOL, *args], capture_output=True, check=False).stdout


def tool_arguments(request):
    """The command line of rezadiv-calc for a request of the page."""
    args = [str(request["type"])]
    for group in ("values", "options"):
        for name, value in request.get(group, {}).items():
            args += ["--" + name, value if isinstance(value, str) else json.dumps(value)]
    return args + ["--json"]


class PageCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="rezadiv-page-")
        cls.downloads = os.path.join(cls.work, "downloads")
        os.mkdir(cls.downloads)
        cls.driver = start_browser(os.path.join(cls.work, "profile"), cls.downloads)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.work, ignore_errors=True)

    def setUp(self):
        self.forget_kept_work()
        self.driver.get_log("performance")  # what the browser did before the page is not its
        self.open_page()

    def forget_kept_work(self):
        """The page keeps its work in the browser's storage; each test starts
        without it. The folder's listing is a page of the same file:// origin."""
        self.driver.get("file://" + os.path.dirname(os.path.abspath(PAGE)) + "/")
        self.driver.execute_script("localStorage.clear()")

    def open_page(self):
        """Opens (or reloads) the page and waits for its engine."""
        self.driver.get("file://" + PAGE)
        deadline = time.time() + 20
        while self.driver.execute_script("return document.documentElement.dataset.engine") != "ready":
            self.assertLess(time.time(), deadline, "the engine did not start")
            time.sleep(0.05)

    # ---- helpers ----

    def find(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def choose_calculation(self, caption):
        self.driver.find_element(By.XPATH, f"//fieldset[@id='calculations']//label[normalize-space(.)='{caption}']").click()

    def type_into(self, element, text):
        element.send_keys(Keys.CONTROL, "a")
        element.send_keys(text, Keys.TAB)

    def result_texts(self):
        return [p.text for p in self.driver.find_elements(By.CSS_SELECTOR, "#outcome p:not([hidden])")]

    def open_list_file(self, path):
        self.find("#show-list").click()
        self.find("#list-open-file").send_keys(path)
        deadline = time.time() + 10
        while not self.driver.find_elements(By.CSS_SELECTOR, "#list-table tbody tr") and \
                not self.find("#list-status").text:
            self.assertLess(time.time(), deadline)
            time.sleep(0.05)

    def downloaded(self, name):
        path = os.path.join(self.downloads, name)
        deadline = time.time() + 10
        # On a busy machine Chrome may show the file under its name before
        # its bytes are written: wait until it holds some and stops growing.
        size = -1
        while not (os.path.exists(path) and os.path.getsize(path) > 0
                   and os.path.getsize(path) == size):
            self.assertLess(time.time(), deadline, name + " was not downloaded")
            size = os.path.getsize(path) if os.path.exists(path) else -1
            time.sleep(0.1)
        with open(path, "rb") as f:
            data = f.read()
        os.remove(path)
        return data

    def list_cell(self, row, header):
        headers = [th.text for th in self.driver.find_elements(By.CSS_SELECTOR, "#list-table thead th")]
        column = headers.index(header)
        return self.driver.find_elements(By.CSS_SELECTOR, "#list-table tbody tr")[row] \
            .find_elements(By.CSS_SELECTOR, "td")[column]

    def answer_length(self, text):
        """Answers the question of a new pipe's length, as the designer types it."""
        box = self.find("#length-dialog input")
        deadline = time.time() + 10
        while not box.is_displayed():
            self.assertLess(time.time(), deadline, "the length was not asked")
            time.sleep(0.05)
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys(text, Keys.ENTER)
