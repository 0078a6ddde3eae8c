#!/usr/bin/python3
"""The page's protocol sheets as the desktop's, in headless Chromium: every
sheet printed to PDF by DevTools carries the frame, a thick line along the
left margin (20 mm) and 5 mm from the other edges; the screen's "Реквизиты"
fill the protocol's title block, stay through a reload and refuse a date
that is no date as the desktop's dialog does.

Usage: page_sheet_test.py PAGE.html REZADIV_CALC EXAMPLE.json DATA_DIR
"""
import base64
import json
import os
import subprocess
import unittest

from page_case import EXAMPLE, PageCase
from page_title_test import PROTOCOL_BLOCK_MM, pdf_text, sheet_count

DPI = 100


def gray_sheet(data, folder, sheet):
    """One sheet of a PDF as rows of grey bytes at DPI, from pdftoppm's PGM."""
    path = os.path.join(folder, "sheet.pdf")
    with open(path, "wb") as f:
        f.write(data)
    pgm = subprocess.run(["pdftoppm", "-gray", "-r", str(DPI), "-f", str(sheet), "-l", str(sheet), path],
                         capture_output=True, check=True).stdout
    fields = pgm.split(maxsplit=4)  # P5, width, height, the largest value, the pixels
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4]
    return [pixels[row * width:(row + 1) * width] for row in range(height)]


def dark_between(rows, x_mm, y_mm):
    """True where a pixel inside the rectangle of millimetres x_mm × y_mm is dark."""
    px = lambda mm: round(mm / 25.4 * DPI)
    return any(value < 100 for row in rows[px(y_mm[0]):px(y_mm[1]) + 1]
               for value in row[px(x_mm[0]):px(x_mm[1]) + 1])


# Where the frame's lines run on an A4 portrait sheet (210 × 297 mm), in
# millimetres: (x from, x to), (y from, y to) of a stretch that must be
# dark, and stretches just beside the lines that must stay white.
FRAME_LINES = {
    "left": [((19.2, 20.3), (y, y + 1)) for y in (6, 60, 150, 240, 270, 290)],
    "right": [((204.7, 205.8), (y, y + 1)) for y in (6, 60, 150, 240, 270, 290)],
    "top": [((x, x + 1), (4.5, 5.5)) for x in (21, 100, 199, 203)],
    "bottom": [((x, x + 1), (291.5, 292.5)) for x in (21, 100, 203)],
}
BESIDE_THE_FRAME = [((17, 18.5), (100, 101)), ((206.5, 209), (100, 101)),
                    ((100, 101), (1, 4)), ((100, 101), (293.5, 296))]

PARTICULARS = {
    "object": "Котельная № 5",
    "organisation": "ООО «Теплосеть-Проект»",
    "designation": "2027-044-ТИ",
    "designer": "Смирнов С. С.",
    "designer_date": "20.01.2027",
    "checker": "Орлова Е. А.",
}


