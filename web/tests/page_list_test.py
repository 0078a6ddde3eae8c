#!/usr/bin/python3
"""The page's pipe list as the desktop's list window: undo and redo, a block
pasted from Excel, the selected rows deleted, the length asked of a new pipe,
the keys of a spreadsheet with the focus kept on the cell, the object's site,
and a list of ten thousand pipes that repaints one row per edit.

Usage: page_list_test.py PAGE.html REZADIV_CALC EXAMPLE.json DATA_DIR
"""
import json
import os
import sys
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_case import EXAMPLE, PageCase

with open(EXAMPLE, encoding="utf-8") as f:
    EXAMPLE_MARKS = [pipe["mark"] for pipe in json.load(f)["pipes"]]


class PageListTest(PageCase):
    # ---- helpers ----

    def rows(self):
        return self.driver.find_elements(By.CSS_SELECTOR, "#list-table tbody tr")

    def marks(self):
        return [self.cell_text(i, "Марка") for i in range(len(self.rows()))]

    def cell_text(self, row, header):
        """What a cell shows: the text of its box, or its own."""
        cell = self.list_cell(row, header)
        boxes = cell.find_elements(By.CSS_SELECTOR, "input, select")
        return boxes[0].get_attribute("value") if boxes else cell.text

    def focused(self):
        """The row and the header of the cell that has the focus, or None off the table."""
        return self.driver.execute_script("""
            const td = document.activeElement.closest('#list-table td[data-place]');
            if (!td) return null;
            const headers = [...document.querySelectorAll('#list-table thead th')];
            return [Number(td.parentElement.dataset.row), headers[Number(td.dataset.place)].textContent];""")

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def ctrl(self, key):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()

    def totals_sum(self):
        return [td.text for td in self.driver.find_elements(By.CSS_SELECTOR, "#totals-table tbody tr:last-child td")]

    # ---- undo and redo ----

    def test_undo_and_redo_of_a_cell_edit_and_of_a_delete(self):
        self.open_list_file(EXAMPLE)
        self.type_into(self.list_cell(0, "Длина, м").find_element(By.CSS_SELECTOR, "input"), "15,5")
        self.assertEqual(self.cell_text(0, "Длина, м"), "15,5")
        self.assertEqual(self.find("#list-undo").get_attribute("title"), "Отменить изменение «Длина, м»")
        self.ctrl("z")
        self.assertEqual(self.cell_text(0, "Длина, м"), "48")
        self.assertIsNotNone(self.focused())
        self.ctrl("y")
        self.assertEqual(self.cell_text(0, "Длина, м"), "15,5")

        self.list_cell(2, "Описание").click()
        self.find("#list-delete").click()
        self.assertEqual(self.marks(), EXAMPLE_MARKS[:2] + EXAMPLE_MARKS[3:])
        self.find("#list-undo").click()
        self.assertEqual(self.marks(), EXAMPLE_MARKS)
        self.assertEqual(self.cell_text(0, "Длина, м"), "15,5")
        self.find("#list-redo").click()
        self.assertEqual(self.marks(), EXAMPLE_MARKS[:2] + EXAMPLE_MARKS[3:])

    # ---- the clipboard ----

    def test_a_block_of_two_rows_and_three_columns_pastes_from_tab_separated_text(self):
        self.open_list_file(EXAMPLE)
        self.list_cell(1, "Марка").click()
        # As Excel puts two rows of three cells on the clipboard.
        self.driver.execute_script("""
            const data = new DataTransfer();
            data.setData('text/plain', 'А1\\tПервая\\t10\\r\\nА2\\tВторая\\t20,5\\r\\n');
            document.activeElement.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true}));""")
        self.assertEqual(self.find("#list-status").text, "")
        for row, (mark, description, length) in enumerate([("А1", "Первая", "10"), ("А2", "Вторая", "20,5")], 1):
            self.assertEqual(self.cell_text(row, "Марка"), mark)
            self.assertEqual(self.cell_text(row, "Описание"), description)
            self.assertEqual(self.cell_text(row, "Длина, м"), length)
        self.assertEqual(self.cell_text(3, "Марка"), EXAMPLE_MARKS[3])
        self.assertIsNotNone(self.focused())
        # The rows pasted into are selected, as on the desktop, and copy whole,
        # in the order of the table, as Excel takes them.
        copied = self.driver.execute_script("""
            const data = new DataTransfer();
            document.activeElement.dispatchEvent(new ClipboardEvent('copy', {clipboardData: data, bubbles: true}));
            return data.getData('text/plain');""")
        self.assertEqual([line.split("\t")[:4] for line in copied.split("\r\n")],
                         [["2", "А1", "Первая", "10"], ["3", "А2", "Вторая", "20,5"], [""]])
        # One step, undone at once.
        self.ctrl("z")
        self.assertEqual(self.marks(), EXAMPLE_MARKS)

    def test_a_refused_block_says_which_row_and_changes_nothing(self):
        self.open_list_file(EXAMPLE)
        self.list_cell(0, "Длина, м").click()
        self.driver.execute_script("""
            const data = new DataTransfer();
            data.setData('text/plain', '5\\r\\nдлинная\\r\\n');
            document.activeElement.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true}));""")
        self.assertTrue(self.find("#list-status").text.startswith("Вставка не выполнена.\n"))
        self.assertEqual(self.cell_text(0, "Длина, м"), "48")

    # ---- the selection ----

    def test_delete_removes_the_selected_rows_only(self):
        self.open_list_file(EXAMPLE)
        self.list_cell(1, "Описание").click()
        ActionChains(self.driver).key_down(Keys.CONTROL).click(self.list_cell(3, "Описание")) \
            .key_up(Keys.CONTROL).perform()
        ActionChains(self.driver).key_down(Keys.CONTROL).click(self.list_cell(6, "№")) \
            .key_up(Keys.CONTROL).perform()
        self.ctrl(Keys.DELETE)
        self.assertEqual(self.marks(), [m for i, m in enumerate(EXAMPLE_MARKS) if i not in (1, 3, 6)])
        self.assertEqual(self.find("#list-undo").get_attribute("title"), "Отменить удаление строк")
        # Shift+click selects the rows between.
        self.list_cell(0, "Марка").click()
        ActionChains(self.driver).key_down(Keys.SHIFT).click(self.list_cell(2, "Марка")) \
            .key_up(Keys.SHIFT).perform()
        self.find("#list-delete").click()
        self.assertEqual(self.marks(), [m for i, m in enumerate(EXAMPLE_MARKS) if i not in (0, 1, 2, 3, 4, 6)])

    def test_duplicate_and_move_of_the_selected_row(self):
        self.open_list_file(EXAMPLE)
        self.list_cell(0, "Описание").click()
        self.ctrl("d")
        self.assertEqual(self.marks(), EXAMPLE_MARKS[:1] * 2 + EXAMPLE_MARKS[1:])
        self.assertEqual(self.focused(), [1, "Описание"])
        self.find("#list-down").click()
        self.assertEqual(self.marks(), EXAMPLE_MARKS[:1] + EXAMPLE_MARKS[1:2] + EXAMPLE_MARKS[:1] + EXAMPLE_MARKS[2:])
        self.ctrl(Keys.ARROW_UP)
        self.assertEqual(self.marks(), EXAMPLE_MARKS[:1] * 2 + EXAMPLE_MARKS[1:])
        self.assertEqual(self.focused(), [1, "Описание"])

    # ---- the length asked ----

    def test_a_new_row_and_the_screens_pipe_ask_their_length(self):
        self.find("#site-search").send_keys("Москва")
        self.find("#site-results button").click()
        self.choose_calculation("против замерзания")
        self.type_into(self.find("#input-air"), Keys.DELETE)  # the air of the site
        self.find("#add-to-list").click()
        self.answer_length("много")
        problem = self.find("#length-dialog .problem")
        self.assertTrue(problem.is_displayed())
        self.assertIn("длина в метрах", problem.text)
        self.answer_length("12")
        self.assertTrue(self.find("#list").is_displayed())
        self.assertEqual(self.cell_text(0, "Длина, м"), "12")
        self.assertEqual(self.cell_text(0, "Расчет"), "против замерзания")
        self.assertEqual(self.find("#list-site").text, "Москва (Московская)")
        # The site's air: the pipe is calculated at Москва, as the tool does.
        self.assertEqual(self.cell_text(0, "Воздух против замерзания, °C"), "−23 (Москва)")
        self.assertEqual(self.cell_text(0, "Толщина изоляции, мм"), "26,3")
        # Twelve metres take ten cylinders of 1,2 m.
        self.assertEqual(self.cell_text(0, "Количество цилиндров, шт."), "10")
        self.assertEqual(self.totals_sum()[0], "Итого")
        self.assertIn("10", self.totals_sum())
        self.assertEqual(self.focused(), [0, "Марка"])

        self.find("#list-add").click()
        self.answer_length("7,5")
        self.assertEqual(len(self.rows()), 2)
        self.assertEqual(self.cell_text(1, "Длина, м"), "7,5")
        self.assertEqual(self.cell_text(1, "Расчет"), "по всем критериям")
        # Cancelled, nothing is added.
        self.find("#list-add").click()
        self.find("#length-dialog input").send_keys(Keys.ESCAPE)
        self.assertEqual(len(self.rows()), 2)

    # ---- the keys ----

    def test_keys_of_a_spreadsheet_keep_the_focus_on_the_cell(self):
        self.open_list_file(EXAMPLE)
        self.list_cell(0, "Длина, м").click()
        self.keys(Keys.F2, "5", Keys.ENTER)  # F2 edits with the caret at the end
        self.assertEqual(self.cell_text(0, "Длина, м"), "485")
        self.assertEqual(self.focused(), [1, "Длина, м"])
        self.keys(Keys.ENTER, Keys.BACKSPACE, Keys.BACKSPACE, "7", Keys.ESCAPE)
        self.assertEqual(self.cell_text(1, "Длина, м"), "48")
        self.assertEqual(self.focused(), [1, "Длина, м"])
        self.keys("3", "0", Keys.TAB)  # typing replaces the cell; Tab moves right
        self.assertEqual(self.cell_text(1, "Длина, м"), "30")
        self.assertEqual(self.focused(), [1, "Расчет"])
        self.keys(Keys.ARROW_DOWN)  # the arrows pass a choice by, never change it
        self.assertEqual(self.focused(), [2, "Расчет"])
        self.assertEqual(self.cell_text(1, "Расчет"), "по всем критериям")
        self.keys(Keys.ARROW_UP, Keys.ARROW_LEFT, Keys.ARROW_LEFT, Keys.ARROW_UP)
        self.assertEqual(self.focused(), [0, "Описание"])
        self.keys(Keys.DELETE)
        self.assertEqual(self.cell_text(0, "Описание"), "")
        self.assertEqual(self.focused(), [0, "Описание"])
        self.ctrl("z")
        self.assertEqual(self.cell_text(0, "Описание"), "Подача отопления, эстакада")
        self.assertEqual(self.focused(), [0, "Описание"])
        # A computed cell takes the focus too; Enter passes on to the next row.
        self.list_cell(0, "Толщина изоляции, мм").click()
        self.keys(Keys.ENTER)
        self.assertEqual(self.focused(), [1, "Толщина изоляции, мм"])

    def test_a_choice_of_the_site_for_the_list_recomputes_its_rows(self):
        self.open_list_file(EXAMPLE)
        before = self.cell_text(0, "Толщина изоляции, мм")
        self.find("#list-site-choose").click()
        self.find("#site-dialog input").send_keys("Москва")
        self.find("#site-dialog .site-results button").click()
        self.find("#site-dialog button[value=ok]").click()
        self.assertEqual(self.find("#list-site").text, "Москва (Московская)")
        self.assertEqual(self.find("#list-undo").get_attribute("title"),
                         "Отменить изменение пункта строительства")
        saved = self.driver.execute_script("return window.rezadiv.list.save()")
        self.assertIn('"site": 282,', saved)
        self.find("#list-undo").click()
        self.assertEqual(self.find("#list-site").text, "—")
        self.assertEqual(self.cell_text(0, "Толщина изоляции, мм"), before)

    # ---- kept and given back ----

    def test_the_list_and_its_history_are_given_back_after_a_reload(self):
        self.open_list_file(EXAMPLE)
        self.list_cell(4, "Описание").click()
        self.find("#list-delete").click()
        self.assertEqual(self.find("#list").get_attribute("data-modified"), "true")
        state = self.driver.execute_script("return window.rezadiv.list.state()")
        self.driver.refresh()
        self.setUp()
        self.find("#show-list").click()
        self.driver.execute_script("window.rezadiv.list.restore(arguments[0])", state)
        self.assertEqual(self.marks(), EXAMPLE_MARKS[:4] + EXAMPLE_MARKS[5:])
        self.assertEqual(self.find("#list-undo").get_attribute("title"), "Отменить удаление строки")
        self.find("#list-undo").click()
        self.assertEqual(self.marks(), EXAMPLE_MARKS)
        self.assertEqual(self.find("#list").get_attribute("data-modified"), "false")

    # ---- a long list ----

    def test_ten_thousand_rows_open_and_an_edit_repaints_one_row(self):
        pipe = {"mark": "Т", "length_m": 6, "calculation": "all",
                "values": {"air": -5, "diameter": 159, "coolant": 130},
                "location": "outdoors", "cover": "metal", "region": 0}
        path = os.path.join(self.work, "long.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump({"format": "rezadiv-project", "version": 2,
                       "pipes": [dict(pipe, mark="Т%d" % i) for i in range(1, 10001)]}, f, ensure_ascii=False)
        self.open_list_file(path)
        self.assertEqual(self.find("#list").get_attribute("data-rows"), "10000")
        self.assertLess(len(self.rows()), 100)
        self.type_into(self.list_cell(0, "Длина, м").find_element(By.CSS_SELECTOR, "input"), "12")
        replaced = self.driver.execute_script("""
            const body = document.querySelector('#list-table tbody');
            let replaced = 0;
            const watch = new MutationObserver((changes) => changes.forEach((c) => replaced += c.addedNodes.length));
            watch.observe(body, {childList: true});
            const box = document.querySelector('#list-table tbody tr[data-row="3"] td:nth-child(4) input');
            box.focus();
            box.value = '24';
            box.dispatchEvent(new Event('input', {bubbles: true}));
            box.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true, cancelable: true}));
            watch.takeRecords().forEach((c) => replaced += c.addedNodes.length);
            watch.disconnect();
            return replaced;""")
        self.assertEqual(replaced, 1)
        self.assertEqual(self.cell_text(3, "Длина, м"), "24")
        self.assertEqual(self.focused(), [4, "Длина, м"])
        # The end of the list is painted when scrolled to.
        self.driver.execute_script("const f = document.querySelector('.table-frame'); f.scrollTop = f.scrollHeight;")
        deadline = time.time() + 5
        while "10000" not in [r.find_element(By.CSS_SELECTOR, "td").text for r in self.rows()[-3:]]:
            self.assertLess(time.time(), deadline, "the last row was not painted")
            time.sleep(0.05)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
