#!/usr/bin/python3
"""The page's work kept over a reload, its question before a changed list is
replaced, its files (saving back into the opened file, Windows-1251, the
workbook) against the desktop's.

Usage: page_files_test.py PAGE.html REZADIV_CALC EXAMPLE.json DATA_DIR
"""
import io
import json
import math
import os
import sys
import time
import unittest

from selenium.webdriver.common.by import By

from page_case import EXAMPLE, PageCase, tool

try:
    import openpyxl
except ImportError:  # the install script brings Debian's python3-openpyxl
    openpyxl = None

# A pipe list at Москва (station 282), its object in Russian.
AT_MOSCOW = {"format": "rezadiv-project", "version": 2, "object": "Тепловая сеть № 3",
             "site": 282, "pipes": [
                 {"mark": "Т1", "description": "подача", "length_m": 100, "calculation": "all",
                  "values": {"diameter": 219, "coolant": 90}},
                 {"mark": "Т2", "length_m": 40, "calculation": "all",
                  "values": {"diameter": 108, "coolant": 70}}]}

# Chromium's file pickers stood in for: the handle writes into a list the test reads.
FAKE_PICKER = """
window.savedTexts = [];
window.pickerAnswers = arguments[0];
window.showSaveFilePicker = async (options) => {
  const answer = window.pickerAnswers.shift();
  if (answer !== "ok") { throw new DOMException("refused", answer); }
  return { name: options.suggestedName, createWritable: async () => {
    let text = "";
    return { write: async (t) => { text += t; }, close: async () => { window.savedTexts.push(text); } };
  } };
};
"""


