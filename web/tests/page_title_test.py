#!/usr/bin/python3
"""The title block of the page's documents in headless Chromium: the
protocol and the printed list printed to PDF by DevTools carry the full
form on the first sheet and the short form with the sheet's number on the
others; the list's header edits the block's fields, saves them into the
project's text and refuses a date that is no date as the desktop does.

Usage: page_title_test.py PAGE.html REZADIV_CALC EXAMPLE.json DATA_DIR
"""
import base64
import json
import os
import re
import subprocess
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

from page_case import EXAMPLE, PageCase

# Where the sheets' parts stand, in millimetres from the sheet's top: the
# protocol's body ends above the full block on every sheet (A4 portrait);
# the printed list's first sheet holds the full block, the others the short
# one (A4 landscape).
PROTOCOL_BLOCK_MM = (252, 277)
LIST_BLOCK_MM = (160, 185)


def pdf_text(data, folder, name, sheet, top_mm=0):
    """The text of one sheet of a PDF from `top_mm` down, as pdftotext lays it out."""
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(data)
    top = round(top_mm / 25.4 * 72)
    return subprocess.run(
        ["pdftotext", "-layout", "-r", "72", "-f", str(sheet), "-l", str(sheet), "-x", "0",
         "-y", str(top), "-W", "1000", "-H", "1000", path, "-"],
        capture_output=True, check=True).stdout.decode()


def sheet_count(data, folder, name):
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(data)
    info = subprocess.run(["pdfinfo", path], capture_output=True, check=True).stdout.decode()
    return int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))


