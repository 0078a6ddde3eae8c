#!/usr/bin/env python3
"""Every file the tool writes, written under the Russian locale of our users
and read back with a standard reader: the workbook with openpyxl, the CSV and
JSON with Python's own modules, the PDF with pdfinfo. A number must come back
as a number, with the value the list holds.

Usage: read_back_test.py REZADIV_CALC PROJECT.json  (the project of data/numbers.json)
"""
import csv
import io
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest

import openpyxl

TOOL = ""
PROJECT = ""
RUSSIAN = dict(os.environ, LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8", LANGUAGE="ru")
NOT_NEEDED = "не требуется"

# (mark, column header, value): what the list holds for the project of
# data/numbers.json. A float is compared to 12 significant digits, a pair
# (value, tolerance) within the tolerance, anything else exactly.
LIST_CELLS = [
    ("Т1", "№", 1),
    ("Т1", "Длина, м", 22.5),
    ("Т1", "Температура воздуха, °C", 5),
    ("Т1", "Диаметр трубы, мм", 108),
    ("Т1", "Температура теплоносителя, °C", 150),
    ("Т1", "Толщина изоляции, мм", 58.56447660444034),
    ("Т1", "Количество цилиндров, шт.", 19),
    ("Т1", "Объем изоляции, м³", 0.7125132138341649),
    ("К1", "Длина, м", 15.6),
    ("К1", "Теплопроводность грунта, Вт/(м·°C)", 1.8),
    ("К1", "Глубина оси канала, м", 2),
    ("К1", "Высота канала, м", 0.555),
    ("К1", "Ширина канала, м", 0.8),
    ("К1", "Толщина изоляции, мм", (30.8, 0.05)),
    ("К1", "Количество цилиндров, шт.", 26),
    ("К1", "Объем изоляции, м³", 0.5802647294886492),
    ("В1", "Длина, м", 0.0001),
    ("В1", "Влажность воздуха, %", 20),
    ("В1", "Толщина изоляции, мм", NOT_NEEDED),
    # q · L · 8760 h / 10⁶: Т1 through 108×60 at 5 °C, λ(75 °C) = 0,041, α = 29
    # (49,174230063900076 W/m); К1 both pipes of the channel, 19,945981947717513
    # and 13,745598195864371 W/m.
    ("Т1", "Годовые теплопотери, МВт·ч", 9.692240745594704),
    ("К1", "Годовые теплопотери, МВт·ч", 4.604156576101326),
    # В1, a cold pipe, lies below the norms' tables whatever its calculation.
    ("В1", "Годовые теплопотери, МВт·ч", "не нормируется"),
]
ANNUAL_LOSS_HEADER = "Годовые теплопотери, МВт·ч"

# The object's annual heat loss: MWh, then Gcal (MWh / 1,163).
ANNUAL_LOSS_SUM = (14.29639732169603, 12.29268901263631)

# The materials: inner diameter, thickness, count, volume; the sums last.
MATERIALS = [
    (108, 40, 26, 0.5802647294886492),
    (108, 60, 19, 0.7125132138341649),
    ("Итого", None, 45, 1.2927779433228141),
]

# The same cells as the CSV writes them for a Russian Excel: decimal commas,
# the list's own decimals, never an exponent.
CSV_CELLS = [
    ("Т1", "Длина, м", "22,5", 22.5),
    ("Т1", "Толщина изоляции, мм", "58,6", 58.6),
    ("Т1", "Объем изоляции, м³", "0,713", 0.713),
    ("К1", "Высота канала, м", "0,555", 0.555),
    ("К1", "Ширина канала, м", "0,8", 0.8),
    ("К1", "Количество цилиндров, шт.", "26", 26),
    ("В1", "Длина, м", "0,0001", 0.0001),
    ("В1", "Толщина изоляции, мм", NOT_NEEDED, None),
]

LOOKS_LIKE_A_NUMBER = re.compile(r"^\s*-?\d+([.,]\d+)?([eE][-+]?\d+)?\s*$")


def run_tool(*arguments, stdin=None):
    result = subprocess.run([TOOL, *arguments], env=RUSSIAN, input=stdin,
                            capture_output=True, text=True, check=False)
    return result


def same_number(test, actual, expected, where):
    test.assertIsInstance(actual, (int, float), f"{where}: {actual!r} is no number")
    test.assertNotIsInstance(actual, bool, where)
    if isinstance(expected, tuple):
        value, tolerance = expected
        test.assertLessEqual(abs(actual - value), tolerance, where)
    elif isinstance(expected, float):
        test.assertTrue(math.isclose(actual, expected, rel_tol=1e-12), f"{where}: {actual!r}")
    else:
        test.assertEqual(actual, expected, where)


class WrittenFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="rezadiv-read-back-")
        cls.dir = cls.folder.name
        cls.xlsx = os.path.join(cls.dir, "список.xlsx")
        cls.csv = os.path.join(cls.dir, "список.csv")
        cls.pdf = os.path.join(cls.dir, "список.pdf")
        cls.written = run_tool("--project", PROJECT, "--xlsx", cls.xlsx, "--csv", cls.csv,
                           "--report", cls.pdf)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_the_tool_ran_under_the_russian_locale(self):
        self.assertEqual(self.written.returncode, 0, self.written.stderr)
        probe = subprocess.run(["locale"], env=RUSSIAN, capture_output=True, text=True)
        self.assertIn('LC_NUMERIC="ru_RU.UTF-8"', probe.stdout)
        self.assertEqual(probe.stderr, "", "ru_RU.UTF-8 is not installed")

    def test_workbook_holds_real_numbers(self):
        book = openpyxl.load_workbook(self.xlsx)
        self.assertEqual(book.sheetnames, ["Ведомость", "Материалы"])
        sheet = book["Ведомость"]
        rows = list(sheet.iter_rows(values_only=True))
        header_row = next(i for i, row in enumerate(rows) if row[0] == "№")
        headers = list(rows[header_row])
        marks = {row[headers.index("Марка")]: row for row in rows[header_row + 1:] if row[1]}
        for mark, header, expected in LIST_CELLS:
            with self.subTest(mark=mark, column=header):
                value = marks[mark][headers.index(header)]
                if isinstance(expected, str):
                    self.assertEqual(value, expected)
                else:
                    same_number(self, value, expected, f"{mark} {header}")
        sums = {row[1]: row[headers.index(ANNUAL_LOSS_HEADER)] for row in rows
                if isinstance(row[1], str) and row[1].startswith("Годовые теплопотери объекта")}
        self.assertEqual(list(sums), ["Годовые теплопотери объекта, МВт·ч в год",
                                      "Годовые теплопотери объекта, Гкал в год"])
        for value, expected in zip(sums.values(), ANNUAL_LOSS_SUM):
            same_number(self, value, expected, "annual heat loss of the object")
        for row in rows:
            for value in row:
                if isinstance(value, str):
                    self.assertIsNone(LOOKS_LIKE_A_NUMBER.match(value),
                                      f"a number written as text: {value!r}")

    def test_workbook_materials_hold_real_numbers(self):
        sheet = openpyxl.load_workbook(self.xlsx)["Материалы"]
        rows = list(sheet.iter_rows(min_row=2, values_only=True))
        self.assertEqual(len(rows), len(MATERIALS))
        for row, expected in zip(rows, MATERIALS):
            for value, want in zip(row, expected):
                with self.subTest(row=expected[0], value=want):
                    if want is None or isinstance(want, str):
                        self.assertEqual(value, want)
                    else:
                        same_number(self, value, want, str(expected))

    def test_csv_reads_back_with_decimal_commas(self):
        with open(self.csv, encoding="utf-8-sig", newline="") as file:
            records = list(csv.reader(file, delimiter=";"))
        headers = records[0]
        marks = {}
        for record in records[1:]:
            if not record or not record[0]:
                break
            marks[record[headers.index("Марка")]] = record
        for mark, header, text, number in CSV_CELLS:
            with self.subTest(mark=mark, column=header):
                cell = marks[mark][headers.index(header)]
                self.assertEqual(cell, text)
                if number is not None:
                    self.assertEqual(float(cell.replace(",", ".")), number)
        # The CSV file stays as it was before the annual heat loss was added.
        self.assertNotIn(ANNUAL_LOSS_HEADER, headers)

    def test_printed_list_is_an_a4_landscape_pdf(self):
        info = pdf_info(self.pdf)
        self.assertEqual(info["Pages"], "1")
        self.assertEqual(info["Title"], "Ведомость тепловой изоляции трубопроводов")
        self.assertEqual(page_size(info), (842.0, 595.0))


