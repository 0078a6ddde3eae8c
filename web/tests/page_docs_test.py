#!/usr/bin/python3
"""The page's documents in headless Chromium: the calculation protocol and
the printed list printed to PDF by DevTools, held to the desktop's own PDFs
written by the tool, and the four information pages.

Usage: page_docs_test.py PAGE.html REZADIV_CALC EXAMPLE.json DATA_DIR
"""
import base64
import collections
import json
import os
import re
import subprocess
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_case import EXAMPLE, PageCase, tool

PAGES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "pages")
EXAMPLE_OBJECT = "Котельная № 2. Тепловые сети и внутренние трубопроводы"

# A figure as both documents write it: "-5", "0,0398", "1,2".
NUMBER = re.compile(r"[−-]?\d+(?:,\d+)?")
SHEET = re.compile(r"Лист (\d+) из (\d+)")
DATE = re.compile(r"\d\d\.\d\d\.\d{4}")


def pdf_pages(data, folder, name):
    """The text of each sheet of a PDF, as pdftotext lays it out."""
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(data)
    text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True,
                          check=True).stdout.decode()
    return text.rstrip("\f").split("\f")


def pdf_pages_above(data, folder, name, first_mm, other_mm):
    """The text of each sheet of a PDF above its title block, which stands
    at the foot of every sheet from `first_mm` down on the first and
    `other_mm` down on the others (millimetres from the sheet's top): the
    bodies of the desktop's and the page's sheets, whose blocks fall on
    sheets of their own numbers."""
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(data)
    count = len(sheet_sizes(data, folder, name + ".info"))
    pages = []
    for sheet in range(1, count + 1):
        height = round((first_mm if sheet == 1 else other_mm) / 25.4 * 72)
        pages.append(subprocess.run(
            ["pdftotext", "-layout", "-r", "72", "-f", str(sheet), "-l", str(sheet), "-x", "0",
             "-y", "0", "-W", "2000", "-H", str(height), path, "-"],
            capture_output=True, check=True).stdout.decode().rstrip("\f"))
    return pages


# Where the title block starts: the protocol's body ends above the full
# block on every sheet; the list's first sheet holds the full block, the
# others the short one. The page's blocks start a millimetre or so below.
PROTOCOL_BLOCK_MM = (251, 251)
LIST_BLOCK_MM = (159, 184)


def sheet_sizes(data, folder, name):
    """The width and height of each sheet, in points."""
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(data)
    info = subprocess.run(["pdfinfo", "-f", "1", "-l", "999", path], capture_output=True,
                          check=True).stdout.decode()
    return [(float(w), float(h)) for w, h in re.findall(r"size:\s+([\d.]+) x ([\d.]+)", info)]


def body_lines(pages, band=None):
    """Every line of the sheets but what each document repeats where its own
    sheets end: the bands (the object and the date at the top, "Лист N из M"
    at the foot; `band`, the object, starts the band's line), the header rows
    of the tables ("№ …"), which a table continued on a new sheet repeats, and
    a line at the top of a sheet that the sheet before already holds, cut at
    its foot."""
    def in_band(line):
        return SHEET.search(line) or DATE.search(line) or (band and line.startswith(band))
    lines = []
    for page in pages:
        body = [line.strip() for line in page.splitlines()
                if line.strip() and not in_band(line.strip()) and not line.strip().startswith("№")]
        while body and body[0] in lines[-2:]:
            body.pop(0)
        lines += body
    return lines


def figures(lines):
    """The figures of the lines in order, the minus sign as the tool prints it."""
    return [n.replace("-", "−") for line in lines for n in NUMBER.findall(line)]