class PageFilesTest(PageCase):
    def write_project(self, name, project, encoding="utf-8"):
        path = os.path.join(self.work, name)
        with open(path, "wb") as f:
            f.write(json.dumps(project, ensure_ascii=False, indent=2).encode(encoding))
        return path

    def rows(self):
        return self.driver.find_elements(By.CSS_SELECTOR, "#list-table tbody tr")

    def wait_for(self, condition, what):
        deadline = time.time() + 10
        while not condition():
            self.assertLess(time.time(), deadline, what)
            time.sleep(0.05)

    def modified(self):
        return self.driver.execute_script("return window.rezadiv.files.isModified()")

    @staticmethod
    def print_setup(sheet):
        """How a sheet prints; what a writer leaves out reads as Excel's default."""
        setup = sheet.page_setup
        fit = sheet.sheet_properties.pageSetUpPr
        said = lambda value, unsaid: str(value if value is not None else unsaid)
        return (said(setup.orientation, "portrait"), said(setup.paperSize, 9),
                said(setup.fitToWidth, 1), said(setup.fitToHeight, 1),
                bool(fit and fit.fitToPage))

    @staticmethod
    def column_widths(sheet):
        """Each column's width, whether a writer gave it alone or in a run of columns."""
        widths = {}
        for dimension in sheet.column_dimensions.values():
            for column in range(dimension.min, dimension.max + 1):
                widths[column] = dimension.width
        return widths

    def delete_first_row(self):
        self.list_cell(0, "Марка").find_element(By.CSS_SELECTOR, "input").click()
        self.find("#list-delete").click()

    def reload(self):
        time.sleep(0.4)  # past the pause before a changed list is written
        self.open_page()

    # ---- work kept over a reload ----

    def test_an_edited_list_and_the_site_come_back_after_a_reload(self):
        self.find("#site-search").send_keys("Майкоп")
        self.find("#site-results button").click()
        chosen = self.find("#site-chosen").text
        self.open_list_file(self.write_project("moscow.json", AT_MOSCOW))
        self.type_into(self.list_cell(0, "Длина, м").find_element(By.CSS_SELECTOR, "input"), "15,5")
        self.find("#list-add").click()
        self.answer_length("3")
        self.assertEqual(len(self.rows()), 3)

        self.reload()
        self.assertTrue(self.find("#list").is_displayed())
        self.assertEqual(len(self.rows()), 3)
        self.assertEqual(self.list_cell(0, "Длина, м").find_element(By.CSS_SELECTOR, "input")
                         .get_attribute("value"), "15,5")
        self.assertEqual(self.find("#list-object").get_attribute("value"), "Тепловая сеть № 3")
        # The printed list is laid out as it is printed, its site in the band of every sheet.
        self.assertIn("Пункт строительства: Москва (Московская), СП 131.13330.2025",
                      json.dumps(self.driver.execute_script("return window.rezadiv.docs.printedList()"),
                                 ensure_ascii=False))
        # Still not saved, under the file's name.
        self.assertTrue(self.modified())
        self.find("#list-new").click()
        self.assertEqual(self.find("#unsaved-text").text,
                         "Ведомость «moscow.json» изменена.\nСохранить изменения?")
        self.find("#unsaved-cancel").click()
        self.find("#show-calc").click()
        self.assertEqual(self.find("#site-chosen").text, chosen)

    def test_each_screens_typed_inputs_and_options_come_back(self):
        self.type_into(self.find("#input-coolant"), "150")
        self.driver.find_element(By.XPATH, "//label[normalize-space(.)='свыше 5000']").click()
        self.choose_calculation("против замерзания")
        self.type_into(self.find("#input-air"), "-20")
        self.type_into(self.find("#input-wall"), "4,5")
        shown = self.result_texts()

        self.reload()
        self.assertEqual(self.find("#input-air").get_attribute("value"), "-20")
        self.assertEqual(self.find("#input-wall").get_attribute("value"), "4,5")
        self.assertEqual(self.result_texts(), shown)
        self.choose_calculation("по нормам теплового потока")
        self.assertEqual(self.find("#input-coolant").get_attribute("value"), "150")
        self.assertTrue(self.find("input[name='option-hours'][value='over-5000']").is_selected())
        self.assertEqual(self.result_texts(),
                         tool("1", "--coolant", "150", "--hours", "over-5000").decode().splitlines())

    def test_at_a_site_the_air_comes_back_as_the_site_gives_it_and_a_typed_air_as_typed(self):
        self.find("#site-search").send_keys("Москва")
        self.driver.find_element(
            By.XPATH, "//ul[@id='site-results']//button[normalize-space(.)='Москва (Московская)']").click()
        self.choose_calculation("против замерзания")
        self.assertEqual(self.find("#input-air").get_attribute("value"), "-23")
        self.choose_calculation("по нормам теплового потока")
        self.type_into(self.find("#input-air"), "-30")

        self.reload()
        self.assertEqual(self.find("#input-air").get_attribute("value"), "-30")
        self.assertTrue(self.find("#input-air").get_attribute("title").startswith("Задана вручную"))
        self.choose_calculation("против замерзания")
        self.assertEqual(self.find("#input-air").get_attribute("value"), "-23")
        self.assertEqual(self.find("#input-air").get_attribute("title"),
                         "−23 °C: Москва, температура наиболее холодной пятидневки "
                         "обеспеченностью 0,92, СП 131.13330.2025")
        self.assertEqual(self.find("#result .result-line").text, "Толщина тепловой изоляции = 26,3 мм")

    def test_a_saved_list_comes_back_saved(self):
        self.open_list_file(EXAMPLE)
        self.assertFalse(self.modified())
        self.reload()
        self.assertEqual(len(self.rows()), 8)
        self.assertFalse(self.modified())

    # ---- the question before changes are lost ----

    def test_the_question_before_new_replaces_a_changed_list(self):
        self.open_list_file(EXAMPLE)
        # Unchanged, the list is replaced without a question.
        self.find("#list-new").click()
        self.assertFalse(self.find("#unsaved-dialog").is_displayed())
        self.assertEqual(len(self.rows()), 0)

        self.open_list_file(EXAMPLE)
        self.delete_first_row()
        self.assertEqual(len(self.rows()), 7)
        leaving = "const e = new Event('beforeunload', {cancelable: true});" \
                  "window.dispatchEvent(e); return e.defaultPrevented"
        self.assertTrue(self.driver.execute_script(leaving))
        self.find("#list-new").click()
        self.assertTrue(self.find("#unsaved-dialog").is_displayed())
        self.assertEqual(self.find("#unsaved-text").text,
                         "Ведомость «kotelnaya.json» изменена.\nСохранить изменения?")
        self.assertEqual([b.text for b in self.driver.find_elements(By.CSS_SELECTOR, "#unsaved-dialog button")],
                         ["Сохранить", "Не сохранять", "Отмена"])
        self.find("#unsaved-cancel").click()
        self.assertFalse(self.find("#unsaved-dialog").is_displayed())
        self.assertEqual(len(self.rows()), 7)

        self.find("#list-new").click()
        self.find("#unsaved-discard").click()
        self.wait_for(lambda: len(self.rows()) == 0, "the list was not replaced")
        self.assertFalse(self.modified())
        self.assertFalse(self.driver.execute_script(leaving))

    def test_open_asks_first_and_a_cancelled_question_keeps_the_list(self):
        self.open_list_file(EXAMPLE)
        self.delete_first_row()
        self.find("#list-open-label").click()
        self.assertTrue(self.find("#unsaved-dialog").is_displayed())
        self.find("#unsaved-cancel").click()
        self.assertEqual(len(self.rows()), 7)
        self.assertTrue(self.modified())

    # ---- saving into the file ----

    def test_save_as_asks_where_and_save_then_writes_back_there(self):
        self.open_list_file(EXAMPLE)
        self.driver.execute_script(FAKE_PICKER, ["AbortError", "ok"])
        self.delete_first_row()
        # A refused choice saves nothing and keeps the changes.
        self.find("#list-save-as").click()
        self.assertEqual(self.driver.execute_script("return window.savedTexts"), [])
        self.assertTrue(self.modified())
        self.find("#list-save-as").click()
        self.wait_for(lambda: self.driver.execute_script("return window.savedTexts.length") == 1,
                      "nothing was written")
        self.assertFalse(self.modified())
        self.delete_first_row()
        self.find("#list-save").click()  # into the same file, without asking
        self.wait_for(lambda: self.driver.execute_script("return window.savedTexts.length") == 2,
                      "the file was not written again")
        texts = self.driver.execute_script("return window.savedTexts")
        self.assertEqual(json.loads(texts[0])["pipes"].__len__(), 7)
        self.assertEqual(json.loads(texts[1])["pipes"].__len__(), 6)
        self.assertEqual(texts[1], self.driver.execute_script("return window.rezadiv.list.save()"))
        self.assertFalse(self.modified())

    # ---- files the desktop writes and reads ----

    def test_a_windows_1251_project_opens_with_its_russian_words(self):
        path = self.write_project("cp1251.json", AT_MOSCOW, encoding="cp1251")
        with open(path, "rb") as f:
            self.assertIn("Тепловая".encode("cp1251"), f.read())
        self.open_list_file(path)
        self.assertEqual(self.find("#list-status").text, "")
        self.assertEqual(self.find("#list-object").get_attribute("value"), "Тепловая сеть № 3")
        self.assertEqual(self.list_cell(0, "Описание").find_element(By.CSS_SELECTOR, "input")
                         .get_attribute("value"), "подача")
        self.assertEqual(self.driver.execute_script("return window.rezadiv.list.results()"),
                         tool("--project", path, "--json").decode())

    def test_bytes_in_neither_encoding_get_the_desktops_refusal(self):
        path = os.path.join(self.work, "neither.json")
        with open(path, "wb") as f:
            f.write(b'{"format": "rezadiv-project", "version": 2, "object": "\xca\xee\x98", "pipes": []}')
        self.open_list_file(path)
        self.assertEqual(self.find("#list-status").text,
                         "Ведомость «neither.json» не открыта.\n"
                         "Файл не является файлом JSON: ошибка в строке 1, позиция 57")

    @unittest.skipIf(openpyxl is None, "openpyxl is not installed")
    def test_the_workbook_holds_the_desktops_cells_as_real_numbers(self):
        path = self.write_project("moscow.json", AT_MOSCOW)
        self.open_list_file(path)
        self.find("#list-xlsx").click()
        page = openpyxl.load_workbook(io.BytesIO(self.downloaded("moscow.xlsx")))
        desktop_path = os.path.join(self.work, "desktop.xlsx")
        tool("--project", path, "--xlsx", desktop_path)
        desktop = openpyxl.load_workbook(desktop_path)

        self.assertEqual(page.sheetnames, ["Ведомость", "Материалы"])
        self.assertEqual(page.sheetnames, desktop.sheetnames)
        for name in desktop.sheetnames:
            ours, theirs = page[name], desktop[name]
            self.assertEqual(ours.max_row, theirs.max_row, name)
            self.assertEqual(ours.max_column, theirs.max_column, name)
            for row in theirs.iter_rows():
                for cell in row:
                    mine = ours[cell.coordinate]
                    if isinstance(cell.value, float):
                        # The desktop's library writes 16 digits, the page's every digit a double has.
                        self.assertTrue(math.isclose(mine.value, cell.value, rel_tol=1e-15),
                                        (cell.coordinate, mine.value, cell.value))
                    else:
                        self.assertEqual(mine.value, cell.value, cell.coordinate)
                    if cell.value is not None:
                        self.assertEqual(mine.number_format, cell.number_format, cell.coordinate)
                        self.assertEqual(bool(mine.font.b), bool(cell.font.b), cell.coordinate)
            self.assertEqual(ours.freeze_panes, theirs.freeze_panes, name)
            self.assertEqual(ours.auto_filter.ref, theirs.auto_filter.ref, name)
            self.assertEqual(self.column_widths(ours), self.column_widths(theirs), name)
            self.assertEqual(ours.row_dimensions[1 if name == "Материалы" else 3].height,
                             theirs.row_dimensions[1 if name == "Материалы" else 3].height, name)
            self.assertEqual(self.print_setup(ours), self.print_setup(theirs), name)
            self.assertEqual(ours.print_title_rows, theirs.print_title_rows, name)
            self.assertEqual(ours.print_title_cols, theirs.print_title_cols, name)
        sheet = page["Ведомость"]
        # The length and the diameter are numbers a spreadsheet counts with.
        self.assertEqual(sheet["D4"].value, 100)
        self.assertIsInstance(sheet["D4"].value, (int, float))
        self.assertEqual(sheet["G5"].value, 108)
        self.assertEqual(sheet.freeze_panes, "A4")
        self.assertEqual(sheet.page_setup.orientation, "landscape")
        self.assertEqual(str(sheet.page_setup.paperSize), "8")
        self.assertEqual(sheet.page_setup.fitToWidth, 2)
        self.assertEqual(sheet.print_title_rows, "$3:$3")
        self.assertEqual(sheet.print_title_cols, "$A:$B")
        self.assertEqual(page.properties.title, "Ведомость тепловой изоляции трубопроводов")
        self.assertEqual(page.properties.subject, "Тепловая сеть № 3")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