def pdf_info(path):
    result = subprocess.run(["pdfinfo", path], env=RUSSIAN, capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(f"pdfinfo refuses {path}: {result.stderr}")
    info = {}
    for line in result.stdout.splitlines():
        key, _, value = line.partition(":")
        info[key.strip()] = value.strip()
    return info


def page_size(info):
    match = re.match(r"^([0-9.]+) x ([0-9.]+) pts \(A4\)$", info["Page size"])
    if not match:
        raise AssertionError(f"no page size in {info['Page size']!r}")
    return float(match.group(1)), float(match.group(2))


class ToolOutput(unittest.TestCase):
    def test_json_of_one_calculation(self):
        run = run_tool("norm-flux", "--air", "5", "--coolant", "150", "--hours", "over-5000",
                       "--json")
        self.assertEqual(run.returncode, 0, run.stderr)
        outcome = json.loads(run.stdout)
        self.assertEqual(outcome["thickness_m"], 0.05856447660444034)
        self.assertEqual(outcome["values"]["1"], 5.0)
        self.assertEqual(outcome["values"]["3"], 0.108)
        self.assertEqual(outcome["result_line"], "Толщина тепловой изоляции = 58,6 мм")

    def test_json_lines_of_the_list(self):
        run = run_tool("--project", PROJECT, "--json")
        self.assertEqual(run.returncode, 0, run.stderr)
        lines = [json.loads(line) for line in run.stdout.splitlines()]
        rows = {line["mark"]: line for line in lines if "mark" in line}
        self.assertEqual(rows["Т1"]["thickness_m"], 0.05856447660444034)
        self.assertTrue(math.isclose(rows["Т1"]["volume_m3"], 0.7125132138341649, rel_tol=1e-12))
        self.assertEqual(rows["К1"]["values"]["21"], 0.8)
        self.assertEqual(rows["В1"]["thickness_m"], 0.0)
        self.assertEqual(rows["В1"]["result_line"], "Изоляция по этому условию не требуется")
        totals = lines[-1]["totals"]
        self.assertEqual([t["cylinders"] for t in totals], [26, 19])
        same_number(self, rows["Т1"]["annual_heat_loss_mwh"], 9.692240745594704, "Т1")
        self.assertIsNone(rows["В1"]["annual_heat_loss_mwh"])
        same_number(self, lines[-1]["annual_heat_loss_mwh"], ANNUAL_LOSS_SUM[0], "MWh")
        same_number(self, lines[-1]["annual_heat_loss_gcal"], ANNUAL_LOSS_SUM[1], "Gcal")

    def test_batch_csv_and_json_lines(self):
        table = "type;air;coolant;hours\n1;5;150;over-5000\n"
        with tempfile.NamedTemporaryFile("w", suffix=".csv", encoding="utf-8",
                                         delete=False) as file:
            file.write(table)
            path = file.name
        try:
            as_csv = run_tool("--batch", path)
            self.assertEqual(as_csv.returncode, 0, as_csv.stderr)
            records = list(csv.reader(io.StringIO(as_csv.stdout), delimiter=";"))
            self.assertEqual(records[1][records[0].index("thickness_mm")], "58,6")
            as_json = run_tool("--batch", path, "--json")
            self.assertEqual(as_json.returncode, 0, as_json.stderr)
            self.assertEqual(json.loads(as_json.stdout.splitlines()[0])["thickness_m"],
                             0.05856447660444034)
        finally:
            os.unlink(path)

    def test_report_pdf(self):
        with tempfile.TemporaryDirectory(prefix="rezadiv-read-back-") as folder:
            path = os.path.join(folder, "отчет.pdf")
            run = run_tool("5", "--height", "0,35", "--report", path)
            self.assertEqual(run.returncode, 0, run.stderr)
            info = pdf_info(path)
            self.assertEqual(info["Pages"], "1")
            self.assertEqual(page_size(info), (595.0, 842.0))
            self.assertRegex(info["Creator"], r"^Rezadiv \d+\.\d+\.\d+$")
            text = subprocess.run(["pdftotext", "-layout", path, "-"], env=RUSSIAN,
                                  capture_output=True, text=True).stdout
            # The inputs stand as they were typed.
            self.assertIn("0,35", text)
            self.assertIn("0,555", text)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    TOOL, PROJECT = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