class PageDocsTest(PageCase):
    def setUp(self):
        super().setUp()
        # The browser's print dialog stands in for DevTools' printing: the
        # buttons ask for it, the test prints.
        self.driver.execute_script("window.printAsked = 0; window.print = () => window.printAsked++;")

    def print_to_pdf(self):
        pdf = self.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
        return base64.b64decode(pdf["data"])

    def desktop_pdf(self, *args):
        path = os.path.join(self.work, "desktop.pdf")
        if os.path.exists(path):
            os.remove(path)
        tool(*args, path)
        with open(path, "rb") as f:
            return f.read()

    def assert_same_figures(self, page_pdf, desktop_pdf, band=None):
        page = body_lines(pdf_pages_above(page_pdf, self.work, "page.pdf", *PROTOCOL_BLOCK_MM), band)
        desktop = body_lines(pdf_pages_above(desktop_pdf, self.work, "desktop-text.pdf",
                                             *PROTOCOL_BLOCK_MM), band)
        self.assertGreater(len(figures(desktop)), 50)
        self.assertEqual(figures(page), figures(desktop))

    def assert_numbered_sheets(self, pages):
        """The title block counts the sheets on the first ("Лист" 1,
        "Листов" N, after the stage) and numbers each of the others."""
        def after(page, caption):
            lines = page.splitlines()
            starts = [n for n, line in enumerate(lines) if re.search(caption, line)]
            self.assertTrue(starts, caption)
            return " ".join(lines[starts[-1]:]).split()
        self.assertIn("1", after(pages[0], r"Стадия +Лист +Листов"))
        self.assertIn(str(len(pages)), after(pages[0], r"Стадия +Лист +Листов"))
        for i, page in enumerate(pages[1:], 2):
            self.assertIn(str(i), after(page, r"^ *Лист *$"))

    def open_example(self):
        self.open_list_file(EXAMPLE)

    # ---- the protocol ----

    def test_the_screens_protocol_holds_the_desktops_figures(self):
        cases = [
            (lambda: self.type_into(self.find("#input-coolant"), "150"), ["1", "--coolant", "150"]),
            (lambda: (self.choose_calculation("против замерзания"),
                      self.type_into(self.find("#input-air"), "-20")), ["4", "--air", "-20"]),
            (lambda: self.choose_calculation("канальная прокладка"), ["5"]),
        ]
        for fill, arguments in cases:
            with self.subTest(arguments=arguments):
                self.setUp()
                fill()
                self.find("#protocol-calc").click()
                self.assertEqual(self.driver.execute_script("return window.printAsked"), 1)
                printed = self.print_to_pdf()
                pages = pdf_pages(printed, self.work, "screen.pdf")
                self.assertIn("Расчет толщины тепловой изоляции трубопроводов", pages[0])
                self.assert_numbered_sheets(pages)
                self.assertTrue(all(w < h for w, h in sheet_sizes(printed, self.work, "s.pdf")))
                self.assert_same_figures(printed, self.desktop_pdf(*arguments, "--protocol"))

    def test_the_lists_protocol_holds_the_desktops_figures_with_the_object_on_every_sheet(self):
        self.open_example()
        self.file_command("#list-protocol")
        printed = self.print_to_pdf()
        pages = pdf_pages(printed, self.work, "list-protocol.pdf")
        self.assertGreater(len(pages), 3)
        self.assert_numbered_sheets(pages)
        for page in pages:
            self.assertIn(EXAMPLE_OBJECT, page.splitlines()[0])
        self.assert_same_figures(printed, self.desktop_pdf("--project", EXAMPLE, "--protocol"),
                                 EXAMPLE_OBJECT[:20])

    def test_marks_of_the_protocols_texts_are_sub_and_superscripts(self):
        path = os.path.join(self.work, "marked.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump({"format": "rezadiv-project", "version": 2, "object": "Сеть",
                       "pipes": [{"mark": "Т_{1}", "description": "10^{6}", "length_m": 10,
                                  "calculation": 1, "values": {"coolant": 150}}]},
                      f, ensure_ascii=False)
        self.open_list_file(path)
        self.file_command("#list-protocol")
        sheet = self.find("#protocol-sheet")
        self.assertIn("1", [e.get_attribute("textContent") for e in sheet.find_elements(By.TAG_NAME, "sub")])
        self.assertIn("6", [e.get_attribute("textContent") for e in sheet.find_elements(By.TAG_NAME, "sup")])
        self.assertNotIn("_{", sheet.get_attribute("textContent"))
        # Every table's header row repeats on each sheet the table runs on.
        self.assertTrue(sheet.find_elements(By.CSS_SELECTOR, "table.p-table > thead th"))

    def test_a_refused_calculation_has_no_protocol_and_says_why(self):
        cases = [
            ("#input-air", "20 градусов", "Протокол не составлен: Температура воздуха: нужно число"),
            # A blank box is missing, never taken at its start value.
            ("#input-coolant", Keys.DELETE, "Протокол не составлен: не задано: температура теплоносителя"),
        ]
        for box, text, said in cases:
            with self.subTest(box=box):
                self.setUp()
                self.type_into(self.find(box), text)
                self.find("#protocol-calc").click()
                self.assertEqual(self.find("#protocol-calc-status").text, said)
                self.assertEqual(self.driver.execute_script("return window.printAsked"), 0)

    # ---- the printed list ----

    def test_the_printed_list_is_landscape_with_every_column_and_the_object_on_each_sheet(self):
        self.open_example()
        self.file_command("#list-print")
        self.assertEqual(self.driver.execute_script("return window.printAsked"), 1)
        headers = [th.get_attribute("textContent")
                   for th in self.driver.find_elements(By.CSS_SELECTOR, "#list-sheet .pl-table th")]
        self.assertEqual(headers, [
            "№", "Марка", "Описание", "Длина, м", "Расчет", "Исходные данные",
            "Толщина изоляции, мм", "Определяющий критерий", "Цилиндр, мм", "Проверка, сообщения",
            "Количество цилиндров, шт.", "Объем изоляции, м³"])
        printed = self.print_to_pdf()
        sizes = sheet_sizes(printed, self.work, "list.pdf")
        self.assertTrue(all(w > h for w, h in sizes), sizes)
        pages = pdf_pages(printed, self.work, "list-text.pdf")
        self.assertEqual(len(pages), 2)
        self.assert_numbered_sheets(pages)
        for page in pages:
            self.assertIn("Объект: " + EXAMPLE_OBJECT, page)
            self.assertRegex(page, r"Дата: \d\d\.\d\d\.\d{4}")
        # No column is cut off at the sheet's edge: the last column's figures
        # and the cylinders to order are all there, as the desktop prints them.
        self.assertIn("0,072", pages[0])
        self.assertIn("10,141", pages[1])
        self.assertIn("Цилиндры по типоразмерам на весь объект", pages[-1])
        page_figures = collections.Counter(figures(body_lines(
            pdf_pages_above(printed, self.work, "list-body.pdf", *LIST_BLOCK_MM))))
        desktop = pdf_pages_above(self.desktop_pdf("--project", EXAMPLE, "--report"), self.work,
                                  "d.pdf", *LIST_BLOCK_MM)
        self.assertEqual(page_figures, collections.Counter(figures(body_lines(desktop))))

    def test_a_long_object_and_the_site_stand_whole_on_every_sheet_of_the_list(self):
        with open(EXAMPLE, encoding="utf-8") as f:
            project = json.load(f)
        project["object"] = (
            "Котельная № 2, тепловые сети микрорайона «Северный», участок от тепловой "
            "камеры ТК-14 до ТК-27 по улице Строителей, подземная прокладка в непроходных "
            "каналах и надземная на низких опорах вдоль ограды")
        project["site"] = 282
        path = os.path.join(self.work, "long.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(project, f, ensure_ascii=False)
        self.open_list_file(path)
        self.file_command("#list-print")
        pages = pdf_pages(self.print_to_pdf(), self.work, "long-list.pdf")
        self.assertGreater(len(pages), 1)
        self.assert_numbered_sheets(pages)
        for page in pages:
            lines = [line.strip() for line in page.splitlines() if line.strip()]
            # The band starts on the sheet, under its top edge, with the title.
            self.assertEqual(lines[0], "Ведомость тепловой изоляции трубопроводов")
            self.assertTrue(lines[1].startswith("Объект: Котельная № 2, тепловые сети"))
            self.assertIn("вдоль ограды", page)
            self.assertIn("Пункт строительства: Москва (Московская), СП 131.13330.2025", page)
        # The table goes on on the second sheet under its header row again.
        self.assertIn("ТС-1", pages[1])
        self.assertIn("Исходные данные", pages[1])

    # ---- the information pages ----

    def test_the_four_information_pages_open_from_the_header_with_the_windows_texts(self):
        pages = [("Общие сведения о материале", "Memo1.txt"),
                 ("Технические характеристики", "Memo3.txt"),
                 ("Рекомедации по применению", "Memo2.txt"),
                 ("Методические указания", "Memo4.txt")]
        for caption, name in pages:
            with self.subTest(page=caption):
                self.driver.find_element(
                    By.XPATH, f"//header//button[normalize-space(.)='{caption}']").click()
                self.assertEqual(self.find("#info-heading").text, caption)
                with open(os.path.join(PAGES_DIR, name), encoding="utf-8") as f:
                    text = f.read()
                self.assertEqual(self.find("#info-text").get_attribute("textContent"),
                                 text[:-1] if text.endswith("\n") else text)
                self.assertFalse(self.find("#calc").is_displayed())
        self.find("#show-calc").click()
        self.assertTrue(self.find("#calc").is_displayed())
        self.assertFalse(self.find("#info").is_displayed())


if __name__ == "__main__":
    unittest.main(argv=[__file__], verbosity=2)