class PageTitleTest(PageCase):
    def setUp(self):
        super().setUp()
        self.driver.execute_script("window.print = () => {};")

    def print_to_pdf(self):
        pdf = self.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
        return base64.b64decode(pdf["data"])

    def title_box(self, key):
        return self.find("#list-title-" + key)

    def block_text(self, data, sheet, top_mm):
        return pdf_text(data, self.work, "block.pdf", sheet, top_mm)

    def tokens_after(self, text, caption):
        """The words of a block's text from the last line matching `caption` on."""
        lines = text.splitlines()
        starts = [n for n, line in enumerate(lines) if re.search(caption, line)]
        self.assertTrue(starts, caption)
        return " ".join(lines[starts[-1]:]).split()

    def assert_short_form(self, text, sheet):
        self.assertIn("2027-015-ТС", text)
        self.assertIn("Изм.", text)
        self.assertIn(str(sheet), self.tokens_after(text, r"^ *Лист *$"))
        for absent in ("Разраб.", "Листов", "ООО «Теплопроект»"):
            self.assertNotIn(absent, text)

    # ---- the protocol ----

    def test_the_protocols_first_sheet_holds_the_full_block_and_the_others_the_short_one(self):
        self.open_list_file(EXAMPLE)
        self.type_into(self.title_box("norm_control_date"), "15.01.2027")
        self.type_into(self.title_box("approver_date"), "16.01.2027")
        self.file_command("#list-protocol")
        printed = self.print_to_pdf()
        sheets = sheet_count(printed, self.work, "protocol.pdf")
        self.assertGreater(sheets, 3)
        first = self.block_text(printed, 1, PROTOCOL_BLOCK_MM[0])
        for text in ["ООО «Теплопроект»", "2027-015-ТС", "Котельная № 2. Тепловые сети и",
                     "Расчет толщины тепловой изоляции", "Изм.", "Кол.уч.", "№ док.", "Подп.",
                     "Разраб.", "Иванов И. И.", "11.01.2027", "Пров.", "Петров П. П.", "12.01.2027",
                     "Н. контр.", "Сидорова А. В.", "15.01.2027", "Утв.", "Кузнецов В. Н.", "16.01.2027"]:
            self.assertIn(text, first)
        counts = self.tokens_after(first, r"Стадия +Лист +Листов")
        for word in ["Р", "1", str(sheets)]:
            self.assertIn(word, counts)
        # The body keeps clear of the block: none of its text is under it.
        self.assertNotIn("Расчет толщины тепловой изоляции", self.block_text(printed, 1, 0)
                         .split("2027-015-ТС")[0].split("Нормативная база")[1])
        for sheet in (2, sheets):
            self.assert_short_form(self.block_text(printed, sheet, PROTOCOL_BLOCK_MM[1]), sheet)

    def test_the_screens_protocol_has_the_block_without_a_project_with_the_sheets_counted(self):
        # As the tool's protocol of one calculation: the form and the
        # document's name, no project's fields, no signers.
        self.find("#protocol-calc").click()
        printed = self.print_to_pdf()
        sheets = sheet_count(printed, self.work, "screen.pdf")
        first = self.block_text(printed, 1, PROTOCOL_BLOCK_MM[0])
        self.assertIn("Изм.", first)
        self.assertIn("Расчет толщины тепловой изоляции", first)
        self.assertNotIn("Разраб.", first)
        self.assertEqual(self.tokens_after(first, r"Стадия +Лист +Листов")[3:5], ["1", str(sheets)])

    # ---- the printed list ----

    def test_the_printed_lists_first_sheet_holds_the_full_block_and_the_second_the_short_one(self):
        self.open_list_file(EXAMPLE)
        self.file_command("#list-print")
        printed = self.print_to_pdf()
        self.assertEqual(sheet_count(printed, self.work, "list.pdf"), 2)
        first = self.block_text(printed, 1, LIST_BLOCK_MM[0])
        for text in ["ООО «Теплопроект»", "2027-015-ТС", "Ведомость тепловой изоляции",
                     "Разраб.", "Иванов И. И.", "11.01.2027", "Н. контр.", "Сидорова А. В.",
                     "Утв.", "Кузнецов В. Н."]:
            self.assertIn(text, first)
        counts = self.tokens_after(first, r"Стадия +Лист +Листов")
        for word in ["Р", "1", "2"]:
            self.assertIn(word, counts)
        self.assert_short_form(self.block_text(printed, 2, LIST_BLOCK_MM[1]), 2)

    # ---- the list's header ----

    def test_the_header_edits_the_blocks_fields_which_the_file_keeps(self):
        self.open_list_file(EXAMPLE)
        captions = self.driver.execute_script(
            "return [...document.querySelectorAll('.list-header label.title-field')]"
            ".map((label) => label.firstChild.textContent.trim())")
        self.assertEqual(captions, ["Организация", "Шифр", "Стадия", "Дата (Разработал)",
                                    "Дата (Проверил)", "Н. контр.", "Дата (Н. контр.)", "Утвердил",
                                    "Дата (Утвердил)"])
        self.assertEqual([o.text for o in Select(self.title_box("stage")).options], ["—", "П", "Р"])
        typed = {"organisation": "АО «Энергопроект»", "designation": "14-2027-ТИ",
                 "designer_date": "01.02.2027", "checker_date": "02.02.2027",
                 "norm_controller": "Орлова Е. С.", "norm_control_date": "29.02.2028",
                 "approver": "Белов Д. А.", "approver_date": "05.02.2027"}
        for key, text in typed.items():
            self.type_into(self.title_box(key), text)
        Select(self.title_box("stage")).select_by_visible_text("П")
        self.assertEqual(self.find("#list-status").text, "")
        saved = json.loads(self.driver.execute_script("return rezadiv.list.save()"))
        for key, text in dict(typed, stage="П").items():
            self.assertEqual(saved[key], text)
        path = os.path.join(self.work, "titled.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(saved, f, ensure_ascii=False)
        self.forget_kept_work()
        self.open_page()
        self.assertEqual(self.title_box("organisation").get_attribute("value"), "")
        self.open_list_file(path)
        for key, text in dict(typed, stage="П").items():
            self.assertEqual(self.title_box(key).get_attribute("value"), text)

    def test_a_date_that_is_no_date_is_refused_and_the_header_keeps_its_own(self):
        self.open_list_file(EXAMPLE)
        for text in ["31.02.2027", "1.1.2027", "завтра", "12.13.2027"]:
            with self.subTest(text=text):
                self.type_into(self.title_box("designer_date"), text)
                self.assertEqual(self.find("#list-status").text,
                                 "Дата (Разработал): нужна дата в виде ДД.ММ.ГГГГ")
                self.assertEqual(self.title_box("designer_date").get_attribute("value"), "11.01.2027")
        saved = json.loads(self.driver.execute_script("return rezadiv.list.save()"))
        self.assertEqual(saved["designer_date"], "11.01.2027")
        # A stage of none of the list, which the box cannot choose, is the session's to refuse.
        answer = self.driver.execute_script(
            "return rezadiv.list.edit({op: 'title', key: 'stage', text: 'Э'})")
        self.assertEqual(answer["error"], "Стадия: нужна стадия «П», «Р» или пусто")


if __name__ == "__main__":
    unittest.main(argv=[__file__], verbosity=2)