class PageSheetTest(PageCase):
    def setUp(self):
        super().setUp()
        self.driver.execute_script("window.print = () => {};")

    def print_to_pdf(self):
        return base64.b64decode(self.driver.execute_cdp_cmd(
            "Page.printToPDF", {"preferCSSPageSize": True})["data"])

    def assert_framed(self, printed, sheets):
        for sheet in sheets:
            rows = gray_sheet(printed, self.work, sheet)
            for side, stretches in FRAME_LINES.items():
                for x_mm, y_mm in stretches:
                    with self.subTest(sheet=sheet, side=side, x=x_mm, y=y_mm):
                        self.assertTrue(dark_between(rows, x_mm, y_mm))
            for x_mm, y_mm in BESIDE_THE_FRAME:
                with self.subTest(sheet=sheet, beside=(x_mm, y_mm)):
                    self.assertFalse(dark_between(rows, x_mm, y_mm))

    def open_particulars(self):
        self.find("#particulars-button").click()
        self.assertTrue(self.find("#particulars-dialog").get_attribute("open"))

    def particular(self, key):
        return self.find("#particulars-" + key)

    def fill_particulars(self, fields):
        self.open_particulars()
        for key, text in fields.items():
            box = self.particular(key)
            box.clear()
            box.send_keys(text)
        self.find("#particulars-ok").click()

    # ---- the frame ----

    def test_every_sheet_of_the_screens_protocol_is_framed(self):
        self.find("#protocol-calc").click()
        printed = self.print_to_pdf()
        self.assert_framed(printed, range(1, sheet_count(printed, self.work, "count.pdf") + 1))

    def test_every_sheet_of_a_lists_protocol_is_framed_and_the_printed_list_is_not(self):
        self.open_list_file(EXAMPLE)
        self.file_command("#list-protocol")
        printed = self.print_to_pdf()
        sheets = sheet_count(printed, self.work, "count.pdf")
        self.assertGreater(sheets, 2)
        self.assert_framed(printed, (1, 2, sheets))
        # The desktop's printed list has no frame: no line 5 mm under its top.
        self.file_command("#list-print")
        rows = gray_sheet(self.print_to_pdf(), self.work, 1)
        self.assertFalse(dark_between(rows, (100, 101), (4.5, 5.5)))

    # ---- the particulars ----

    def test_the_particulars_fill_the_screens_protocol_and_stay_through_a_reload(self):
        self.fill_particulars(PARTICULARS)
        self.assertFalse(self.find("#particulars-dialog").get_attribute("open"))
        for opened_again in (False, True):
            with self.subTest(reloaded=opened_again):
                if opened_again:
                    self.open_page()
                    self.driver.execute_script("window.print = () => {};")
                    self.open_particulars()
                    for key, text in PARTICULARS.items():
                        self.assertEqual(self.particular(key).get_attribute("value"), text)
                    self.find("#particulars-cancel").click()
                self.find("#protocol-calc").click()
                printed = self.print_to_pdf()
                block = pdf_text(printed, self.work, "text.pdf", 1, PROTOCOL_BLOCK_MM[0])
                for text in ["ООО «Теплосеть-Проект»", "2027-044-ТИ", "Разраб.", "Смирнов С. С.",
                             "20.01.2027", "Пров.", "Орлова Е. А.", "Котельная № 5"]:
                    self.assertIn(text, block)
                # The band over the body and the heading name the object and
                # the signers, as the desktop's.
                text = pdf_text(printed, self.work, "text.pdf", 1)
                lines = [line.strip() for line in text.splitlines() if line.strip()]
                self.assertTrue(lines[0].startswith("Котельная № 5"), lines[0])
                for line in ["Объект: Котельная № 5", "Выполнил: Смирнов С. С.", "Проверил: Орлова Е. А."]:
                    self.assertIn(line, lines)

    def test_a_date_that_is_no_date_is_refused_in_russian_and_nothing_is_kept(self):
        self.fill_particulars({"designer": "Смирнов С. С.", "designer_date": "20.01.2027"})
        for text in ["31.02.2027", "1.1.2027", "завтра"]:
            with self.subTest(text=text):
                self.fill_particulars({"designer": "Иванов И. И.", "checker_date": text})
                self.assertTrue(self.find("#particulars-dialog").get_attribute("open"))
                self.assertEqual(self.find("#particulars-refusal").text,
                                 "Дата (Проверил): нужна дата в виде ДД.ММ.ГГГГ")
                self.find("#particulars-cancel").click()
                kept = json.loads(self.driver.execute_script(
                    "return localStorage.getItem('rezadiv.particulars')"))
                self.assertEqual(kept["designer"], "Смирнов С. С.")
                self.assertEqual(kept["checker_date"], "")

    def test_without_particulars_the_screens_protocol_stays_the_tools(self):
        # Emptied fields are no particulars: the block has no signers.
        self.fill_particulars({"designer": "Смирнов С. С."})
        self.fill_particulars({"designer": ""})
        self.find("#protocol-calc").click()
        block = pdf_text(self.print_to_pdf(), self.work, "text.pdf", 1, PROTOCOL_BLOCK_MM[0])
        self.assertIn("Расчет толщины тепловой изоляции", block)
        self.assertNotIn("Разраб.", block)


if __name__ == "__main__":
    unittest.main(argv=[__file__], verbosity=2)
